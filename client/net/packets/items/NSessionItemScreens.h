#pragma once

#include "client/net/wire/NetUseMaterial.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class NCardInstance;
class NItemInstance;

// What the item request replies share: the open screens they redraw (each only when it is shown).
struct NSessionItemScreens {
    // A reply's unsigned count as a count the inventory takes: beyond the signed range it is the largest one.
    static int UseCountOf(const NetUseMaterial& entry);
    // Each used stack loses what was used and leaves the inventory (and the grid) once empty.
    static void DeductUsed(const std::vector<NetUseMaterial>& entries);
    // A worn item leaves its hero and is held again, so that it is not lost until the next full item list.
    static void ReturnToInventory(NCardInstance& hero, const std::shared_ptr<NItemInstance>& item);
    // The item grid's full redraw: a reload when the inventory is dirty, else a rebuild from it.
    static void RedrawItemGrid();
    // The grid rebuilt from the inventory as it stands.
    static void RebuildItemGrid();
    // The item's grid slot: gone with the item (count below 1 or no longer held), else redrawn.
    static void UpdateGridSlot(const std::shared_ptr<NItemInstance>& item);
    static void RemoveGridSlot(const std::shared_ptr<NItemInstance>& item);
    static void CountItemGrid();
    // The item screen's hero equipment view, redrawn at once or by its own task.
    static void RedrawItemView();
    static void RefreshItemView();
    // The item scene's tab marks and its hero panels.
    static void UpdateItemSceneMarks();
    static void RefreshItemSceneHeroes();
    static void RedrawTopMenu();
    static void RedrawLobbyMarks();
    // The hero screen's formation name and level, and the live root's ability line with it.
    static void RedrawHeroFormation();
    // The wait cover a selling or decomposing screen opened before sending.
    static void CloseWaitCover();
    // After items were sold or decomposed (the grid's own step is the family's): wallet, makeable recipes,
    // lobby marks, then the cover closes.
    static void AfterSale();
    // Sets the player's gold after a sale; answers the gold before it (0 without a player).
    static std::int64_t SetGold(std::int64_t gold);
};
