/*
 * Reads the battle screen's state and answers with a note and a tap line; it sends no input
 * itself, so nothing is switched until the command is played.
 */
#include "testing/player/AutoBattle.h"

#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "testing/player/CommandPlayer.h"

namespace testing_player {

bool AutoBattle::Offered() {
    return NSceneGameRootGui::sm_Instance && NGameManager::sm_GameManager &&
           NGameManager::sm_GameManager->m_GameState == NGameState::NGameState_BattleBegin;
}

AutoBattle::Answer AutoBattle::Switch() {
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (!screen) {
        return {};
    }
    const eng::GuiSprite* shown = screen->m_SpriteAutoSkill.Get();
    // Asked before the button, which may be up as well: a tap line given then would work the
    // toggle again though auto battle is on.
    if (shown && CommandPlayer::IsUp(&shown->Owner())) {
        return {"auto battle is on", ""};
    }
    if (const eng::SceneObject* button = screen->m_BtnAutoObj.Get(); CommandPlayer::IsUp(button)) {
        return {"auto battle on", CommandPlayer::TapLine(*button)};
    }
    return {};
}

}  // namespace testing_player
