#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"

// The daily dungeon's reward panel: the base panel's presentation with its own reward list, in which heroes
// won by clearing show openly, dropped heroes hidden and first-clear entries carry the first-clear sign.
class NPanelDailyRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelDailyRewardGui, NPanelRewardGui)
public:
    // What a list entry is drawn as.
    enum class Slot { None, Hero, HiddenHero, Item, Wealth };
    static constexpr const char* kDailyPath = "bundle/gui/daily/NPanelDailyRewardGui.prefab";
    static Slot SlotOf(const NetRewardData& reward);

    void ShowRewardEntry(const NetRewardData& reward) override;

private:
    void AddSlot(const NetRewardData& reward, Slot slot);
};

ENG_OPERATIONS(NPanelDailyRewardGui)
