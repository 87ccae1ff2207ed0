#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline namespace engine {

struct XmlElement {
    std::string name;
    // The element's own text and CDATA, joined, with entities decoded.
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    // The root element; none when the text is not well-formed or is nested absurdly deep.
    static std::optional<XmlElement> Parse(std::string_view document);

    // The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
};

}
