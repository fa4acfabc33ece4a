/*
 * Redraws one board tile on top of the base class's drawing, showing or hiding its parts by how
 * far the achievement has come.
 */
#include "client/social/events/pages/NEventMissionObjGui.h"

#include "client/social/achievements/NAchieveDetailDlgGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"

bool NEventMissionObjGui::IsRevealed() const {
    const NAchieveInven::AchieveInstance* unit = Unit();
    return !unit || unit->Step() + 1 >= m_Step;
}

void NEventMissionObjGui::UpdateGui() {
    NAchieveObjectGui::UpdateGui();
    const bool revealed = IsRevealed();
    for (const eng::Ref<eng::SceneObject>& part : m_Mission) {
        if (eng::SceneObject* object = part.Get()) {
            object->SetActive(revealed);
        }
    }
    if (eng::SceneObject* reward = m_Reward.Get()) {
        reward->SetActive(State() == NAchieveState::Complete);
    }
    const NAchieveInven::AchieveInstance* unit = Unit();
    if (eng::GuiButton* shortcut = m_Shortcut.Get()) {
        // This bound is one step tighter than IsRevealed: at step 3, tile 4 is revealed but its
        // shortcut stays disabled.
        shortcut->SetIsEnabled(unit && m_Step <= unit->Step());
    }
}

void NEventMissionObjGui::OnClick_Detail() {
    const NAchieveInven::AchieveInstance* unit = Unit();
    // IsRevealed is true without an achievement, so the pointer needs its own test before it is
    // dereferenced.
    if (unit && IsRevealed()) {
        NAchieveDetailDlgGui::Open(*unit, m_Step);
    }
}
