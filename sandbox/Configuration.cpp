/*
 * Builds the tuning values from an embedded JSON text and answers typed lookups on them.
 * ReadDataFile fills in the address before parsing, Override changes the parsed fields in place,
 * and later lookups and Document both read that same object.
 */
#include "sandbox/Configuration.h"

#include "sandbox/Data.h"

namespace sandbox {

Json ReadDataFile(std::string_view text, const std::string& baseUrl) {
    constexpr std::string_view placeholder = "{base}";
    std::string filled(text);
    for (size_t at = 0; (at = filled.find(placeholder, at)) != std::string::npos;) {
        filled.replace(at, placeholder.size(), baseUrl);
    }
    return Json::parse(filled);
}

Configuration::Configuration(const std::string& baseUrl) : fields(ReadDataFile(configurationFile, baseUrl)) {}

void Configuration::Override(const Json& changed) {
    // Replaces whole top-level fields: a nested object is swapped, not merged, and fields not
    // named stay.
    fields.update(changed);
}

std::string Configuration::Document() const {
    std::string text = fields.dump();
    // The result is itself put into a JSON string, where double quotes would need escapes. {"a":1}
    // ends up as {"data":"{'a':1}"}.
    std::ranges::replace(text, '"', '\'');
    return Json{{"data", text}}.dump();
}

int Configuration::Number(const std::string& name) const {
    const auto field = fields.find(name);
    return field != fields.end() && field->is_number_integer() ? field->get<int>() : 0;
}

std::string Configuration::Text(const std::string& name) const {
    const Json value = fields.value(name, Json());
    return value.is_string() ? value.get<std::string>() : "";
}

Json Configuration::List(const std::string& name) const {
    const auto field = fields.find(name);
    return field != fields.end() && field->is_array() ? *field : Json::array();
}

std::vector<Amount> Configuration::Amounts(const std::string& name) const {
    constexpr int goldByNumber = 2;
    std::vector<Amount> amounts;
    for (const Json& row : List(name)) {
        const Json type = row.value("rewardType", Json());
        // Gold may be written as the text or as the number; a missing or different type counts as
        // coins.
        amounts.push_back({type == "Gold" || type == goldByNumber, row.value("rewardValue", 0)});
    }
    return amounts;
}

}
