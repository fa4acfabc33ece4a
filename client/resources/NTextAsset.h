#pragma once

#include <string>

// A text resource loaded by key (table files, term files): its key and its bytes as read.
struct NTextAsset {
    std::string name;
    std::string text;
};
