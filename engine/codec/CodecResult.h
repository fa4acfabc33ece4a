#pragma once

#include <string>

namespace eng {

// The outcome of a decode: success, or a message that names the member path of the fault.
struct CodecResult {
    bool ok = true;
    std::string message;

    explicit operator bool() const { return ok; }
    static CodecResult Success() { return {}; }
    static CodecResult Failure(std::string text) { return {false, std::move(text)}; }
};

}  // namespace eng
