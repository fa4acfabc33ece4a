#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
}

// The offer of a free compose ticket: the tickets owned, and a choice between paying with one ticket and
// paying gold, each confirmed before the compose is sent.
class NComposeFreeTicketPopup : public NGuiBase {
    ENG_CLASS(NComposeFreeTicketPopup, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/hero/NComposeFreeTicketPopup.prefab";
    static inline eng::Ref<NComposeFreeTicketPopup> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    std::int64_t m_MyTicketCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
    void OnClick_UseTicket();
    void OnClick_NoTicket();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NComposeFreeTicketPopup, ENG_OP(OnClick_UseTicket), ENG_OP(OnClick_NoTicket))
