#pragma once

#include "engine/cinema/CutSceneEvent.h"

#include <cstdint>

// The show-flag event of a skill cinematic: it hides units' models and the stage scenery while the
// cinematic plays ("OnSignal_ShowFlag"), or shows them again ("OnSignal_UndoShowFlag").
class SetHideEvent : public eng::CutSceneEvent {
    ENG_CLASS(SetHideEvent, eng::CutSceneEvent)
public:
    enum class ShowFlag : std::int32_t {
        UnHideAll = 0,
        HideUnUsed = 1,
        HideAll = 2,
        HideAllWithOutSelf = 3,
        HideSelf = 4,
        UnHideSelf = 5,
    };

    SetHideEvent() { SetSignalName("OnSignal_ShowFlag"); }

    ShowFlag m_ShowFlag = ShowFlag::UnHideAll;
    bool m_ApplyPlayer = false;
    bool m_ApplyStatic = false;
    bool Trigger() const { return Fired(); }
};

ENG_OPERATIONS(SetHideEvent)
