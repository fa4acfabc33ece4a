#pragma once

#include "client/app/NRealTimeAlarm.h"
#include "client/model/shop/WealthType.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}

// One counter of the top menu: the value label, and for the charging currencies the count and the time to
// the next charge, refreshed once a second of real time while the menu asks for it.
class NTopMenuWealthInfo : public eng::Component {
    ENG_CLASS(NTopMenuWealthInfo, eng::Component)
public:
    WealthType m_WealthType = WealthType::None;
    eng::Ref<eng::GuiLabel> m_lbValue;
    eng::Ref<eng::GuiLabel> m_lbTime;

    bool UseTimeUpdate() const { return m_UseTimeUpdate; }
    void SetUseTimeUpdate(bool use);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Writes the value label.
    void UpdateGui(std::string_view strValue);
    // The charge count and the time to the next charge of the counter's wealth; on the daily layout the
    // daily entries left and the time to the server's next midnight.
    virtual void UpdateWealtInfo();

private:
    void SetTime(const std::string* text);

    static constexpr double kRefreshSeconds = 1.0;
    bool m_UseTimeUpdate = false;
    // The timer's next refresh.
    NRealTimeCountdown m_Refresh{kRefreshSeconds};
};

ENG_OPERATIONS(NTopMenuWealthInfo, ENG_OP(UpdateWealtInfo))
