#pragma once

#include <string>

// A web view that stands for none: the anchored web view's, which nothing sets.
struct WebViewEmpty {
    std::string UniqueID;
};
