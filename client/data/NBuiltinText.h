#pragma once

#include <optional>
#include <string>
#include <string_view>

// The application's built-in text resources ("Language/NSimpleTermDatas"): the file PATH.xml below the
// resource folder, "samples/Resources" unless set otherwise.
struct NBuiltinText {
    // The text of the resource; empty when the path is not a plain relative path or no such file exists.
    static std::optional<std::string> Load(std::string_view path);
    static const std::string& Root();
    static void SetRoot(std::string folder);
};
