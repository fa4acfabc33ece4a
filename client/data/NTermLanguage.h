#pragma once

#include <string_view>
#include <vector>

// The languages the term store saves by name, and the fallback term table's column each one reads.
namespace NTermLanguage {

// "English" reads "en"; none saved reads as "日本語" ("ja"); empty for a name the store does not save.
std::string_view CodeOf(std::string_view language);
// Every name the store saves, in the fallback table's column order.
std::vector<std::string_view> Names();

}  // namespace NTermLanguage
