#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace Tallowfen {

// One finished offer, task or video. Two records with the same transaction id are the same transaction.
struct FinishedOfferData {
    std::string TransactionId;
    int Amount = 0;
    std::string Type;
    std::string OfferId;

    FinishedOfferData() = default;
    // A transaction made on the device, with an id that no other has.
    FinishedOfferData(std::string type, int reward, std::string offerId);

    // None without a transaction id or a type.
    static std::optional<FinishedOfferData> ParseFinishedOfferData(const Json& json);
    Json Save() const;
    // The list as OfferwallController::ReceivedFinishedOffers reads it.
    static Json ToTransactionList(const std::vector<FinishedOfferData>& offers);

    bool operator==(const FinishedOfferData& other) const { return TransactionId == other.TransactionId; }
};

}

template <>
struct std::hash<Tallowfen::FinishedOfferData> {
    std::size_t operator()(const Tallowfen::FinishedOfferData& offer) const {
        return offer.TransactionId.empty() ? 0 : std::hash<std::string>()(offer.TransactionId);
    }
};
