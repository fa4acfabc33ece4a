#include "client/shop/catalogue/NTopMenuWealthInfo.h"

#include "client/app/NRealTimeAlarm.h"
#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// The charging currencies read through the account, which knows whether the server has synchronised them.
std::uint32_t CountOf(const NUserInstance& user, WealthType type) {
    switch (type) {
        case WealthType::Crystal:
        case WealthType::Gcrystal:
            return user.Crystal();
        case WealthType::Dagger:
            return user.Dagger();
        case WealthType::Skull:
            return user.SkulStamina();
        case WealthType::LightKey:
            return user.TowerKey();
        default:
            return user.GetWealthCount(type);
    }
}

bool OnDailyLayout() {
    const NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get();
    return menu && menu->MenuType() == NManagerBase::NTopMenu::TopMenu_Daily_G_R_D_H;
}

}  // namespace

void NTopMenuWealthInfo::SetUseTimeUpdate(bool use) {
    m_UseTimeUpdate = use;
    m_Refresh.left = kRefreshSeconds;
    m_Refresh.Restart(kRefreshSeconds);
    if (!use) {
        NRealTimeAlarm::Cancel(*this);
        return;
    }
    // A counter whose timer starts shows its count at once, not a second later.
    eng::World::Get().WakeFrameSteps(*this);
    UpdateWealtInfo();
}

void NTopMenuWealthInfo::OnEnable() {
    // A hidden counter's second stood still; it goes on from where it stood.
    m_Refresh.Resume();
}

void NTopMenuWealthInfo::OnDisable() {
    m_Refresh.Pause(*this);
}

void NTopMenuWealthInfo::Update() {
    // A counter without a timer is written by the menu's refreshes only: it rests until a timer starts. One
    // with a timer rests between its refreshes, woken at the next one.
    if (!m_UseTimeUpdate) {
        eng::World::Get().RestFrameSteps(*this, kUpdate);
        return;
    }
    if (eng::Time::UnscaledTime() >= m_Refresh.next) {
        m_Refresh.Restart(kRefreshSeconds);
        UpdateWealtInfo();
    }
    NRealTimeAlarm::RestUntil(*this, m_Refresh.next);
}

void NTopMenuWealthInfo::UpdateGui(std::string_view strValue) {
    if (eng::GuiLabel* label = m_lbValue.Get()) {
        label->SetText(std::string(strValue));
    }
}

void NTopMenuWealthInfo::SetTime(const std::string* text) {
    eng::GuiLabel* label = m_lbTime.Get();
    if (!label) {
        return;
    }
    label->Owner().SetActive(text != nullptr);
    if (text) {
        label->SetText(*text);
    }
}

void NTopMenuWealthInfo::UpdateWealtInfo() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    const eng::DateTime now = NSession::ServerNow();
    if (OnDailyLayout()) {
        const std::uint32_t left = user->Daily();
        UpdateGui(left > 0
                      ? std::to_string(left)
                      : eng::TextFormat::Format("{0}/{1}", 0, NConstantsCS::WealthDefine::DAILY_CNT_MAX));
        const eng::DateTime midnight = now.Date().AddDays(1);
        const std::string remain = NUtil::GetTimeSimpleString(midnight - now);
        SetTime(&remain);
        return;
    }
    UpdateGui(std::to_string(CountOf(*user, m_WealthType)));
    const WealthInfo* info = user->GetWealthInfo(m_WealthType);
    if (!info || info->Count() >= info->AutoChargeMaxCount()) {
        // Nothing charges: full, or a currency without a charge.
        SetTime(nullptr);
        return;
    }
    const std::string remain = NUtil::GetTimeSimpleString(info->RemainedUpdaetTime(now));
    SetTime(&remain);
}
