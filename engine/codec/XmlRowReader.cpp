#include "engine/codec/XmlRowReader.h"

#include "engine/codec/RecordAccess.h"

#include <pugixml.hpp>

#include <fstream>
#include <iterator>

namespace eng {
namespace {

bool ReadElement(const pugi::xml_node& node, const TypeInfo& type, std::uint32_t flags, void* target,
                 std::string& path, std::string& error, int depth);

bool ReadRecord(const pugi::xml_node& node, const RecordInfo& record, void* target, std::string& path,
                std::string& error, int depth) {
    const std::vector<FlatField>& fields = RecordAccess::Fields(record);
    int hint = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        int index = RecordAccess::Find(fields, child.name(), hint);
        if (index < 0) {
            continue;
        }
        hint = index + 1;
        const FlatField& field = fields[static_cast<std::size_t>(index)];
        std::size_t mark = path.size();
        path += path.empty() ? "" : ".";
        path += field.name;
        if (!ReadElement(child, *field.type, field.flags, field.Address(target), path, error, depth + 1)) {
            return false;
        }
        path.resize(mark);
    }
    return true;
}

bool ReadElement(const pugi::xml_node& node, const TypeInfo& type, std::uint32_t flags, void* target,
                 std::string& path, std::string& error, int depth) {
    if (depth > 64) {
        error = "nesting too deep";
        return false;
    }
    switch (type.kind) {
        case ValueKind::Record:
            return ReadRecord(node, type.record(), target, path, error, depth);
        case ValueKind::Optional:
            return ReadElement(node, *type.element, flags, type.emplace(target), path, error, depth);
        case ValueKind::Vector: {
            std::size_t index = 0;
            for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
                if (item.type() != pugi::node_element) {
                    continue;
                }
                std::size_t mark = path.size();
                path += "[" + std::to_string(index++) + "]";
                if (!ReadElement(item, *type.element, flags, type.append(target), path, error, depth + 1)) {
                    return false;
                }
                path.resize(mark);
            }
            return true;
        }
        case ValueKind::Map:
            error = "maps are not read from table files";
            return false;
        default: {
            std::string_view text = node.child_value();
            // An empty cell keeps the field's default; only texts take it as it stands.
            if (text.empty() && type.kind != ValueKind::String) {
                return true;
            }
            return RecordAccess::SetFromText(type, flags, target, text, error);
        }
    }
}

CodecResult ReadDocument(pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                         const TypeInfo& vectorType, void* rows, std::vector<std::string>* rowErrors) {
    if (!parsed) {
        return CodecResult::Failure(std::string("malformed XML at byte ") + std::to_string(parsed.offset) +
                                    ": " + parsed.description());
    }
    pugi::xml_node root = document.document_element();
    if (!root) {
        return CodecResult::Failure("XML without a root element");
    }
    std::size_t rowNumber = 0;
    std::string path;
    std::string error;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) {
            continue;
        }
        ++rowNumber;
        path.clear();
        error.clear();
        void* target = vectorType.append(rows);
        if (!ReadElement(row, *vectorType.element, FieldNone, target, path, error, 0)) {
            vectorType.removeLast(rows);
            if (rowErrors) {
                rowErrors->push_back("row " + std::to_string(rowNumber) + " (" + row.name() + ") field " +
                                     (path.empty() ? "?" : path) + ": " + error);
            }
        }
    }
    return CodecResult::Success();
}

constexpr unsigned kParseOptions = pugi::parse_default;

}  // namespace

CodecResult XmlRowReader::ReadErased(std::string text, const TypeInfo& vectorType, void* rows,
                                     std::vector<std::string>* rowErrors) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size(), kParseOptions);
    return ReadDocument(document, parsed, vectorType, rows, rowErrors);
}

CodecResult XmlRowReader::ReadFileErased(const std::string& path, const TypeInfo& vectorType, void* rows,
                                         std::vector<std::string>* rowErrors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return CodecResult::Failure("cannot open " + path);
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return ReadErased(std::move(text), vectorType, rows, rowErrors);
}

}  // namespace eng
