#pragma once

#include <optional>
#include <vector>

// Items shown together as advice; only ids of existing item rows are kept.
struct NItemRecommandData {
    int m_ItemRecommandIndex = 0;
    // None until the first valid id.
    std::optional<std::vector<int>> m_ItemData;
};
