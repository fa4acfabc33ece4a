#pragma once

#include "client/net/NetUseMaterial.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What the item request replies share: the open screens they redraw (each only when it is shown).
struct NSessionItemScreens {
    // A reply's unsigned count as a count the inventory takes: beyond the signed range it is the largest one.
    static int UseCountOf(const NetUseMaterial& entry);
    // Each used stack loses what was used and leaves the inventory once empty.
    static void DeductUsed(const std::vector<NetUseMaterial>& entries);
    static void RedrawItemGrid();
    static void RedrawTopMenu();
    static void RedrawLobbyMarks();
    // The hero screen's formation name and level, and the live root's ability line with it.
    static void RedrawHeroFormation();
    // The wait cover a selling or decomposing screen opened before sending.
    static void CloseWaitCover();
    // After items were sold or decomposed: grid, wallet, makeable recipes, lobby marks, then the cover
    // closes.
    static void AfterSale();
    // Sets the player's gold after a sale; answers the gold before it (0 without a player).
    static std::int64_t SetGold(std::int64_t gold);
};
