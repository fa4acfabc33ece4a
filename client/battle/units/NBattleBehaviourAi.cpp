/*
 * Runs a battle unit's per-frame decision as a small state machine over idle, battle idle, evading
 * and skill. In battle idle a reserved skill is tried first, then an automatic one, then a base
 * attack, and the first that succeeds ends the turn of thought. Automatic skills come either from
 * a macro, whose progress is kept on the stage and shared by the units of a side, or from the
 * unit's own list in order. Both routes end in the same aiming and queueing step, which also sets
 * the wait clocks that the next automatic choice checks.
 */
#include "client/battle/units/NBattleBehaviourAi.h"

#include "client/battle/NBattleHooks.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillLockSlot.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffType.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

// Without a game manager the mode is None, so callers treat the unit as outside the duel modes and
// the viewer.
NGameMode ModeOf(const NGameManager* game) {
    return game ? game->GetGameMode() : NGameMode::None;
}

// The player-versus-player modes, in which both sides follow their skill orders.
bool IsDuelMode(NGameMode mode) {
    return mode == NGameMode::Challenge || mode == NGameMode::PvPFriend;
}

// Staff accounts (QA and above), as the server gives the account's type.
bool IsStaffAccount() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->m_UserType >= UserTypeCode::QA;
}

// In the hero viewer only staff accounts see ultimates started automatically.
bool UltimateHeldInView(NGameMode mode) {
    // With no account loaded nothing is held, just as IsStaffAccount then answers false: both need
    // a user to say yes.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return mode == NGameMode::GameView && user && user->m_UserType < UserTypeCode::QA;
}

const NCardData* BehaviourCardRowOf(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card ? card->CardData().get() : nullptr;
}

}  // namespace

// True also guarantees that the game manager exists, and ProcUseSkill relies on that when it calls
// the manager after testing this result.
bool NBattleBehaviourAi::IsBattleRunning() const {
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    return game && game->GetGameState() == NGameState::NGameState_BattleBegin;
}

// A unit without an ability object counts as unstable, so in battle idle it neither takes up
// reserved skills nor attacks.
bool NBattleBehaviourAi::GetThinkStable() const {
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    return ability && ability->IsAlive() && ability->GetEnableState(NBuffType::None);
}

void NBattleBehaviourAi::OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skillData,
                                 eng::CutScene* cutScene) {
    // The base class handles the skill first; only then does this unit leave its current
    // behaviour. A null skill leaves the behaviour as it was.
    NRealTurnAi::OnSkill(rtn, skillData, cutScene);
    if (skillData) {
        m_BattleBehaviour = IsBattleRunning() ? NBattleBehaviour::BattleIdle : NBattleBehaviour::Idle;
    }
}

void NBattleBehaviourAi::ThinkAi() {
    NPlayer* unit = m_Player.Get();
    if (!unit || !unit->CardInst() || !Owner().ActiveInHierarchy()) {
        return;
    }
    // The battle screen's thinking switches are a staff tool: they hold nobody in a player's battle.
    if (const NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get(); gui && IsStaffAccount()) {
        // Leaving here also skips the turn clock below, so a unit held by the switch gains no time
        // towards its next base attack.
        if ((gui->AiEnemyLock() && unit->TeamFlag() == NTeamFlag::Enemy) ||
            (gui->AiUserLock() && unit->TeamFlag() == NTeamFlag::User)) {
            return;
        }
    }
    const bool battle = IsBattleRunning();
    const NGameOption* option = NGameOption::sm_Instance.Get();
    const bool user = unit->GetTeamFlag() == NTeamFlag::User;
    // Units outside the user's team cast automatically whenever the battle runs; the user's units
    // also need the auto-skill option, and a missing option object counts as off.
    bool autoSkill = battle && (!user || (option && option->AutoSkill()));
    // While the user's unit is moving or holding, automatic skills stop, but a reserved skill can
    // still go through below.
    if (user && (m_AiState == NAiState::AiState_Hold || m_AiState == NAiState::AiState_Move)) {
        autoSkill = false;
    }
    const bool survivalPanel = NBattleHooks::SurvivalIntervalOpen();

    if (const NGameManager* game = NGameManager::sm_GameManager.Get();
        game && game->GetGameState() == NGameState::NGameState_BattleBegin && game->MonopolyTime() == 0.0f) {
        // The clock stands still while a monopoly time is running. The ratio scales its speed: at
        // a ratio of 2, a base attack interval of 1.5 is reached after 0.75 seconds of frame time.
        m_TurnQueueProcTime += eng::Time::DeltaTime() * m_TurnQueueProcRatio;
    }

    switch (m_BattleBehaviour) {
        case NBattleBehaviour::Idle:
            // This call only changes the state; the first skill or attack decision comes with the
            // next one.
            if (battle) {
                m_BattleBehaviour = NBattleBehaviour::BattleIdle;
            }
            break;
        case NBattleBehaviour::BattleIdle: {
            if (!battle) {
                m_BattleBehaviour = NBattleBehaviour::Idle;
                break;
            }
            if (!GetThinkStable()) {
                break;
            }
            // Order matters: a reserved skill short-circuits the automatic choice. The wait clocks
            // count down inside ProcUseSkill, so they stand still in frames where it isn't
            // reached, for example during a skill or while the survival panel is open.
            if (ProcReserveSkill() || (autoSkill && !survivalPanel && ProcUseSkill())) {
                m_BattleBehaviour = NBattleBehaviour::Skill;
                break;
            }
            // Base attacks need the battle screen: with no screen object, none is reserved here.
            if (const NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get();
                gui && !gui->AiBaseLock()) {
                ProcBaseSkill();
            }
            break;
        }
        case NBattleBehaviour::Evade:
            if (!IsNavActive()) {
                m_BattleBehaviour = battle ? NBattleBehaviour::BattleIdle : NBattleBehaviour::Idle;
            }
            break;
        case NBattleBehaviour::Skill:
            // The way back goes through Idle, so a unit whose skill has ended spends one call
            // there before it can decide again in battle idle.
            if (m_AiState != NAiState::AiState_Skill) {
                m_BattleBehaviour = NBattleBehaviour::Idle;
            }
            break;
    }
}

bool NBattleBehaviourAi::ProcReserveSkill() {
    NGameManager* game = NGameManager::sm_GameManager.Get();
    for (const NSkillReserveInfo& info : m_SkillReserveInfoList) {
        const std::shared_ptr<const NSkillData>& skill = info.m_ReserveSkillData;
        // Base attacks and skills of priority 0 never cut in from this list; the search goes on to
        // the next entry.
        if (!skill || skill->m_SkillType == NSkillType::Base || skill->m_SkillPriority == 0) {
            continue;
        }
        // A reserved skill cuts in only on a skill of strictly lower priority (or its own).
        if (!m_ActiveSkillData || m_ActiveSkillData == skill ||
            m_ActiveSkillData->m_SkillPriority < skill->m_SkillPriority) {
            if (game) {
                game->AddTurnQueue(m_Player.Get(), skill.get());
            }
            return true;
        }
    }
    return false;
}

bool NBattleBehaviourAi::MayUseAutomatically(const NSkillData& skill, bool ultimate) const {
    const NGameMode mode = ModeOf(NGameManager::sm_GameManager.Get());
    if (ultimate) {
        // Ultimates and normal skills have separate clocks and locks, so a waiting ultimate
        // doesn't hold back a normal skill. The per-skill lock list is checked for normal skills
        // only.
        if (m_UseUltiWaitTime > 0.0f || m_LockUltimate || UltimateHeldInView(mode)) {
            return false;
        }
    } else if (m_UseSkillWaitTime > 0.0f || m_LockSkillAttack ||
               std::find(m_LockSkillList.begin(), m_LockSkillList.end(), skill.m_SkillIndex) !=
                   m_LockSkillList.end()) {
        return false;
    }
    return !IsSavedSkillLock(skill);
}

bool NBattleBehaviourAi::IsSavedSkillLock(const NSkillData& skill) const {
    const NPlayer* unit = m_Player.Get();
    const NSession* session = NSession::sm_Session();
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    if (!card || !session || unit->TeamFlag() != NTeamFlag::User ||
        IsDuelMode(ModeOf(NGameManager::sm_GameManager.Get()))) {
        return false;
    }
    // The deck card's marks and its lock switch read the same key.
    const std::optional<NSkillLockSlot> slot = NSkillLockSlot::Of(unit, GetSkillSlot(skill));
    // A skill that has no lock slot counts as unlocked.
    return slot && slot->Get();
}

const NSkillMacroInven::MacroList* NBattleBehaviourAi::FindMacro() const {
    const NPlayer* unit = m_Player.Get();
    // On this scene stage neither side follows a macro, so ProcUseSkill falls through to the
    // unit's own skill list.
    if (const NSession* session = NSession::sm_Session();
        session && session->GetSceneStage(1) == NSceneStage::SceneStage_BooksDetail) {
        return nullptr;
    }
    const bool user = unit && unit->TeamFlag() == NTeamFlag::User;
    if (user) {
        NUserInstance* account = NUserInstance::sm_Instance.Get();
        // The macro is looked up by the troop type and number selected now, so a different
        // selection gives a different macro. The caller borrows the list and doesn't own it.
        return account ? account->GetSkillMacro(NCardTroopInven::SelectedTroopType(),
                                                static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()))
                       : nullptr;
    }
    if (!IsDuelMode(ModeOf(NGameManager::sm_GameManager.Get()))) {
        return nullptr;
    }
    // In the duel modes the other side follows the macro stored with the opponent's data; if any
    // link is missing, its units choose freely.
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    const NPvpEnemyInfo* opponent = league ? league->m_PvpEnemyInfo.get() : nullptr;
    return opponent && opponent->m_PvpSkillMacroInfoList ? &*opponent->m_PvpSkillMacroInfoList : nullptr;
}

bool NBattleBehaviourAi::ProcUseSkill() {
    NGameManager* game = NGameManager::sm_GameManager.Get();
    const bool battle = IsBattleRunning();
    const float delta = eng::Time::DeltaTime();
    // The clock pauses while an active skill is in sync. The clamp keeps it from going negative:
    // 0.01 left minus a frame of 0.03 becomes 0, which the later tests read as ready.
    if (m_UseSkillWaitTime > 0.0f) {
        if (!IsActiveSkillSync() && battle) {
            m_UseSkillWaitTime -= delta;
        }
        m_UseSkillWaitTime = std::max(m_UseSkillWaitTime, 0.0f);
    }
    if (m_UseUltiWaitTime > 0.0f) {
        // The ultimate clock pauses while an ultimate is playing. The battle test must stay in
        // front, because it ensures that the game pointer is set.
        if (battle && !game->IsUltimatePlaying(nullptr)) {
            m_UseUltiWaitTime -= delta;
        }
        m_UseUltiWaitTime = std::max(m_UseUltiWaitTime, 0.0f);
    }
    // This comes after the countdowns on purpose of order: the unit's own clocks keep running
    // during the game-wide wait.
    if (game && game->SkillWaitTime() > 0.0f) {
        return false;
    }
    // A skill waiting at the front of the reservations blocks a new automatic choice, but a
    // reserved base attack doesn't.
    if (!m_SkillReserveInfoList.empty() && m_SkillReserveInfoList.front().m_ReserveSkillData &&
        !IsBaseSkill(*m_SkillReserveInfoList.front().m_ReserveSkillData, -1)) {
        return false;
    }
    NPlayer* unit = m_Player.Get();
    const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    if (!ability || !ability->GetCommandEnableState(nullptr)) {
        return false;
    }
    const NCardData* row = BehaviourCardRowOf(unit);
    // A unit named in any step of the macro is bound to it: when its step can't run, the unit
    // waits instead of choosing from its own list. Units not named in the macro choose freely.
    if (const NSkillMacroInven::MacroList* macro = FindMacro();
        macro && row && std::any_of(macro->begin(), macro->end(), [&](const NetSkillMacroInfo& step) {
            return step.card_group == row->m_CardGroup;
        })) {
        return ProcMacroStep(*macro);
    }
    const NSkillInven* skills = unit->m_SkillInven.Get();
    if (!skills) {
        return false;
    }
    // List order is the preference. A skill that finds no target doesn't end the search; the next
    // usable one is tried.
    for (const std::shared_ptr<NSkillInstance>& record : skills->GetActiveSkillList()) {
        const std::shared_ptr<const NSkillData> skill = record ? record->m_SkillData : nullptr;
        if (!skill || skill->m_SkillType != NSkillType::Use ||
            SkillPermission(*skill, false) != NSkillPermission::SkillPermission_Success ||
            !MayUseAutomatically(*skill, IsUltimateSkill(*skill))) {
            continue;
        }
        if (UseSkill(skill, false)) {
            return true;
        }
    }
    return false;
}

bool NBattleBehaviourAi::ProcMacroStep(const NSkillMacroInven::MacroList& macro) {
    NPlayer* unit = m_Player.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NCardData* row = BehaviourCardRowOf(unit);
    if (macro.empty() || !stage || !row) {
        return false;
    }
    const bool user = unit->TeamFlag() == NTeamFlag::User;
    // One progress record per side, index 0 for the user and 1 for the other, so a step advanced
    // by one unit is advanced for its teammates too.
    NStageInstance::NSkillMacroProcInfo& progress = stage->m_SkillMacroProcInfo[user ? 0 : 1];
    const int count = static_cast<int>(macro.size());
    if (progress.m_MacroStep < 0 || progress.m_MacroStep >= count) {
        return false;
    }
    // Steps whose hero is gone or held are passed over, up to the end of the macro.
    const NCardManager* side = user ? static_cast<NCardManager*>(NDeckManager::sm_Instance.Get())
                                    : static_cast<NCardManager*>(NEnemyManager::sm_Instance.Get());
    const NetSkillMacroInfo* step = nullptr;
    while (!step) {
        const NetSkillMacroInfo& candidate = macro[static_cast<std::size_t>(progress.m_MacroStep)];
        const NPlayer* hero = side ? side->FindPlayerByCardGroup(candidate.card_group) : nullptr;
        const NAbilityBase* heroAbility = hero ? hero->m_Ability.Get() : nullptr;
        // A hero without an ability object isn't treated as held, so being present and enabled is
        // enough.
        if (hero && hero->m_PlayerState == NPlayer::NPlayerState::Enable &&
            (!heroAbility || heroAbility->GetEnableState(NBuffType::None))) {
            step = &candidate;
            break;
        }
        const int before = progress.m_MacroStep;
        progress.NextStep(&macro);
        // This ends the loop: if the step doesn't grow, because it wrapped round or stayed put,
        // the search stops for this frame instead of circling forever when no hero can act.
        if (progress.m_MacroStep <= before) {
            return false;
        }
    }
    if (step->card_group != row->m_CardGroup) {
        // Another living hero's turn: this unit waits.
        return false;
    }
    const NSkillInven* skills = unit->m_SkillInven.Get();
    const std::shared_ptr<NSkillInstance> record =
        skills ? skills->FindSkillInst(step->skill_index) : nullptr;
    if (!record) {
        progress.NextStep(&macro);
        return true;
    }
    const std::shared_ptr<const NSkillData> skill = record->m_SkillData;
    const NSkillPermission permission = SkillPermission(*skill, false);
    // Too little mana or health gives up the step at once, so the side's macro doesn't stall until
    // the cost can be paid.
    if (permission == NSkillPermission::SkillPermission_Mana ||
        permission == NSkillPermission::SkillPermission_Hp) {
        progress.NextStep(&macro);
        return false;
    }
    // With a macro wait of 3 and a cooldown of 10, at 5 elapsed the 5 remaining exceed the wait
    // and the step is skipped; at 8 elapsed only 2 remain, so the code below waits on this step. A
    // wait of 0 skips a skill that is still cooling.
    if (skills->IsSkillCool(*skill) && skills->GetSkillCoolTime(*skill) - skills->GetSkillProcTime(*skill) >=
                                           static_cast<float>(step->macro_wait_sec)) {
        progress.NextStep(&macro);
        return false;
    }
    if (permission == NSkillPermission::SkillPermission_Cool) {
        return false;
    }
    if (permission != NSkillPermission::SkillPermission_Success) {
        progress.NextStep(&macro);
        return false;
    }
    const NGameMode mode = ModeOf(NGameManager::sm_GameManager.Get());
    if (IsUltimateSkill(*skill)) {
        // A running wait clock keeps the macro on this step to be tried again, whereas a lock
        // moves on, since it wouldn't clear just by waiting.
        if (m_UseUltiWaitTime > 0.0f) {
            return false;
        }
        if (m_LockUltimate) {
            progress.NextStep(&macro);
            return false;
        }
        if (UltimateHeldInView(mode)) {
            return false;
        }
    } else {
        if (m_UseSkillWaitTime > 0.0f) {
            return false;
        }
        if (m_LockSkillAttack || std::find(m_LockSkillList.begin(), m_LockSkillList.end(),
                                           skill->m_SkillIndex) != m_LockSkillList.end()) {
            progress.NextStep(&macro);
            return false;
        }
    }
    // The saved lock is tested after the clocks, so a locked skill gives up its step only once its
    // wait clock has run out.
    if (IsSavedSkillLock(*skill)) {
        progress.NextStep(&macro);
        return false;
    }
    UseSkill(skill, true);
    progress.NextStep(&macro);
    return true;
}

bool NBattleBehaviourAi::UseSkill(const std::shared_ptr<const NSkillData>& skill, bool force) {
    NPlayer* target = nullptr;
    eng::Vector3 tarPos{0.0f};
    bool movePos = false;
    // The target search comes before anything is changed, so a failed search leaves the wait
    // clocks and reservations as they were.
    if (!FindRationalSkillTarget(skill, force, target, tarPos, movePos)) {
        return false;
    }
    const bool ultimate = IsUltimateSkill(*skill);
    constexpr float kWaitMin = NConstantsCS::Pvp::PVP_SKILL_WAIT_MIN;
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (IsDuelMode(ModeOf(game))) {
        if (ultimate) {
            // Duel waits have no random part. The ultimate's wait grows by half a second per place
            // in the order: place 0 waits 2 seconds, place 3 waits 3.5.
            m_UseUltiWaitTime = static_cast<float>(m_UltiOrder) * 0.5f + 2.0f;
        } else {
            m_UseSkillWaitTime = kWaitMin + 0.5f;
        }
    } else {
        (ultimate ? m_UseUltiWaitTime : m_UseSkillWaitTime) = kWaitMin + eng::Random::Range(0.5f, 1.5f);
    }
    // Skills that hit a whole side are reserved without a single target; the position found by the
    // search is still passed on.
    if (skill->m_ApplyType == NApplyType::EnemyAll || skill->m_ApplyType == NApplyType::TeamAll) {
        target = nullptr;
    }
    ReserveSkill(skill, target, movePos, tarPos, Owner().Rotation());
    if (game) {
        game->AddTurnQueue(m_Player.Get(), skill.get());
    }
    return true;
}

void NBattleBehaviourAi::ProcBaseSkill() {
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    // Without an ability object this test can pass, but the one below then stops the attack.
    if (m_WaitForSkill || m_LockBaseAttack || (ability && !ability->GetBaseEnableState()) ||
        m_AiState == NAiState::AiState_Move || m_AiState == NAiState::AiState_Hold ||
        m_AiState == NAiState::AiState_Skill) {
        return;
    }
    // The accumulated turn clock must reach the unit's attack interval. This method only reads the
    // clock and doesn't reset it.
    if (ability && m_TurnQueueProcTime >= ability->GetTotalAttSecMax()) {
        SetReserveBaseSkill(false, false, false);
    }
}
