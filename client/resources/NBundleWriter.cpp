/*
 * Packs a folder tree into the bundle set of one platform: a zip archive for each folder that
 * holds files, a manifest of their sizes, hashes and dependencies, and an XML file of their sizes
 * and tags. The tree is first gathered into sorted maps, then each bundle is written, read back
 * and measured. The manifest is parsed again before it is saved, so an inconsistent set ends in an
 * error. Meta files in a folder steer the packing and are not packed themselves.
 */
#include "client/resources/NBundleWriter.h"

#include "engine/platform/Files.h"

#include "client/resources/BundleInfomation.h"
#include "client/resources/NAssetBundle.h"
#include "client/resources/NBundleManifest.h"
#include "client/resources/NBundlePath.h"
#include "engine/crypto/Digest.h"

#include <zip.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Returns false so that a caller can report and leave in one statement; a null error drops the
// message.
bool FailWriting(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

std::string ReadAll(const fs::path& path) {
    return eng::Files::ReadAll(path.string()).value_or(std::string());
}

std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    // A missing meta file counts as an empty one, so each of them is optional. Blank lines and a
    // trailing carriage return are dropped: "a\r\n\r\nb" gives "a" and "b".
    std::istringstream in(fs::exists(path) ? ReadAll(path) : std::string());
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string Lower(std::string text) {
    // Changes ASCII letters only, whatever the locale, so the names come out the same on every
    // machine.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

bool IsMetaFile(const std::string& name) {
    return name == "bundle.tags" || name == "bundle.deps" || name == "bundle.templates";
}

}  // namespace

bool NBundleWriter::WriteBundle(const std::string& zipPath, const Files& files,
                                const std::vector<std::string>& templates, std::string* error) {
    // One line for each path, "f" for a data file and "t" for a template. Templates are only
    // listed here; they get no zip entry of their own.
    std::string index;
    for (const auto& [path, bytes] : files) {
        index += "f " + path + "\n";
    }
    for (const std::string& path : templates) {
        index += "t " + path + "\n";
    }
    int zipError = 0;
    // An archive already at this path is started afresh, so no entry of an earlier run survives.
    zip_t* archive = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!archive) {
        return FailWriting(error, "cannot create " + zipPath);
    }
    auto add = [archive](const std::string& name, const std::string& bytes, bool store) {
        // With the last argument 0 libzip neither copies nor frees the buffer, and it reads it
        // only in zip_close. The index and the files' bytes must therefore live, unchanged, until
        // then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_int64_t at = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) : -1;
        if (at < 0) {
            // The archive takes over a source only when the add succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            return false;
        }
        // Fixed times keep a repacked bundle byte for byte the same, so its hash only changes with its
        // content.
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(at), 0, 0);
        if (store) {
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
        }
        return true;
    };
    // The index goes in even when it is empty, so the archive has at least one entry.
    bool ok = add(NAssetBundle::kIndexEntry, index, true);
    for (const auto& [path, bytes] : files) {
        ok = ok && add(path, bytes, false);
    }
    // A successful zip_close frees the archive, which must not be touched afterwards. After a
    // failed add or close it is still open, and zip_discard drops it without writing.
    if (!ok || zip_close(archive) != 0) {
        zip_discard(archive);
        return FailWriting(error, "cannot write " + zipPath);
    }
    return true;
}

bool NBundleWriter::PackFolder(const std::string& source, const std::string& out, const std::string& platform,
                               std::string* error) {
    std::error_code fsError;
    fs::path root(source);
    fs::path target = fs::path(out) / platform;
    fs::create_directories(target, fsError);
    // Folders in sorted order, so the manifest and the information file come out the same on every run.
    std::map<std::string, Files> bundles;
    std::map<std::string, fs::path> folders;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, fsError)) {
        std::string fileName = entry.path().filename().string();
        if (!entry.is_regular_file()) {
            continue;
        }
        // With the root as source, Gui/Etc/Dlg.txt gives the folder "gui/etc", the path
        // "bundle/gui/etc/dlg.txt" and the bundle "assets/bundle/gui/etc.abdf".
        std::string folder = Lower(entry.path().parent_path().lexically_relative(root).generic_string());
        std::string path = "bundle/" + Lower(entry.path().lexically_relative(root).generic_string());
        // A file directly in the root has the folder "." and so no bundle to go into; it stops the
        // packing.
        if (folder == "." || !NBundlePath::IsSafe(path)) {
            return FailWriting(error, "bad source path " + entry.path().string());
        }
        // A folder of templates alone (a screen bundle) is a bundle too: its meta files name it.
        std::string name = "assets/bundle/" + folder + ".abdf";
        Files& files = bundles[name];
        if (!IsMetaFile(fileName)) {
            files.emplace_back(path, ReadAll(entry.path()));
        }
        // Keeps the folder as it is spelled on disk, because the lowered bundle name may not lead
        // back to its meta files.
        folders[name] = entry.path().parent_path();
    }
    NBundleManifest manifest;
    std::vector<GameLoad::BundleInfomation> infos;
    for (auto& [name, files] : bundles) {
        // Directory order is unspecified; sorting by path keeps the index and the zip entries in
        // the same order on each run.
        std::sort(files.begin(), files.end());
        fs::path zipPath = target / name;
        fs::create_directories(zipPath.parent_path(), fsError);
        if (!WriteBundle(zipPath.string(), files, Lines(folders[name] / "bundle.templates"), error)) {
            return false;
        }
        // Size and hash are those of the finished archive, the bytes a client downloads, not of
        // the source files.
        std::string bytes = ReadAll(zipPath);
        // Dependencies are taken as bundle.deps spells them, without lowering, so they must be
        // written as full bundle names such as "assets/bundle/gui.abdf".
        NBundleManifest::Entry entry{name, static_cast<std::int64_t>(bytes.size()),
                                     eng::Digest::Sha256Hex(bytes), Lines(folders[name] / "bundle.deps")};
        manifest.Add(std::move(entry));
        GameLoad::BundleInfomation info;
        info.Name = name;
        info.Size = static_cast<std::int64_t>(bytes.size());
        for (const std::string& tag : Lines(folders[name] / "bundle.tags")) {
            info.Tags.push_back(Lower(tag));
        }
        infos.push_back(std::move(info));
    }
    std::string manifestText = manifest.Write();
    std::string problem;
    // This can run only once every bundle is in the manifest, since a dependency may name a later
    // one. It catches, for example, a bundle.deps line that names no packed folder; the archives
    // are on disk by then, but the manifest is not.
    if (!NBundleManifest::Parse(manifestText, &problem)) {
        return FailWriting(error, "packed set is inconsistent: " + problem);
    }
    // Binary mode keeps the line ends, and so the bytes, the same on every system.
    std::ofstream(target / (platform + ".manifest"), std::ios::binary) << manifestText;
    std::ofstream(target / GameLoad::GameLoadTools::szBundleInfoXml, std::ios::binary)
        << GameLoad::GameLoadTools::WriteXml(infos);
    return true;
}
