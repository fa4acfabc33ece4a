#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <memory>
#include <vector>

struct NItemData;
struct NStageData;

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The clear-ticket sweep of a stage held with three stars: one ticket or as many as allowed (at most 10),
// each run's kills worked out here and the sweep sent to the server, which clears the stage once per ticket.
class NPanelAdvClearTicketPopup : public NGuiBase {
    ENG_CLASS(NPanelAdvClearTicketPopup, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NPanelAdvClearTicketPopup.prefab";
    static inline eng::Ref<NPanelAdvClearTicketPopup> sm_Instance;

    std::vector<eng::Ref<eng::GuiLabel>> m_lbTicketNames;
    std::vector<eng::Ref<eng::GuiSprite>> m_spIcons;
    eng::Ref<eng::GuiLabel> m_lbTicketDesc;
    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbTicketMin;
    eng::Ref<eng::GuiLabel> m_lbTicketMax;

    int m_MyTicketCount = 0;
    int m_UseCount = 0;

    // 1 once any ticket is owned.
    int MIN_USE_TICKET_COUNT() const { return MinUseCountOf(m_MyTicketCount); }
    // The owned tickets, at most 10.
    int MAX_USE_TICKET_COUNT() const { return MaxUseCountOf(m_MyTicketCount); }
    static int MinUseCountOf(std::int64_t owned);
    static int MaxUseCountOf(std::int64_t owned);

    // The first item row of the ticket type, looked up once.
    std::shared_ptr<const NItemData> TicketItem();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    void OnClick_UseTicketMin();
    void OnClick_UseTicketMax();
    // Yes of the confirmation: sends the sweep and closes.
    void UseClearTicket();

    // Appends one monster and one boss count per run: each run draws one troop of every wave of the
    // attempt's stage; a member of class 7 is a boss, a member naming no hero counts nowhere.
    static void MonsterKillCount(int try_count, std::vector<std::uint16_t>& monster_kill,
                                 std::vector<std::uint16_t>& boss_kill);

    static void RegisterTemplate();

private:
    void AskUse(int count);

    std::shared_ptr<const NItemData> m_TicketItem;
    bool m_TicketItemLooked = false;
};

ENG_OPERATIONS(NPanelAdvClearTicketPopup, ENG_OP(OnClick_UseTicketMin), ENG_OP(OnClick_UseTicketMax),
               ENG_OP(UseClearTicket))
