#include "offers/providers/SuperRewardsOffer.h"

#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "offers/providers/FeedText.h"

namespace {

using Type = SuperRewardsOffer::Type;

const std::map<std::string, Type> types = {{"paid", Type::Paid}, {"mobile", Type::Mobile}, {"free", Type::Free}};
const std::map<std::string, std::string> displayNames = {
    {"PaypalEC", "PayPal"}, {"Paymo", "Mobile Payment"}, {"MoneybookersCC", "Moneybookers"}};

template <class Map>
typename Map::mapped_type Lookup(const Map& map, const std::string& key,
                                 const typename Map::mapped_type& fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// False when there is no such child.
bool ReadText(const XmlElement& element, std::string_view name, std::string& text) {
    const XmlElement* child = element.Child(name);
    if (child) text = child->text;
    return child != nullptr;
}

// The wall writes dots between the thousands.
double ReadAmount(const std::string& text) {
    return ParseNumber(Replace(text, ".", "")).value_or(0);
}

template <class Kind>
std::optional<Kind> ReadCommonParts(const XmlElement& element) {
    Kind offer;
    const auto id = ParseInteger(Lookup(element.attributes, "id"));
    if (!id || *id != Saturate(*id)) return std::nullopt;
    offer.id = static_cast<int>(*id);

    if (!element.Child("price_points")) {
        if (!element.attributes.contains("offer_type")) return std::nullopt;
        offer.type = Lookup(types, element.attributes.at("offer_type"), Type::Pay);
    }
    if (!ReadText(element, "name", offer.name) && !ReadText(element, "title", offer.name)) return std::nullopt;
    if (!ReadText(element, "description", offer.description) || !ReadText(element, "click_url", offer.url))
        return std::nullopt;
    ReadText(element, "image", offer.iconUrl);
    offer.name = Corvask::TitleText(Lookup(displayNames, offer.name, offer.name));
    offer.description = Corvask::DescriptionText(offer.description);
    return offer;
}

}

std::optional<SuperRewardsOffer> SuperRewardsOffer::Read(const XmlElement& element) {
    return ReadCommonParts<SuperRewardsOffer>(element);
}

std::optional<Offer> Offer::Read(const XmlElement& element) {
    auto offer = ReadCommonParts<Offer>(element);
    std::string payoutText;
    if (!offer || !ReadText(element, "payout", payoutText) || !ReadText(element, "requirements", offer->requirements))
        return std::nullopt;
    offer->requirements = Corvask::DescriptionText(offer->requirements);
    offer->payout = std::round(ReadAmount(payoutText) * 100) / 100;
    return offer;
}

std::optional<DirectOffer> DirectOffer::Read(const XmlElement& element) {
    auto offer = ReadCommonParts<DirectOffer>(element);
    const XmlElement *methods = element.Child("types"), *prices = element.Child("price_points");
    if (!offer || !methods || !prices || !ReadText(element, "short_description", offer->shortDescription) ||
        !ReadText(element, "long_description", offer->longDescription))
        return std::nullopt;
    ReadText(element, "short_name", offer->shortName);

    for (const XmlElement& method : methods->children) offer->paymentMethods.push_back(method.text);
    for (const XmlElement& price : prices->children) {
        const double limit = std::numeric_limits<float>::max();
        const double amount = std::clamp(ReadAmount(Lookup(price.attributes, "amount")), -limit, limit);
        offer->pricePoints.push_back({Lookup(price.attributes, "us_text"), static_cast<float>(amount)});
    }
    return offer;
}
