#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace coretest {

// The shared journal of lifecycle steps that the probes below write to.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every lifecycle step as "tag:Step".
class Probe : public eng::Component {
    ENG_CLASS(Probe, eng::Component)
public:
    explicit Probe(std::string tag = "p") : m_Tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Ping() { Note("Ping"); }
    void Close() { Note("Close"); }

    std::function<void(Probe&)> onUpdate;

private:
    void Note(const char* step) { Journal().push_back(m_Tag + ":" + step); }
    std::string m_Tag;
};

// A subclass that answers one more name and overrides one of its parent's.
class DerivedProbe : public Probe {
    ENG_CLASS(DerivedProbe, Probe)
public:
    using Probe::Probe;
    void Pong() { Journal().push_back("Pong"); }
    void CloseDerived() { Journal().push_back("DerivedClose"); }
};

// A component without per-frame steps.
class Inert : public eng::Component {};

}  // namespace coretest

ENG_OPERATIONS(coretest::Probe, ENG_OP(Ping), ENG_OP(Close))
ENG_OPERATIONS(coretest::DerivedProbe, ENG_OP(Pong), ENG_OP_NAMED("Close", CloseDerived))
