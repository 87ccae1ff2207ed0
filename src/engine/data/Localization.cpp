/*
 * Looks up texts by term in the current language. The first lookup reads the JSON files into one
 * table, kept until the process ends. The language, its revision and the missing terms already
 * logged are shared state, and Get adds that logging on top of Find.
 */
#include "engine/data/Localization.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"

inline namespace engine {
namespace {

using Terms = std::map<std::string, Json, std::less<>>;

struct Language {
    std::string code = "en-US", language = "en";
    int revision = 0;
    std::set<std::string> reportedMissing;
};
PerRun<Language> current;

Terms ReadTerms() {
    Terms terms;
    std::error_code error;
    // With `error` passed, a folder that cannot be opened gives an empty range, not an exception.
    for (const auto& file : std::filesystem::directory_iterator(ShareFolder() / "assets/texts", error)) {
        const Json texts = Json::Parse(ReadFile(file).value_or(""));
        if (!texts.IsObject()) Log::Error(fmt::format("The texts in {} are damaged", file.path().string()));
        // insert keeps an entry already there, so the first file read wins a repeated term, and
        // directory order is unspecified.
        terms.insert(texts.Members().begin(), texts.Members().end());
    }
    return terms;
}

}

std::string Localization::Get(std::string_view term) {
    if (auto text = Find(term)) return *text;
    // emplace yields true only for a new term, so repeats stay quiet.
    if (!term.empty() && current->reportedMissing.emplace(term).second)
        Log::Warning(fmt::format("No text for the term '{}'", term));
    return std::string(term);
}

std::optional<std::string> Localization::Find(std::string_view term) {
    static const Terms terms = ReadTerms();
    const auto found = terms.find(term);
    if (found == terms.end()) return std::nullopt;
    return found->second.String(found->second.Has(current->language) ? current->language : "en");
}

std::string Localization::LanguageCode() {
    return current->code;
}

std::string Localization::RegionCode() {
    const auto parts = Split(current->code, '-');
    return parts.size() > 1 ? parts.back() : std::string();
}

void Localization::SetLanguageCode(std::string code) {
    // Must precede the move, which gives `code` away; "de-DE" makes the language "de".
    current->language = ToLower(Split(code, '-').front());
    current->code = std::move(code);
    ++current->revision;
}

int Localization::Revision() {
    return current->revision;
}

}
