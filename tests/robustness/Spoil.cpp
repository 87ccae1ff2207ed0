/*
 * Makes damaged copies of documents to feed to a reader. One recursive walk rebuilds the JSON from
 * the leaves up: numbers and texts change at any depth, while lists and objects change shape only
 * from the kept depth down. Text that does not parse as JSON is copied letter by letter, with its
 * runs of digits replaced.
 */
#include "robustness/Spoil.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// The ways that concern shapes, lists and echoes return the number as it is.
Json SpoiledNumber(const Json& number, Spoil how) {
    switch (how) {
        case Spoil::WrongTypes: return "many";
        case Spoil::Zero: return 0;
        case Spoil::Negative: return -7;
        case Spoil::LargestInt: return std::numeric_limits<int>::max();
        case Spoil::SmallestInt: return std::numeric_limits<int>::min();
        case Spoil::Huge: return 1e300;
        default: return number;
    }
}

// Only the lists at the level where spoiling begins are repeated, lest nested ones multiply.
Json Echoed(const Json& json, bool repeatsItems) {
    constexpr int Repeats = 40;
    constexpr std::size_t MaxItems = 10'000;
    Json echoed = json.IsArray() ? Json::Array() : Json::Object();
    // The size is checked between rounds only: 3000 items end up as 12,000, and a list already
    // longer than the limit is copied once.
    for (int round = 0; round < (repeatsItems ? Repeats : 1) && echoed.Items().size() < MaxItems; ++round)
        for (const Json& item : json.Items()) echoed.Add(item);
    const auto first =
        std::ranges::find_if(json.Members(), [](const auto& member) { return member.second.IsString(); });
    for (const auto& [key, value] : json.Members()) {
        // With {"a": "x", "b": "y"} the first text stays "x" and the second becomes "yxx".
        const bool echoes = value.IsString() && first != json.Members().end() && key != first->first;
        echoed.Set(key, echoes ? Json(value.AsString() + first->second.AsString() + first->second.AsString()) : value);
    }
    return echoed;
}

}

Json Spoiled(const Json& json, Spoil how, int keptDepth) {
    if (json.IsNumber()) return SpoiledNumber(json, how);
    // Under WrongTypes a text or null turns into 7 and a bool into 0.5.
    if (!json.IsArray() && !json.IsObject()) return how == Spoil::WrongTypes ? Json(json.IsBool() ? 0.5 : 7) : json;

    if (keptDepth <= 0 && how == Spoil::WrongShapes)
        return json.IsArray() ? Json::Object({{"0", nullptr}}) : Json::Array({nullptr, 1, "two"});
    Json spoiled = json.IsArray() ? Json::Array() : Json::Object();
    if (keptDepth <= 0 && how == Spoil::EmptyLists && json.IsArray()) return spoiled;
    for (const Json& item : json.Items()) spoiled.Add(Spoiled(item, how, keptDepth - 1));
    for (const auto& [key, value] : json.Members()) spoiled.Set(key, Spoiled(value, how, keptDepth - 1));
    // The children are finished before their parent is echoed. Exactly one level has depth 0, so
    // deeper lists keep their length.
    return keptDepth <= 0 && how == Spoil::Echoes ? Echoed(spoiled, keptDepth == 0) : spoiled;
}

std::string SpoiledText(const std::string& text, Spoil how, int keptDepth) {
    if (const Json json = Json::Parse(text); json.Exists()) return Spoiled(json, how, keptDepth).Print();

    // Stands in for every number in the text: with Zero, "level 12, 3 left" becomes "level 0, 0
    // left".
    const Json number = SpoiledNumber(1, how);
    std::string spoiled;
    bool inNumber = false;
    // Unsigned, because isdigit is undefined for the negative values that bytes above 127 may have
    // as char.
    for (const unsigned char letter : text) {
        const bool wasInNumber = std::exchange(inNumber, std::isdigit(letter) != 0);
        if (!inNumber) spoiled += static_cast<char>(letter);
        if (inNumber && !wasInNumber) spoiled += number.IsString() ? number.AsString() : number.Print();
    }
    return spoiled;
}
