#include "engine/codec/XmlRowReader.h"

#include "engine/platform/Files.h"

#include "engine/codec/RecordAccess.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>

namespace eng {
namespace {

// Whether the element name equals the field's; fields mostly arrive in order, so this runs far more often
// than the index below and avoids measuring the name.
bool SameName(const char* name, std::string_view field) {
    for (char c : field) {
        if (*name++ != c) {
            return false;
        }
    }
    return *name == '\0';
}

// The same for a measured name: names are a few characters, too short for a library compare to pay.
bool SameName(std::string_view name, std::string_view field) {
    if (name.size() != field.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != field[i]) {
            return false;
        }
    }
    return true;
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ':';
}

// A name that the fast road's tag reading takes whole.
bool IsPlainTagName(std::string_view name) {
    return !name.empty() && !(name[0] >= '0' && name[0] <= '9') && name[0] != '-' && name[0] != '.' &&
           std::all_of(name.begin(), name.end(), IsNameChar);
}

// The fields of one record with an index by name, built once per record type.
struct FieldTable {
    const std::vector<FlatField>* fields;
    std::unordered_map<std::string_view, int> byName;
    // Per field: whether it is the first with its name, the one the index above gives.
    std::vector<char> firstOfName;
    // Per field: whether its name is a plain tag name.
    std::vector<char> plainTag;
};

const FieldTable& TableOf(const RecordInfo& record) {
    thread_local std::unordered_map<const RecordInfo*, FieldTable> cache;
    thread_local const RecordInfo* lastRecord = nullptr;
    thread_local const FieldTable* lastTable = nullptr;
    if (&record == lastRecord) {
        return *lastTable;
    }
    auto found = cache.find(&record);
    if (found == cache.end()) {
        FieldTable table{&RecordAccess::Fields(record), {}, {}, {}};
        for (std::size_t i = 0; i < table.fields->size(); ++i) {
            table.plainTag.push_back(IsPlainTagName((*table.fields)[i].name));
            // The first of two fields with one name wins, as in RecordAccess::Find.
            table.firstOfName.push_back(
                table.byName.emplace((*table.fields)[i].name, static_cast<int>(i)).second);
        }
        found = cache.emplace(&record, std::move(table)).first;
    }
    lastRecord = &record;
    lastTable = &found->second;
    return *lastTable;
}

// `learned` is where the same name sat in the row before: the files keep one order of cells, which need not
// be the record's. Taken only where the index would give the same field.
int FindField(const FieldTable& table, std::string_view name, int hint, int learned = -1) {
    const std::vector<FlatField>& fields = *table.fields;
    if (hint >= 0 && static_cast<std::size_t>(hint) < fields.size() &&
        SameName(name, fields[static_cast<std::size_t>(hint)].name)) {
        return hint;
    }
    if (learned >= 0 && table.firstOfName[static_cast<std::size_t>(learned)] &&
        SameName(name, fields[static_cast<std::size_t>(learned)].name)) {
        return learned;
    }
    auto found = table.byName.find(name);
    return found == table.byName.end() ? -1 : found->second;
}

int FindField(const FieldTable& table, const char* name, int hint) {
    const std::vector<FlatField>& fields = *table.fields;
    if (hint >= 0 && static_cast<std::size_t>(hint) < fields.size() &&
        SameName(name, fields[static_cast<std::size_t>(hint)].name)) {
        return hint;
    }
    auto found = table.byName.find(std::string_view(name));
    return found == table.byName.end() ? -1 : found->second;
}

// The member path of a fault ("drops[1]", "reward.items[0].id") is built while unwinding from it, so rows
// that read well never pay for it.
void PrependField(std::string& path, std::string_view name) {
    if (!path.empty() && path.front() != '[') {
        path.insert(0, 1, '.');
    }
    path.insert(0, name);
}

void PrependIndex(std::string& path, std::size_t index) {
    std::string prefix = "[" + std::to_string(index) + "]";
    if (!path.empty() && path.front() != '[') {
        prefix += '.';
    }
    path.insert(0, prefix);
}

bool WholeNumber(std::string_view text, double& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "[-]digits" from the text on, up to the first other character: where the digits stop, or null when there
// are none or they overflow 64 bits. The value is their magnitude.
const char* ScanInteger(const TypeInfo& type, const char* text, const char* end, std::uint64_t& value,
                        bool& negative) {
    negative = type.kind == ValueKind::Int && text < end && *text == '-';
    text += negative ? 1 : 0;
    const char* digits = text;
    value = 0;
    for (; text < end && *text >= '0' && *text <= '9'; ++text) {
        if (value > (UINT64_MAX - 9) / 10) {
            return nullptr;
        }
        value = value * 10 + static_cast<std::uint64_t>(*text - '0');
    }
    return text == digits ? nullptr : text;
}

// False when the scanned integer does not fit the field.
bool StoreInteger(const TypeInfo& type, void* target, std::uint64_t value, bool negative) {
    if (type.kind == ValueKind::UInt) {
        return RecordAccess::SetUnsigned(type, target, value);
    }
    if (value > (negative ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(INT64_MAX))) {
        return false;
    }
    return RecordAccess::SetSigned(type, target, static_cast<std::int64_t>(negative ? 0 - value : value));
}

// "[-]digits" filling the whole cell; false for anything else (blanks, a plus, overflow), which the full
// reading below takes.
bool PlainInteger(const TypeInfo& type, void* target, const char* text, const char* end) {
    std::uint64_t value = 0;
    bool negative = false;
    return ScanInteger(type, text, end, value, negative) == end &&
           StoreInteger(type, target, value, negative);
}

// Plain numbers straight from the text; everything else (blanks, signs, faults and their messages) goes
// through RecordAccess::SetFromText, which reads them the same way.
bool ReadScalar(const TypeInfo& type, std::uint32_t flags, void* target, const char* cell, std::size_t length,
                std::string& error) {
    if (length == 0 && type.kind != ValueKind::String) {
        // An empty cell keeps the field's default; only texts take it as it stands.
        return true;
    }
    if ((type.kind == ValueKind::Int || type.kind == ValueKind::UInt) &&
        PlainInteger(type, target, cell, cell + length)) {
        return true;
    }
    std::string_view text(cell, length);
    if (type.kind == ValueKind::String) {
        static_cast<std::string*>(target)->assign(text);
        return true;
    }
    if (type.kind == ValueKind::Double) {
        double value = 0;
        // A last digit keeps out "inf" and "nan", as NumberText does.
        if (text.back() >= '0' && text.back() <= '9' && WholeNumber(text, value)) {
            *static_cast<double*>(target) = value;
            return true;
        }
    }
    return RecordAccess::SetFromText(type, flags, target, text, error);
}

bool ReadElement(const pugi::xml_node& node, const TypeInfo& type, std::uint32_t flags, void* target,
                 std::string& path, std::string& error, int depth);

bool ReadRecord(const pugi::xml_node& node, const RecordInfo& record, void* target, std::string& path,
                std::string& error, int depth) {
    const FieldTable& table = TableOf(record);
    int hint = 0;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        // Only elements have names among the nodes these parse options keep (no comments or instructions).
        const char* name = child.name();
        if (*name == '\0') {
            continue;
        }
        int index = FindField(table, name, hint);
        if (index < 0) {
            continue;
        }
        hint = index + 1;
        const FlatField& field = (*table.fields)[static_cast<std::size_t>(index)];
        if (!ReadElement(child, *field.type, field.flags, field.Address(target), path, error, depth + 1)) {
            PrependField(path, field.name);
            return false;
        }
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
                if (!ReadElement(item, *type.element, flags, type.append(target), path, error, depth + 1)) {
                    PrependIndex(path, index);
                    return false;
                }
                ++index;
            }
            return true;
        }
        case ValueKind::Map:
            error = "maps are not read from table files";
            return false;
        default: {
            const char* cell = node.child_value();
            return ReadScalar(type, flags, target, cell, std::strlen(cell), error);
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
    std::size_t rowCount = 0;
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
        rowCount += row.type() == pugi::node_element ? 1 : 0;
    }
    vectorType.reserve(rows, vectorType.count(rows) + rowCount);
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

// The fast road for the common table file: one scan of the text as it stands (no copy, no document tree).
// It takes only what it can read exactly as the tree road would (rows of plain scalar cells, no attributes,
// entities, comments, sections, carriage returns or NULs) and gives up on anything else, or on any bad
// cell, leaving the rows as they were; the tree road then reads the file and reports whatever is wrong in
// its own words.
class FastRows {
public:
    FastRows(const char* begin, const char* end) : m_At(begin), m_End(end) {}

    static bool Eligible(const TypeInfo& vectorType) {
        const TypeInfo& element = *vectorType.element;
        if (element.kind != ValueKind::Record) {
            return false;
        }
        for (const FlatField& field : *TableOf(element.record()).fields) {
            switch (field.type->kind) {
                case ValueKind::Record:
                case ValueKind::Vector:
                case ValueKind::Map:
                case ValueKind::Optional:
                    return false;
                default:
                    break;
            }
        }
        return true;
    }

    bool Read(const TypeInfo& vectorType, void* rows) {
        const FieldTable& table = TableOf(vectorType.element->record());
        std::string error;
        SkipSpace();
        if (Starts("<?")) {
            m_At += 2;
            if (!SkipPast("?>")) {
                return false;
            }
            SkipSpace();
        }
        std::string_view root;
        if (!OpenTag(root)) {
            return false;
        }
        bool reserved = false;
        for (;;) {
            SkipSpace();
            if (Starts("</")) {
                return CloseTag(root) && (SkipSpace(), m_At == m_End);
            }
            std::string_view rowName;
            const char* rowStart = m_At;
            if (!OpenTag(rowName)) {
                return false;
            }
            void* target = vectorType.append(rows);
            if (!ReadCells(table, target, rowName, error)) {
                return false;
            }
            if (!reserved) {
                // Rows of one table are much alike: the first one tells roughly how many follow.
                reserved = true;
                std::size_t rowBytes = static_cast<std::size_t>(m_At - rowStart);
                std::size_t rest = static_cast<std::size_t>(m_End - m_At);
                vectorType.reserve(rows, vectorType.count(rows) + rest / (rowBytes ? rowBytes : 1) + 1);
            }
        }
    }

private:
    bool ReadCells(const FieldTable& table, void* target, std::string_view rowName, std::string& error) {
        if (m_Next.empty()) {
            m_Next.assign(table.fields->size() + 1, -1);
        }
        int previous = -1;
        for (;;) {
            SkipSpace();
            if (Starts("</")) {
                return CloseTag(rowName);
            }
            std::string_view name;
            bool empty = false;
            int& learned = m_Next[static_cast<std::size_t>(previous + 1)];
            int index = OpenExpectedTag(table, previous + 1, learned, name);
            if (index < 0) {
                if (!OpenTag(name, &empty)) {
                    return false;
                }
                index = FindField(table, name, previous + 1, learned);
            }
            const FlatField* field = index < 0 ? nullptr : &(*table.fields)[static_cast<std::size_t>(index)];
            if (index >= 0) {
                learned = index;
                previous = index;
            }
            if (field && !empty && ReadPlainInteger(*field, target)) {
                if (!CloseTag(name)) {
                    return false;
                }
                continue;
            }
            const char* text = m_At;
            if (!empty) {
                while (m_At < m_End && !IsTextStop(*m_At)) {
                    ++m_At;
                }
                if (m_End - m_At < 2 || m_At[0] != '<' || m_At[1] != '/') {
                    return false;  // an entity, a carriage return, nested elements, or the end of the text
                }
            }
            const char* textEnd = empty ? text : m_At;
            if (!empty && !CloseTag(name)) {
                return false;
            }
            if (!field) {
                continue;
            }
            // A cell of spaces only has no text, as the tree road drops such text.
            bool blank = std::all_of(text, textEnd, [](char c) { return IsSpace(c); });
            std::size_t length = blank ? 0 : static_cast<std::size_t>(textEnd - text);
            if (!ReadScalar(*field->type, field->flags, field->Address(target), text, length, error)) {
                return false;
            }
        }
    }

    // Most cells are the field the name look-up would try first (the next one, or the one that came next in
    // the row before): "<name>" is matched against it at once instead of being walked and then compared.
    // The field's index, or -1 with the position as it was.
    int OpenExpectedTag(const FieldTable& table, int hint, int learned, std::string_view& name) {
        const std::vector<FlatField>& fields = *table.fields;
        if (hint >= 0 && static_cast<std::size_t>(hint) < fields.size() && OpenNamed(table, hint, name)) {
            return hint;
        }
        if (learned >= 0 && learned != hint && table.firstOfName[static_cast<std::size_t>(learned)] &&
            OpenNamed(table, learned, name)) {
            return learned;
        }
        return -1;
    }
    bool OpenNamed(const FieldTable& table, int index, std::string_view& name) {
        std::string_view field = (*table.fields)[static_cast<std::size_t>(index)].name;
        if (!table.plainTag[static_cast<std::size_t>(index)] ||
            static_cast<std::size_t>(m_End - m_At) < field.size() + 2 || *m_At != '<' ||
            m_At[field.size() + 1] != '>' || !SameName(std::string_view(m_At + 1, field.size()), field)) {
            return false;
        }
        name = std::string_view(m_At + 1, field.size());
        m_At += field.size() + 2;
        return true;
    }

    // The commonest cell, "[-]digits" up to its closing tag, read in the same pass that finds its end;
    // anything else leaves the position as it was for the general reading.
    bool ReadPlainInteger(const FlatField& field, void* target) {
        const TypeInfo& type = *field.type;
        if (type.kind != ValueKind::Int && type.kind != ValueKind::UInt) {
            return false;
        }
        std::uint64_t value = 0;
        bool negative = false;
        const char* stop = ScanInteger(type, m_At, m_End, value, negative);
        if (!stop || stop == m_End || *stop != '<' ||
            !StoreInteger(type, field.Address(target), value, negative)) {
            return false;
        }
        m_At = stop;
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n'; }
    // Where a cell's text ends for this road: its closing tag, or what only the tree road reads.
    static bool IsTextStop(char c) { return c == '<' || c == '&' || c == '\r' || c == '\0'; }
    void SkipSpace() {
        while (m_At < m_End && IsSpace(*m_At)) {
            ++m_At;
        }
    }
    // Inline: the prefixes are a tag's few characters, too short for a library call to pay.
    bool Starts(std::string_view prefix) const {
        if (static_cast<std::size_t>(m_End - m_At) < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (m_At[i] != prefix[i]) {
                return false;
            }
        }
        return true;
    }
    bool SkipPast(std::string_view marker) {
        for (; m_At + marker.size() <= m_End && !IsTextStop(*m_At); ++m_At) {
            if (std::memcmp(m_At, marker.data(), marker.size()) == 0) {
                m_At += marker.size();
                return true;
            }
        }
        return false;
    }
    // "<name>" or, when asked, "<name/>"; nothing else (attributes, comments, declarations).
    bool OpenTag(std::string_view& name, bool* empty = nullptr) {
        if (m_At >= m_End || *m_At != '<') {
            return false;
        }
        const char* start = ++m_At;
        while (m_At < m_End && IsNameChar(*m_At)) {
            ++m_At;
        }
        if (m_At == start || m_At >= m_End || (*start >= '0' && *start <= '9') || *start == '-' ||
            *start == '.') {
            return false;
        }
        name = std::string_view(start, static_cast<std::size_t>(m_At - start));
        if (*m_At == '>') {
            ++m_At;
            return true;
        }
        if (empty && Starts("/>")) {
            m_At += 2;
            *empty = true;
            return true;
        }
        return false;
    }
    bool CloseTag(std::string_view name) {
        if (!Starts("</")) {
            return false;
        }
        m_At += 2;
        if (!Starts(name)) {
            return false;
        }
        m_At += name.size();
        if (m_At >= m_End || *m_At != '>') {
            return false;
        }
        ++m_At;
        return true;
    }

    const char* m_At;
    const char* m_End;
    // Per field read (and one for the row's start): the field that came next in the row before.
    std::vector<int> m_Next;
};

// A cell's text is kept in its element rather than in a child node of its own: half the nodes to build and
// walk, and child_value() reads it the same way. Attribute values are never read, so they are not converted.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_embed_pcdata) & ~pugi::parse_wconv_attribute;

bool ReadFast(std::string_view text, const TypeInfo& vectorType, void* rows) {
    if (!FastRows::Eligible(vectorType)) {
        return false;
    }
    std::size_t before = vectorType.count(rows);
    FastRows scanner(text.data(), text.data() + text.size());
    if (scanner.Read(vectorType, rows)) {
        return true;
    }
    while (vectorType.count(rows) > before) {
        vectorType.removeLast(rows);
    }
    return false;
}

CodecResult ReadTree(std::string& text, const TypeInfo& vectorType, void* rows,
                     std::vector<std::string>* rowErrors) {
    unsigned options = kParseOptions;
    // A text without entities or carriage returns needs neither conversion, and the parser scans faster
    // without.
    if (!std::memchr(text.data(), '&', text.size()) && !std::memchr(text.data(), '\r', text.size())) {
        options &= ~(pugi::parse_escapes | pugi::parse_eol);
    }
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer_inplace(text.data(), text.size(), options);
    return ReadDocument(document, parsed, vectorType, rows, rowErrors);
}

}  // namespace

CodecResult XmlRowReader::ReadView(std::string_view text, const TypeInfo& vectorType, void* rows,
                                   std::vector<std::string>* rowErrors) {
    if (ReadFast(text, vectorType, rows)) {
        return CodecResult::Success();
    }
    // The tree is parsed in place, in a copy of its own.
    std::string copy(text);
    return ReadTree(copy, vectorType, rows, rowErrors);
}

CodecResult XmlRowReader::ReadErased(std::string text, const TypeInfo& vectorType, void* rows,
                                     std::vector<std::string>* rowErrors) {
    if (ReadFast(text, vectorType, rows)) {
        return CodecResult::Success();
    }
    return ReadTree(text, vectorType, rows, rowErrors);
}

CodecResult XmlRowReader::ReadFileErased(const std::string& path, const TypeInfo& vectorType, void* rows,
                                         std::vector<std::string>* rowErrors) {
    std::optional<std::string> text = Files::ReadAll(path);
    if (!text) {
        return CodecResult::Failure("cannot open " + path);
    }
    return ReadErased(std::move(*text), vectorType, rows, rowErrors);
}

}  // namespace eng
