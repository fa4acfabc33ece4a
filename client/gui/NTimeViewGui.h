#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace eng {
class GuiLabel;
}  // namespace eng

// The base of a countdown label: a subclass tells the time left, whether the watched thing is current and
// its detail text; the base writes "H:MM:SS" every frame. Shown or hidden only through its list's refresh.
class NTimeViewGui : public eng::Component {
    ENG_CLASS(NTimeViewGui, eng::Component)
public:
    // The time left when there is nothing to show.
    static constexpr eng::TimeSpan kNoTime = eng::TimeSpan(std::numeric_limits<std::int64_t>::min());

    eng::Ref<eng::GuiLabel> m_lbTimer;
    std::optional<eng::GuiCallback> m_Finish;

    virtual eng::TimeSpan Remaind() = 0;
    virtual bool IsAlive() = 0;
    virtual std::string DetailMessage() = 0;
    void Start() override {}
    void Update() override;
    virtual void SetTimeData() = 0;
    virtual void UpdateTime();

    // Binds the data, then matches the object's visibility to IsAlive, running m_Finish on each change.
    void RefreshTimeData();

    // "H:MM:SS" with the total hours, "" for the no-time mark.
    static std::string CountdownText(eng::TimeSpan remaind);
};

ENG_OPERATIONS(NTimeViewGui)
