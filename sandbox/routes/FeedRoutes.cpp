// The seven offer providers, each in its own format and with its own check of the caller.

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "sandbox/feeds/Icons.h"
#include "sandbox/feeds/SampleOffers.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

std::string Setting(const Call& call, const char* key) {
    return call.world.settings.value(key, "");
}

void RequireAuthorization(const Call& call, const std::string& expected) {
    if (call.request.Header("Authorization") != expected) throw Refusal{401, "The authorization is not valid"};
}

const unsigned char* Unsigned(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void RequireHashkey(const Call& call) {
    std::string signedText;
    for (const auto& [key, value] : call.fields) {
        if (key != "hashkey") signedText += key + "=" + value + "&";
    }
    signedText += Setting(call, "FyberApiKey");
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
    SHA1(Unsigned(signedText), signedText.size(), digest.data());
    if (call.OptionalField("hashkey") != fmt::format("{:02x}", fmt::join(digest, ""))) {
        throw Refusal{401, "The hashkey is not valid"};
    }
}

std::string Base64(const std::string& text) {
    std::vector<unsigned char> encoded(text.size() * 2 + 5);
    return {encoded.begin(), encoded.begin() + EVP_EncodeBlock(encoded.data(), Unsigned(text), int(text.size()))};
}

std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) encoded += std::isalnum(c) ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    return encoded;
}

std::string Link(const SampleOffer& offer, const std::string& user) {
    return offer.linkWithoutUser + PercentEncoded(user);
}

template <class Format>
Json Feed(const Call& call, const std::string& provider, Format format) {
    Json list = Json::array();
    for (const SampleOffer& offer : SampleOffersOf(call, provider)) list.push_back(format(offer));
    return list;
}

Reply Fyber(Call& call) {
    RequireHashkey(call);
    const Json offers = Feed(call, "fyber", [&](const SampleOffer& offer) -> Json {
        constexpr int download = 101, shopping = 103, games = 109, free = 112;
        Json types = Json::array();
        for (const int type : {download, free, offer.position % 4 == 3 ? shopping : games}) {
            types.push_back({{"offer_type_id", type}});
        }
        return {{"title", offer.title},
                {"offer_id", offer.id},
                {"teaser", offer.pitch + ". " + offer.task + "."},
                {"link", Link(offer, call.Field("uid"))},
                {"offer_types", types},
                {"thumbnail", {{"lowres", offer.iconUrl}}},
                {"payout", offer.coins}};
    });
    return JsonReply({{"information", {{"support_url", call.world.baseUrl + "pages/help"}}}, {"offers", offers}});
}

// This provider is never told who is asking.
Reply Instal(Call& call) {
    RequireAuthorization(call, "Token " + Setting(call, "InstalKey"));
    const double coinsPerUnit = std::max(call.world.configuration.Number("InstalCoinMultiplier"), 1);
    const Json offers = Feed(call, "instal", [&](const SampleOffer& offer) -> Json {
        return {{"id", offer.id},
                {"app_name", offer.title},
                {"app_icon_url", offer.iconUrl},
                {"tracking_url", PercentEncoded(Link(offer, ""))},
                {"payout", fmt::format("{:.5f}", (offer.coins + 0.5) / coinsPerUnit)},
                {"os", "ANDROID"}};
    });
    return JsonReply({{"results", offers}});
}

Reply Miyuki(Call& call) {
    RequireAuthorization(call, "Basic " + Base64(call.world.configuration.Text("MiyukiAndroidKey")));
    const Json offers = Feed(call, "miyuki", [&](const SampleOffer& offer) -> Json {
        return {{"campaign", offer.id},
                {"content_parameters", {{"title", offer.title}, {"description", offer.task + "."}}},
                {"clickUrl", PercentEncoded(Link(offer, ""))},
                {"bannerUrl", offer.iconUrl},
                {"credits", offer.coins}};
    });
    return JsonReply({{"offers", offers}});
}

Reply Adscend(Call& call) {
    const Json offers = Feed(call, "adscend", [&](const SampleOffer& offer) -> Json {
        return {{"offer_id", offer.id},
                {"name", offer.title},
                {"description", offer.pitch},
                {"requirements", offer.task},
                {"click_url", PercentEncoded(Link(offer, call.Field("subid1")))},
                {"image_url", offer.iconUrl.substr(offer.iconUrl.find("//"))},
                {"currency_count", offer.coins}};
    });
    return JsonReply({{"offers", offers}});
}

constexpr const char* lazyGap = "USER_TO_FOLLOW";

bool IsLazy(const SampleOffer& offer) {
    return offer.position % 3 == 2;
}

Reply Annecy(Call& call) {
    RequireAuthorization(call, "Bearer " + Setting(call, "AnnecyToken"));
    const std::string user = call.Field("user_id");
    const Json offers = Feed(call, "annecy", [&](const SampleOffer& offer) -> Json {
        return {{"title", offer.title},
                {"text", offer.pitch + ". " + offer.task + "."},
                {"tracking_url", IsLazy(offer) ? offer.linkWithoutUser + lazyGap : Link(offer, user)},
                {"image_url", offer.iconUrl},
                {"credits", offer.coins},
                {"lazy", IsLazy(offer)},
                {"lazy_id", std::to_string(offer.id)}};
    });
    const std::string lazyCall = call.world.baseUrl + "annecy/lazy?user_id=" + PercentEncoded(user);
    return JsonReply({{"data", {{"offers", offers}, {"lazy_calls", Json::array({lazyCall})}}}});
}

Reply AnnecyLazyCall(Call& call) {
    RequireAuthorization(call, "Bearer " + Setting(call, "AnnecyToken"));
    Json completions = Json::array();
    for (const SampleOffer& offer : SampleOffersOf(call, "annecy")) {
        if (!IsLazy(offer)) continue;
        const Json patch = {{"search", lazyGap}, {"replace", PercentEncoded(call.Field("user_id"))}};
        completions.push_back({{"lazy_id", std::to_string(offer.id)}, {"tracking_url", patch}});
    }
    return JsonReply({{"data", {{"lazy_offers", completions}}}});
}

// A web game is rewarded through the task report, so its link completes nothing.
Reply SoftGames(Call& call) {
    return JsonReply(Feed(call, "softgames", [&](const SampleOffer& offer) -> Json {
        return {{"title", offer.title},
                {"description", offer.pitch + ", right in your browser"},
                {"thumb", offer.iconUrl},
                {"link", fmt::format("{}softgames/play/{}", call.world.baseUrl, offer.id)}};
    }));
}

Reply SuperRewards(Call& call) {
    std::string offers;
    for (const SampleOffer& offer : SampleOffersOf(call, "super_rewards")) {
        offers += fmt::format(R"(<offer id="{}" offer_type="mobile"><name>{}</name><description>{}</description>)"
                              "<requirements>{}.</requirements><payout>{}</payout><image>{}</image>"
                              "<click_url><![CDATA[{}]]></click_url></offer>",
                              offer.id, offer.title, offer.pitch, offer.task, offer.coins, offer.iconUrl,
                              Link(offer, call.Field("uid")));
    }
    return {.body = R"(<?xml version="1.0" encoding="UTF-8"?><wall><offers>)" + offers + "</offers></wall>",
            .contentType = "text/xml"};
}

Reply InstallReport(Call& call) {
    if (!Json::accept(call.Field("json"))) throw Refusal{400, "The report is not JSON"};
    return JsonReply({{"success", true}});
}

Reply Icon(Call& call) {
    const auto name = Split(call.path[1], '.');
    const auto app = name.size() == 2 ? ParseNumber(name[0]) : std::nullopt;
    if (!app || (name[1] != "gif" && name[1] != "png")) throw Refusal{400, "There is no such icon"};
    if (name[1] == "gif") return {.body = IconGif(unsigned(*app)), .contentType = "image/gif"};
    return {.body = IconPng(unsigned(*app)), .contentType = "image/png"};
}

}

void AddFeedRoutes(Router& router) {
    router.Get("fyber/feed/v1/offers.json", Fyber);
    router.Get("instal/publishers/api/v1/offerwall", Instal);
    router.Get("miyuki/service/fallback2.php", Miyuki);
    router.Get("adscend/adwall/api/publisher/*/profile/*/offers.json", Adscend);
    router.Get("annecy/offers", Annecy);
    router.Get("annecy/lazy", AnnecyLazyCall);
    router.Get("softgames/categories/all_games.json", SoftGames);
    router.Get("softgames/play/*", [](Call&) {
        return PageReply("Sample web game", "A real catalogue would start a game here. Go back to Tallowfen.");
    });
    router.Get("superrewards/super/offers", SuperRewards);
    router.Post("superrewards/mobile/rpc", InstallReport);
    router.Get("icons/*", Icon);
}

}
