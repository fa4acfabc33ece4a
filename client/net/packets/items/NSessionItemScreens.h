#pragma once

#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class NCardInstance;
class NItemInstance;

// What the item request replies share; the screens they redraw hear of it through NItemReplyHooks.
struct NSessionItemScreens {
    // A reply's unsigned count as a count the inventory takes: beyond the signed range it is the largest one.
    static int UseCountOf(const NetUseMaterial& entry);
    // Each used stack loses what was used and leaves the inventory once empty.
    static void DeductUsed(const std::vector<NetUseMaterial>& entries);
    // A worn item leaves its hero and is held again, so that it is not lost until the next full item list.
    static void ReturnToInventory(NCardInstance& hero, const std::shared_ptr<NItemInstance>& item);
    // The wait cover a selling or decomposing screen opened before sending.
    static void CloseWaitCover();
    // After items were sold or decomposed (the grid's own step is the family's): wallet, makeable recipes,
    // new marks, then the cover closes.
    static void AfterSale();
    // Sets the player's gold after a sale; answers the gold before it (0 without a player).
    static std::int64_t SetGold(std::int64_t gold);
    // A refused request may have been applied by an earlier attempt whose answer was lost (the transport
    // resends): the client's items can no longer be trusted, so the whole list is read again.
    static void ReadItemsAgain();
};
