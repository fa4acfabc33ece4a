/*
 * Turns XML text into a tree of plain values. Parse lets pugixml build a temporary document, has
 * Depth measure its nesting and, if that is within the limit, has Convert copy it element by
 * element. The copy owns its strings, so the result does not depend on the document, which is gone
 * once Parse returns.
 */
#include "engine/codec/XmlTree.h"

#include <pugixml.hpp>

#include <algorithm>

namespace eng {

namespace {

// The deepest element nesting, walked without recursion: the text may come from outside.
std::size_t Depth(const pugi::xml_node& root) {
    std::size_t deepest = 0;
    std::size_t depth = 0;
    pugi::xml_node node = root;
    while (node) {
        // Text nodes are walked too, but only elements count: in <a><b>x</b></a> the text is
        // reached at depth 2 and the result stays 2.
        if (node.type() == pugi::node_element) {
            deepest = std::max(deepest, depth + 1);
        }
        if (pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        // Climbs out of finished branches, one level off the depth per parent. Stopping at the
        // root keeps its own siblings, such as a trailing comment, out of the walk.
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (!node || node == root) {
            break;
        }
        node = node.next_sibling();
    }
    return deepest;
}

XmlTree Convert(const pugi::xml_node& node) {
    XmlTree tree;
    tree.name = node.name();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        tree.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            tree.children.push_back(Convert(child));
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // Text runs around child elements are joined without a separator: <a>x<b/>y</a> gives
            // "xy".
            tree.text += child.value();
        }
    }
    return tree;
}

}  // namespace

// The first attribute of that name wins. The pointer leads into this tree, so it lasts only as
// long as the attribute list stays unchanged.
const std::string* XmlTree::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<XmlTree> XmlTree::Parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        if (error) {
            *error = result.description();
        }
        return std::nullopt;
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        if (error) {
            *error = "no root element";
        }
        return std::nullopt;
    }
    // The tree is built and destroyed recursively: deeper files are refused before that.
    if (Depth(root) > kMaxDepth) {
        if (error) {
            *error = "elements nested deeper than " + std::to_string(kMaxDepth) + " levels";
        }
        return std::nullopt;
    }
    return Convert(root);
}

}  // namespace eng
