/*
 * Checks that reading a file returns its exact bytes, that an empty file gives an empty string,
 * and that a missing path or a folder gives no value.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(FilesTest, ReadsWholeFilesAndNothingElse) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("nclient-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The explicit length 6 keeps the bytes after the embedded NUL; built from the literal alone,
    // the string would end after "a".
    std::string bytes("a\0b\r\nc", 6);
    std::ofstream(folder / "f.bin", std::ios::binary) << bytes;
    std::ofstream(folder / "empty.bin", std::ios::binary).flush();

    EXPECT_EQ(eng::Files::ReadAll((folder / "f.bin").string()), bytes);
    EXPECT_EQ(eng::Files::ReadAll((folder / "empty.bin").string()), std::string());
    EXPECT_FALSE(eng::Files::ReadAll((folder / "missing.bin").string()));
    EXPECT_FALSE(eng::Files::ReadAll(folder.string()));  // a folder is no file
    std::filesystem::remove_all(folder);
}

}  // namespace
