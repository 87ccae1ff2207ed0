#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

// The texts of assets/texts/*.json, each file {"Term": {"en": "…", "de": "…"}}.
class Localization {
public:
    // A term without a text is logged and gives its own key.
    static std::string Get(std::string_view term);
    // For terms that may well be absent; nothing is logged.
    static std::optional<std::string> Find(std::string_view term);

    // The device's locale, such as "de-DE", until another code is chosen; and the part after its last "-", if any.
    static std::string LanguageCode();
    static std::string RegionCode();
    // Texts follow the part before the first "-", and are English for a language that we lack.
    static void SetLanguageCode(std::string code);
    // Changes whenever the language does.
    static int Revision();
};

}
