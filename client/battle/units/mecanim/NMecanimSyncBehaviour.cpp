/*
 * Runs the cinematic of a skill state when the animator enters it. The unit is taken from the
 * model's parent, and its cinema handle plays a fresh instance of m_Cine. The cut scene's skill
 * index leads to the skill row, which decides the playing rate, the report to the AI and the
 * ultimate flag. A missing unit, handle, prefab or cut scene ends the entry early.
 */
#include "client/battle/units/mecanim/NMecanimSyncBehaviour.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "engine/anim/Animator.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>

void NMecanimSyncBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*state*/,
                                         int /*layer*/) {
    if (eng::Application::IsQuitting()) {
        return;
    }
    eng::SceneObject& model = animator.Owner();
    if (!m_Player && model.Parent()) {
        m_Player = model.Parent()->GetComponent<NPlayer>();
    }
    NPlayer* unit = m_Player.Get();
    // The skip flag works once: this entry uses it up, and the next one plays again.
    if (unit && unit->m_SkipCine) {
        unit->m_SkipCine = false;
        return;
    }
    NCinemaHandle* cinema = unit ? unit->m_CineHandle.Get() : nullptr;
    if (!cinema) {
        return;
    }
    if (!m_Cine) {
        const NCardData* row = unit->CardInst() ? unit->CardInst()->CardData().get() : nullptr;
        eng::Log::Warning(row ? "NMecanimSyncBehaviour::OnStateEnter:: no CinePrefab:: " + row->m_CardNameNsId
                              : std::string("NMecanimSyncBehaviour::OnStateEnter:: no CinePrefab"));
        return;
    }
    eng::SceneObject* cine = m_Cine->Instantiate();
    eng::CutScene* cutScene = cine ? cine->GetComponent<eng::CutScene>() : nullptr;
    if (!cutScene) {
        eng::Log::Warning("NMecanimSyncBehaviour::OnStateEnter:: no CineScene");
        // Nothing else holds the new instance yet, so it would stay in the world if it were not
        // destroyed here.
        if (cine) {
            eng::World::Destroy(cine);
        }
        return;
    }
    // The skill may stay null; the cinematic then still plays, at rate 1, not as an ultimate and
    // without a call to the AI.
    std::shared_ptr<const NSkillData> skill;
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && cutScene->SkillIndex() > 0) {
        skill = data->FindSkillData(cutScene->SkillIndex());
    }
    float rate = 1.0f;
    if (const NAbilityBase* ability = unit->m_Ability.Get();
        skill && ability && skill->m_SkillType == NSkillType::Base) {
        const float interval = ability->GetTotalAttSecMax();
        // The rate only ever speeds up: 3 seconds against an interval of 2 give 1.5, while 1
        // second against 2 stays at 1. The test for a positive interval also keeps the division
        // from zero.
        if (interval > 0.0f && cutScene->Duration() > interval) {
            rate = cutScene->Duration() / interval;
        }
    }
    NAiBase* ai = unit->m_Ai.Get();
    if (skill && ai) {
        ai->OnSkill(NSkillPermission::SkillPermission_Success, skill, cutScene);
    }
    const bool ultimate = skill && ai && ai->IsUltimateSkill(*skill);
    // Running on unscaled time is how the unit plays its own skill through an ultimate freeze.
    eng::SceneObject* played =
        cinema->PlayCine(cine, model.LocalScale(), rate, !unit->ZeroTimeUpdater(), ultimate);
    // The state is read after OnSkill has run. Only a cinematic that was really started in the
    // skill state gets the AI's target position.
    if (played && ai && ai->AiState() == NAiState::AiState_Skill) {
        cutScene->SetUserDataVec1(ai->GetAiStateInfo()->m_TarMovePos);
    }
}
