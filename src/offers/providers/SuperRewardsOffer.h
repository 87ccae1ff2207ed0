#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Xml.h"

// What every offer of the XML offer wall has. Each Read gives none when the element lacks a part that its kind needs.
struct SuperRewardsOffer {
    enum class Type { Pay, Free, Paid, Mobile };

    Type type = Type::Pay;
    int id = 0;
    std::string name, description, url, iconUrl;

    static std::optional<SuperRewardsOffer> Read(const XmlElement& element);
};

// An offer with a picture.
struct Offer : SuperRewardsOffer {
    double payout = 0;
    std::string requirements;

    static std::optional<Offer> Read(const XmlElement& element);
};

// An offer without a picture.
using PayOffer = SuperRewardsOffer;

// A provider of direct payments.
struct DirectOffer : SuperRewardsOffer {
    struct PricePoint {
        std::string description;
        float amount = 0;
    };

    std::string shortName, shortDescription, longDescription;
    std::vector<std::string> paymentMethods;
    std::vector<PricePoint> pricePoints;

    static std::optional<DirectOffer> Read(const XmlElement& element);
};
