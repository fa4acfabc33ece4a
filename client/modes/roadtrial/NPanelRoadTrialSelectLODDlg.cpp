/*
 * Lets the player pick the difficulty for the next match. m_Lod holds the choice, and SetLod is
 * what keeps it within 1 to kMaxDifficulty; the buttons change it and push it to the slider, while
 * a drag comes back through OnChange_Lod. Nothing reaches NRoadTrialInven until OnClick_OK, which
 * also decides whether the opponent held can stay.
 */
#include "client/modes/roadtrial/NPanelRoadTrialSelectLODDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/modes/roadtrial/NPanelRoadTrialStartDlg.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMaxDifficulty = NConstantsCS::RoadTrialDefine::MAX_DIFFICULTY;
}

void NPanelRoadTrialSelectLODDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelRoadTrialSelectLODDlg>(this);
}

void NPanelRoadTrialSelectLODDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only if it still points here, so an older dialog destroyed late does not wipe the
    // reference to a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRoadTrialSelectLODDlg::SetLod(int value) {
    m_Lod = std::clamp(value, 1, kMaxDifficulty);
}

void NPanelRoadTrialSelectLODDlg::Start() {
    NGuiBase::Start();
    if (NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get()) {
        SetLod(store->LevelOfDifficulty());
    }
    UpdateSlider();
    OnChange_Lod();
}

void NPanelRoadTrialSelectLODDlg::UpdateSlider() {
    if (!m_Slider) {
        return;
    }
    m_UpdateSlider = true;
    // The change callback runs from here and keeps m_Lod while the flag is up.
    m_Slider->SetValue(static_cast<float>(m_Lod) / kMaxDifficulty);
    m_UpdateSlider = false;
}

void NPanelRoadTrialSelectLODDlg::OnChange_Lod() {
    if (!m_UpdateSlider) {
        // Truncates, then clamps: a slider at 0.57 gives 5, and one at 0.05 gives 0, which SetLod
        // lifts to 1.
        SetLod(m_Slider ? static_cast<int>(std::trunc(m_Slider->Value() * kMaxDifficulty)) : 0);
    }
    m_UpdateSlider = false;
    if (m_lbCount) {
        m_lbCount->SetText(eng::TextFormat::Format("{0} {1}", NUtil::Localize("LevelOfDifficulty"), m_Lod));
    }
    if (m_Level) {
        m_Level->SetText(eng::TextFormat::Format(NUtil::Localize("Format_Ability"), m_Lod * 10));
    }
}

void NPanelRoadTrialSelectLODDlg::OnClick_Min() {
    SetLod(1);
    UpdateSlider();
}

void NPanelRoadTrialSelectLODDlg::OnClick_Max() {
    SetLod(kMaxDifficulty);
    UpdateSlider();
}

void NPanelRoadTrialSelectLODDlg::OnClick_Up() {
    SetLod(m_Lod + 1);
    UpdateSlider();
}

void NPanelRoadTrialSelectLODDlg::OnClick_Dn() {
    SetLod(m_Lod - 1);
    UpdateSlider();
}

void NPanelRoadTrialSelectLODDlg::OnClick_OK() {
    NRoadTrialInven* store = NRoadTrialInven::sm_Instance.Get();
    if (!store) {
        return;
    }
    const bool matched = store->RoadTrialInfo && store->RoadTrialInfo->roadTrialState == 1;
    // Read before the store is changed, as the old difficulty could not be compared afterwards.
    const std::uint16_t old = store->LevelOfDifficulty();
    store->SetLevelOfDifficulty(static_cast<std::uint16_t>(m_Lod));
    // With an opponent matched, 3 kept at 3 reopens the start dialog, which closed itself when it
    // opened this one; 3 changed to 5, or no match yet, sends a match request instead.
    if (matched && store->LevelOfDifficulty() == old) {
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->PushDialog(NPanelRoadTrialStartDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
        }
    } else if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialMatchInfo());
    }
    NGuiBase::OnClick_Close();
}

void NPanelRoadTrialSelectLODDlg::OnClick_Cancle() {
    NGuiBase::OnClick_Close();
}
