#pragma once

#include "client/gui/NManagerBase.h"
#include "client/base/NRealTimeAlarm.h"
#include "client/data/WealthType.h"
#include "engine/core/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One counter of the top menu: the count, and for the charging currencies the count against the cap and the
// time to the next charge, redrawn once a second of real time while the template asks for it. The timer group
// shows while a timer runs, the other group (the count alone) otherwise.
class NTopMenuWealthInfo : public eng::Component {
    ENG_CLASS(NTopMenuWealthInfo, eng::Component)
public:
    // The lobby's top menu's kind while it is shown (set by client/content; unset, no menu).
    static inline std::function<std::optional<NManagerBase::NTopMenu>()> sm_TopMenuTypeQuery;

    // The template's: the wealth shown.
    WealthType m_MainWealthType = WealthType::None;
    eng::Ref<eng::SceneObject> m_objTime;
    eng::Ref<eng::GuiLabel> m_txValue;
    eng::Ref<eng::GuiLabel> m_txTimer;
    eng::Ref<eng::SceneObject> m_objOver;
    eng::Ref<eng::GuiLabel> m_txOver;

    WealthType MainWealthType() const { return m_MainWealthType; }
    bool UseTimeUpdate() const { return m_UseTimeUpdate; }
    void SetUseTimeUpdate(bool use);

    // The timer label emptied; the crystal and dagger counters take the time left at once and draw.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Writes the count label.
    void UpdateGui(std::string_view strValue);
    // The charging wealth's count and time to the next charge once the server has answered for it; on the
    // daily layout the daily entries left and the time to the server's next midnight.
    virtual void UpdateWealtInfo();

private:
    void Show(const std::string& value, const std::string& timer, bool timerShown);

    static constexpr double kRefreshSeconds = 1.0;
    bool m_UseTimeUpdate = false;
    // The once-a-second redraw: the counter rests between its seconds instead of summing frame time.
    NRealTimeCountdown m_Refresh{kRefreshSeconds};
};

ENG_OPERATIONS(NTopMenuWealthInfo, ENG_OP(UpdateWealtInfo))
