#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class NAutoDeckTroop;
class NPlayer;

namespace eng {
class GuiToggle;
}

// The automatic deck builder: a role per deck slot preset by the deck type and the formation (each slot's
// role can be overridden), then one troop filled with the best heroes by initial grade first and role score
// within a grade, under the family rules and the mode's exclusions.
class NPanelAutoDeckDlg : public NGuiBase {
    ENG_CLASS(NPanelAutoDeckDlg, NGuiBase)
public:
    ENG_ENUM_IN_CLASS(NAutoDeckType, std::int32_t,
                      (AutoDeck_Balans)(AutoDeck_Ad)(AutoDeck_Ap)(AutoDeck_Tanker))
    ENG_ENUM_IN_CLASS(NAutoRolType, std::int32_t,
                      (rol_ad)(rol_ap)(rol_support)(rol_tanker)(rol_melee)(rol_max))

    static inline eng::Ref<NPanelAutoDeckDlg> sm_Instance;

    NAutoDeckType m_SelectAutoDeckType = NAutoDeckType::AutoDeck_Balans;
    // The role of each deck slot, index = slot - 1.
    std::vector<NAutoRolType> m_AutoRolTypeList;
    // The formation panels, index = formation - 1: for troops of 5 heroes, and for the invasion's of 3.
    std::vector<eng::Ref<NAutoDeckTroop>> m_AutoDeckTroopList;
    std::vector<eng::Ref<NAutoDeckTroop>> m_AutoDeckInvadeTroopList;
    eng::Ref<eng::SceneObject> m_CalcObj;
    // Set when a run starts and never cleared: a second fill is refused and the deck type stays.
    bool m_IsAutoDeck = false;

    NTroopsNo SelectedTroopsNo() const { return m_SelectedTroopsNo; }
    void SetSelectedTroopsNo(NTroopsNo no) { m_SelectedTroopsNo = no; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The default role of a slot (1-based) for a deck type and formation, for troops of 5 and of 3.
    static NAutoRolType GetAutoRolType(NAutoDeckType deckType, NFormationType formation, int slot);
    static NAutoRolType GetAutoRolTypeForInvade(NAutoDeckType deckType, NFormationType formation, int slot);
    NAutoRolType GetAutoRolType(int slot) const;
    NAutoRolType GetAutoRolTypeForInvade(int slot) const;

    // Rebuilds the role list from the defaults of the deck type and the troop's formation, and shows the
    // formation's panel with a role icon per slot.
    void UpdateAutoDeckDlg();
    // The base troops' panels shown and the invasion's hidden, or the reverse.
    void ShowBaseTroop(bool isBase);
    void SetAutoDeckType(NAutoDeckType type);
    // A deck-type toggle switched on: its parameter component names the deck type.
    void OnToggle_AutoDeckType(eng::GuiToggle* tg);
    // Opens the role choice of a slot (counted from 1).
    void OnClick_OpenRolDlg(int slot);
    static constexpr const char* kAutoRolDlgPath = "bundle/gui/hero/NPanelAutoRolDlg.prefab";
    static void RegisterTemplates();
    void SetAutoRolTypeList(int slot, NAutoRolType autoRolType);
    // Fill the empty slots, or rebuild the whole troop.
    void OnClick_AutoDeck();
    void OnClick_AutoDeckAll();
    eng::Task AutoDeckCo(bool allDeck);

    // The best hero of the candidates for a role: the list is sorted by role score when the role differs
    // from the previous slot's, then the first eligible hero is taken.
    NTroopDic::CardPtr FindBestCardInst(NAutoRolType autoRolType, NAutoRolType preRolType,
                                        NTroopDic::CardList& allDeckList, const NTroopDic::CardList& deckList,
                                        TroopType troopType, NTroopsNo troopsNo);
    // A hero's score for a role, worked out on a temporary unit once per hero and role in a run.
    std::int64_t RoleScore(const NTroopDic::CardPtr& hero, NAutoRolType role);
    // Role scores worked out this run.
    std::size_t RoleScoreCount() const { return m_RoleScores.size(); }

private:
    static bool IsInvadeScene();
    // Each shown panel's icons name the roles of the list.
    void DrawRoles();
    bool Eligible(const NCardInstance& hero, const NTroopDic::CardList& deckList, TroopType troopType,
                  NTroopsNo troopsNo) const;

    NTroopsNo m_SelectedTroopsNo = NTroopsNo::TroopsNo_None;
    std::map<std::pair<std::uint64_t, NAutoRolType>, std::int64_t> m_RoleScores;
    eng::Ref<NPlayer> m_ScoreUnit;
};

ENG_OPERATIONS(NPanelAutoDeckDlg, ENG_OP(UpdateAutoDeckDlg), ENG_OP(OnClick_AutoDeck),
               ENG_OP(OnClick_AutoDeckAll))
