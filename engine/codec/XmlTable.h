#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A table file read row by row: the document element's children (the rows) are parsed one at a time as the
// reader walks them, each into a small flat tree over the file's own text, which is dropped when the walk
// moves to the next row. So a table of tens of thousands of rows never has more than one row's tree in
// memory beside its text. Comments, processing instructions and white-space-only text are not nodes;
// attribute values are checked for form but not kept.
//
//   std::optional<eng::XmlTable> table = eng::XmlTable::ParseView(text, &error);
//   for (eng::XmlTable::Node row : table->Root()) { for (eng::XmlTable::Node cell : row) ... }
//   if (!table->Finish()) ... table->Error() ...
//
// A fault inside the rows ends the walk at that row; Finish() reads whatever the walk left and says whether
// the whole document was well-formed, with Error() giving "line N: what".
class XmlTable {
public:
    class Node;

    // Reads the text up to the document element's start tag; nothing, with "line N: what" in error, when
    // that much is not well-formed. Parse keeps its own copy of the text; ParseView reads the caller's text,
    // which must outlive the table.
    static std::optional<XmlTable> Parse(std::string text, std::string* error = nullptr);
    static std::optional<XmlTable> ParseView(std::string_view text, std::string* error = nullptr);

    XmlTable(XmlTable&&) noexcept;
    XmlTable& operator=(XmlTable&&) noexcept;
    ~XmlTable();

    // The document element. Walking its children parses the rows; a node of an earlier row is not valid
    // once the walk has moved on.
    Node Root() const;
    // Reads the rest of the document (rows the walk did not reach are checked, not kept); false when
    // anything in it was not well-formed.
    bool Finish();
    const std::string& Error() const { return m_Error; }

    class Node {
    public:
        Node() = default;
        explicit operator bool() const { return m_Table != nullptr; }

        std::string_view Name() const;
        // All text inside the element, its children's included, joined in document order (empty for the
        // document element).
        std::string_view Text() const;
        // The line of the element's start tag (from 1).
        std::size_t Line() const;

        Node FirstChild() const;
        Node Next() const;
        // The first child element of that name (exact, case-sensitive), or an empty node. On the document
        // element it walks the rows.
        Node Child(std::string_view name) const;
        bool HasChildren() const;

        // Iteration over the child elements: for (XmlTable::Node cell : row) ...
        class Iterator {
        public:
            Node operator*() const { return Node(m_Table, m_Index); }
            Iterator& operator++();
            bool operator!=(const Iterator& other) const { return m_Index != other.m_Index; }

        private:
            friend class Node;
            Iterator(const XmlTable* table, std::uint32_t index) : m_Table(table), m_Index(index) {}
            const XmlTable* m_Table;
            std::uint32_t m_Index;
        };
        Iterator begin() const;
        Iterator end() const { return Iterator(m_Table, kNone); }

        static constexpr std::uint32_t kNone = 0xffffffffu;

    private:
        friend class XmlTable;
        Node(const XmlTable* table, std::uint32_t index)
            : m_Table(index == kNone ? nullptr : table), m_Index(index) {}
        const XmlTable* m_Table = nullptr;
        std::uint32_t m_Index = kNone;
    };

private:
    XmlTable() = default;

    struct Element {
        std::uint32_t name = 0;  // offset into the text
        std::uint32_t nameLength = 0;
        std::uint32_t firstChild = Node::kNone;
        std::uint32_t next = Node::kNone;
        std::uint32_t firstChunk = 0;  // the text chunks of the element's subtree: [firstChunk, endChunk)
        std::uint32_t endChunk = 0;
    };
    // A run of text: in the file's text, or (decoded: entities, line ends) in m_Decoded.
    struct Chunk {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
        bool decoded = false;
    };
    struct Open {
        std::uint32_t index;
        std::uint32_t lastChild;
    };
    friend class Node;
    friend class XmlTableScanner;


    static std::optional<XmlTable> Start(XmlTable table, std::string* error);
    std::string_view TextOf(std::uint32_t index) const;
    std::string_view ChunkText(const Chunk& chunk) const;
    // Parses the next row into the tree, replacing the one before; kNone at the end or at a fault.
    std::uint32_t NextRow() const;

    // The parse state lives with the table, so that the walk can go on from any node handle.
    struct State;
    // The line of a byte of the text, counted on from where the last count stopped.
    static std::size_t CountLines(State& state, const char* data, std::size_t pos);
    std::unique_ptr<std::string> m_Owned;
    std::string_view m_Text;
    mutable std::unique_ptr<State> m_State;
    mutable std::string m_Error;
};

}  // namespace eng
