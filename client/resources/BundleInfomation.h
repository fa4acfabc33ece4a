#pragma once

#include "client/resources/GameLoad.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One bundle of the bundle information file: its download size and the tags that group it by use.
struct GameLoad::BundleInfomation {
    std::string Name;
    std::int64_t Size = 0;
    bool IsPreload = false;
    // Lower case, in file order, duplicates kept.
    std::vector<std::string> Tags;
    std::vector<std::string> ComponentFolders;
    std::vector<std::string> ComponentFiles;
    std::vector<std::string> ExemptionFiles;

    // True when one of the tags equals the tag ignoring letter case; an empty tag matches nothing.
    bool CompareTag(std::string_view tag) const;
    bool CompareTag(const std::vector<std::string>& tags) const;
};

// The bundle information file "bundle_infos.xml": its names and its reader.
struct GameLoad::GameLoadTools {
    static constexpr const char* szBundleInfoXml = "bundle_infos.xml";
    static constexpr const char* szBundleInfo = "bundleinfo";
    static constexpr const char* szName = "name";
    static constexpr const char* szSize = "size";
    static constexpr const char* szPreload = "preload";
    static constexpr const char* szTags = "tags";
    static constexpr const char* szComponentFolders = "component_folders";
    static constexpr const char* szComponentFiles = "component_files";
    static constexpr const char* szExemptionFiles = "exemption_files";

    // The entries in file order; nothing for an empty text, a text that is no XML, an entry without a name
    // or two entries of the same name.
    static std::optional<std::vector<BundleInfomation>> ReadXml(std::string_view text);
    // The entries written back in the same format (the bundle packer writes the file with this).
    static std::string WriteXml(const std::vector<BundleInfomation>& entries);
    // The resource host's folder for the running platform; empty where the host has none (the
    // development editors).
    static std::string GetPlatformFolder();
};
