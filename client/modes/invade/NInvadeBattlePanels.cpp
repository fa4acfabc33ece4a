/*
 * Drives three panels of an invasion battle: a wave banner, a clear banner that marks the beaten
 * troops, and a panel with an OK button. Both banners read the enemy manager's wave index when
 * they draw, and it picks the text of one and the marks and caption of the other. From Start the
 * clear banner runs by itself: it draws, waits out its time, destroys its object and hands the
 * battle to the reward state. Each RegisterTemplate stores a builder under the panel's kPath.
 */
#include "client/modes/invade/NInvadeBattlePanels.h"

#include "client/base/NUtil.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NInvadeSceneParts.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

// Waves passed on the enemy side; 0 without its manager.
int EnemyWaveIndex() {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    return enemy ? enemy->m_WaveIndex : 0;
}

}  // namespace

std::string NPanelInvadeIntroGui::IntroKey(int waveIndex) {
    // The index counts from 0 and the keys from 1, so index 1 gives "Label_Invade_Troop_2". From 3
    // on the general "Label_Invade" stands, and a negative index falls back to the first troop.
    if (waveIndex >= 0 && waveIndex < 3) {
        return "Label_Invade_Troop_" + std::to_string(waveIndex + 1);
    }
    return waveIndex >= 3 ? "Label_Invade" : "Label_Invade_Troop_1";
}

void NPanelInvadeIntroGui::UpdatePanelGuiText() {
    if (m_txInvadeIntro.Get()) {
        NInvadeGuiParts::SetText(m_txInvadeIntro, NUtil::Localize(IntroKey(EnemyWaveIndex())));
    }
}

void NPanelInvadeIntroGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelInvadeIntroGui>();
        panel->m_txInvadeIntro =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "txInvadeIntro", 0.0f, 120.0f, 400));
    });
}

void NPanelInvadeClearGui::Start() {
    UpdatePanelInvadeClearGui();
    StartTask(Present(), "Present");
}

eng::Task NPanelInvadeClearGui::Present() {
    // With a time of 0 or less there is no wait and DestroySelf follows directly.
    if (m_PresentTime > 0.0f) {
        co_await eng::Seconds(m_PresentTime);
    }
    DestroySelf();
}

void NPanelInvadeClearGui::UpdatePanelInvadeClearGui() {
    const int wave = EnemyWaveIndex();
    // With wave 2, marks 0 and 1 show and mark 2 is hidden.
    for (std::size_t i = 0; i < m_GradeObjList.size(); ++i) {
        NInvadeGuiParts::Show(m_GradeObjList[i], static_cast<int>(i) < wave);
    }
    // All captions go off first, so at most one is left on: wave 2 shows caption 2, and a wave
    // outside the list shows none.
    for (const eng::Ref<eng::SceneObject>& caption : m_GradeLabelObjList) {
        NInvadeGuiParts::Show(caption, false);
    }
    if (wave >= 0 && static_cast<std::size_t>(wave) < m_GradeLabelObjList.size()) {
        NInvadeGuiParts::Show(m_GradeLabelObjList[static_cast<std::size_t>(wave)], true);
    }
}

void NPanelInvadeClearGui::DestroySelf() {
    // Without a battle manager the banner still goes, only the change of state is skipped.
    eng::World::Destroy(&Owner());
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_GameReward);
    }
}

void NPanelInvadeClearGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelInvadeClearGui>();
        // The order of the list carries meaning: "Grade1" must land at index 0, because the redraw
        // compares the position with the wave.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Grade" + std::to_string(i + 1);
            panel->m_GradeObjList.emplace_back(invade_parts::Mark(root, name.c_str()));
        }
        // One caption per result: no troop beaten up to all three.
        for (int i = 0; i < 4; ++i) {
            const std::string name = "GradeLabel" + std::to_string(i);
            panel->m_GradeLabelObjList.emplace_back(invade_parts::Mark(root, name.c_str()));
        }
    });
}

void NPanelInvadeOver::OnClick_Ok() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangeToNext(false);
    }
}

void NPanelInvadeOver::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelInvadeOver>();
        NMessageBoxSlots::BuildFrame(root, *panel, 400, 240);
        // The handler is named by text, so renaming OnClick_Ok means changing this string too.
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -80.0f, panel, "OnClick_Ok", "Label_Ok");
    });
}
