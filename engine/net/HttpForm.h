#pragma once

#include "engine/net/HttpRequest.h"

#include <string>
#include <string_view>

namespace eng {

// The application/x-www-form-urlencoded body of a form: "k=v&k2=v2", each name and value escaped.
struct HttpForm {
    static std::string Encode(const HttpHeaders& fields);
    // Letters, digits and "-._*" stay; a space becomes "+"; every other byte becomes "%XX".
    static std::string Escape(std::string_view text);
};

}  // namespace eng
