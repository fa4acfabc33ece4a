/*
 * Sorts the sprite names and drops repeats once, at construction, so that a lookup can be a binary
 * search.
 */
#include "engine/gui/GuiAtlas.h"

#include <algorithm>
#include <functional>

namespace eng {

SpriteNameList::SpriteNameList(std::vector<std::string> names) : m_Names(std::move(names)) {
    std::ranges::sort(m_Names);
    // unique drops only neighbouring repeats, so the sort must come first.
    const auto [first, last] = std::ranges::unique(m_Names);
    m_Names.erase(first, last);
}

bool SpriteNameList::Has(std::string_view name) const {
    return std::ranges::binary_search(m_Names, name, std::ranges::less{});
}

}  // namespace eng
