/*
 * Turns the tab-separated bundle list into entries with an index from name to position, writes it
 * back, and answers dependency queries. Parse gives up on the whole text at the first bad line,
 * and checks dependencies once all lines are in. The graph walk relies on that check. Entries keep
 * the order of their lines, and the name lists follow it.
 */
#include "client/resources/NBundleManifest.h"

#include "client/resources/NBundlePath.h"

#include <charconv>
#include <set>

namespace {

// Empty parts are kept: "a,,b" split at ',' gives three, and an empty text gives one empty part. A
// line ending in a tab therefore still has its fourth, empty field.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// Capitals are refused, since hashes are later compared as text and become part of cache file
// names.
bool IsSha256Hex(std::string_view text) {
    if (text.size() != 64) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

bool Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return false;
}

}  // namespace

void NBundleManifest::Add(Entry entry) {
    // The size before the push is the new entry's position, and the name is read before the entry
    // is moved. A repeated name would redirect the index to the later entry, so Parse refuses
    // repeats first.
    m_Index[entry.name] = m_Entries.size();
    m_Entries.push_back(std::move(entry));
}

std::optional<NBundleManifest> NBundleManifest::Parse(std::string_view text, std::string* error) {
    std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.empty() || lines[0] != kHeader) {
        Fail(error, "bad manifest header");
        return std::nullopt;
    }
    NBundleManifest manifest;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Also takes the empty piece after the final newline, which Write leaves.
        if (line.empty()) {
            continue;
        }
        std::vector<std::string_view> fields = Split(line, '\t');
        std::string where = "manifest line " + std::to_string(i + 1);
        if (fields.size() != 4) {
            Fail(error, where + ": expected 4 fields");
            return std::nullopt;
        }
        Entry entry;
        entry.name = std::string(fields[0]);
        auto [end, code] = std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), entry.size);
        if (!NBundlePath::IsSafe(entry.name) || manifest.m_Index.count(entry.name) > 0) {
            Fail(error, where + ": bad or repeated bundle name");
            return std::nullopt;
        }
        // The number must fill its field: for "12x" from_chars succeeds but stops at the x, so end
        // falls short and the line is refused. An empty or overflowing field comes back as an
        // error code.
        if (code != std::errc() || end != fields[1].data() + fields[1].size() || entry.size < 0 ||
            !IsSha256Hex(fields[2])) {
            Fail(error, where + ": bad size or hash");
            return std::nullopt;
        }
        if (entry.size > kMaxBundleSize) {
            Fail(error, where + ": size above " + std::to_string(kMaxBundleSize) + " bytes");
            return std::nullopt;
        }
        entry.sha256 = std::string(fields[2]);
        // Splitting an empty field would give one empty name, and a bundle without dependencies
        // would seem to have one.
        if (!fields[3].empty()) {
            for (std::string_view dependency : Split(fields[3], ' ')) {
                entry.dependencies.emplace_back(dependency);
            }
        }
        manifest.Add(std::move(entry));
    }
    // A pass of its own, so that a bundle may depend on one listed further down.
    for (const Entry& entry : manifest.m_Entries) {
        for (const std::string& dependency : entry.dependencies) {
            if (manifest.m_Index.count(dependency) == 0) {
                Fail(error, "bundle " + entry.name + " depends on unknown " + dependency);
                return std::nullopt;
            }
        }
    }
    return manifest;
}

std::string NBundleManifest::Write() const {
    std::string text(kHeader);
    text += '\n';
    for (const Entry& entry : m_Entries) {
        text += entry.name + '\t' + std::to_string(entry.size) + '\t' + entry.sha256 + '\t';
        for (std::size_t i = 0; i < entry.dependencies.size(); ++i) {
            text += (i ? " " : "") + entry.dependencies[i];
        }
        text += '\n';
    }
    return text;
}

std::vector<std::string> NBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(m_Entries.size());
    for (const Entry& entry : m_Entries) {
        names.push_back(entry.name);
    }
    return names;
}

// The result holds direct and indirect dependencies, without the bundle itself. If A needs B, and
// B needs C and A, the walk reaches B, then C and A; A is erased at the end, leaving B and C. An
// unknown name gives an empty list.
std::vector<std::string> NBundleManifest::GetAllDependencies(std::string_view name) const {
    const Entry* start = Find(name);
    if (!start) {
        return {};
    }
    // Walks the dependency graph (cycles end at a visited bundle), then lists in manifest order.
    std::set<std::size_t> reached;
    std::vector<const Entry*> open{start};
    while (!open.empty()) {
        const Entry* entry = open.back();
        open.pop_back();
        for (const std::string& dependency : entry->dependencies) {
            // Dereferenced without a test: Parse has made sure that every dependency is in the
            // index.
            std::size_t index = m_Index.find(dependency)->second;
            // The insert succeeds once per bundle, so each is queued at most once more and the
            // walk ends.
            if (reached.insert(index).second) {
                open.push_back(&m_Entries[index]);
            }
        }
    }
    // The start is in the set only when a cycle led back to it; otherwise this erases nothing.
    reached.erase(m_Index.find(name)->second);
    std::vector<std::string> names;
    for (std::size_t index : reached) {
        names.push_back(m_Entries[index].name);
    }
    return names;
}

// An unknown bundle gives an empty hash, for which NBundleCache::PathOf returns no path.
std::string NBundleManifest::GetAssetBundleHash(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->sha256 : std::string();
}

// The pointer leads into m_Entries, so a later Add may leave it dangling.
const NBundleManifest::Entry* NBundleManifest::Find(std::string_view name) const {
    auto it = m_Index.find(name);
    return it == m_Index.end() ? nullptr : &m_Entries[it->second];
}
