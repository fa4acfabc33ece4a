#pragma once

#include <string>
#include <string_view>

namespace eng {

// Case rules for protocol text (addresses, header names, keys, file names): only A-Z fold, whatever the
// locale, so a name compares the same on every device.
char AsciiLower(char c);
std::string AsciiLower(std::string_view text);
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix);

}  // namespace eng
