/*
 * Keeps one JSON object of settings and answers lookups from it. Read loads and checks a file but
 * only returns the result, which lookups see once it is passed to Use. GetNumber parses what Get
 * returns, so a number and a text that spells one both serve.
 */
#include "engine/data/Settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/data/Files.h"
#include "engine/data/JsonRecord.h"

inline namespace engine {
namespace {

PerRun<Json> values;

// What is wrong with a setting's value, if anything.
const char* Complaint(const std::string& key, const Json& value) {
    // The key's ending decides first: 5 is refused for "homeUrl" but accepted for "home".
    if (key.ends_with("Url")) return value.IsString() ? nullptr : "an address in quotes";
    // all_of holds for an empty array, so [] passes, while ["a", 1] fails.
    const bool isTextList = value.IsArray() && std::ranges::all_of(value.Items(), &Json::IsString);
    return value.IsString() || value.IsNumber() || isTextList ? nullptr : "a text, a number or a list of texts";
}

}

std::string Settings::Get(std::string_view key) {
    const Json& value = (*values)[key];
    return value.IsNumber() ? value.Print() : value.AsString();
}

std::vector<std::string> Settings::GetList(std::string_view key) {
    std::vector<std::string> list;
    ReadJson((*values)[key], list);
    return list;
}

double Settings::GetNumber(std::string_view key, double fallback) {
    return ParseNumber(Get(key)).value_or(fallback);
}

Json Settings::Read(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    Json settings = Json::Parse(*text);
    if (!settings.IsObject())
        throw std::runtime_error(fmt::format("the settings file {} is not a JSON object", file.string()));
    for (const auto& [key, value] : settings.Members())
        if (const char* wanted = Complaint(key, value))
            throw std::runtime_error(
                fmt::format("in the settings file {}, \"{}\" must be {}", file.string(), key, wanted));
    return settings;
}

// Replaces the whole object, so keys of the former one do not carry over. Complaint is not run
// here.
void Settings::Use(Json settings) {
    *values = std::move(settings);
}

}
