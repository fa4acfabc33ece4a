#include "client/resources/NAssetBundle.h"

#include "client/resources/NBundlePath.h"

#include <zip.h>
#include <fstream>
#include <sstream>

namespace {

bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

std::optional<std::string> ReadEntry(zip_t* archive, std::string_view path) {
    std::string name(path);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, stat.index, 0);
    if (!file) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    zip_int64_t read = bytes.empty() ? 0 : zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::shared_ptr<NAssetBundle> NAssetBundle::Open(const std::string& filePath, std::string* error) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) {
        Fail(error, "cannot read " + filePath);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return OpenBytes(std::move(bytes).str(), error);
}

std::shared_ptr<NAssetBundle> NAssetBundle::OpenBytes(std::string bytes, std::string* error) {
    std::shared_ptr<NAssetBundle> bundle(new NAssetBundle());
    bundle->m_Bytes = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source =
        zip_source_buffer_create(bundle->m_Bytes.data(), bundle->m_Bytes.size(), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        Fail(error, std::string("not a bundle: ") + zip_error_strerror(&zipError));
        if (source) {
            zip_source_free(source);
        }
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    bundle->m_Archive = archive;
    std::optional<std::string> index = ReadEntry(archive, kIndexEntry);
    if (!index) {
        Fail(error, "bundle has no index");
        return nullptr;
    }
    std::string_view text = *index;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        std::string_view path = line.size() > 2 ? line.substr(2) : std::string_view();
        if (line.size() < 2 || line[1] != ' ' || (line[0] != 'f' && line[0] != 't') ||
            !path.starts_with("bundle/") || !NBundlePath::IsSafe(path)) {
            Fail(error, "bad bundle index line: " + std::string(line));
            return nullptr;
        }
        (line[0] == 'f' ? bundle->m_Files : bundle->m_Templates).emplace_back(path);
    }
    return bundle;
}

NAssetBundle::~NAssetBundle() {
    if (m_Archive) {
        zip_discard(static_cast<zip_t*>(m_Archive));
    }
}

std::optional<std::string> NAssetBundle::ReadFile(std::string_view path) const {
    return ReadEntry(static_cast<zip_t*>(m_Archive), path);
}
