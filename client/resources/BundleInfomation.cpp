/*
 * Turns the bundle index text into entries and back, matches entries by tag, and names the host
 * folder for the running platform. ReadXml fills a local list from the parsed tree and returns it
 * only when each entry has passed, so a caller gets the whole index or nothing. It lowers the tags
 * as it reads, while CompareTag ignores case by itself and so also works on entries that did not
 * come from ReadXml.
 */
#include "client/resources/BundleInfomation.h"

#include "client/base/NEncoder.h"
#include "engine/codec/XmlTree.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/AsciiCase.h"

#include <algorithm>
#include <set>

namespace {

// An empty entry of the index names nothing.
void AppendNamedOnce(std::vector<std::string>& list, const std::string& text) {
    // The linear search keeps the list in file order and drops repeats: a, b, a is stored as a, b.
    if (!text.empty() && std::find(list.begin(), list.end(), text) == list.end()) {
        list.push_back(text);
    }
}

// Each input character is looked at once and the output is never scanned again, so an ampersand
// written here is not escaped twice. An apostrophe may stay as it is, because WriteXml puts its
// attributes in double quotes.
std::string EscapeXml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

bool GameLoad::BundleInfomation::CompareTag(std::string_view tag) const {
    if (tag.empty()) {
        return false;
    }
    return std::any_of(Tags.begin(), Tags.end(),
                       [tag](const std::string& own) { return eng::EqualsIgnoreAsciiCase(own, tag); });
}

// One match between the two lists is enough. An empty list gives false, as any_of does over an
// empty range.
bool GameLoad::BundleInfomation::CompareTag(const std::vector<std::string>& tags) const {
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) { return CompareTag(tag); });
}

std::optional<std::vector<GameLoad::BundleInfomation>> GameLoad::GameLoadTools::ReadXml(
    std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<eng::XmlTree> root = eng::XmlTree::Parse(text);
    if (!root) {
        return std::nullopt;
    }
    std::vector<BundleInfomation> entries;
    std::set<std::string, std::less<>> names;
    for (const eng::XmlTree& element : root->children) {
        BundleInfomation entry;
        // An absent attribute leaves the entry's default, so a bundle without size or preload
        // reads as 0 bytes and not preloaded. Only the name is required, and that is checked after
        // the children are read.
        if (const std::string* name = element.Attribute(szName)) {
            entry.Name = *name;
        }
        if (const std::string* size = element.Attribute(szSize)) {
            entry.Size = NEncoder::StrToLong(*size);
        }
        if (const std::string* preload = element.Attribute(szPreload)) {
            entry.IsPreload = NEncoder::StrToBool(*preload);
        }
        for (const eng::XmlTree& child : element.children) {
            if (child.name == szTags) {
                if (!child.text.empty()) {
                    entry.Tags.push_back(eng::AsciiLower(child.text));
                }
            } else if (child.name == szComponentFolders) {
                AppendNamedOnce(entry.ComponentFolders, child.text);
            } else if (child.name == szComponentFiles) {
                AppendNamedOnce(entry.ComponentFiles, child.text);
            } else if (child.name == szExemptionFiles) {
                AppendNamedOnce(entry.ExemptionFiles, child.text);
            }
        }
        // One bad entry rejects the whole index, including the entries already collected. The
        // insert both tests and records the name; it compares exactly, so "Ui" and "ui" are two
        // bundles. It copies the name, which leaves the entry intact for the move below.
        if (entry.Name.empty() || !names.insert(entry.Name).second) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string GameLoad::GameLoadTools::WriteXml(const std::vector<BundleInfomation>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<bundleinfos>\n";
    for (const BundleInfomation& entry : entries) {
        xml += std::string("  <") + szBundleInfo + " " + szName + "=\"" + EscapeXml(entry.Name) + "\" " +
               szSize + "=\"" + std::to_string(entry.Size) + "\" " + szPreload + "=\"" +
               (entry.IsPreload ? "1" : "0") + "\">\n";
        for (const std::string& tag : entry.Tags) {
            xml += std::string("    <") + szTags + ">" + EscapeXml(tag) + "</" + szTags + ">\n";
        }
        xml += std::string("  </") + szBundleInfo + ">\n";
    }
    return xml + "</bundleinfos>\n";
}

std::string GameLoad::GameLoadTools::GetPlatformFolder() {
    switch (eng::Platform::GetDevice().Platform()) {
        case eng::RuntimePlatform::OSXPlayer:
            return "OSX";
        case eng::RuntimePlatform::WindowsPlayer:
            return "Windows";
        case eng::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case eng::RuntimePlatform::Android:
            return "Android";
        case eng::RuntimePlatform::LinuxPlayer:
            return "Linux";
        default:
            return {};
    }
}
