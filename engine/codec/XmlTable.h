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

// A table file read into one flat, compact element tree: the game's tables hold tens of thousands of rows,
// so the tree is an array of nodes over the file's own text (decoded in place), not a node per allocation.
// Comments, processing instructions and white-space-only text are dropped, as a table reader never wants
// them. Attribute values are checked for form but not kept.
class XmlTable {
public:
    class Node;

    // The parsed document; nothing, with "line N: what" in error, when the text is not well-formed XML.
    static std::optional<XmlTable> Parse(std::string text, std::string* error = nullptr);

    Node Root() const;
    // The number of elements in the document.
    std::size_t Size() const { return m_Nodes.size(); }

    class Node {
    public:
        Node() = default;
        explicit operator bool() const { return m_Table != nullptr; }

        std::string_view Name() const;
        // All text inside the element, its children's included, joined in document order.
        std::string_view Text() const;
        // The line of the element's start tag (from 1).
        std::size_t Line() const;

        Node FirstChild() const;
        Node Next() const;
        // The first child element of that name (exact, case-sensitive), or an empty node.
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
        friend class XmlTableParser;
        Node(const XmlTable* table, std::uint32_t index)
            : m_Table(index == kNone ? nullptr : table), m_Index(index) {}
        const XmlTable* m_Table = nullptr;
        std::uint32_t m_Index = kNone;
    };

private:
    struct Element {
        std::uint32_t name = 0;  // offset into the text
        std::uint32_t nameLength = 0;
        std::uint32_t firstChild = Node::kNone;
        std::uint32_t next = Node::kNone;
        std::uint32_t firstChunk = 0;  // the text chunks of the element's subtree: [firstChunk, endChunk)
        std::uint32_t endChunk = 0;
        std::uint32_t line = 0;
    };
    struct Chunk {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };
    friend class Node;
    friend class XmlTableParser;

    std::string_view TextOf(const Element& element) const;

    // The text is the parsed buffer: names and chunks point into it. Held behind a pointer so that moving
    // the table keeps those offsets' meaning obvious and the buffer in place.
    std::unique_ptr<std::string> m_Text;
    std::vector<Element> m_Nodes;
    std::vector<Chunk> m_Chunks;
    // Joined texts of elements whose text lies in several chunks; built on first request.
    mutable std::deque<std::string> m_Joined;
    mutable std::vector<std::uint32_t> m_JoinedIndex;
};

}  // namespace eng
