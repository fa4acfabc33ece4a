#include "client/resources/NAssetBundle.h"

#include "client/resources/NBundlePath.h"
#include "engine/platform/Files.h"
#include "engine/text/AsciiCase.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool FailOpening(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

// An entry's bytes, held to what the archive can honestly give: its packed size within the archive and
// its declared size within kMaxExpansion times the packed size (or kSmallEntry), read in bounded chunks so
// that a forged size is never allocated up front.
std::optional<std::string> ReadEntry(zip_t* archive, std::string_view path, std::size_t archiveSize) {
    std::string name(path);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        !(stat.valid & ZIP_STAT_COMP_SIZE) || stat.comp_size > archiveSize ||
        stat.size >
            std::max<zip_uint64_t>(NAssetBundle::kSmallEntry, stat.comp_size * NAssetBundle::kMaxExpansion)) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
    if (!file) {
        return std::nullopt;
    }
    constexpr std::size_t kChunk = 64 * 1024;
    std::string bytes;
    char chunk[kChunk];
    bool whole = true;
    while (whole && bytes.size() < stat.size) {
        std::size_t want = static_cast<std::size_t>(std::min<zip_uint64_t>(kChunk, stat.size - bytes.size()));
        zip_int64_t read = zip_fread(file, chunk, want);
        whole = read > 0;
        if (whole) {
            bytes.append(chunk, static_cast<std::size_t>(read));
        }
    }
    // Reading on past the declared size must find the end: more bytes, or a bad checksum, is no entry.
    whole = whole && zip_fread(file, chunk, 1) == 0;
    zip_fclose(file);
    if (!whole) {
        return std::nullopt;
    }
    return bytes;
}

// The index as the packer lays it out: the archive's first local entry, stored, sizes in its header. Any
// other layout reads it through the archive.
std::optional<std::string_view> FirstStoredIndex(std::string_view bytes) {
    constexpr std::size_t kHeader = 30;
    auto u16 = [bytes](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    auto u32 = [&u16](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < kHeader || u32(0) != 0x04034b50u || (u16(6) & 0x0009u) != 0 || u16(8) != 0) {
        return std::nullopt;
    }
    std::uint32_t size = u32(18);
    std::size_t nameLength = u16(26);
    std::size_t start = kHeader + nameLength + u16(28);
    std::string_view name = bytes.substr(kHeader, std::min(nameLength, bytes.size() - kHeader));
    if (size != u32(22) || name != NAssetBundle::kIndexEntry || start > bytes.size() ||
        size > bytes.size() - start) {
        return std::nullopt;
    }
    return bytes.substr(start, size);
}

}  // namespace

std::shared_ptr<NAssetBundle> NAssetBundle::Open(const std::string& filePath, std::string* error) {
    // One sized read straight into the bundle's bytes: a collect opens hundreds of bundles.
    std::optional<std::string> bytes = eng::Files::ReadAll(filePath);
    if (!bytes) {
        FailOpening(error, "cannot read " + filePath);
        return nullptr;
    }
    return OpenBytes(std::move(*bytes), error);
}

std::shared_ptr<NAssetBundle> NAssetBundle::OpenBytes(std::string bytes, std::string* error) {
    std::shared_ptr<NAssetBundle> bundle(new NAssetBundle());
    bundle->m_Bytes = std::move(bytes);
    return bundle->ReadIndex(error) ? bundle : nullptr;
}

void* NAssetBundle::Archive(std::string* error) const {
    if (m_Archive) {
        return m_Archive;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        FailOpening(error, std::string("not a bundle: ") + zip_error_strerror(&zipError));
        if (source) {
            zip_source_free(source);
        }
    }
    zip_error_fini(&zipError);
    m_Archive = archive;
    return archive;
}

bool NAssetBundle::ReadIndex(std::string* error) {
    std::optional<std::string_view> stored = FirstStoredIndex(m_Bytes);
    // The archive's end record must be there too: a cut file is no bundle.
    bool whole = m_Bytes.size() >= 22 && m_Bytes.compare(m_Bytes.size() - 22, 4, "PK\x05\x06") == 0;
    if (!stored || !whole) {
        zip_t* archive = static_cast<zip_t*>(Archive(error));
        if (!archive) {
            return false;
        }
        std::optional<std::string> read = ReadEntry(archive, kIndexEntry, m_Bytes.size());
        if (!read) {
            return FailOpening(error, "bundle has no index");
        }
        m_IndexCopy = std::move(*read);
        stored = m_IndexCopy;
    }
    std::string_view text = *stored;
    // One scan of the lines into lists kept for the next bundle, then one allocation of the right size for
    // each of the bundle's own: a collect opens hundreds of bundles.
    thread_local std::vector<std::string_view> files;
    thread_local std::vector<std::string_view> templates;
    files.clear();
    templates.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const char* newline =
            static_cast<const char*>(std::memchr(text.data() + start, '\n', text.size() - start));
        std::size_t end = newline ? static_cast<std::size_t>(newline - text.data()) : text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        std::string_view path = line.size() > 2 ? line.substr(2) : std::string_view();
        if (line.size() < 2 || line[1] != ' ' || (line[0] != 'f' && line[0] != 't') ||
            !path.starts_with("bundle/") || !NBundlePath::IsSafe(path)) {
            return FailOpening(error, "bad bundle index line: " + std::string(line));
        }
        (line[0] == 'f' ? files : templates).push_back(path);
    }
    m_Files.assign(files.begin(), files.end());
    m_Templates.assign(templates.begin(), templates.end());
    return true;
}

NAssetBundle::~NAssetBundle() {
    if (m_Archive) {
        zip_discard(static_cast<zip_t*>(m_Archive));
    }
}

std::optional<std::string> NAssetBundle::ReadFile(std::string_view path) const {
    zip_t* archive = static_cast<zip_t*>(Archive());
    if (!archive) {
        return std::nullopt;
    }
    if (std::optional<std::string> bytes = ReadEntry(archive, path, m_Bytes.size())) {
        return bytes;
    }
    // The packer stores entry paths in lower case; the tables name their files with capitals.
    const std::string lower = eng::AsciiLower(path);
    return lower == path ? std::nullopt : ReadEntry(archive, lower, m_Bytes.size());
}
