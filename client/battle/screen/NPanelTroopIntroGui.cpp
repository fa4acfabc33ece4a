/*
 * Announces which troop of an invasion is moving, then holds the battle back until the deck side
 * reports ready. The end of the animation starts a polling task that either begins the battle or
 * gives up, and removes the panel in both cases.
 */
#include "client/battle/screen/NPanelTroopIntroGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

void NPanelTroopIntroGui::UpdatePanelGuiText() {
    eng::GuiLabel* label = m_txTroopIntro.Get();
    if (!label) {
        return;
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    static constexpr const char* kMoves[] = {"Label_Invade_Troop_1_Move", "Label_Invade_Troop_2_Move",
                                             "Label_Invade_Troop_3_Move"};
    // A missing deck manager counts as wave 0 and gives the first troop's text; wave 3 or above
    // falls back to the general label.
    const int wave = deck ? deck->m_WaveIndex : 0;
    label->SetText(NUtil::Localize(wave >= 0 && wave < 3 ? kMoves[wave] : "Label_Invade"));
}

void NPanelTroopIntroGui::OnEndOfAnimation() {
    StartTask(SetGameState_BattleBegin(), "SetGameState_BattleBegin");
}

eng::Task NPanelTroopIntroGui::SetGameState_BattleBegin() {
    co_await eng::Seconds(0.5f);
    while (true) {
        const NDeckManager* deck = NDeckManager::sm_Instance.Get();
        const bool ready = deck && deck->IsReadyToBattle();
        NGameManager* manager = NGameManager::sm_GameManager.Get();
        // Looked up again on each pass, since the battle can end during a wait; the panel then
        // goes without a state change.
        if (!manager) {
            eng::World::Destroy(&Owner());
            co_return;
        }
        if (ready) {
            manager->SetGameState(NGameState::NGameState_BattleBegin);
            eng::World::Destroy(&Owner());
            co_return;
        }
        co_await eng::Seconds(0.5f);
    }
}
