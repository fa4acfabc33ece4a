#pragma once

#include "client/model/NTroopDic.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetSkillMacroData.h"
#include "client/wire/NetSkillMacroInfo.h"
#include "client/base/TroopType.h"

#include <optional>
#include <vector>

// The account's skill macros, one list per troop that has one: base troops 1 to 3 and the single troops of
// PvP, raid, death temple, road trial, guild war, tower, dragon and arena. Each list stays null until first
// needed; the whole set is loaded once per login while it is dirty.
class NSkillMacroInven {
public:
    using MacroList = std::vector<NetSkillMacroInfo>;

    bool DirtySkillMacro() const { return m_DirtySkillMacro; }
    // Appends each troop's steps from the macro-info reply to its list; troops without a list are ignored.
    void LoadSkillMacro(const std::vector<NetSkillMacroData>& list);
    // The troop's list (made empty when it has none yet), or null for a troop without a macro list.
    MacroList* GetSkillMacro(TroopType type, NTroopsNo no);
    // Drops the steps of heroes that are not in the deck (by hero group); null slots hold no hero.
    void MatchSkillMacro(const NTroopDic::CardList* deckList, TroopType type, NTroopsNo no);
    // Drops the first step of that hero group; its further steps stay.
    void RemoveSkillMacro(TroopType type, NTroopsNo no, int cardGroup);
    // Drops every list and marks the set to be loaded again.
    void Clear();

private:
    std::optional<MacroList>* ListOf(TroopType type, NTroopsNo no);

    std::optional<MacroList> m_AdvSkillMacroInfoList1;
    std::optional<MacroList> m_AdvSkillMacroInfoList2;
    std::optional<MacroList> m_AdvSkillMacroInfoList3;
    std::optional<MacroList> m_PvpSkillMacroInfoList;
    std::optional<MacroList> m_RaidSkillMacroInfoList;
    std::optional<MacroList> m_DeathTempleSkillMacroInfoList;
    std::optional<MacroList> m_RoadSkillMacroInfoList;
    std::optional<MacroList> m_GuildWarSkillMacroInfoList;
    std::optional<MacroList> m_TowerSkillMacroInfoList;
    std::optional<MacroList> m_DragonSkillMacroInfoList;
    std::optional<MacroList> m_ArenaSkillMacroInfoList;
    bool m_DirtySkillMacro = true;
};
