#pragma once

#include "client/gui/NGuiBase.h"
#include "client/base/NTroopsNo.h"

#include <array>
#include <memory>
#include <vector>

class NCardInstance;
class NUpdateAbilityInfo;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
namespace eng {
class GuiToggle;
}

// The rune screen's hero tab: a base troop's heroes, the chosen hero's three runes (attack, magic and armor
// runes) and its stats with them.
class NRuneHeroEquip : public NGuiBase {
    ENG_CLASS(NRuneHeroEquip, NGuiBase)
public:
    eng::Ref<NUpdateCardInstInfo> m_SelectCardInfo;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_1;
    // The troop's positions 1, 2, ...
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_DeckList;
    std::vector<eng::Ref<eng::GuiToggle>> m_PartySelectBtnGroup;
    // Slot 0 RuneAd, 1 RuneAp, 2 RuneArmor.
    std::array<eng::Ref<NUpdateItemInfo>, 3> m_EquipRuneItemInfo;
    eng::Ref<NUpdateAbilityInfo> m_AbilityInfo;

    void OnEnable() override;

    void UpdateGui();
    void UpdateTroopInfo();
    void UpdateRuneItemInfo();
    void OnChange_TroopNo(int troopNo);
    // The hero shown, which the equip action then targets.
    void UpdateRuneEquipCardInfo(const std::shared_ptr<NCardInstance>& hero);
};

ENG_OPERATIONS(NRuneHeroEquip, ENG_OP(UpdateGui))
