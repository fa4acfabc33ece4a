#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The bingo event's page: its period, a mark while a cell's reward waits and the button that opens the
// board. The board's cells are achievements the server counts and pays; the client holds no bingo rule.
class NEventBingGoGui : public NEventPage {
    ENG_CLASS(NEventBingGoGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventBingGoGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::SceneObject> m_NewMark;

    void Start() override;
    void Update() override;
    void OnClick_Shotcut();

    // The page and the board.
    static void RegisterTemplates();
};

ENG_OPERATIONS(NEventBingGoGui, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
