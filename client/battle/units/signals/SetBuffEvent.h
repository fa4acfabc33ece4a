#pragma once

#include "engine/cinema/CutSceneEvent.h"

// The buff event of a skill cinematic: the unit puts the skill's self buff on ("OnCineSignal_Buff") or
// takes the skill's buffs off ("OnCineSignal_UnBuff", by the event's signal name).
class SetBuffEvent : public eng::CutSceneEvent {
    ENG_CLASS(SetBuffEvent, eng::CutSceneEvent)
public:
    SetBuffEvent() { SetSignalName("OnCineSignal_Buff"); }

    int m_TargetOrder = 0;
    bool Trigger() const { return Fired(); }
};

ENG_OPERATIONS(SetBuffEvent)
