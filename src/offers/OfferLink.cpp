/*
 * Opens web and store addresses on the device, refusing other schemes with a warning, and builds
 * query strings with escaped values.
 */
#include "offers/OfferLink.h"

#include <set>

#include "core/DebugController.h"
#include "engine/data/Encoding.h"
#include "platform/Device.h"

namespace Tallowfen {

bool OpenOfferLink(const std::string& url) {
    static const std::set<std::string> storeSchemes = {"market", "itms-apps", "itms-appss"};
    if (!IsWebAddress(url) && !storeSchemes.contains(UrlScheme(url))) {
        DebugController::LogWarning("An address is neither a web nor a store address and was not opened.");
        return false;
    }
    platform::Device::Get().OpenUrl(url);
    return true;
}

std::string QueryValue(std::string_view value) {
    return UrlEscape(value, "!$'()*,/:?@");
}

std::string QueryText(const HttpFields& parameters) {
    std::string query;
    // Each pair ends with an ampersand, so a=1 and b=2 give a=1&b=2& and a caller can append
    // another pair directly.
    for (const auto& [key, value] : parameters) query += key + "=" + QueryValue(value) + "&";
    return query;
}

}
