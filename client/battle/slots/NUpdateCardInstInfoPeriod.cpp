// The hero card's time and battle state: a period hero's time left and cover, the road-trial bars and the
// daily road-trial restore, and the frame step that runs them.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <cmath>

void NUpdateCardInstInfo::InitPeriod() {
    m_bPeriod = false;
    m_PeriodShownSeconds = -1;
    eng::GuiLabel* label = m_lbPeriodTime.Get();
    if (label) {
        label->SetText("");
    }
    eng::SceneObject* cover = m_PeriodCover.Get();
    if (!cover) {
        return;
    }
    if (m_CardInst && m_CardInst->GetPeriodCheck()) {
        m_PeriodTime = m_CardInst->GetPeriodSpareTimeSeconds();
        m_bPeriod = m_PeriodTime > 0;
        // An ended period covers the card; a running one shows its time instead.
        cover->SetActive(!m_bPeriod);
    } else {
        cover->SetActive(false);
    }
    if (label) {
        label->Owner().SetActive(m_bPeriod);
    }
    WakeFrameStepIfNeeded();
}

void NUpdateCardInstInfo::UpdatePriodTime() {
    eng::GuiLabel* label = m_lbPeriodTime.Get();
    if (!m_CardInst || !label) {
        return;
    }
    const eng::TimeSpan span = m_CardInst->GetPeriodSpareTimeSpan();
    const double seconds = span.TotalSeconds();
    if (seconds == m_PeriodTime) {
        return;
    }
    m_PeriodTime = std::max(seconds, 0.0);
    const auto whole = static_cast<std::int64_t>(std::floor(m_PeriodTime));
    if (whole < 1) {
        // The last second shows no time; the period ends in the frame the time reaches 0.
        m_bPeriod = false;
        label->SetText("");
    } else if (whole != m_PeriodShownSeconds) {
        // The text shows whole seconds at most, so a frame within the same second keeps it.
        m_PeriodShownSeconds = whole;
        label->SetText(NUtil::GetLargestUnitTimeString(span));
    }
    label->Owner().SetActive(m_bPeriod);
    if (!m_bPeriod) {
        InitPeriod();
    }
}

void NUpdateCardInstInfo::SetPeriod(bool b) {
    if (eng::SceneObject* cover = m_PeriodCover.Get()) {
        cover->SetActive(b);
    }
}

bool NUpdateCardInstInfo::IsExpire() const {
    const eng::SceneObject* cover = m_PeriodCover.Get();
    return cover && cover->ActiveSelf();
}

void NUpdateCardInstInfo::SetShowHpMana(bool show) {
    m_ShowHpMana = show;
    eng::GuiSprite* hp = m_HpBar.Get();
    eng::GuiSprite* mana = m_ManaBar.Get();
    if (hp) {
        hp->Owner().SetActive(show);
    }
    if (mana) {
        mana->Owner().SetActive(show);
    }
    if (show && m_CardInst) {
        const NCardInfo& record = m_CardInst->BaseInfo();
        if (hp) {
            hp->SetFillAmount(std::clamp(record.road_trial_hp_rate / 100.0f, 0.0f, 1.0f));
        }
        if (mana) {
            mana->SetFillAmount(std::clamp(record.road_trial_mp_rate / 100.0f, 0.0f, 1.0f));
        }
    }
    // A fallen hero is covered; the cover is never taken off here.
    if (eng::SceneObject* cover = m_DisableObj.Get(); cover && hp && hp->FillAmount() == 0.0f) {
        cover->SetActive(true);
    }
}

bool NUpdateCardInstInfo::RestoreRoadTrialState() {
    if (!m_IsMyCard || !m_CardInst) {
        return false;
    }
    NCardInfo& record = m_CardInst->BaseInfo();
    if (record.road_trial_hp_rate >= 100 && record.road_trial_mp_rate >= 100) {
        return false;
    }
    const NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    const NSession* session = NSession::Existing();
    // No restore during a battle: the battle's own state of the hero stands until its end.
    if (!store || !store->RoadTrialInfo || !session ||
        session->CurrentStage() == NSceneStage::SceneStage_Game) {
        return false;
    }
    // The day of the year alone repeats every year: the dates are compared.
    const eng::DateTime roadTrialDate = store->RoadTrialInfo->roadTrialEnterDate;
    if (record.IsRoadTrialEnteredOn(roadTrialDate)) {
        return false;
    }
    record.SetRoadTrialEntered(roadTrialDate);
    record.road_trial_hp_rate = 100;
    record.road_trial_mp_rate = 100;
    SetExistCard(true);
    UpdateByCardInst();
    return true;
}

bool NUpdateCardInstInfo::NeedsFrameStep() const {
    if (m_bPeriod) {
        return true;
    }
    if (!m_IsMyCard || !m_CardInst) {
        return false;
    }
    const NCardInfo& record = m_CardInst->BaseInfo();
    return record.road_trial_hp_rate < 100 || record.road_trial_mp_rate < 100;
}

void NUpdateCardInstInfo::WakeFrameStepIfNeeded() {
    if (NeedsFrameStep() && IsActiveAndEnabled()) {
        eng::World::Get().WakeFrameSteps(*this);
    }
}

void NUpdateCardInstInfo::Update() {
    if (m_bPeriod) {
        UpdatePriodTime();
    }
    RestoreRoadTrialState();
    // A card with no running period and no own hero short of full road-trial state has nothing to watch
    // until a refresh or InitPeriod gives it something.
    if (!NeedsFrameStep()) {
        eng::World::Get().RestFrameSteps(*this, kUpdate);
    }
}
