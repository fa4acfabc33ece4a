/*
 * Plays the presentation of an enhancement as one task that begins with the screen. The task waits
 * for the present manager, works out the starting level and fraction from the points before the
 * enhancement, then takes the listed materials in order: effect, new target, gauge movement,
 * flash. The helpers share the shown pair (m_FromEnhance, m_CurPos) and the target pair
 * (m_ToEnhance, m_ToPos), and a movement is over when the two are equal. A short wait, the hiding
 * of the container and the result dialog close the task.
 */
#include "client/heroes/growth/NSceneEnhancePresentRootGui.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NWholeNumber.h"
#include "client/heroes/growth/NEnhanceManager.h"
#include "client/heroes/growth/NEnhancePresentManager.h"
#include "client/heroes/growth/NGrowthGauge.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTweener.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cstdint>

namespace {

// Seconds between the last material's flash and the hiding of the container.
constexpr float kPresentEndWait = 0.3f;

// The calculator takes unsigned 32-bit points, and a plain cast would wrap: -1 would become
// 4294967295. Clamped, -1 gives 0 and 5000000000 gives 4294967295.
std::uint32_t PresentPoints(std::int64_t points) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(points, 0, 0xFFFFFFFFll));
}

}  // namespace

bool NSceneEnhancePresentRootGui::IsSlideComplete() const {
    return NGrowthGauge::IsSlideComplete(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos);
}

void NSceneEnhancePresentRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneEnhancePresentRootGui>(this);
}

void NSceneEnhancePresentRootGui::Start() {
    NSceneRootGuiBase::Start();
    StartTask(Process_DirectSync(), "Process_DirectSync");
}

void NSceneEnhancePresentRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // A newer screen may have registered itself already, and its reference must survive the end of
    // this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneEnhancePresentRootGui::UpdateEnhanceText() {
    if (eng::GuiLabel* level = m_EnhanceLevel.Get()) {
        level->SetText(eng::TextFormat::Format("{0}", m_FromEnhance));
    }
    if (eng::GuiLabel* percent = m_EnhancePercent.Get()) {
        // A fraction of 0.125 is 12.5 and shows as 12%, while 0.375 is 37.5 and shows as 38%. The
        // clamp keeps the label within 0% to 100%.
        const double shown = std::clamp(static_cast<double>(m_CurPos) * 100.0, 0.0, 100.0);
        percent->SetText(eng::TextFormat::Format("{0}%", NWholeNumber::RoundHalfEven<int>(shown)));
    }
}

void NSceneEnhancePresentRootGui::SetFlash() {
    eng::SceneObject* flash = m_spFlash.Get();
    if (!flash) {
        return;
    }
    flash->SetActive(true);
    for (eng::GuiTweener* tween : flash->GetComponents<eng::GuiTweener>()) {
        // A tween that has already run stands at its end, so it is rewound before it is enabled;
        // otherwise a second material's flash would not play from the beginning.
        tween->SetTweenFactor(0.0f);
        tween->SetEnabled(true);
    }
}

void NSceneEnhancePresentRootGui::PushResultDlg() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get(); manager && m_ResultDlg) {
        manager->PushDialog(m_ResultDlg);
    }
}

void NSceneEnhancePresentRootGui::ShowGauge(float value) {
    if (eng::GuiSlider* slider = m_EnhanceSlider.Get()) {
        slider->SetValue(value);
    }
}

eng::Task NSceneEnhancePresentRootGui::Process_DirectSync() {
    if (eng::SceneObject* flash = m_spFlash.Get()) {
        flash->SetActive(false);
    }
    // The manager may register later than this screen starts, so the task looks once a frame and
    // goes no further without it.
    while (!NEnhancePresentManager::sm_Instance) {
        co_await eng::EndOfFrame{};
    }
    m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    // Without a selected hero there is nothing to present, and the task goes straight to the
    // closing wait and the dialog.
    if (m_OwnerCard) {
        const std::uint16_t grade = NEnhanceManager::EnhanceGrade(*m_OwnerCard);
        const std::int64_t before = NEnhanceManager::sm_LastSelectEnhancePoint;
        NCardData::EnhanceCalculator(grade, PresentPoints(before), m_FromEnhance, m_CurPos);
        // The target starts equal to the shown values, so the gauge counts as complete until the
        // first material raises the target.
        m_ToEnhance = m_FromEnhance;
        m_ToPos = m_CurPos;
        UpdateEnhanceText();
        ShowGauge(m_CurPos);
        if (!NEnhancePresentManager::sm_Instance->BuildPlayers()) {
            co_return;
        }
        // The session's list is read afresh each time: the effects run for frames in between.
        std::int64_t added = 0;
        for (int i = 0;; ++i) {
            const NSession* session = NSession::sm_Session();
            if (!session || i >= static_cast<int>(session->m_SelectCardInstList.size())) {
                break;
            }
            // The copied pointer keeps the material alive across the waits below, even if the
            // session's list changes meanwhile.
            const std::shared_ptr<NCardInstance> material =
                session->m_SelectCardInstList[static_cast<std::size_t>(i)];
            if (!material) {
                continue;
            }
            // Fetched again for each material, because the manager can disappear while the task is
            // suspended.
            NEnhancePresentManager* manager = NEnhancePresentManager::sm_Instance.Get();
            if (!manager) {
                co_return;
            }
            co_await manager->SetNextEffect(i);
            added += NEnhanceManager::GetMaterialEnhancePoint(material.get());
            // Each target is worked out from the whole total, not from the previous target: with
            // 500 points before and materials worth 100 and 50, the targets stand for 600 and then
            // 650 points.
            NCardData::EnhanceCalculator(grade, PresentPoints(added + before), m_ToEnhance, m_ToPos);
            UpdateEnhanceText();
            // Taken once before the movement, from the full distance; worked out again each frame,
            // it would change as the remaining distance shrinks.
            const float speed = NGrowthGauge::PresentSpeed(m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos,
                                                           m_SliderTime, m_SliderMinSpeed);
            while (!IsSlideComplete() && NConstants::sm_Instance) {
                const std::optional<float> shown = NGrowthGauge::Step(
                    m_FromEnhance, m_CurPos, m_ToEnhance, m_ToPos, speed * eng::Time::DeltaTime(),
                    NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL);
                ShowGauge(shown.value_or(m_CurPos));
                co_await eng::EndOfFrame{};
            }
            SetFlash();
        }
    }
    co_await eng::Seconds(kPresentEndWait);
    if (eng::SceneObject* container = m_VisibleContainer.Get()) {
        container->SetActive(false);
    }
    PushResultDlg();
}
