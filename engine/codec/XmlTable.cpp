/*
 * Splits an XML table into rows over its own text, holding the tree of one row at a time. The
 * entry points read up to the root's start tag, and from then on walking the root's children makes
 * a short-lived scanner parse one more row into the shared state. That state holds the read
 * position, so a row is parsed once and its nodes, decoded text and joined text are replaced by
 * the next. Elements and text runs are kept as 32-bit offsets and indexes, and string views are
 * built from them on request. A fault stops all further reading and leaves its message in the
 * table.
 */
#include "engine/codec/XmlTable.h"

#include <array>
#include <cstring>
#include <string>

namespace eng {

// Lives on the heap and outlasts the scanners, which are made anew for each row. Apart from the
// position, the line count, the two flags and node 0, the contents belong to the current row.
struct XmlTable::State {
    // Next byte to read, never beyond the end of the text; the subtractions from the text's size
    // rely on that.
    std::size_t pos = 0;
    // Cache for CountLines: line is the number of the line that holds byte linePos.
    std::size_t linePos = 0;
    std::size_t line = 1;
    // The document element is node 0; the current row and its subtree follow it.
    std::vector<Element> nodes;
    // In document order, so the text of a whole subtree is one contiguous range of chunks.
    std::vector<Chunk> chunks;
    // Grows while a row is parsed and may move in memory, which is why chunks hold offsets into it
    // and not pointers.
    std::string decoded;
    // A deque, because push_back leaves the strings already in it where they are; views handed out
    // by TextOf stay good while more texts of the same row are joined.
    std::deque<std::string> joined;
    // Per node, the position in joined plus one; 0 means that the text has not been joined yet.
    std::vector<std::uint32_t> joinedIndex;
    // Stack of the elements whose end tag is still to come, outermost first, each with its last
    // child so that a new sibling is linked without walking the list.
    std::vector<Open> open;
    bool rootClosed = false;  // the document element's end tag was read
    bool done = false;        // nothing more to read: the end, or a fault
};

// The line of a byte of the text. Lines are counted only when asked (for an error or a node's Line), from
// where the last count stopped, so asking in document order stays linear.
std::size_t XmlTable::CountLines(State& s, const char* data, std::size_t pos) {
    // A position before the last one cannot be counted on from there, so the count restarts at the
    // top of the text.
    if (pos < s.linePos) {
        s.linePos = 0;
        s.line = 1;
    }
    for (const char* at = data + s.linePos; at < data + pos;) {
        const void* nl = std::memchr(at, '\n', static_cast<std::size_t>(data + pos - at));
        if (!nl) {
            break;
        }
        ++s.line;
        at = static_cast<const char*>(nl) + 1;
    }
    s.linePos = pos;
    return s.line;
}

// The scanner over the text: one row per call, or the rest of the document.
class XmlTableScanner {
public:
    // Keeps references to the state and the error string and a pointer to the text, so a scanner
    // must not outlive the table or be kept across a move of it.
    XmlTableScanner(const XmlTable& table, XmlTable::State& state, std::string& error)
        : m_State(state), m_Data(table.m_Text.data()), m_Size(table.m_Text.size()), m_Error(error) {}

    // Up to and including the document element's start tag.
    bool Prolog() {
        // Offsets, lengths and indexes are stored in 32 bits. Decoding never makes text longer, so
        // this one check also covers the offsets into the decoded text.
        if (m_Size >= 0x7fffffffu) {
            return Fail("the file is too large");
        }
        // Skips a UTF-8 byte order mark, which would otherwise count as text outside the root.
        if (m_Size >= 3 && std::memcmp(m_Data, "\xEF\xBB\xBF", 3) == 0) {
            Pos() = 3;
        }
        for (;;) {
            SkipSpace();
            if (Pos() >= m_Size) {
                return Fail("no root element");
            }
            if (m_Data[Pos()] != '<') {
                return Fail("text outside the root element");
            }
            // Must come before the test for "<!" below, which would match comments and document
            // types too.
            if (Starts("<?") || Starts("<!--") || Starts("<!DOCTYPE")) {
                if (!Markup(false)) {
                    return false;
                }
                continue;
            }
            if (Starts("</") || Starts("<!")) {
                return Fail(Starts("</") ? "an end tag before the root element" : "unknown markup");
            }
            bool selfClosing = false;
            if (!StartTag(selfClosing)) {
                return false;
            }
            // An empty root such as <t/> has no rows, so the rest of the document is checked at
            // once and a fault there makes the table fail to start. For a root with an end tag
            // that check waits until the walk gets there.
            if (selfClosing) {
                m_State.rootClosed = true;
                m_State.done = true;
                return Epilog();
            }
            return true;
        }
    }

    // The next child element of the document element, parsed whole; kNone at the end or at a fault.
    std::uint32_t Row() {
        XmlTable::State& s = m_State;
        // Only the root stays, so the next element pushed gets index 1: the current row is always
        // node 1, and Next relies on it. The clearing comes before the test of done, so even a
        // call that finds no more rows drops the previous one.
        s.nodes.resize(1);
        s.nodes[0].firstChild = XmlTable::Node::kNone;
        s.chunks.clear();
        s.decoded.clear();
        s.joined.clear();
        s.joinedIndex.clear();
        s.open.assign(1, {0, XmlTable::Node::kNone});
        if (s.done) {
            return XmlTable::Node::kNone;
        }
        for (;;) {
            if (!Content()) {
                s.done = true;
                return XmlTable::Node::kNone;
            }
            if (s.open.empty()) {
                // The document element closed: no more rows.
                s.rootClosed = true;
                s.done = true;
                if (!Epilog()) {
                    return XmlTable::Node::kNone;
                }
                return XmlTable::Node::kNone;
            }
            // The root's links to the row are cut again. Rows are never chained to each other;
            // FirstChild and Next fetch them through NextRow.
            if (s.open.size() == 1 && s.nodes.size() > 1) {
                // A row was read whole (its end tag, or a self-closing tag).
                s.nodes[0].firstChild = XmlTable::Node::kNone;
                s.open[0].lastChild = XmlTable::Node::kNone;
                return 1;
            }
        }
    }

private:
    std::size_t& Pos() { return m_State.pos; }

    // Reports the line of the current position, so callers first move the position to the spot
    // they mean. It always returns false, which lets them write "SkipPast(...) || Fail(...)", and
    // it sets done so that no later call reads on.
    bool Fail(std::string what) {
        m_Error = "line " + std::to_string(LineAt(Pos())) + ": " + what;
        m_State.done = true;
        return false;
    }

    std::size_t LineAt(std::size_t pos) { return XmlTable::CountLines(m_State, m_Data, pos); }

    std::string_view NameOf(std::uint32_t index) const {
        const XmlTable::Element& element = m_State.nodes[index];
        return {m_Data + element.name, element.nameLength};
    }

    // Character classes by table: the scanner asks them for every byte of every tag.
    enum : std::uint8_t { kSpace = 1, kName = 2, kSpecial = 4 };
    static constexpr std::array<std::uint8_t, 256> kClasses = [] {
        std::array<std::uint8_t, 256> classes{};
        // Every byte counts as a name character unless excluded below, so the bytes of multi-byte
        // UTF-8 names pass without being decoded.
        for (int c = 0; c < 256; ++c) {
            classes[c] = kName;
        }
        for (unsigned char c : {' ', '\t', '\n', '\r'}) {
            classes[c] = kSpace;
        }
        for (unsigned char c : {'>', '/', '=', '<', '"', '\''}) {
            classes[c] = 0;
        }
        // The bytes that end a run of plain text or make it need decoding.
        classes[static_cast<unsigned char>('<')] = kSpecial;
        // These assignments replace the earlier classes, so they must come last. An '&' does not
        // end a name, and '\r' is still white space but also sends the text through Decode.
        classes[static_cast<unsigned char>('&')] = kName | kSpecial;
        classes[0] = kSpecial;
        classes[static_cast<unsigned char>('\r')] = kSpace | kSpecial;
        return classes;
    }();
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    static bool IsSpace(char c) { return kClasses[static_cast<unsigned char>(c)] & kSpace; }
    static bool IsNameChar(char c) { return kClasses[static_cast<unsigned char>(c)] & kName; }
    bool Starts(std::string_view prefix) const {
        return m_Size - m_State.pos >= prefix.size() &&
               std::memcmp(m_Data + m_State.pos, prefix.data(), prefix.size()) == 0;
    }
    // Leaves the position alone when the marker is missing, so the error names the line where the
    // search began and not the end of the file.
    bool SkipPast(std::string_view marker) {
        std::string_view rest(m_Data + Pos(), m_Size - Pos());
        std::size_t at = rest.find(marker);
        if (at == std::string_view::npos) {
            return false;
        }
        Pos() += at + marker.size();
        return true;
    }
    void SkipSpace() {
        while (Pos() < m_Size && IsSpace(m_Data[Pos()])) {
            ++Pos();
        }
    }

    // After the document element: only white space, comments and processing instructions.
    bool Epilog() {
        for (;;) {
            SkipSpace();
            if (Pos() >= m_Size) {
                return true;
            }
            if (Starts("<?") || Starts("<!--")) {
                if (!Markup(false)) {
                    return false;
                }
                continue;
            }
            return Fail(m_Data[Pos()] == '<' ? "a second root element" : "text outside the root element");
        }
    }

    // Reads text and markup inside the document element until a row is complete or the element closes.
    bool Content() {
        for (;;) {
            // One pass over the text up to the next tag: where it ends, whether it is blank, whether it needs
            // decoding.
            std::size_t begin = Pos();
            std::size_t at = begin;
            bool blank = true;
            bool plain = true;
            for (; at < m_Size; ++at) {
                std::uint8_t cls = kClasses[static_cast<unsigned char>(m_Data[at])];
                if (cls & kSpecial) {
                    char c = m_Data[at];
                    if (c == '<') {
                        break;
                    }
                    // Noted here because Decode never sees a NUL: the scan stops before the text
                    // is passed on.
                    if (c == '\0') {
                        Pos() = at;
                        return Fail("a NUL character in the text");
                    }
                    plain = false;
                }
                // An '&' is not white space, so a text of only "&#32;" is not blank and is kept as
                // one space, while indentation between tags is dropped even if it has '\r' in it.
                if (!(cls & kSpace)) {
                    blank = false;
                }
            }
            if (!Text(begin, at, blank, plain)) {
                return false;
            }
            if (at >= m_Size) {
                return Fail("the element <" + std::string(NameOf(m_State.open.back().index)) +
                            "> is not closed");
            }
            Pos() = at;
            // Taken before the tag is read, to tell afterwards what it did. With one element open,
            // <Row/> leaves the depth at 1 but adds a node, so it completes a row; a comment
            // changes neither and the loop goes on; </Row> brings the depth from 2 to 1.
            std::size_t depth = m_State.open.size();
            std::size_t nodes = m_State.nodes.size();
            if (!Markup(true)) {
                return false;
            }
            // A row ends when the walk is back at the document element's level after reading an element.
            if (m_State.open.empty() ||
                (m_State.open.size() == 1 && (depth > 1 || m_State.nodes.size() > nodes))) {
                return true;
            }
        }
    }

    bool Text(std::size_t begin, std::size_t end, bool blank, bool plain) {
        // White space alone is no text; text directly in the document element belongs to no row.
        if (blank || m_State.open.size() <= 1) {
            return true;
        }
        // Plain text is not copied; the chunk points into the file's text.
        if (plain) {
            m_State.chunks.push_back(
                {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end - begin), false});
            return true;
        }
        return Decode(begin, end);
    }

    // Appends the run to the decoded buffer with entities and line ends resolved, then records it
    // as one chunk. For "x&amp;y" the buffer gains "x&y" and the chunk has length 3.
    bool Decode(std::size_t begin, std::size_t end) {
        std::string& out = m_State.decoded;
        auto start = static_cast<std::uint32_t>(out.size());
        for (std::size_t i = begin; i < end;) {
            char c = m_Data[i];
            // Both "\r\n" and a lone '\r' become one '\n'.
            if (c == '\r') {
                out.push_back('\n');
                i += (i + 1 < end && m_Data[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            if (c != '&') {
                out.push_back(c);
                ++i;
                continue;
            }
            std::string_view rest(m_Data + i, end - i);
            std::size_t semi = rest.find(';');
            // The count includes the '&', so at most 11 characters may stand before the ';'. This
            // keeps a stray '&' from pairing with a ';' far away in the text.
            if (semi == std::string_view::npos || semi > 12) {
                Pos() = i;
                return Fail("an '&' that starts no entity");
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
                    Pos() = i;
                    return Fail("an empty character reference");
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
                        Pos() = i;
                        return Fail("a bad character reference");
                    }
                    code = code * (hex ? 16 : 10) + static_cast<char32_t>(v);
                    // Tested after each digit, so the value before the next multiplication is at
                    // most 0x10FFFF and cannot overflow 32 bits.
                    if (code > 0x10FFFF) {
                        Pos() = i;
                        return Fail("a character reference out of range");
                    }
                }
                // NUL is refused here as it is in raw text, and the surrogate range has no valid
                // UTF-8 form.
                if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
                    Pos() = i;
                    return Fail("a character reference out of range");
                }
            } else {
                Pos() = i;
                return Fail("the unknown entity &" + std::string(entity) + ";");
            }
            // Writes the code point as one to four UTF-8 bytes. For &#233; the code is 0xE9, so
            // the second case gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            if (code < 0x80) {
                out.push_back(static_cast<char>(code));
            } else if (code < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else if (code < 0x10000) {
                out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xF0 | (code >> 18)));
                out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            }
            // Goes on behind the ';', so the result is not decoded again: "&amp;lt;" yields the
            // text "&lt;".
            i += semi + 1;
        }
        m_State.chunks.push_back({start, static_cast<std::uint32_t>(out.size() - start), true});
        return true;
    }

    // Expects the position on a '<' and leaves it behind the markup. A '<' as the last byte gives
    // '\0' as the second character and ends in StartTag's error.
    bool Markup(bool inside) {
        // Dispatch on the character after '<': most tags are plain start and end tags.
        char second = Pos() + 1 < m_Size ? m_Data[Pos() + 1] : '\0';
        if (second == '/') {
            return EndTag();
        }
        if (second != '?' && second != '!') {
            bool selfClosing = false;
            // The flag is not needed here: Content sees a self-closing tag by the node it adds
            // without opening a level.
            return StartTag(selfClosing);
        }
        if (second == '?') {
            return SkipPast("?>") || Fail("a processing instruction is not closed");
        }
        if (Starts("<!--")) {
            return SkipPast("-->") || Fail("a comment is not closed");
        }
        if (Starts("<![CDATA[")) {
            if (!inside) {
                return Fail("a CDATA section outside the root element");
            }
            // The search for the end starts behind the nine characters of the opening. With the
            // section <![CDATA[ab]]> at offset 0, begin is 9, the position ends at 14 and the
            // length is 14 - 3 - 9 = 2.
            std::size_t begin = Pos() + 9;
            Pos() = begin;
            if (!SkipPast("]]>")) {
                return Fail("a CDATA section is not closed");
            }
            std::size_t length = Pos() - 3 - begin;
            // The content is taken literally, so the chunk is not marked decoded, and unlike
            // ordinary text it is kept even when it is only white space.
            if (length > 0 && m_State.open.size() > 1) {
                m_State.chunks.push_back(
                    {static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(length), false});
            }
            return true;
        }
        if (Starts("<!DOCTYPE")) {
            if (inside) {
                return Fail("a document type inside the root element");
            }
            std::string_view rest(m_Data + Pos(), m_Size - Pos());
            std::size_t close = rest.find('>');
            std::size_t bracket = rest.find('[');
            // An internal subset has '>' characters of its own, so skipping to the first one would
            // stop in the middle of it. A '[' after the first '>' belongs to later text and is
            // ignored.
            if (bracket != std::string_view::npos && bracket < close) {
                return Fail("document type declarations with an internal subset are not read");
            }
            return SkipPast(">") || Fail("the document type is not closed");
        }
        return Fail("unknown markup");
    }

    bool EndTag() {
        std::size_t nameBegin = Pos() + 2;
        if (m_State.open.empty()) {
            Pos() = nameBegin;
            return Fail("an end tag outside the root element");
        }
        // Most end tags close the open element: compare its name in place before scanning anything.
        std::string_view open = NameOf(m_State.open.back().index);
        std::size_t after = nameBegin + open.size();
        // The size test comes first so that memcmp stays inside the text. The byte after the name
        // must not be a name character, or </id2> would close <id>.
        if (after < m_Size && std::memcmp(m_Data + nameBegin, open.data(), open.size()) == 0 &&
            !IsNameChar(m_Data[after])) {
            Pos() = after;
        } else {
            Pos() = nameBegin;
            while (Pos() < m_Size && IsNameChar(m_Data[Pos()])) {
                ++Pos();
            }
            std::string_view name(m_Data + nameBegin, Pos() - nameBegin);
            // Moved back so that the error gives the line of the tag's name.
            Pos() = nameBegin;
            return Fail("the end tag </" + std::string(name) + "> matches no open element");
        }
        SkipSpace();
        if (Pos() >= m_Size || m_Data[Pos()] != '>') {
            return Fail("a bad end tag");
        }
        ++Pos();
        // Recorded before the pop, while the element is still on top. The range opened by StartTag
        // now covers the chunks of all descendants: in <d>a<b>x</b>c</d>, as the row, d has [0, 3)
        // and b has [1, 2).
        m_State.nodes[m_State.open.back().index].endChunk = static_cast<std::uint32_t>(m_State.chunks.size());
        m_State.open.pop_back();
        return true;
    }

    // Sets selfClosing only to true, so the caller passes it in as false. The node is added once
    // the whole tag has been read; a faulty tag leaves none behind.
    bool StartTag(bool& selfClosing) {
        std::size_t nameBegin = Pos() + 1;
        Pos() = nameBegin;
        while (Pos() < m_Size && IsNameChar(m_Data[Pos()])) {
            ++Pos();
        }
        if (Pos() == nameBegin) {
            return Fail("a '<' that starts no element");
        }
        std::size_t nameLength = Pos() - nameBegin;
        for (;;) {
            // Remembered before the space is skipped, because an attribute must be set apart from
            // what precedes it: a="1"b="2" is refused.
            bool spaced = Pos() < m_Size && IsSpace(m_Data[Pos()]);
            SkipSpace();
            if (Pos() >= m_Size) {
                return Fail("a start tag is not closed");
            }
            if (m_Data[Pos()] == '>') {
                ++Pos();
                break;
            }
            if (Starts("/>")) {
                Pos() += 2;
                selfClosing = true;
                break;
            }
            std::size_t attrBegin = Pos();
            while (Pos() < m_Size && IsNameChar(m_Data[Pos()])) {
                ++Pos();
            }
            if (!spaced || Pos() == attrBegin) {
                return Fail("a bad attribute");
            }
            SkipSpace();
            if (Pos() >= m_Size || m_Data[Pos()] != '=') {
                return Fail("an attribute without a value");
            }
            ++Pos();
            SkipSpace();
            if (Pos() >= m_Size || (m_Data[Pos()] != '"' && m_Data[Pos()] != '\'')) {
                return Fail("an attribute value without quotes");
            }
            char quote = m_Data[Pos()++];
            // Looks for the same quote that opened the value, so the other kind of quote, and a
            // '>', may stand inside it.
            const void* close = std::memchr(m_Data + Pos(), quote, m_Size - Pos());
            if (!close) {
                return Fail("an attribute value is not closed");
            }
            std::size_t closeAt = static_cast<std::size_t>(static_cast<const char*>(close) - m_Data);
            if (std::memchr(m_Data + Pos(), '<', closeAt - Pos())) {
                return Fail("a '<' inside an attribute value");
            }
            Pos() = closeAt + 1;
        }
        auto index = static_cast<std::uint32_t>(m_State.nodes.size());
        XmlTable::Element element;
        element.name = static_cast<std::uint32_t>(nameBegin);
        element.nameLength = static_cast<std::uint32_t>(nameLength);
        // Both ends start equal, which is already the right, empty range for a self-closing
        // element.
        element.firstChunk = element.endChunk = static_cast<std::uint32_t>(m_State.chunks.size());
        m_State.nodes.push_back(element);
        // The very first element has no parent and becomes node 0. Others are linked by index,
        // since push_back may have moved the nodes; the reference to the parent is used before the
        // push onto the same stack below.
        if (!m_State.open.empty()) {
            XmlTable::Open& parent = m_State.open.back();
            if (parent.lastChild == XmlTable::Node::kNone) {
                m_State.nodes[parent.index].firstChild = index;
            } else {
                m_State.nodes[parent.lastChild].next = index;
            }
            parent.lastChild = index;
        }
        if (!selfClosing) {
            m_State.open.push_back({index, XmlTable::Node::kNone});
        }
        return true;
    }

    XmlTable::State& m_State;
    const char* m_Data;
    std::size_t m_Size;
    std::string& m_Error;
};

// Defined here, where State is complete, because unique_ptr needs the full type to destroy it.
XmlTable::~XmlTable() = default;
XmlTable::XmlTable(XmlTable&&) noexcept = default;
XmlTable& XmlTable::operator=(XmlTable&&) noexcept = default;

std::optional<XmlTable> XmlTable::Start(XmlTable table, std::string* error) {
    table.m_State = std::make_unique<State>();
    XmlTableScanner scanner(table, *table.m_State, table.m_Error);
    // A fault this early yields no table, so its message has to be copied out to the caller.
    if (!scanner.Prolog()) {
        if (error) {
            *error = table.m_Error;
        }
        return std::nullopt;
    }
    // The document element stays node 0 for the whole walk; its rows come after it one at a time.
    if (!table.m_State->done) {
        table.m_State->open.assign(1, {0, Node::kNone});
    }
    return table;
}

std::optional<XmlTable> XmlTable::Parse(std::string text, std::string* error) {
    XmlTable table;
    // The string is held through a pointer so that its characters keep their address when the
    // table is moved; a short string stored inside the table would move with it and leave m_Text
    // dangling.
    table.m_Owned = std::make_unique<std::string>(std::move(text));
    table.m_Text = *table.m_Owned;
    return Start(std::move(table), error);
}

std::optional<XmlTable> XmlTable::ParseView(std::string_view text, std::string* error) {
    XmlTable table;
    table.m_Text = text;
    return Start(std::move(table), error);
}

// Const because the const node handles call it, yet it replaces the row's tree for all of them;
// the state and the error are mutable for this.
std::uint32_t XmlTable::NextRow() const {
    XmlTableScanner scanner(*this, *m_State, m_Error);
    return scanner.Row();
}

bool XmlTable::Finish() {
    // Once reading has ended, NextRow returns kNone at once, so calling this again is cheap and
    // gives the same answer. The nodes of the row last walked are gone afterwards.
    while (NextRow() != Node::kNone) {
    }
    return m_Error.empty();
}

XmlTable::Node XmlTable::Root() const {
    // A table that was moved from has no state and gives an empty node.
    return Node(this, m_State && !m_State->nodes.empty() ? 0 : Node::kNone);
}

std::string_view XmlTable::ChunkText(const Chunk& chunk) const {
    return chunk.decoded ? std::string_view(m_State->decoded).substr(chunk.begin, chunk.length)
                         : m_Text.substr(chunk.begin, chunk.length);
}

std::string_view XmlTable::TextOf(std::uint32_t index) const {
    // The root's rows are not kept, so there is no text to join for it.
    if (index == 0) {
        return {};
    }
    State& s = *m_State;
    const Element& element = s.nodes[index];
    if (element.endChunk == element.firstChunk) {
        return {};
    }
    // A single chunk needs no copy: the view points straight into the file's text or the decoded
    // buffer. A view into the decoded buffer ends with the row.
    if (element.endChunk == element.firstChunk + 1) {
        return ChunkText(s.chunks[element.firstChunk]);
    }
    if (s.joinedIndex.size() < s.nodes.size()) {
        s.joinedIndex.resize(s.nodes.size(), 0);
    }
    // Joined on the first request and reused after that. The first text joined in a row is stored
    // at joined[0] and noted as 1, hence the - 1 below.
    if (s.joinedIndex[index] == 0) {
        std::string joined;
        for (std::uint32_t i = element.firstChunk; i < element.endChunk; ++i) {
            joined.append(ChunkText(s.chunks[i]));
        }
        s.joined.push_back(std::move(joined));
        s.joinedIndex[index] = static_cast<std::uint32_t>(s.joined.size());
    }
    return s.joined[s.joinedIndex[index] - 1];
}

std::string_view XmlTable::Node::Name() const {
    if (!m_Table) {
        return {};
    }
    const Element& element = m_Table->m_State->nodes[m_Index];
    return m_Table->m_Text.substr(element.name, element.nameLength);
}

std::string_view XmlTable::Node::Text() const {
    return m_Table ? m_Table->TextOf(m_Index) : std::string_view{};
}

std::size_t XmlTable::Node::Line() const {
    if (!m_Table) {
        return 0;
    }
    // The start tag's '<' stands just before the name.
    std::uint32_t name = m_Table->m_State->nodes[m_Index].name;
    return XmlTable::CountLines(*m_Table->m_State, m_Table->m_Text.data(), name > 0 ? name - 1 : 0);
}

XmlTable::Node XmlTable::Node::FirstChild() const {
    if (!m_Table) {
        return {};
    }
    // Each call on the root reads on to a further row, so asking twice does not give the same row,
    // and the nodes of the current row become invalid.
    if (m_Index == 0) {
        return Node(m_Table, m_Table->NextRow());
    }
    return Node(m_Table, m_Table->m_State->nodes[m_Index].firstChild);
}

XmlTable::Node XmlTable::Node::Next() const {
    if (!m_Table || m_Index == 0) {
        return {};
    }
    // A row's next sibling is the next row, read now.
    if (m_Index == 1) {
        return Node(m_Table, m_Table->NextRow());
    }
    return Node(m_Table, m_Table->m_State->nodes[m_Index].next);
}

XmlTable::Node::Iterator XmlTable::Node::begin() const {
    // On the root this already parses a row. An empty result has index kNone and so equals end().
    return Iterator(m_Table, FirstChild().m_Index);
}

XmlTable::Node::Iterator& XmlTable::Node::Iterator::operator++() {
    // Rows all have index 1 and iterators compare by index alone, so only the comparison with
    // end() tells anything about a walk over rows.
    m_Index = Node(m_Table, m_Index).Next().m_Index;
    return *this;
}

bool XmlTable::Node::HasChildren() const {
    if (!m_Table) {
        return false;
    }
    // For the root this says only that reading has not ended; looking for an actual row would
    // parse it and replace the current one.
    if (m_Index == 0) {
        return !m_Table->m_State->done;
    }
    return m_Table->m_State->nodes[m_Index].firstChild != kNone;
}

XmlTable::Node XmlTable::Node::Child(std::string_view name) const {
    // On the root the search consumes the rows it passes, and a later call goes on from there.
    // Within a row it follows the stored links and can be repeated.
    for (Node child = FirstChild(); child; child = child.Next()) {
        if (child.Name() == name) {
            return child;
        }
    }
    return {};
}

}  // namespace eng
