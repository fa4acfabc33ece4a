/*
 * Encode joins the pairs in their given order and escapes both sides, so an "&" or "=" inside a
 * value cannot be taken for a separator.
 */
#include "engine/net/HttpForm.h"

namespace eng {

std::string HttpForm::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A plain char may be negative for bytes above 127, which would make the table index below
        // negative.
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '*';
        if (plain) {
            out.push_back(c);
        } else if (byte == ' ') {
            out.push_back('+');
        } else {
            out.push_back('%');
            // High half first: "/" is 0x2F and becomes "%2F".
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string HttpForm::Encode(const HttpHeaders& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty name leaves its "=", so this is false only for the first field.
        if (!out.empty()) {
            out.push_back('&');
        }
        out += Escape(name);
        out.push_back('=');
        out += Escape(value);
    }
    return out;
}

}  // namespace eng
