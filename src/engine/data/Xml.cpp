/*
 * Parses XML with pugixml and copies the tree into plain structs that outlive the parser's
 * document.
 */
#include "engine/data/Xml.h"

#include <pugixml.hpp>

inline namespace engine {
namespace {

// The root has depth 0, so 101 nested levels pass and a 102nd fails the whole parse.
constexpr int MaxDepth = 100;

bool Convert(pugi::xml_node node, XmlElement& element, int depth) {
    element.name = node.name();
    // A repeated attribute name keeps its first value, as emplace does not overwrite.
    for (const auto attribute : node.attributes()) element.attributes.emplace(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element)
            element.text += child.value();
        else if (depth == MaxDepth || !Convert(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

}

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    XmlElement root;
    if (!parsed.load_buffer(document.data(), document.size()) || !Convert(parsed.document_element(), root, 0))
        return std::nullopt;
    return root;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const auto& child : children)
        if (child.name == childName) return &child;
    return nullptr;
}

}
