#pragma once

#include <optional>
#include <string>

namespace eng {

// Whole-file reads: one sized read straight into the result, as table files and bundles are read whole.
class Files {
public:
    // The file's bytes; nothing when it cannot be opened or read (a folder included).
    static std::optional<std::string> ReadAll(const std::string& path);
};

}  // namespace eng
