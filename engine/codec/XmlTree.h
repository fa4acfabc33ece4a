#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// A whole XML document as a plain tree, for files whose meaning lies in attributes and nesting rather
// than in table rows (XmlRowReader covers those).
struct XmlTree {
    // The deepest element nesting a document may have.
    static constexpr std::size_t kMaxDepth = 256;

    std::string name;
    // The element's own text (its character data, without that of its children).
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlTree> children;

    // The attribute's value, or nothing when absent.
    const std::string* Attribute(std::string_view attributeName) const;

    // The document's root element; nothing (with the parser's message in error) when the text is not
    // well-formed XML or nests elements deeper than kMaxDepth.
    static std::optional<XmlTree> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace eng
