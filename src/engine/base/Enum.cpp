/*
 * Splits an enum's member list into names and values, counting on as C++ does: "Apple, Unknown =
 * 999, Other" gives 0, 999 and 1000.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

inline namespace engine {

std::vector<EnumEntry> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumEntry> entries;
    int next = 0;
    for (const auto& member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        if (sides.size() > 1) next = static_cast<int>(ParseInteger(Replace(sides[1], " ", "")).value());
        // The empty piece after a trailing comma uses up no number.
        if (auto name = Trim(sides[0]); !name.empty()) entries.push_back({std::move(name), next++});
    }
    return entries;
}

}
