/*
 * Looks up units, moves the main camera, feeds the battle's turn queue and switches the battle
 * screen's controls through free functions that hold no state of their own. Managers and screens
 * are fetched from their singletons at the moment of the call, so an absent one turns the step
 * that needs it into a no-op. The unit lookups return raw pointers and take the caller's former
 * pointer as a fallback. ClearFieldAndLiftCamera ends in LiftCamera, and FinishLesson settles the
 * tutorial before it touches the battle options and the screen.
 */
#include "client/tutorial/elements/NTutoBattleLesson.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NTutoData.h"
#include "client/gui/NGuiAttachment.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace NTutoBattleLesson {

// Once the manager exists its answer counts, even a null one, so a caller that assigns the result
// loses its former unit when the lookup finds none.
NPlayer* OwnUnit(int cardGroup, NPlayer* kept) {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    return deck ? deck->FindPlayerByCardGroup(cardGroup) : kept;
}

NPlayer* OwnOrEnemyUnit(int cardGroup, NPlayer* kept) {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!deck && !enemy) {
        return kept;
    }
    // The player's side is asked first and wins when both sides field the group. One manager is
    // enough for the result to replace the kept unit, null included.
    NPlayer* unit = deck ? deck->FindPlayerByCardGroup(cardGroup) : nullptr;
    if (!unit && enemy) {
        unit = enemy->FindPlayerByCardGroup(cardGroup);
    }
    return unit;
}

void Attach(NGuiAttachment* attachment, NPlayer* unit) {
    if (attachment) {
        // A null unit empties the attachment's target instead of leaving the former one in place.
        attachment->m_AttachObj = unit ? eng::Ref<eng::SceneObject>(&unit->Owner()) : eng::Ref<eng::SceneObject>();
    }
}

void CopyIcon(eng::GuiSprite* icon, const NTacticalActionGui* action) {
    // A missing icon, action or skill sprite leaves the icon with its present picture. The atlas
    // is copied along with the name because a sprite name is looked up in its atlas.
    const eng::GuiSprite* skill = action ? action->m_SpSkill.Get() : nullptr;
    if (!icon || !skill) {
        return;
    }
    icon->SetAtlasName(skill->AtlasName());
    icon->SetSpriteName(skill->SpriteName());
}

void ClearFieldAndLiftCamera() {
    if (NCineConfig* cine = NCineConfig::sm_Instance.Get()) {
        if (eng::SceneObject* root = cine->GetSpawnRoot(false)) {
            for (NExplosion* explosion : root->GetComponentsInChildren<NExplosion>(true)) {
                // Only what stands under the root: the root itself stays.
                if (&explosion->Owner() != root) {
                    eng::World::Destroy(&explosion->Owner());
                }
            }
        }
    }
    // Stands outside the checks above, so the camera rises even when there is no cine config or
    // spawn root to clear.
    LiftCamera();
}

void LiftCamera() {
    if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
        eng::Vector3 position = camera->CamPos();
        // Only the height is replaced: a camera at (3, 12, -4) goes to (3, 5, -4) and keeps its
        // target.
        position.y = 5.0f;
        camera->SetCameraMove(position, camera->CamTarPos(), false, 0.0f);
        camera->SetNextCameraState(NCameraState::CameraState_Chase);
    }
}

namespace {

// Appends to the list it is given, so two calls build one list in call order. Records that are
// empty, dead or without a unit are passed over.
void AddLiving(const NCardManager* side, std::vector<eng::Ref<eng::SceneObject>>& objects) {
    if (!side) {
        return;
    }
    for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
        if (record && !record->m_Death && record->m_Player) {
            objects.emplace_back(&record->m_Player->Owner());
        }
    }
}

}  // namespace

void ChaseLivingUnits() {
    NMainCamera* camera = NUtil::GetMainCameraSystem();
    if (!camera) {
        return;
    }
    std::vector<eng::Ref<eng::SceneObject>> chase;
    if (NGameManager::sm_GameManager) {
        AddLiving(NDeckManager::sm_Instance.Get(), chase);
        AddLiving(NEnemyManager::sm_Instance.Get(), chase);
    }
    // Handed over even when empty, so units from an earlier list are not kept by skipping the
    // call.
    camera->SetChaseList(chase);
}

// A null unit or one without an AI counts as not finished, so a caller that waits on this goes on
// waiting.
bool HasFinishedSkill(const NPlayer* unit) {
    const NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    return ai && ai->SkillReserveInfoList().empty() && ai->AiState() == NAiState::AiState_None && !ai->IsSkillSync();
}

bool IsTaughtSkill(const NPlayer* unit, const NSkillData* skill, int cardGroup, int skillIndex) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card && card->CardData() && skill && card->CardData()->m_CardGroup == cardGroup &&
           skill->m_SkillIndex == skillIndex;
}

void SetTacticalToggle(bool on) {
    NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (eng::GuiToggle* toggle = screen ? screen->m_TgTactical.Get() : nullptr) {
        toggle->Set(on);
    }
}

void QueueTurn(NPlayer* unit, int skillIndex, bool withSkill) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!unit || !battle) {
        return;
    }
    // Stays null without withSkill, without the data manager or when no row is found; the turn is
    // queued all the same.
    const NSkillData* skill = nullptr;
    if (withSkill) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            skill = data->FindSkillData(skillIndex).get();
        }
    }
    // The turn has to be in the queue before it is processed, or this run would not see it.
    battle->AddTurnQueue(unit, skill);
    battle->ProcQueue();
}

void FinishLesson() {
    NTutorialManagerGui::RewardOrClear();
    // Fetched after the reward call, so the options change only if the overlay is there at that
    // point.
    NTutorialManagerGui* overlay = NTutorialManagerGui::sm_Instance.Get();
    if (NGameOption* option = NGameOption::sm_Instance.Get(); option && overlay) {
        option->SetAutoSkill(true);
        option->SetAcceleration(true);
    }
    // Does not depend on the overlay. The toggle is refreshed last, after the options above have
    // been set.
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowAutoBtn(true);
        screen->UpdateAutoToggle();
    }
}

}  // namespace NTutoBattleLesson
