#include "client/shop/catalogue/NTopMenuWealthInfo.h"

#include "client/base/NEncoder.h"
#include "client/base/NRealTimeAlarm.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

void Activate(const eng::Ref<eng::SceneObject>& group, bool active) {
    if (eng::SceneObject* object = group.Get()) {
        object->SetActive(active);
    }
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

void NTopMenuWealthInfo::Start() {
    NMessageBoxSlots::WriteLabel(m_txTimer, std::string());
    if (m_MainWealthType != WealthType::Crystal && m_MainWealthType != WealthType::Dagger) {
        return;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    WealthInfo* info = user ? user->GetWealthInfo(m_MainWealthType) : nullptr;
    if (!info) {
        return;
    }
    info->Update_RemainedTime(NUserInstance::GetNow());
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
    NMessageBoxSlots::WriteLabel(m_txValue, std::string(strValue));
}

void NTopMenuWealthInfo::Show(const std::string& value, const std::string& timer, bool timerShown) {
    Activate(m_objTime, timerShown);
    Activate(m_objOver, !timerShown);
    NMessageBoxSlots::WriteLabel(m_txTimer, timer);
    NMessageBoxSlots::WriteLabel(m_txValue, value);
    NMessageBoxSlots::WriteLabel(m_txOver, value);
}

void NTopMenuWealthInfo::UpdateWealtInfo() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::optional<NManagerBase::NTopMenu> menu =
        sm_TopMenuTypeQuery ? sm_TopMenuTypeQuery() : std::nullopt;
    if (!user || !menu) {
        Show(std::string(), std::string(), true);
        return;
    }
    if (*menu == NManagerBase::NTopMenu::TopMenu_Daily_G_R_D_H) {
        const std::uint32_t left = user->Daily();
        if (left > 0) {
            Show(std::to_string(left), std::string(), false);
            return;
        }
        const eng::DateTime now = NUserInstance::GetNow();
        Show(eng::TextFormat::Format("{0}/{1}", 0, NConstantsCS::WealthDefine::DAILY_CNT_MAX),
             NEncoder::TimeToString(now.Date().AddDays(1) - now), true);
        return;
    }
    const WealthInfo* info = user->GetWealthInfo(m_MainWealthType);
    if (!info) {
        // A wealth that does not charge: its count is the menu's to write (UpdateGui), and no timer runs.
        Activate(m_objTime, false);
        Activate(m_objOver, true);
        NMessageBoxSlots::WriteLabel(m_txTimer, std::string());
        return;
    }
    if (!info->IsReady()) {
        // Until the server has answered for it the count is not known to be current.
        Show(std::string(), std::string(), true);
        return;
    }
    const std::string timer = info->DisplayTime();
    Show(info->DisplayCount(), timer, !timer.empty());
}
