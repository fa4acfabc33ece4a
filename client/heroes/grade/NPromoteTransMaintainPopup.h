#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}

// The question a promotion of a hero with transcendence steps asks first: keep the steps with
// transcendence-keep tickets (one a step) or give them up. It stays open after a choice: the answer's
// presentation ends the whole promote scene, and a No in the confirmation leaves it for another choice.
class NPromoteTransMaintainPopup : public NGuiBase {
    ENG_CLASS(NPromoteTransMaintainPopup, NGuiBase)
public:
    static inline eng::Ref<NPromoteTransMaintainPopup> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/herograde/NPromoteTransMaintainPopup.prefab";
    static void RegisterTemplate();

    eng::Ref<eng::GuiLabel> m_lbTicketCount;
    eng::Ref<eng::GuiLabel> m_lbUseTicket;
    std::int64_t m_MyTicketCount = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The owned tickets (of the row of the first owned one) and the steps this promotion keeps.
    void UpdateGui();
    void OnClick_UseTicket();
    void OnClick_NoTicket();
};

ENG_OPERATIONS(NPromoteTransMaintainPopup, ENG_OP(UpdateGui), ENG_OP(OnClick_UseTicket), ENG_OP(OnClick_NoTicket))
