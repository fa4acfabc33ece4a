#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's built-in text resources ("Language/NSimpleTermDatas"): the file PATH.xml below the
// resource folder, "samples/Resources" unless set otherwise; and the files of the unpacked bundle folder,
// "samples/bundle" unless set otherwise.
struct NBuiltinText {
    // The text of the resource; empty when the path is not a plain relative path or no such file exists.
    static std::optional<std::string> Load(std::string_view path);
    static const std::string& Root();
    static void SetRoot(std::string folder);

    // The unpacked bundle folder that "bundle/" keys read from while the client runs as one full package:
    // the key "bundle/xml/Card.xml" is the file BUNDLE_ROOT/xml/Card.xml, extension as written. Empty for a
    // key that is not a plain relative path below "bundle/", or no such file.
    static std::optional<std::string> LoadBundleFile(std::string_view key);
    static const std::string& BundleRoot();
    static void SetBundleRoot(std::string folder);
};
