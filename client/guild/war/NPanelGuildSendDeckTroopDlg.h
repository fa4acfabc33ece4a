#pragma once

#include <array>
#include <memory>

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"

// The dialog of the heroes the player sends to the guild: it lists those the guild model holds as sent.
class NPanelGuildSendDeckTroopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildSendDeckTroopDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildSendDeckTroopDlg> sm_Instance;

    NTroopDic::CardList m_SendCards;

    void Awake() override;
    void OnDestroy() override;

    // Lists the sent heroes again from the guild model.
    void UpdateGuildSendDeckTroopDlg();

    // ---- The slots a hero card tap fills (needed by the card taps) ----
    static constexpr int kSendSlots = 5;
    // The heroes chosen for the slots, in slot order (none for an empty slot).
    std::array<std::shared_ptr<NCardInstance>, kSendSlots> m_SelectCards;
    // Fills the first empty slot with the hero; a second hero of a family already chosen is refused
    // ("GuildSendTroop_SamHeroError"); false when refused or when no slot is empty.
    bool AddSelectCard(const std::shared_ptr<NCardInstance>& hero);
    // Empties the hero's slot; false when the hero holds none.
    bool RemoveSelectCard(const NCardInstance& hero);
    bool IsFullTroopSend() const;
};

ENG_OPERATIONS(NPanelGuildSendDeckTroopDlg)
