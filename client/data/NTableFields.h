#pragma once

#include "client/data/NTableValue.h"
#include "engine/codec/XmlTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Where a table row comes from, for the error lines of its reading.
struct NTableSource {
    std::string_view loader;
    std::string_view path;
    // The file read before this one for the same table, empty for the first.
    std::string_view previous = {};
};

// Logs that the rows read from the table's previous file are replaced by those of this one (when there were
// any): most tables keep only their last file's rows.
void LogReplacedRows(const NTableSource& source, bool hadRows);

// Logs a field whose text fails its value word; the field keeps its value.
void LogTableFieldError(const NTableSource& source, const eng::XmlTable::Node& row, std::string_view field,
                        std::string_view text);

// The fields of one table's rows: element name to what reads it. Rows are read in one pass over their child
// elements, so a repeated element overwrites the earlier one and element order is free; names the table does
// not know are ignored.
template <class Row>
class NTableFields {
public:
    // Reads the cell into the row; false when its text fails the field's word.
    using Setter = std::function<bool(Row&, const eng::XmlTable::Node&)>;

    // A field read by the word its member's type implies (NTableValue::Read).
    template <class T>
    NTableFields& Field(std::string_view element, T Row::*member) {
        return Custom(element, [member](Row& row, const eng::XmlTable::Node& cell) {
            if constexpr (std::is_enum_v<T>) {
                // A name the enumeration lacks is also named with its row when the row's reader collects
                // them.
                if (!NTableValue::Read(cell.Text(), row.*member)) {
                    NTableValue::CollectUnknownName(cell.Text());
                    return false;
                }
                return true;
            } else {
                return NTableValue::Read(cell.Text(), row.*member);
            }
        });
    }
    // A comma list read item by item by the word of its element type.
    template <class T>
    NTableFields& List(std::string_view element, std::vector<T> Row::*member) {
        return Custom(element, [member](Row& row, const eng::XmlTable::Node& cell) {
            return NTableValue::List(cell.Text(), row.*member);
        });
    }
    // A field read by a converter that never fails (a row type's StrTo..., which logs unknown names itself).
    template <class T, class Converter>
    NTableFields& Convert(std::string_view element, T Row::*member, Converter converter) {
        return Custom(element, [member, converter](Row& row, const eng::XmlTable::Node& cell) {
            row.*member = converter(cell.Text());
            return true;
        });
    }
    // Anything else: nested elements, several members from one cell, derived values.
    NTableFields& Custom(std::string_view element, Setter setter) {
        m_Fields.push_back({std::string(element), std::move(setter)});
        return *this;
    }

    void Read(const eng::XmlTable::Node& row, Row& target, const NTableSource& source) const {
        std::size_t hint = 0;
        for (eng::XmlTable::Node cell : row) {
            std::string_view name = cell.Name();
            const Entry* entry = Find(name, hint);
            if (!entry) {
                continue;
            }
            NTableValue::SetUnknownNameCell(name);
            if (!entry->setter(target, cell)) {
                LogTableFieldError(source, cell, name, cell.Text());
            }
        }
    }

    // The same for a nested element, without its own log lines: false when any of its cells failed its word
    // (the caller reports the nested element as a whole).
    bool Read(const eng::XmlTable::Node& row, Row& target) const {
        bool all = true;
        std::size_t hint = 0;
        for (eng::XmlTable::Node cell : row) {
            const Entry* entry = Find(cell.Name(), hint);
            if (!entry) {
                continue;
            }
            NTableValue::SetUnknownNameCell(cell.Name());
            if (!entry->setter(target, cell)) {
                all = false;
            }
        }
        return all;
    }

private:
    struct Entry {
        std::string name;
        Setter setter;
    };
    // Cells mostly come in the order the fields are declared, so the search starts after the last match.
    const Entry* Find(std::string_view name, std::size_t& hint) const {
        for (std::size_t i = hint; i < m_Fields.size(); ++i) {
            if (m_Fields[i].name == name) {
                hint = i + 1;
                return &m_Fields[i];
            }
        }
        for (std::size_t i = 0; i < hint && i < m_Fields.size(); ++i) {
            if (m_Fields[i].name == name) {
                hint = i + 1;
                return &m_Fields[i];
            }
        }
        return nullptr;
    }

    std::vector<Entry> m_Fields;
};
