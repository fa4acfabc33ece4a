#include "engine/codec/XmlTree.h"

#include <pugixml.hpp>

namespace eng {

namespace {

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
            tree.text += child.value();
        }
    }
    return tree;
}

}  // namespace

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
    return Convert(root);
}

}  // namespace eng
