#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

/// An XML element with its attributes and child elements, both in order. Text and comments are not kept.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The root element of a document, or nothing when it is not well formed or nests unreasonably deep.
    static std::optional<XmlElement> Parse(std::string_view document);
    /// A whole document with this element as its root, on one line.
    std::string ToDocument() const;

    /// The reference lasts until the next child is added to this element.
    XmlElement& AddChild(std::string childName);
    void AddAttribute(std::string attributeName, std::string value);
    std::optional<std::string_view> Attribute(std::string_view attributeName) const;
};

} // namespace velk
