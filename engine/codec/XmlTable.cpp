#include "engine/codec/XmlTable.h"

#include <cstring>
#include <string>

namespace eng {

class XmlTableParser {
public:
    explicit XmlTableParser(XmlTable& table)
        : m_Table(table), m_Data(table.m_Text->data()), m_Size(table.m_Text->size()) {}

    bool Run(std::string& error) {
        if (m_Size >= 3 && std::memcmp(m_Data, "\xEF\xBB\xBF", 3) == 0) {
            m_Pos = 3;
        }
        if (m_Size >= 0xffffffffu) {
            return Fail(error, "the file is too large");
        }
        for (;;) {
            const char* lt = static_cast<const char*>(std::memchr(m_Data + m_Pos, '<', m_Size - m_Pos));
            std::size_t textEnd = lt ? static_cast<std::size_t>(lt - m_Data) : m_Size;
            if (!Text(m_Pos, textEnd, error)) {
                return false;
            }
            if (!lt) {
                break;
            }
            m_Pos = textEnd;
            if (!Markup(error)) {
                return false;
            }
        }
        if (!m_Open.empty()) {
            return Fail(error,
                        "the element <" + std::string(NameOf(m_Open.back().index)) + "> is not closed");
        }
        if (m_Table.m_Nodes.empty()) {
            return Fail(error, "no root element");
        }
        return true;
    }

private:
    struct Open {
        std::uint32_t index;
        std::uint32_t lastChild;
    };

    bool Fail(std::string& error, std::string what) {
        error = "line " + std::to_string(LineAt(m_Pos)) + ": " + what;
        return false;
    }

    std::size_t LineAt(std::size_t pos) {
        if (pos < m_LinePos) {
            m_LinePos = 0;
            m_Line = 1;
        }
        for (const char* at = m_Data + m_LinePos; at < m_Data + pos;) {
            const void* nl = std::memchr(at, '\n', static_cast<std::size_t>(m_Data + pos - at));
            if (!nl) {
                break;
            }
            ++m_Line;
            at = static_cast<const char*>(nl) + 1;
        }
        m_LinePos = pos;
        return m_Line;
    }

    std::string_view NameOf(std::uint32_t index) const {
        const XmlTable::Element& element = m_Table.m_Nodes[index];
        return {m_Data + element.name, element.nameLength};
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsNameChar(char c) {
        return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'' &&
               c != '\0';
    }

    bool Starts(std::string_view prefix) const {
        return m_Size - m_Pos >= prefix.size() &&
               std::memcmp(m_Data + m_Pos, prefix.data(), prefix.size()) == 0;
    }
    // Moves past the marker; false (at the end) when it never comes.
    bool SkipPast(std::string_view marker) {
        std::string_view rest(m_Data + m_Pos, m_Size - m_Pos);
        std::size_t at = rest.find(marker);
        if (at == std::string_view::npos) {
            return false;
        }
        m_Pos += at + marker.size();
        return true;
    }
    void SkipSpace() {
        while (m_Pos < m_Size && IsSpace(m_Data[m_Pos])) {
            ++m_Pos;
        }
    }

    // Character data between two tags: decoded in place within its own bytes, so that no name or other
    // chunk before it moves.
    bool Text(std::size_t begin, std::size_t end, std::string& error) {
        bool blank = true;
        bool plain = true;
        for (std::size_t i = begin; i < end; ++i) {
            char c = m_Data[i];
            if (!IsSpace(c)) {
                blank = false;
            }
            if (c == '&' || c == '\r') {
                plain = false;
            }
            if (c == '\0') {
                m_Pos = i;
                return Fail(error, "a NUL character in the text");
            }
        }
        if (blank) {
            return true;
        }
        if (m_Open.empty()) {
            m_Pos = begin;
            return Fail(error, "text outside the root element");
        }
        std::size_t length = end - begin;
        if (!plain && !Decode(begin, end, length, error)) {
            return false;
        }
        m_Table.m_Chunks.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length)});
        return true;
    }

    bool Decode(std::size_t begin, std::size_t end, std::size_t& length, std::string& error) {
        char* out = m_Data + begin;
        for (std::size_t i = begin; i < end;) {
            char c = m_Data[i];
            if (c == '\r') {
                *out++ = '\n';
                i += (i + 1 < end && m_Data[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            if (c != '&') {
                *out++ = c;
                ++i;
                continue;
            }
            std::string_view rest(m_Data + i, end - i);
            std::size_t semi = rest.find(';');
            if (semi == std::string_view::npos || semi > 12) {
                m_Pos = i;
                return Fail(error, "an '&' that starts no entity");
            }
            std::string_view entity = rest.substr(1, semi - 1);
            char32_t code = 0;
            if (entity == "lt") {
                code = '<';
            } else if (entity == "gt") {
                code = '>';
            } else if (entity == "amp") {
                code = '&';
            } else if (entity == "quot") {
                code = '"';
            } else if (entity == "apos") {
                code = '\'';
            } else if (entity.size() > 1 && entity[0] == '#') {
                bool hex = entity[1] == 'x';
                std::string_view digits = entity.substr(hex ? 2 : 1);
                if (digits.empty()) {
                    m_Pos = i;
                    return Fail(error, "an empty character reference");
                }
                for (char d : digits) {
                    int v;
                    if (d >= '0' && d <= '9') {
                        v = d - '0';
                    } else if (hex && d >= 'a' && d <= 'f') {
                        v = d - 'a' + 10;
                    } else if (hex && d >= 'A' && d <= 'F') {
                        v = d - 'A' + 10;
                    } else {
                        m_Pos = i;
                        return Fail(error, "a bad character reference");
                    }
                    code = code * (hex ? 16 : 10) + static_cast<char32_t>(v);
                    if (code > 0x10FFFF) {
                        m_Pos = i;
                        return Fail(error, "a character reference out of range");
                    }
                }
                if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
                    m_Pos = i;
                    return Fail(error, "a character reference out of range");
                }
            } else {
                m_Pos = i;
                return Fail(error, "the unknown entity &" + std::string(entity) + ";");
            }
            // Every reference is longer than the UTF-8 it stands for, so the output never passes the input.
            if (code < 0x80) {
                *out++ = static_cast<char>(code);
            } else if (code < 0x800) {
                *out++ = static_cast<char>(0xC0 | (code >> 6));
                *out++ = static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                *out++ = static_cast<char>(0xE0 | (code >> 12));
                *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (code & 0x3F));
            } else {
                *out++ = static_cast<char>(0xF0 | (code >> 18));
                *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (code & 0x3F));
            }
            i += semi + 1;
        }
        length = static_cast<std::size_t>(out - (m_Data + begin));
        return true;
    }

    bool Markup(std::string& error) {
        if (Starts("<?")) {
            return SkipPast("?>") || Fail(error, "a processing instruction is not closed");
        }
        if (Starts("<!--")) {
            return SkipPast("-->") || Fail(error, "a comment is not closed");
        }
        if (Starts("<![CDATA[")) {
            if (m_Open.empty()) {
                return Fail(error, "a CDATA section outside the root element");
            }
            std::size_t begin = m_Pos + 9;
            m_Pos = begin;
            if (!SkipPast("]]>")) {
                return Fail(error, "a CDATA section is not closed");
            }
            std::size_t length = m_Pos - 3 - begin;
            if (length > 0) {
                m_Table.m_Chunks.push_back(
                    {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length)});
            }
            return true;
        }
        if (Starts("<!DOCTYPE")) {
            if (!m_Table.m_Nodes.empty()) {
                return Fail(error, "a document type after the root element");
            }
            std::string_view rest(m_Data + m_Pos, m_Size - m_Pos);
            std::size_t close = rest.find('>');
            std::size_t bracket = rest.find('[');
            if (bracket != std::string_view::npos && bracket < close) {
                return Fail(error, "document type declarations with an internal subset are not read");
            }
            return SkipPast(">") || Fail(error, "the document type is not closed");
        }
        if (Starts("<!")) {
            return Fail(error, "unknown markup");
        }
        if (Starts("</")) {
            return EndTag(error);
        }
        return StartTag(error);
    }

    bool EndTag(std::string& error) {
        std::size_t nameBegin = m_Pos + 2;
        m_Pos = nameBegin;
        while (m_Pos < m_Size && IsNameChar(m_Data[m_Pos])) {
            ++m_Pos;
        }
        std::string_view name(m_Data + nameBegin, m_Pos - nameBegin);
        SkipSpace();
        if (m_Pos >= m_Size || m_Data[m_Pos] != '>') {
            return Fail(error, "a bad end tag");
        }
        if (m_Open.empty() || NameOf(m_Open.back().index) != name) {
            m_Pos = nameBegin;
            return Fail(error, "the end tag </" + std::string(name) + "> matches no open element");
        }
        ++m_Pos;
        m_Table.m_Nodes[m_Open.back().index].endChunk = static_cast<std::uint32_t>(m_Table.m_Chunks.size());
        m_Open.pop_back();
        return true;
    }

    bool StartTag(std::string& error) {
        std::size_t tagPos = m_Pos;
        std::size_t nameBegin = m_Pos + 1;
        m_Pos = nameBegin;
        while (m_Pos < m_Size && IsNameChar(m_Data[m_Pos])) {
            ++m_Pos;
        }
        if (m_Pos == nameBegin) {
            return Fail(error, "a '<' that starts no element");
        }
        if (m_Open.empty() && !m_Table.m_Nodes.empty()) {
            return Fail(error, "a second root element");
        }
        std::size_t nameLength = m_Pos - nameBegin;
        bool selfClosing = false;
        for (;;) {
            bool spaced = m_Pos < m_Size && IsSpace(m_Data[m_Pos]);
            SkipSpace();
            if (m_Pos >= m_Size) {
                return Fail(error, "a start tag is not closed");
            }
            if (m_Data[m_Pos] == '>') {
                ++m_Pos;
                break;
            }
            if (Starts("/>")) {
                m_Pos += 2;
                selfClosing = true;
                break;
            }
            std::size_t attrBegin = m_Pos;
            while (m_Pos < m_Size && IsNameChar(m_Data[m_Pos])) {
                ++m_Pos;
            }
            if (!spaced || m_Pos == attrBegin) {
                return Fail(error, "a bad attribute");
            }
            SkipSpace();
            if (m_Pos >= m_Size || m_Data[m_Pos] != '=') {
                return Fail(error, "an attribute without a value");
            }
            ++m_Pos;
            SkipSpace();
            if (m_Pos >= m_Size || (m_Data[m_Pos] != '"' && m_Data[m_Pos] != '\'')) {
                return Fail(error, "an attribute value without quotes");
            }
            char quote = m_Data[m_Pos++];
            const void* close = std::memchr(m_Data + m_Pos, quote, m_Size - m_Pos);
            if (!close) {
                return Fail(error, "an attribute value is not closed");
            }
            std::size_t closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - m_Data);
            if (std::memchr(m_Data + m_Pos, '<', closeAt - m_Pos)) {
                return Fail(error, "a '<' inside an attribute value");
            }
            m_Pos = closeAt + 1;
        }
        auto index = static_cast<std::uint32_t>(m_Table.m_Nodes.size());
        XmlTable::Element element;
        element.name = static_cast<std::uint32_t>(nameBegin);
        element.nameLength = static_cast<std::uint32_t>(nameLength);
        element.firstChunk = element.endChunk = static_cast<std::uint32_t>(m_Table.m_Chunks.size());
        element.line = static_cast<std::uint32_t>(LineAt(tagPos));
        m_Table.m_Nodes.push_back(element);
        if (!m_Open.empty()) {
            Open& parent = m_Open.back();
            if (parent.lastChild == XmlTable::Node::kNone) {
                m_Table.m_Nodes[parent.index].firstChild = index;
            } else {
                m_Table.m_Nodes[parent.lastChild].next = index;
            }
            parent.lastChild = index;
        }
        if (!selfClosing) {
            m_Open.push_back({index, XmlTable::Node::kNone});
        }
        return true;
    }

    XmlTable& m_Table;
    char* m_Data;
    std::size_t m_Size;
    std::size_t m_Pos = 0;
    std::size_t m_LinePos = 0;
    std::size_t m_Line = 1;
    std::vector<Open> m_Open;
};

std::optional<XmlTable> XmlTable::Parse(std::string text, std::string* error) {
    XmlTable table;
    table.m_Text = std::make_unique<std::string>(std::move(text));
    // Rows of a table file are much alike; a rough guess saves most regrowth of the arrays.
    table.m_Nodes.reserve(table.m_Text->size() / 24 + 1);
    table.m_Chunks.reserve(table.m_Text->size() / 24 + 1);
    std::string message;
    XmlTableParser parser(table);
    if (!parser.Run(message)) {
        if (error) {
            *error = std::move(message);
        }
        return std::nullopt;
    }
    return table;
}

XmlTable::Node XmlTable::Root() const {
    return Node(this, m_Nodes.empty() ? Node::kNone : 0);
}

std::string_view XmlTable::TextOf(const Element& element) const {
    if (element.endChunk == element.firstChunk) {
        return {};
    }
    if (element.endChunk == element.firstChunk + 1) {
        const Chunk& chunk = m_Chunks[element.firstChunk];
        return {m_Text->data() + chunk.begin, chunk.length};
    }
    auto index = static_cast<std::size_t>(&element - m_Nodes.data());
    if (m_JoinedIndex.empty()) {
        m_JoinedIndex.assign(m_Nodes.size(), 0);
    }
    if (m_JoinedIndex[index] == 0) {
        std::string joined;
        for (std::uint32_t i = element.firstChunk; i < element.endChunk; ++i) {
            joined.append(m_Text->data() + m_Chunks[i].begin, m_Chunks[i].length);
        }
        m_Joined.push_back(std::move(joined));
        m_JoinedIndex[index] = static_cast<std::uint32_t>(m_Joined.size());
    }
    return m_Joined[m_JoinedIndex[index] - 1];
}

std::string_view XmlTable::Node::Name() const {
    if (!m_Table) {
        return {};
    }
    const Element& element = m_Table->m_Nodes[m_Index];
    return {m_Table->m_Text->data() + element.name, element.nameLength};
}

std::string_view XmlTable::Node::Text() const {
    return m_Table ? m_Table->TextOf(m_Table->m_Nodes[m_Index]) : std::string_view{};
}

std::size_t XmlTable::Node::Line() const {
    return m_Table ? m_Table->m_Nodes[m_Index].line : 0;
}

XmlTable::Node XmlTable::Node::FirstChild() const {
    return m_Table ? Node(m_Table, m_Table->m_Nodes[m_Index].firstChild) : Node();
}

XmlTable::Node XmlTable::Node::Next() const {
    return m_Table ? Node(m_Table, m_Table->m_Nodes[m_Index].next) : Node();
}

XmlTable::Node::Iterator XmlTable::Node::begin() const {
    return Iterator(m_Table, m_Table ? m_Table->m_Nodes[m_Index].firstChild : kNone);
}

XmlTable::Node::Iterator& XmlTable::Node::Iterator::operator++() {
    m_Index = m_Table->m_Nodes[m_Index].next;
    return *this;
}

bool XmlTable::Node::HasChildren() const {
    return m_Table && m_Table->m_Nodes[m_Index].firstChild != kNone;
}

XmlTable::Node XmlTable::Node::Child(std::string_view name) const {
    for (Node child = FirstChild(); child; child = child.Next()) {
        if (child.Name() == name) {
            return child;
        }
    }
    return {};
}

}  // namespace eng
