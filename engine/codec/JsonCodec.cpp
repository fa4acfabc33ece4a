/*
 * Writes described values as JSON text and reads JSON text back into them, building no document
 * tree. Encoding recurses over TypeInfo and appends to one string. Decoding hands RecordSax to
 * nlohmann's SAX parser: a key or an open array decides the slot of the next value, the value
 * event converts into that slot, and a stack of frames remembers the open objects and arrays.
 * Members at their default are not written and missing ones are not touched on reading, so a round
 * trip needs a target that starts with its defaults.
 */
#include "engine/codec/JsonCodec.h"

#include "engine/codec/RecordAccess.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace eng {
namespace {

// ---- writing: straight into the text, no document in between ----

void WriteString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Plain ASCII is copied in runs: for ab"c the run ab goes out whole, then the escaped
        // quote, then c.
        if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
            std::size_t run = i + 1;
            while (run < text.size()) {
                unsigned char d = static_cast<unsigned char>(text[run]);
                if (d < 0x20 || d == '"' || d == '\\' || d >= 0x80) {
                    break;
                }
                ++run;
            }
            out.append(text.data() + i, run - i);
            i = run;
            continue;
        }
        if (c >= 0x80) {
            // Keep valid UTF-8 as it is; a broken sequence becomes U+FFFD so the text stays valid JSON.
            std::size_t length = Utf::SequenceLength(text, i);
            if (length != 0) {
                out.append(text.data() + i, length);
                i += length;
            } else {
                out += "\xEF\xBF\xBD";
                // Steps over one byte only, so a valid character right after a broken byte is
                // kept.
                ++i;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                // The control characters without a short escape, all below 0x20, so two leading
                // zeros are right: 0x1f ends in the digits 1 and f.
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
                break;
        }
        ++i;
    }
    out += '"';
}

template <class T>
void WriteNumber(std::string& out, T value) {
    // Large enough that the result needs no error check: a 64-bit integer takes at most 20
    // characters and the shortest form of a double at most 24.
    char buffer[32];
    // to_chars ignores the locale, so the decimal point stays a point, and a float gets the
    // shortest text that reads back as the same float.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void WriteValue(std::string& out, const TypeInfo& type, std::uint32_t flags, const void* value);

void WriteRecord(std::string& out, const RecordInfo& record, const void* value) {
    out += '{';
    bool first = true;
    for (const FlatField& field : RecordAccess::Fields(record)) {
        const void* member = field.Address(value);
        // Left out to keep the text short; a record whose members are all at their default becomes
        // {}.
        if (RecordAccess::IsDefault(*field.type, member)) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        // Cleared only when a member is really written, so that skipped ones in front leave no
        // stray comma.
        first = false;
        WriteString(out, field.name);
        out += ':';
        WriteValue(out, *field.type, field.flags, member);
    }
    out += '}';
}

// The state of a map being written, handed to the forEach callback through its context pointer
// because the callback captures nothing.
struct MapWriter {
    std::string* out;
    const TypeInfo* type;
    std::uint32_t flags;
    bool first;
};

void WriteValue(std::string& out, const TypeInfo& type, std::uint32_t flags, const void* value) {
    switch (type.kind) {
        case ValueKind::Bool:
            out += *static_cast<const bool*>(value) ? "true" : "false";
            break;
        case ValueKind::Int:
            WriteNumber(out, RecordAccess::GetSigned(type, value));
            break;
        case ValueKind::UInt:
            WriteNumber(out, RecordAccess::GetUnsigned(type, value));
            break;
        case ValueKind::Float: {
            float number = *static_cast<const float*>(value);
            // JSON has no infinities or NaN; such a value goes out as 0 rather than breaking the text.
            WriteNumber(out, std::isfinite(number) ? number : 0.0f);
            break;
        }
        case ValueKind::Double: {
            double number = *static_cast<const double*>(value);
            WriteNumber(out, std::isfinite(number) ? number : 0.0);
            break;
        }
        case ValueKind::String:
            WriteString(out, *static_cast<const std::string*>(value));
            break;
        case ValueKind::DateTime:
            WriteString(out, static_cast<const DateTime*>(value)->ToIsoString());
            break;
        case ValueKind::TimeSpan:
            WriteString(out, static_cast<const TimeSpan*>(value)->ToString());
            break;
        case ValueKind::Enum:
            // The name goes out in quotes, the number bare. The flag belongs to the field and is
            // passed down through optionals, vectors and maps, so it also holds for a list of
            // enums.
            if (flags & FieldEnumAsName) {
                WriteString(out, RecordAccess::EnumText(type, value, true));
            } else {
                out += RecordAccess::EnumText(type, value, false);
            }
            break;
        case ValueKind::Record:
            // The flags stop here, since each member of the record brings its own.
            WriteRecord(out, type.record(), value);
            break;
        case ValueKind::Optional:
            if (type.has(value)) {
                WriteValue(out, *type.element, flags, type.get(value));
            } else {
                // Needed where a value cannot be left out, as in an array; RecordSax::null turns
                // it back into an empty optional.
                out += "null";
            }
            break;
        case ValueKind::Vector: {
            out += '[';
            std::size_t count = type.count(value);
            for (std::size_t i = 0; i < count; ++i) {
                if (i != 0) {
                    out += ',';
                }
                // Elements are written even at their default, because leaving one out would shift
                // those after it.
                WriteValue(out, *type.element, flags, type.at(value, i));
            }
            out += ']';
            break;
        }
        case ValueKind::Map: {
            out += '{';
            MapWriter writer{&out, &type, flags, true};
            type.forEach(value, &writer, [](void* context, const void* key, const void* element) {
                auto& w = *static_cast<MapWriter*>(context);
                if (!w.first) {
                    *w.out += ',';
                }
                w.first = false;
                const TypeInfo& keyType = *w.type->key;
                // JSON member names are strings, so integer keys are written in quotes; key()
                // parses them back.
                if (keyType.kind == ValueKind::String) {
                    WriteString(*w.out, *static_cast<const std::string*>(key));
                } else if (keyType.kind == ValueKind::Int) {
                    WriteString(*w.out, std::to_string(*static_cast<const std::int64_t*>(key)));
                } else {
                    WriteString(*w.out, std::to_string(*static_cast<const std::uint64_t*>(key)));
                }
                *w.out += ':';
                // Written even at its default value, since the key's presence is itself data.
                WriteValue(*w.out, *w.type->element, w.flags, element);
            });
            out += '}';
            break;
        }
    }
}

// ---- reading: SAX events go straight into the record, no document in between ----

using Json = nlohmann::json;

// The handler that nlohmann's parser calls for each piece of the text; the names and signatures of
// the public methods are fixed by that interface, and returning false stops the parse. Values go
// directly into the target, so the members read before a fault keep what they were given.
class RecordSax {
public:
    RecordSax(const TypeInfo& type, void* target) {
        // The slot of the root value, used up by the first value event as no frame is open yet.
        m_Slot = Slot{&type, target, FieldNone, false};
        m_HasSlot = true;
    }

    const std::string& Error() const { return m_Error; }

    // Uses TakeSlot and not Value, which would open an optional and so make it non-empty. Taking
    // the slot still matters: in an array it appends a default element, so the later ones keep
    // their positions.
    bool null() {
        // A null member keeps its default, like a missing one.
        TakeSlot();
        return true;
    }
    bool boolean(bool value) {
        auto slot = Value();
        // No slot means that the value is being skipped, which is no fault: the answer is true and
        // parsing goes on.
        if (!slot) {
            return m_Error.empty();
        }
        if (slot->type->kind == ValueKind::Bool) {
            *static_cast<bool*>(slot->target) = value;
            return true;
        }
        if (slot->type->kind == ValueKind::String && (slot->flags & FieldLenient)) {
            *static_cast<std::string*>(slot->target) = value ? "true" : "false";
            return true;
        }
        return WrongType("a flag");
    }
    bool number_integer(std::int64_t value) {
        // Both forms are passed on, and the sign decides which one Integer uses. The parser
        // reports non-negative numbers through number_unsigned, so the upper half of the 64-bit
        // range arrives whole.
        return Integer(value < 0, value, static_cast<std::uint64_t>(value));
    }
    bool number_unsigned(std::uint64_t value) { return Integer(false, 0, value); }
    bool number_float(double value, const std::string& raw) {
        auto slot = Value();
        if (!slot) {
            return m_Error.empty();
        }
        switch (slot->type->kind) {
            case ValueKind::Float:
                // Tested as a double before narrowing: 1e39 is refused, as a float ends near
                // 3.4e38.
                if (std::fabs(value) > std::numeric_limits<float>::max()) {
                    return Fail("number out of range for a float: " + raw);
                }
                *static_cast<float*>(slot->target) = static_cast<float>(value);
                return true;
            case ValueKind::Double:
                if (!std::isfinite(value)) {
                    return Fail("number out of range: " + raw);
                }
                *static_cast<double*>(slot->target) = value;
                return true;
            case ValueKind::Int:
            case ValueKind::UInt:
            case ValueKind::Enum:
                // A whole number written with a fraction or exponent still fits, as long as its range does.
                if (value == std::floor(value) && std::fabs(value) < 9.2e18) {
                    // The bound lies just below 2^63, so this cast cannot overflow. 1.5e3 is
                    // stored as 1500, while 2.5 fails the floor test.
                    auto whole = static_cast<std::int64_t>(value);
                    if (RecordAccess::SetSigned(*slot->type, slot->target, whole)) {
                        return true;
                    }
                }
                return Fail("number out of range for an integer: " + raw);
            case ValueKind::String:
                // Takes the number as it was spelled, so 1.50 stays "1.50".
                if (slot->flags & FieldLenient) {
                    *static_cast<std::string*>(slot->target) = raw;
                    return true;
                }
                return WrongType("a text");
            default:
                return WrongType(Expected(*slot->type));
        }
    }
    bool string(std::string& value) {
        auto slot = Value();
        if (!slot) {
            return m_Error.empty();
        }
        const TypeInfo& type = *slot->type;
        switch (type.kind) {
            case ValueKind::String:
                *static_cast<std::string*>(slot->target) = std::move(value);
                return true;
            case ValueKind::Int:
            case ValueKind::UInt:
            case ValueKind::Float:
            case ValueKind::Double:
            case ValueKind::Bool:
                // Numbers and flags in quotes are accepted only for lenient fields. Enums, dates
                // and time spans enter below this test, because text is a regular form for them.
                if (!(slot->flags & FieldLenient)) {
                    return WrongType(Expected(type));
                }
                [[fallthrough]];
            case ValueKind::Enum:
            case ValueKind::DateTime:
            case ValueKind::TimeSpan: {
                std::string error;
                if (!RecordAccess::SetFromText(type, slot->flags, slot->target, value, error)) {
                    return Fail(error);
                }
                return true;
            }
            default:
                return WrongType(Expected(type));
        }
    }
    // Not raised for JSON text; the interface demands the method.
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON text"); }
    bool start_object(std::size_t) {
        bool answer = false;
        auto slot = OpenContainer(answer);
        if (!slot) {
            return answer;
        }
        if (slot->type->kind == ValueKind::Record) {
            // A record's fields carry their own flags, so those of the slot are not handed on;
            // maps and arrays do pass them to their elements.
            Frame frame = MakeFrame(Frame::Record, slot->type, slot->target, FieldNone);
            // Kept as a pointer while the object is open, so the list has to stay in place until
            // then.
            frame.fields = &RecordAccess::Fields(slot->type->record());
            m_Frames.push_back(std::move(frame));
            return true;
        }
        if (slot->type->kind == ValueKind::Map) {
            m_Frames.push_back(MakeFrame(Frame::Map, slot->type, slot->target, slot->flags));
            return true;
        }
        return WrongType(Expected(*slot->type));
    }
    bool key(std::string& name) {
        // The parser reports keys only inside an object, so a frame is open. The name is kept for
        // the path in error messages.
        Frame& frame = m_Frames.back();
        frame.key = name;
        if (frame.mode == Frame::Record) {
            int index = RecordAccess::Find(*frame.fields, name, frame.hint);
            if (index < 0) {
                // Unknown members are skipped, whatever they hold.
                m_HasSlot = false;
                return true;
            }
            // Suits text whose members come in field order, as WriteRecord produces it: the next
            // member is then expected right after this one.
            frame.hint = index + 1;
            const FlatField& field = (*frame.fields)[static_cast<std::size_t>(index)];
            m_Slot = Slot{field.type, field.Address(frame.target), field.flags, false};
            m_HasSlot = true;
            return true;
        }
        if (frame.mode == Frame::Map) {
            const TypeInfo& keyType = *frame.type->key;
            void* element = nullptr;
            if (keyType.kind == ValueKind::String) {
                element = frame.type->insert(frame.target, &name);
            } else if (keyType.kind == ValueKind::Int) {
                auto number = NumberText::ParseInt64(name);
                std::int64_t probe = 0;
                // The key is parsed at 64 bits, and storing it in the probe tests it against the
                // width of the key type before anything is inserted: "300" is refused for an 8-bit
                // key.
                if (!number || !RecordAccess::SetSigned(keyType, &probe, *number)) {
                    return Fail("map key is not an integer: \"" + name + "\"");
                }
                element = frame.type->insert(frame.target, &*number);
            } else {
                auto number = NumberText::ParseUInt64(name);
                std::uint64_t probe = 0;
                if (!number || !RecordAccess::SetUnsigned(keyType, &probe, *number)) {
                    return Fail("map key is not an integer: \"" + name + "\"");
                }
                element = frame.type->insert(frame.target, &*number);
            }
            // The entry exists from here on; the value event that follows fills it in place, and
            // after a null it keeps its default.
            m_Slot = Slot{frame.type->element, element, frame.flags, false};
            m_HasSlot = true;
            return true;
        }
        // An object inside a skipped value: its members have no slot and are skipped as well.
        m_HasSlot = false;
        return true;
    }
    bool end_object() { return CloseContainer(); }
    bool start_array(std::size_t) {
        bool answer = false;
        auto slot = OpenContainer(answer);
        if (!slot) {
            return answer;
        }
        if (slot->type->kind != ValueKind::Vector) {
            return WrongType(Expected(*slot->type));
        }
        m_Frames.push_back(MakeFrame(Frame::Array, slot->type, slot->target, slot->flags));
        return true;
    }
    bool end_array() { return CloseContainer(); }
    // Called on a syntax error. The message gives the byte position instead of a member path.
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        (void)token;
        if (m_Error.empty()) {
            m_Error = "malformed JSON at byte " + std::to_string(position) + ": " + error.what();
        }
        return false;
    }

private:
    // The destination of one value: its type, its address and the flags of the field it came from.
    struct Slot {
        const TypeInfo* type;
        void* target;
        std::uint32_t flags;
        bool unused;
    };
    // One open object or array. The target stays valid while the frame is open, because its
    // container gets no further element until the nested value has ended. A Skip frame has neither
    // type nor target.
    struct Frame {
        enum Mode { Record, Array, Map, Skip } mode = Skip;
        const TypeInfo* type = nullptr;
        void* target = nullptr;
        std::uint32_t flags = FieldNone;
        const std::vector<FlatField>* fields = nullptr;
        int hint = 0;
        std::size_t index = 0;
        std::string key;
    };

    static Frame MakeFrame(Frame::Mode mode, const TypeInfo* type, void* target, std::uint32_t flags) {
        Frame frame;
        frame.mode = mode;
        frame.type = type;
        frame.target = target;
        frame.flags = flags;
        return frame;
    }

    // Where the next value goes, or empty when it is skipped (unknown member, inside a skipped value).
    std::optional<Slot> TakeSlot() {
        if (!m_Frames.empty()) {
            Frame& frame = m_Frames.back();
            if (frame.mode == Frame::Skip) {
                return std::nullopt;
            }
            if (frame.mode == Frame::Array) {
                // Counts the elements begun, so the current one is at index - 1, which is what
                // Path prints.
                frame.index++;
                return Slot{frame.type->element, frame.type->append(frame.target), frame.flags, false};
            }
        }
        if (!m_HasSlot) {
            return std::nullopt;
        }
        // A slot serves one value; the next one needs a new key.
        m_HasSlot = false;
        return m_Slot;
    }
    // As TakeSlot, with an optional opened to its value.
    // The shared opening of an object or an array: the nesting limit, then the slot it fills. Empty when
    // there is none to fill; `answer` is then the handler's reply (a value skipped whole, or a failure).
    std::optional<Slot> OpenContainer(bool& answer) {
        // Skipped containers count as well, as they have frames too, so the stack never grows
        // beyond MaxDepth.
        if (m_Frames.size() >= static_cast<std::size_t>(JsonCodec::MaxDepth)) {
            answer = Fail("nesting deeper than " + std::to_string(JsonCodec::MaxDepth));
            return std::nullopt;
        }
        auto slot = Value();
        if (!slot) {
            answer = m_Error.empty();
            if (answer) {
                // A skipped container still needs a frame, because its end event pops one like the
                // others.
                m_Frames.push_back(MakeFrame(Frame::Skip, nullptr, nullptr, FieldNone));
            }
        }
        return slot;
    }
    bool CloseContainer() {
        m_Frames.pop_back();
        m_HasSlot = false;
        return true;
    }
    // Opens optionals on the way, nested ones too, so the handlers see only the inner type. The
    // optional is filled before the value is checked and stays so if the value proves to be of the
    // wrong type.
    std::optional<Slot> Value() {
        std::optional<Slot> slot = TakeSlot();
        while (slot && slot->type->kind == ValueKind::Optional) {
            slot->target = slot->type->emplace(slot->target);
            slot->type = slot->type->element;
        }
        return slot;
    }
    bool Integer(bool negative, std::int64_t signedValue, std::uint64_t unsignedValue) {
        auto slot = Value();
        if (!slot) {
            return m_Error.empty();
        }
        const TypeInfo& type = *slot->type;
        switch (type.kind) {
            case ValueKind::Int:
            case ValueKind::UInt:
            case ValueKind::Enum: {
                // The sign picks the setter, so neither end of the 64-bit range is squeezed
                // through the other type. A setter answers false when the number does not fit: 300
                // for an unsigned 8-bit member gives "number out of range: 300".
                bool fits = negative ? RecordAccess::SetSigned(type, slot->target, signedValue)
                                     : RecordAccess::SetUnsigned(type, slot->target, unsignedValue);
                if (!fits) {
                    return Fail("number out of range: " +
                                (negative ? std::to_string(signedValue) : std::to_string(unsignedValue)));
                }
                return true;
            }
            case ValueKind::Float:
                *static_cast<float*>(slot->target) =
                    negative ? static_cast<float>(signedValue) : static_cast<float>(unsignedValue);
                return true;
            case ValueKind::Double:
                *static_cast<double*>(slot->target) =
                    negative ? static_cast<double>(signedValue) : static_cast<double>(unsignedValue);
                return true;
            case ValueKind::Bool:
                // For a lenient flag only 0 and 1 count; 2 or -1 is an error and not read as true.
                if ((slot->flags & FieldLenient) && !negative && unsignedValue <= 1) {
                    *static_cast<bool*>(slot->target) = unsignedValue == 1;
                    return true;
                }
                return WrongType("a flag");
            case ValueKind::String:
                if (slot->flags & FieldLenient) {
                    *static_cast<std::string*>(slot->target) =
                        negative ? std::to_string(signedValue) : std::to_string(unsignedValue);
                    return true;
                }
                return WrongType("a text");
            default:
                return WrongType(Expected(type));
        }
    }
    // The wording for each kind in "expected ..." messages, which name what the member takes and
    // not what the text held.
    static const char* Expected(const TypeInfo& type) {
        switch (type.kind) {
            case ValueKind::Bool:
                return "a flag";
            case ValueKind::Int:
            case ValueKind::UInt:
                return "an integer";
            case ValueKind::Float:
            case ValueKind::Double:
                return "a number";
            case ValueKind::String:
                return "a text";
            case ValueKind::DateTime:
                return "a date text";
            case ValueKind::TimeSpan:
                return "a time span text";
            case ValueKind::Enum:
                return "an enumeration number or name";
            case ValueKind::Record:
            case ValueKind::Map:
                return "an object";
            case ValueKind::Vector:
                return "an array";
            default:
                return "a value";
        }
    }
    bool WrongType(const char* expected) { return Fail(std::string("expected ") + expected); }
    // Keeps the first message and puts the path in front. It has to run while the frames of the
    // faulty value are still open, as Path reads them.
    bool Fail(const std::string& message) {
        if (m_Error.empty()) {
            m_Error = Path() + ": " + message;
        }
        return false;
    }
    // Builds the place of the current value from the open frames. For {"items":[{"hp":"x"}]} with
    // an integer hp they are a record at items, an array with index 1 and a record at hp, which
    // gives $.items[0].hp.
    std::string Path() const {
        std::string path = "$";
        for (const Frame& frame : m_Frames) {
            if (frame.mode == Frame::Record && !frame.key.empty()) {
                path += "." + frame.key;
            } else if (frame.mode == Frame::Map && !frame.key.empty()) {
                path += "[\"" + frame.key + "\"]";
            } else if (frame.mode == Frame::Array && frame.index > 0) {
                path += "[" + std::to_string(frame.index - 1) + "]";
            }
        }
        return path;
    }

    std::vector<Frame> m_Frames;
    Slot m_Slot{};
    bool m_HasSlot = false;
    std::string m_Error;
};

}  // namespace

std::string JsonCodec::EncodeErased(const TypeInfo& type, const void* value) {
    std::string out;
    out.reserve(256);
    // The root has no field, so it has no flags: a list of enums encoded on its own comes out as
    // numbers.
    WriteValue(out, type, FieldNone, value);
    return out;
}

CodecResult JsonCodec::DecodeErased(std::string_view text, const TypeInfo& type, void* value) {
    RecordSax sax(type, value);
    try {
        // The last argument makes the parse strict: text after the root value is an error.
        bool parsed = Json::sax_parse(text.begin(), text.end(), &sax, Json::input_format_t::json, true);
        if (!parsed) {
            // A fault found by the handler or the parser has left its message in the handler; the
            // general text covers a stop without one.
            return CodecResult::Failure(sax.Error().empty() ? "malformed JSON" : sax.Error());
        }
    } catch (const std::exception& error) {
        // Turns an exception from the parser, a setter or an allocation into a failure, so that
        // callers have one kind of error to handle.
        return CodecResult::Failure(std::string("malformed JSON: ") + error.what());
    }
    return CodecResult::Success();
}

}  // namespace eng
