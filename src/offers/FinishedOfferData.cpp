/*
 * Creates offer transactions on the device and turns records into JSON and back. Save and
 * ParseFinishedOfferData must use the same four keys, or a saved record would not read back whole.
 */
#include "offers/FinishedOfferData.h"

#include "engine/data/Encoding.h"

namespace Tallowfen {

FinishedOfferData::FinishedOfferData(std::string type, int reward, std::string offerId)
    : TransactionId("local-" + NewGuid()), Amount(reward), Type(std::move(type)), OfferId(std::move(offerId)) {}

std::optional<FinishedOfferData> FinishedOfferData::ParseFinishedOfferData(const Json& json) {
    FinishedOfferData offer;
    offer.TransactionId = json.String("transactionId");
    offer.Amount = json.Int("amount");
    offer.Type = json.String("type");
    offer.OfferId = json.String("offerId");
    // Only the transaction id and the type are required. An amount of 0 or an empty offer id still
    // gives a record.
    if (offer.TransactionId.empty() || offer.Type.empty()) return std::nullopt;
    return offer;
}

Json FinishedOfferData::Save() const {
    return Json::Object({{"transactionId", TransactionId}, {"amount", Amount}, {"type", Type}, {"offerId", OfferId}});
}

Json FinishedOfferData::ToTransactionList(const std::vector<FinishedOfferData>& offers) {
    Json transactions = Json::Array();
    for (const auto& offer : offers) transactions.Add(offer.Save());
    return Json::Object({{"transactions", transactions}});
}

}
