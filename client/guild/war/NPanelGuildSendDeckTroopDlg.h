#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/NHeroDutyFilter.h"
#include "client/model/NTroopDic.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng
class NGuildSendTroopListGui;
class NHeroDeckInvenGui;
class NUpdateCardInstInfo;

// The dialog in which the player chooses which of his heroes he lends the guild: a row of selection slots
// over his hero list, the guild's pool below, and the send that replaces his whole lent list.
class NPanelGuildSendDeckTroopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildSendDeckTroopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildSendDeckTroopDlg_Path;
    static constexpr const char* kHeroListPath = "bundle/gui/hero/NHeroDeckInvenGui.prefab";
    static inline eng::Ref<NPanelGuildSendDeckTroopDlg> sm_Instance;
    // The heroes the hero list hides: the title hero, heroes in guild training and rental-period heroes
    // (heroes already lent stay listed, so that the send can keep them).
    static constexpr NHeroDutyFilter kSendDuties{.masterCard = true, .sendTraining = true, .period = true};

    // The lent heroes the last fill found in the collection, in the lent list's order.
    NTroopDic::CardList m_SendCards;
    // The selection slots' widgets, slot 1 first (the template wires one per slot).
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInstInfoList;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiObj;
    eng::Ref<NGuildSendTroopListGui> m_SendTroopList;
    eng::Ref<eng::GuiLabel> m_lbSupportFundPerMin;
    eng::Ref<eng::GuiLabel> m_lbSupportFundCumulative;
    bool m_Dirty_GuildSendDeck = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fills the slots from the player's lent heroes, in order; a lent hero the collection lacks leaves its
    // slot hidden.
    void UpdateGuildSendDeckTroopDlg();

    static constexpr int kSendSlots = 5;
    // The heroes chosen for the slots, in slot order (none for an empty slot).
    std::array<std::shared_ptr<NCardInstance>, kSendSlots> m_SelectCards;
    // Fills the first empty slot with the hero; a second hero of a family already chosen is refused
    // ("GuildSendTroop_SamHeroError"); false when refused or when no slot is empty.
    bool AddSelectCard(const std::shared_ptr<NCardInstance>& hero);
    // Empties the hero's slot (slots are not closed up: the next hero fills the gap); false when the hero
    // holds none.
    bool RemoveSelectCard(const NCardInstance& hero);
    bool IsFullTroopSend() const;
    // Refused during Ready and War; otherwise asks, and the yes sends.
    void OnClick_SendDeckTroop();
    // The heroes of the slots in slot order, empty slots skipped (the list may be empty).
    void _SendDeckTroop();
    std::vector<std::uint64_t> SelectedSeqs() const;
    void UpdateSupportFund() {}

    static void RegisterTemplate();

private:
    NHeroDeckInvenGui* HeroList() const;
    // Shows slot i with the hero, or empties and hides it.
    void ShowSlot(std::size_t i, const std::shared_ptr<NCardInstance>& hero);
};

ENG_OPERATIONS(NPanelGuildSendDeckTroopDlg, ENG_OP(OnClick_SendDeckTroop), ENG_OP(_SendDeckTroop))
