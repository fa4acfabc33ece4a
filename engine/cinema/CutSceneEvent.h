#pragma once

#include "engine/cinema/CutSceneItem.h"

#include <string>

namespace eng {

// A timed event: fires once per playback when the running time reaches it. By default firing sends its
// signal to the actor. The game's event kinds derive from it.
class CutSceneEvent : public CutSceneItem {
public:
    bool Fired() const { return m_Fired; }
    const std::string& SignalName() const { return m_SignalName; }
    void SetSignalName(std::string name) { m_SignalName = std::move(name); }

    // Called by the cut-scene once per playback.
    void Trigger();
    // Called again when the running time is set past the event: what the event leaves in place (a state, a
    // parameter) is applied again; signals are not sent again.
    virtual void Reapply(float /*runningTime*/) {}
    void Rearm() override { m_Fired = false; }
    CutSceneEvent* AsEvent() final { return this; }
    // Marks the event as passed (or not) without firing it.
    void SetFired(bool fired) { m_Fired = fired; }

protected:
    virtual void Fire() { Signal(); }
    // To the actor's signal receivers, or by name with this event as the argument; false when nobody heard.
    bool Signal();

private:
    std::string m_SignalName;
    bool m_Fired = false;
};

}  // namespace eng
