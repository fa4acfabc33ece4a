#pragma once

namespace eng {

class CutSceneEvent;

// A component on an actor that takes a cut-scene's signals directly; an actor without one gets the event's
// signal name as a message with the event as its argument.
class CutSceneSignalReceiver {
public:
    virtual ~CutSceneSignalReceiver() = default;
    virtual void OnCutSceneSignal(CutSceneEvent& event) = 0;
};

}  // namespace eng
