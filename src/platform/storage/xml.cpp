#include "platform/storage/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace velk {
namespace {

// Copying an element recurses, so a hostile file must not choose the depth.
constexpr int kDeepestNesting = 64;

bool ReadElement(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 0, so an element at depth 64 is still read and one at 65 fails the whole
    // parse.
    if (depth > kDeepestNesting) return false;
    for (pugi::xml_attribute attribute : node.attributes()) element.AddAttribute(attribute.name(), attribute.value());
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // The new child is filled completely before its next sibling is added, since that may move
        // the children and end this reference.
        if (!ReadElement(child, element.AddChild(child.name()), depth + 1)) return false;
    }
    return true;
}

void WriteElement(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.children) WriteElement(child, node);
}

} // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    if (!parsed.load_buffer(document.data(), document.size())) return std::nullopt;
    XmlElement root{parsed.document_element().name()};
    if (!ReadElement(parsed.document_element(), root, 0)) return std::nullopt;
    return root;
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    WriteElement(*this, document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

XmlElement& XmlElement::AddChild(std::string childName) {
    return children.emplace_back(XmlElement{std::move(childName)});
}

void XmlElement::AddAttribute(std::string attributeName, std::string value) {
    attributes.emplace_back(std::move(attributeName), std::move(value));
}

std::optional<std::string_view> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        // The first match wins, and the view points into this element's own string, so it must not
        // outlast that attribute.
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

} // namespace velk
