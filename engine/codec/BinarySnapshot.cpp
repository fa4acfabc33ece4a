/*
 * Turns a value described by TypeInfo into bytes and back without knowing its C++ type. Writing
 * puts a header of magic, format and layout signature first, then walks the type and emits the
 * values with no names or type marks, so the bytes can be read only with the same layout. Reading
 * checks the header and then lets Reader walk the type in the same order. WriteValue,
 * Reader::Value and MinBytes have to agree on how each kind is stored; a change to one of them
 * concerns the others and kFormat.
 */
#include "engine/codec/BinarySnapshot.h"

#include <cereal/archives/binary.hpp>

#include <cstring>
#include <exception>
#include <sstream>
#include <streambuf>

namespace eng {
namespace {

constexpr char kMagic[4] = {'N', 'S', 'N', 'P'};
// Has to change when the encoding changes but the types do not: the signature covers only the
// layout and would still match.
constexpr std::uint32_t kFormat = 1;

// Reads the bytes where they lie.
class MemoryBuffer : public std::streambuf {
public:
    // setg takes a mutable pointer, hence the const_cast; the bytes are only read. They are not
    // copied either, so they have to outlive the buffer.
    explicit MemoryBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
    // Exact between reads, because cereal's binary archive takes its bytes straight from the
    // stream buffer and moves gptr by just that many. Reader's bounds checks rest on this.
    std::size_t Left() const { return static_cast<std::size_t>(egptr() - gptr()); }
};

// Folds a text into the hash byte by byte, xor before multiply, as FNV-1a does.
void Mix(std::uint64_t& hash, std::string_view text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Closes the text, so that "ab" followed by "c" hashes differently from "a" followed by "bc".
    // The byte 0xff does not occur in UTF-8.
    hash ^= 0xff;
    hash *= 1099511628211ull;
}

// Mixes in the kind, width and sign of a type, then the types it contains. The kind goes in as its
// number, so reordering ValueKind changes the signatures. An enum's member names and values do not
// go in.
void Describe(std::uint64_t& hash, const TypeInfo& type, int depth) {
    Mix(hash, std::to_string(static_cast<int>(type.kind)) + ":" + std::to_string(type.size) +
                  (type.isSigned ? "s" : "u"));
    // Ends the walk for a type that contains itself, such as a record with a vector of its own
    // type.
    if (depth > 32) {
        return;
    }
    switch (type.kind) {
        case ValueKind::Record: {
            // Own fields first, then those of each base in turn. WriteRecord goes base first, but
            // the two orders need not agree, since a signature is only compared with another
            // signature.
            for (const RecordInfo* record = &type.record(); record;
                 record = record->base ? &record->base() : nullptr) {
                for (const FieldInfo& field : record->fields) {
                    Mix(hash, field.name);
                    Describe(hash, *field.type, depth + 1);
                }
                // Marks the end of one class's fields, so that moving a field from a record into
                // its base changes the signature.
                Mix(hash, "^");
            }
            break;
        }
        case ValueKind::Map:
            Describe(hash, *type.key, depth + 1);
            Describe(hash, *type.element, depth + 1);
            break;
        case ValueKind::Vector:
        case ValueKind::Optional:
            Describe(hash, *type.element, depth + 1);
            break;
        default:
            break;
    }
}

// The fewest bytes a value of the type takes, so that a count can be weighed against the bytes left
// before room for it is reserved.
std::size_t MinBytes(const TypeInfo& type, int depth = 0) {
    switch (type.kind) {
        case ValueKind::Bool:
            return 1;
        case ValueKind::Int:
        case ValueKind::UInt:
        case ValueKind::Enum:
            // A size of 0 counts as 8 bytes, as in the default branch of WriteInteger.
            return type.size ? type.size : 8;
        case ValueKind::Float:
            return 4;
        case ValueKind::Double:
            return 8;
        case ValueKind::DateTime:
            // 8 bytes of ticks and 4 of kind.
            return 12;
        case ValueKind::TimeSpan:
            return 8;
        case ValueKind::String:
        case ValueKind::Vector:
        case ValueKind::Map:
            // An empty one is just its size tag. Elements are not looked at, which also ends the
            // recursion for a record that holds a vector of itself.
            return sizeof(cereal::size_type);
        case ValueKind::Optional:
            return 1;
        case ValueKind::Record: {
            // The sum over the record and its bases: a 32-bit integer, a flag and a string make 4
            // + 1 + 8 = 13 with a 64-bit size tag.
            std::size_t total = 0;
            if (depth > 32) {
                return 1;
            }
            for (const RecordInfo* record = &type.record(); record;
                 record = record->base ? &record->base() : nullptr) {
                for (const FieldInfo& field : record->fields) {
                    total += MinBytes(*field.type, depth + 1);
                }
            }
            return total ? total : 1;
        }
    }
    return 1;
}

// Copies instead of casting the pointer, so that a signed or enum member can be read as an
// unsigned integer of the same width within the aliasing rules.
template <class T>
T Load(const void* p) {
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Stores the bit pattern at the type's own width: -1 in a 16-bit member goes out as 0xFFFF, and
// Reader::Integer copies the same two bytes back.
void WriteInteger(cereal::BinaryOutputArchive& archive, const TypeInfo& type, const void* value) {
    switch (type.size) {
        case 1:
            archive(Load<std::uint8_t>(value));
            break;
        case 2:
            archive(Load<std::uint16_t>(value));
            break;
        case 4:
            archive(Load<std::uint32_t>(value));
            break;
        default:
            archive(Load<std::uint64_t>(value));
            break;
    }
}

void WriteValue(cereal::BinaryOutputArchive& archive, const TypeInfo& type, const void* value);

void WriteRecord(cereal::BinaryOutputArchive& archive, const RecordInfo& record, const void* value) {
    // toBase and access are given a mutable pointer; writing only reads through what they return.
    void* mutableValue = const_cast<void*>(value);
    // Base fields come before own fields, the order Reader::Record relies on.
    if (record.base) {
        WriteRecord(archive, record.base(), record.toBase(mutableValue));
    }
    for (const FieldInfo& field : record.fields) {
        WriteValue(archive, *field.type, field.access(mutableValue));
    }
}

// Carries the archive and the map's type into the forEach callback, which captures nothing and
// gets its state through the context pointer.
struct MapWriter {
    cereal::BinaryOutputArchive* archive;
    const TypeInfo* type;
};

void WriteValue(cereal::BinaryOutputArchive& archive, const TypeInfo& type, const void* value) {
    switch (type.kind) {
        case ValueKind::Bool:
            archive(static_cast<std::uint8_t>(*static_cast<const bool*>(value)));
            break;
        case ValueKind::Int:
        case ValueKind::UInt:
        case ValueKind::Enum:
            WriteInteger(archive, type, value);
            break;
        case ValueKind::Float:
            archive(*static_cast<const float*>(value));
            break;
        case ValueKind::Double:
            archive(*static_cast<const double*>(value));
            break;
        case ValueKind::String: {
            const auto& text = *static_cast<const std::string*>(value);
            // The length, then the raw characters without a terminator: "abc" takes 8 + 3 bytes
            // with a 64-bit size tag.
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(text.size())));
            archive(cereal::binary_data(text.data(), text.size()));
            break;
        }
        case ValueKind::DateTime:
            archive(static_cast<const DateTime*>(value)->Ticks(),
                    static_cast<std::int32_t>(static_cast<const DateTime*>(value)->Kind()));
            break;
        case ValueKind::TimeSpan:
            archive(static_cast<const TimeSpan*>(value)->Ticks());
            break;
        case ValueKind::Record:
            WriteRecord(archive, type.record(), value);
            break;
        case ValueKind::Vector: {
            std::size_t count = type.count(value);
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(count)));
            for (std::size_t i = 0; i < count; ++i) {
                WriteValue(archive, *type.element, type.at(value, i));
            }
            break;
        }
        case ValueKind::Map: {
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(type.count(value))));
            MapWriter writer{&archive, &type};
            type.forEach(value, &writer, [](void* context, const void* key, const void* mapped) {
                auto& w = *static_cast<MapWriter*>(context);
                // A key that is not a string goes out as 64 bits whatever the width of the key
                // type, and Reader takes the same 8 bytes.
                if (w.type->key->kind == ValueKind::String) {
                    WriteValue(*w.archive, *w.type->key, key);
                } else {
                    (*w.archive)(*static_cast<const std::uint64_t*>(key));
                }
                WriteValue(*w.archive, *w.type->element, mapped);
            });
            break;
        }
        case ValueKind::Optional: {
            bool has = type.has(value);
            // The presence byte is always there; an empty optional is that byte alone.
            archive(static_cast<std::uint8_t>(has));
            if (has) {
                WriteValue(archive, *type.element, type.get(value));
            }
            break;
        }
    }
}

// Walks a type in the order of WriteValue and fills the value in place. A method returns false at
// the first fault and its callers return at once. What was filled until then stays in the value;
// ReadErased clears it away.
class Reader {
public:
    Reader(cereal::BinaryInputArchive& archive, MemoryBuffer& buffer)
        : m_Archive(archive), m_Buffer(buffer) {}

    bool Value(const TypeInfo& type, void* value, int depth) {
        // Each step into a field, an element, a map value or an optional adds a level, which
        // bounds the stack that nested data can use.
        if (depth > 64) {
            return Fail("nesting too deep");
        }
        switch (type.kind) {
            case ValueKind::Bool: {
                std::uint8_t flag = 0;
                if (!Take(flag))
                    return false;
                // WriteValue produces only 0 and 1, so another byte means the data is not what the
                // type says.
                if (flag > 1)
                    return Fail("a flag that is neither 0 nor 1");
                *static_cast<bool*>(value) = flag != 0;
                return true;
            }
            case ValueKind::Int:
            case ValueKind::UInt:
            case ValueKind::Enum:
                return Integer(type, value);
            case ValueKind::Float:
                return Take(*static_cast<float*>(value));
            case ValueKind::Double:
                return Take(*static_cast<double*>(value));
            case ValueKind::String: {
                std::uint64_t size = 0;
                // A character takes one byte, so a length beyond the bytes left is refused before
                // resize allocates.
                if (!Count(size, 1))
                    return false;
                auto& text = *static_cast<std::string*>(value);
                text.resize(size);
                m_Archive(cereal::binary_data(text.data(), size));
                return true;
            }
            case ValueKind::DateTime: {
                std::int64_t ticks = 0;
                std::int32_t kind = 0;
                if (!Take(ticks) || !Take(kind))
                    return false;
                // Checked before the DateTime is built, since the kind is cast to its enumeration
                // unexamined.
                if (ticks < 0 || ticks > DateTime::MaxTicks || kind < 0 || kind > 2) {
                    return Fail("a date out of range");
                }
                *static_cast<DateTime*>(value) = DateTime(ticks, static_cast<DateTimeKind>(kind));
                return true;
            }
            case ValueKind::TimeSpan: {
                std::int64_t ticks = 0;
                if (!Take(ticks))
                    return false;
                *static_cast<TimeSpan*>(value) = TimeSpan(ticks);
                return true;
            }
            case ValueKind::Record:
                return Record(type.record(), value, depth);
            case ValueKind::Vector: {
                std::uint64_t count = 0;
                if (!Count(count, MinBytes(*type.element)))
                    return false;
                type.reserve(value, static_cast<std::size_t>(count));
                for (std::uint64_t i = 0; i < count; ++i) {
                    // append gives the address of a new element, which is filled completely before
                    // the next append can move it.
                    if (!Value(*type.element, type.append(value), depth + 1))
                        return false;
                }
                return true;
            }
            case ValueKind::Map: {
                std::uint64_t count = 0;
                // For integer keys narrower than 64 bits the minimum is below the 8 bytes they
                // really take, which only makes this check looser.
                if (!Count(count, MinBytes(*type.key) + MinBytes(*type.element)))
                    return false;
                for (std::uint64_t i = 0; i < count; ++i) {
                    void* mapped;
                    if (type.key->kind == ValueKind::String) {
                        std::string key;
                        if (!Value(*type.key, &key, depth + 1))
                            return false;
                        mapped = type.insert(value, &key);
                    } else {
                        std::uint64_t key = 0;
                        if (!Take(key))
                            return false;
                        mapped = type.insert(value, &key);
                    }
                    // The entry is inserted first and its value is then read straight into it.
                    if (!Value(*type.element, mapped, depth + 1))
                        return false;
                }
                return true;
            }
            case ValueKind::Optional: {
                std::uint8_t has = 0;
                if (!Take(has))
                    return false;
                if (has > 1)
                    return Fail("a presence flag that is neither 0 nor 1");
                // An absent value leaves the optional as it is, so the target has to start out
                // empty, as a newly appended row does.
                return has == 0 || Value(*type.element, type.emplace(value), depth + 1);
            }
        }
        return Fail("an unknown kind of value");
    }

    const std::string& Error() const { return m_Error; }

private:
    bool Fail(std::string what) {
        if (m_Error.empty()) {
            m_Error = std::move(what);
        }
        return false;
    }
    template <class T>
    bool Take(T& value) {
        // Tested ahead, so that running out of bytes gives this message rather than an exception
        // from cereal.
        if (m_Buffer.Left() < sizeof(T)) {
            return Fail("the snapshot ends early");
        }
        m_Archive(value);
        return true;
    }
    // A count of elements each at least minimum bytes long; more than the bytes left is a broken file.
    bool Count(std::uint64_t& count, std::size_t minimum) {
        cereal::size_type size = 0;
        if (m_Buffer.Left() < sizeof(size)) {
            return Fail("the snapshot ends early");
        }
        m_Archive(cereal::make_size_tag(size));
        // Divides instead of multiplying, because count times minimum could overflow. With 100
        // bytes left and a minimum of 13, at most 7 elements pass.
        if (size > m_Buffer.Left() / (minimum ? minimum : 1)) {
            return Fail("a count larger than the snapshot");
        }
        count = size;
        return true;
    }
    bool Integer(const TypeInfo& type, void* value) {
        switch (type.size) {
            case 1: {
                std::uint8_t v;
                if (!Take(v))
                    return false;
                std::memcpy(value, &v, 1);
                return true;
            }
            case 2: {
                std::uint16_t v;
                if (!Take(v))
                    return false;
                std::memcpy(value, &v, 2);
                return true;
            }
            case 4: {
                std::uint32_t v;
                if (!Take(v))
                    return false;
                std::memcpy(value, &v, 4);
                return true;
            }
            default: {
                std::uint64_t v;
                if (!Take(v))
                    return false;
                std::memcpy(value, &v, 8);
                return true;
            }
        }
    }
    bool Record(const RecordInfo& record, void* value, int depth) {
        // The base is read at the same depth, being part of the same object and not nested in it.
        if (record.base && !Record(record.base(), record.toBase(value), depth)) {
            return false;
        }
        for (const FieldInfo& field : record.fields) {
            if (!Value(*field.type, field.access(value), depth + 1)) {
                return false;
            }
        }
        return true;
    }

    cereal::BinaryInputArchive& m_Archive;
    MemoryBuffer& m_Buffer;
    std::string m_Error;
};

}  // namespace

std::uint64_t BinarySnapshot::SignatureOf(const TypeInfo& type) {
    // The start value of the hash. A change here or in Mix makes existing snapshots fail the
    // signature check.
    std::uint64_t hash = 14695981039346656037ull;
    Describe(hash, type, 0);
    return hash;
}

// An empty list gives 4 + 4 + 8 header bytes and an 8-byte count, 24 in all with a 64-bit size
// tag.
std::string BinarySnapshot::WriteErased(const TypeInfo& type, const void* value) {
    std::ostringstream stream(std::ios::binary);
    {
        cereal::BinaryOutputArchive archive(stream);
        archive(cereal::binary_data(kMagic, sizeof(kMagic)));
        archive(kFormat, SignatureOf(type));
        WriteValue(archive, type, value);
    }
    return std::move(stream).str();
}

CodecResult BinarySnapshot::ReadErased(std::string_view bytes, const TypeInfo& type, void* value) {
    // Empties a vector through its type-erased calls; a value of another kind is left alone.
    auto clear = [&] {
        if (type.kind == ValueKind::Vector) {
            while (type.count(value) > 0) {
                type.removeLast(value);
            }
        }
    };
    constexpr std::size_t kHeader = sizeof(kMagic) + sizeof(std::uint32_t) + sizeof(std::uint64_t);
    // With at least kHeader bytes there, the header reads below cannot run short.
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
        return CodecResult::Failure("not a snapshot");
    }
    MemoryBuffer buffer(bytes);
    std::istream stream(&buffer);
    try {
        cereal::BinaryInputArchive archive(stream);
        // Already compared above; read again only to move the archive past it.
        char magic[sizeof(kMagic)];
        std::uint32_t format = 0;
        std::uint64_t signature = 0;
        archive(cereal::binary_data(magic, sizeof(magic)));
        archive(format, signature);
        // The archive stores integers in the machine's byte order, so a format of 1 from a machine
        // of the opposite order reads as 16777216 and is refused here.
        if (format != kFormat) {
            return CodecResult::Failure("a snapshot of format " + std::to_string(format));
        }
        // Has to come before the rows are read: they carry no type marks, so another layout would
        // be misread without notice.
        if (signature != SignatureOf(type)) {
            return CodecResult::Failure("a snapshot of another row layout");
        }
        // Reader appends, so rows already in the list would otherwise stay in front of the new
        // ones.
        clear();
        Reader reader(archive, buffer);
        if (!reader.Value(type, value, 0)) {
            // Drops the rows read before the fault, the half-filled last one included.
            clear();
            return CodecResult::Failure(reader.Error());
        }
        // The rows have to use up the bytes exactly; a remainder means that writer and reader
        // disagree.
        if (buffer.Left() != 0) {
            clear();
            return CodecResult::Failure("bytes left after the rows");
        }
    } catch (const std::exception& error) {
        // Reached when cereal or an allocation throws in the middle of the rows.
        clear();
        return CodecResult::Failure(std::string("unreadable snapshot: ") + error.what());
    }
    return CodecResult::Success();
}

}  // namespace eng
