#pragma once

#include "client/social/events/NEventPage.h"

#include <array>
#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}  // namespace eng

// The boost event's page: the period, the raised rates of the first running record and every record's daily
// hour window, with a way to the adventure map. It sends nothing.
class NEventBurning : public NEventPage {
    ENG_CLASS(NEventBurning, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventBurning.prefab";

    // The five boosts in record order (Data1 to Data5): the page and timer term, the lobby widget's term and
    // the widget's icon.
    struct Boost {
        int field;
        const char* term;
        const char* lobbyTerm;
        int icon;
    };
    static constexpr std::array<Boost, 5> kBoosts = {{
        {1, "Event_Bf_HeroDropRate", "Event_Bf_HeroDropRate_Lobby", 0},
        {2, "Event_Bf_ItemDropRate", "Event_Bf_ItemDropRate_Lobby", 1},
        {3, "Event_Bf_GoldDropRate", "Event_Bf_GoldDropRate_Lobby", 2},
        {4, "Event_Bf_AccountExpRate", "Event_Bf_AccountExpRate_Lobby", 3},
        {5, "Event_Bf_HeroExpRate", "Event_Bf_HeroExpRate_Lobby", 4},
    }};

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_TxEventDesc;
    eng::Ref<eng::GuiLabel> m_lbRepeatTimes;

    void Start() override;
    // The boosts of the page's record, "TERM +N%" each, joined by the delimiter; empty without a record.
    std::string EventString(std::string_view delimiter) const;
    static std::string BoostsText(const NetEventInfo* info, std::string_view delimiter);
    void OnClick_Shotcut();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventBurning, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
