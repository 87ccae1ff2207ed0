#pragma once

#include <string>
#include <vector>

#include "sandbox/Json.h"

namespace sandbox {

// Parses a data file, with the sandbox's address in place of "{base}".
Json ReadDataFile(std::string_view text, const std::string& baseUrl);

// An amount of coins or gold, as the wheel's slots and prices are configured.
struct Amount {
    bool gold = false;
    int value = 0;
};

// The tuning values. The game downloads them and the routes go by them, so both sides always play by the same rules.
class Configuration {
public:
    explicit Configuration(const std::string& baseUrl);

    void Override(const Json& changed);

    // The document that the game fetches: the fields in single quotes, as the text of "data".
    std::string Document() const;

    // A field that is missing or of another type reads as 0 or empty.
    int Number(const std::string& name) const;
    std::string Text(const std::string& name) const;
    Json List(const std::string& name) const;
    std::vector<Amount> Amounts(const std::string& name) const;

private:
    Json fields;
};

}
