/*
 * Turns a hit on a unit into its HP change, its death and the reactions around it, and decides
 * which units a skill may reach. TakeDamage scales heals, moves the HP through the ability,
 * informs buffs and AI, then raises the flash and reports to the managers; DisableWhenFallen
 * closes it. Flash and stiffening work as timers: a signal stores the time and changes colour or
 * speed, the update counts it down, and its end puts the recorded values back. The side tests
 * weigh the other unit's stored team against this unit's effective one.
 */
#include "client/battle/units/NPlayer.h"

#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NWholeNumber.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/cinema/CutSceneEvent.h"
#include "engine/cinema/CutSceneSpawn.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Saturate.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// A heal part scaled by the heal rate, rounded towards minus infinity. A rate below 0 (stacked road-trial
// curses) would turn a heal into damage: it stops at 0.
int ScaleHeal(int part, float recoverRate) {
    // Only negative parts are heals; damage passes unscaled.
    if (part >= 0) {
        return part;
    }
    const double rate = std::max(0.0, static_cast<double>(recoverRate));
    // Flooring favours the healed unit: a part of -15 at rate 0.5 gives -7.5 and becomes -8.
    return NWholeNumber::Truncate<int>(std::floor(static_cast<double>(part) * rate));
}

// What the unit's timers advance by this frame: game time, or real time while the unit plays its own
// monopoly skill.
float UnitDeltaTime(bool useTimeScale) {
    return useTimeScale ? eng::Time::DeltaTime() : eng::Time::UnscaledDeltaTime();
}

}  // namespace

// A Spend call moves HP and may notify the dealer's buffs, but skips death, the victim's hit
// notices, the flash and the statistics. A unit without an ability has no HP to move, yet still
// flashes and is reported.
void NPlayer::TakeDamage(NVitalDealType vitalDealType, int adDamage, int apDamage, bool notiBuff,
                         NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                         bool printDamage) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    // The refusal covers heals and HP costs too. Without a battle the game-state test is skipped.
    // A unit no longer enabled takes nothing, so later hits cannot run its death hooks again.
    if (m_PlayerState != NPlayerState::Enable ||
        (battle && battle->GetGameState() != NGameState::NGameState_BattleBegin) ||
        NSession::TimeScale() == 0.0f) {
        return;
    }
    NAbilityBase* ability = m_Ability.Get();
    const float recoverRate = ability ? ability->GetRecoverRate() : 1.0f;
    adDamage = ScaleHeal(adDamage, recoverRate);
    apDamage = ScaleHeal(apDamage, recoverRate);
    // The dealer's buffs hear of the hit before the HP moves, with heals already scaled.
    if (NAbilityBase* dealer = attPlayer ? attPlayer->m_Ability.Get() : nullptr; notiBuff && dealer) {
        dealer->OnBuffNotify_HitDamage(adDamage, apDamage, this, skillInst);
    }
    // Both parts may be near the 32-bit limit: the sum is taken in 64 bits, as HP is.
    const std::int64_t total = static_cast<std::int64_t>(adDamage) + static_cast<std::int64_t>(apDamage);
    const bool spend = vitalDealType == NVitalDealType::Spend;
    if (ability) {
        // The net sum counts: at 100 HP, a part of 30 with one of -50 totals -20 and leads to 120,
        // which the next step cuts to the maximum.
        ability->SetHp(ability->Hp() - total);
        if (const std::int64_t lifeMax = ability->GetTotalLifeMax(nullptr); ability->Hp() > lifeMax) {
            ability->SetHp(lifeMax);
        }
        if (battle && ability->Hp() <= 0 && NBattleHooks::God(m_TeamFlag == NTeamFlag::User)) {
            ability->SetHp(1);
        }
        // Both floors at 1 come before the death test, so a unit held up by either goes on as a
        // survivor and gets the ordinary hit notices.
        if (ability->Hp() <= 0 && !ability->GetDeathEnableState()) {
            ability->SetHp(1);
        }
        if (ability->Hp() <= 0) {
            if (spend) {
                // An HP cost never kills.
                ability->SetHp(1);
            } else {
                // Overkill is cut to exactly 0 because DisableWhenFallen tests for 0: 20 HP less
                // 50 gives -30, which that test would miss. The death and kill hooks run whatever
                // notiBuff says.
                ability->SetHp(0);
                ability->OnBuffNotify_Death(attPlayer, skillInst);
                if (NAbilityBase* dealer = attPlayer ? attPlayer->m_Ability.Get() : nullptr) {
                    dealer->OnBuffNotify_Kill(this, skillInst);
                }
            }
        } else if (!spend) {
            if (notiBuff) {
                ability->OnBuffNotify_OnHitDamage(adDamage, apDamage, attPlayer, skillInst);
            }
            // The AI is told of the hit even when notiBuff keeps the buffs out.
            if (NAiBase* ai = m_Ai.Get()) {
                ai->OnAiNotify_OnHitDamage(adDamage, apDamage, attPlayer, skillInst);
            }
        }
    }
    if (!spend) {
        // The net sum decides here as well: a heal, or parts of 10 and -10, gives no flash.
        if (total >= 1) {
            SetFlash(kHitFlashColor, kHitFlashTime);
        }
        // The HP took the full 64-bit sum; only the reported number is limited. Two parts of
        // 2,000,000,000 are reported as 2,147,483,647.
        const int shown = eng::SaturateCast<int>(total);
        if (printDamage && battle) {
            battle->AddVitalDeal(attPlayer, vitalDealType, this, shown);
        }
        // This hook runs even when no number is printed or no battle exists.
        NBattleHooks::OnDeckAbilityDeal.Run(attPlayer, vitalDealType, this, shown, skillInst.get());
        if (NCardManager* deck = NDeckManager::sm_Instance.Get()) {
            deck->AddDeckDamage(attPlayer, this, adDamage, apDamage);
        }
        if (NCardManager* enemies = NEnemyManager::sm_Instance.Get()) {
            enemies->AddDeckDamage(attPlayer, this, adDamage, apDamage);
        }
        if (NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get()) {
            emotions->CheckFeelEmotion(this, NEmotion::Fear, false, attPlayer, true);
        }
    }
    // Hooks above may have dealt more; the state follows the HP as it stands now.
    DisableWhenFallen();
}

void NPlayer::DisableWhenFallen() {
    // The HP is read afresh, so a unit that a death hook lifted above 0 stays enabled.
    if (const NAbilityBase* ability = m_Ability.Get(); ability && ability->Hp() == 0) {
        SetPlayerState(NPlayerState::Disable);
    }
}

// ---- hit flash ----

void NPlayer::SetFlash(const eng::Color& flashColor, float flashTime) {
    // During a scene fade no new flash starts, while one already running still counts down.
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get(); battle && battle->IsFadeScene()) {
        return;
    }
    // A new flash replaces the time left instead of adding to it.
    ProcTakeDamageFlash = flashTime;
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        if (std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr) {
            material->SetMainColor(flashColor);
        }
    }
}

void NPlayer::UpdateTakeDamageFlash() {
    if (ProcTakeDamageFlash <= 0.0f) {
        return;
    }
    ProcTakeDamageFlash -= UnitDeltaTime(m_UseTimeScale);
    if (ProcTakeDamageFlash <= 0.0f) {
        // With 0.15 s frames a flash of 0.2 s falls to 0.05 and then below 0; the reset to 0 makes
        // the colours recover once, not on every later frame.
        ProcTakeDamageFlash = 0.0f;
        RecoverColor();
    }
}

void NPlayer::RecoverColor() {
    for (const eng::Ref<eng::Renderer>& renderer : m_RendererList) {
        std::shared_ptr<eng::Material> material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material) {
            continue;
        }
        // A renderer without a colour record falls back to white.
        const NMtrlColorInfo* record = FindBackUpColor(&renderer->Owner());
        material->SetMainColor(record ? record->m_BackUpColor : eng::Color::White());
    }
}

// ---- stiffening ----

void NPlayer::OnCineSignal_Stiffen(const eng::CutSceneEvent* mgsEvent, bool stiffenDisable) {
    if (!mgsEvent || stiffenDisable) {
        return;
    }
    // A running stiffening must be undone first. Otherwise the playback rate read below would be
    // the slowed 0.01, and recovery would leave the unit nearly frozen.
    if (m_StiffenData.m_StiffenProcTime > 0.0f) {
        ClearUpdateStiffen();
    }
    const eng::CutScene* holder = mgsEvent->Cutscene();
    const float speed = holder ? holder->PlaybackSpeed() : 1.0f;
    // A faster cinematic shortens the stop: at speed 2 it lasts 0.15 s instead of 0.3 s. A speed
    // of 0 or less keeps the plain time and avoids the division.
    m_StiffenData.m_StiffenProcTime = speed > 0.0f ? kStiffenTime / speed : kStiffenTime;
    m_StiffenData.m_StiffenAniScale = kStiffenAniScale;
    NCinemaHandle* cine = m_CineHandle.Get();
    // The cinematic's rate also serves as the recovery scale for the AI's animation.
    m_StiffenData.m_StiffenRecoverScale = cine ? cine->GetPlaybackRate() : 1.0f;
    if (NAiBase* ai = m_Ai.Get()) {
        ai->SetAniSacle(kStiffenAniScale);
    }
    if (!cine) {
        return;
    }
    cine->SetPlaybackRate(kStiffenAniScale);
    eng::CutScene* main = cine->GetMainCutScene();
    if (!main) {
        return;
    }
    // What the skill spawned freezes with the unit.
    for (const eng::CutSceneSpawn* track : main->Owner().GetComponentsInChildren<eng::CutSceneSpawn>(true)) {
        for (const eng::Ref<eng::SceneObject>& spawned : track->Spawned()) {
            eng::SceneObject* object = spawned.Get();
            if (!object) {
                continue;
            }
            // An updater already on the object is reused, so repeated stiffenings do not pile up
            // components.
            NZeroTimeUpdater* updater = object->GetComponent<NZeroTimeUpdater>();
            if (!updater) {
                updater = object->AddComponent<NZeroTimeUpdater>();
            }
            // Each spawned object gets its own time and scale before its updater starts;
            // ClearUpdateStiffen restores only the AI and the cinematic.
            updater->SetLifeTime(m_StiffenData.m_StiffenProcTime);
            updater->SetTimeScale(m_StiffenData.m_StiffenAniScale);
            updater->StartZeroTimeUpdater();
        }
    }
}

void NPlayer::OnCineSignal_Stiffen(SetCollisionEvent* mgsEvent) {
    // A null event yields false here without being read, and the other overload then refuses it.
    OnCineSignal_Stiffen(mgsEvent, mgsEvent && mgsEvent->m_StiffenDisable);
}

void NPlayer::UpdateStiffen() {
    if (m_StiffenData.m_StiffenProcTime <= 0.0f) {
        return;
    }
    m_StiffenData.m_StiffenProcTime -= UnitDeltaTime(m_UseTimeScale);
    if (m_StiffenData.m_StiffenProcTime <= 0.0f) {
        m_StiffenData.m_StiffenProcTime = 0.0f;
        ClearUpdateStiffen();
    }
}

// Needs an earlier stiffening signal: the scale written back is the one that signal stored, and
// the field holds 0 before the first.
void NPlayer::ClearUpdateStiffen() {
    m_StiffenData.m_StiffenProcTime = 0.0f;
    if (NAiBase* ai = m_Ai.Get()) {
        ai->SetAniSacle(m_StiffenData.m_StiffenRecoverScale);
    }
    if (NCinemaHandle* cine = m_CineHandle.Get()) {
        cine->SetPlaybackRate(m_StiffenData.m_StiffenRecoverScale);
    }
}

// ---- side tests ----

bool NPlayer::IsSameTeam(const NPlayer* nPlayer) const {
    // A User unit turned by a buff counts as Enemy here, so Enemy units are its team and User
    // units its targets. The other unit is judged by its stored flag even if it is turned itself.
    return nPlayer && nPlayer->m_TeamFlag == GetTeamFlag();
}

bool NPlayer::AttackPermission(const NPlayer* onHitPlayer) const {
    // Not the plain opposite of IsSameTeam: both answer false for null.
    return onHitPlayer && onHitPlayer->m_TeamFlag != GetTeamFlag();
}

bool NPlayer::ApplySkillPermission(const NPlayer* onHitPlayer, const NSkillData* skillData) const {
    if (!onHitPlayer || !skillData) {
        return false;
    }
    switch (skillData->m_ApplyType) {
        case NApplyType::Self:
            // Self is matched by the hero's guid, not by the unit object, and passes when either
            // unit has no hero.
            return !m_CardInst || !onHitPlayer->m_CardInst ||
                   m_CardInst->CardGuid() == onHitPlayer->m_CardInst->CardGuid();
        case NApplyType::Team:
            return IsSameTeam(onHitPlayer);
        case NApplyType::Enemy:
            // Null was refused above, so the negation cannot let a missing unit through as an
            // enemy.
            return !IsSameTeam(onHitPlayer);
        default:
            return true;
    }
}

bool NPlayer::ApplyReActSkill(NBuffType fromBuffType, NPlayer* onHitPlayer,
                              const std::shared_ptr<NSkillInstance>& skillInst, const eng::Vector3& attackPos,
                              float buffParam, NProjectile* proj, NExplosion* exp) {
    if (!onHitPlayer) {
        return false;
    }
    NRealTurnBuffInstance::OnReActBuff(this, onHitPlayer, skillInst, fromBuffType, buffParam, attackPos, proj,
                                       exp);
    // True says only that the hit was handed over, not that a buff reacted.
    return true;
}

bool NPlayer::ApplyReActSkillExit(NBuffType fromBuffType, NPlayer* onHitPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst,
                                  const eng::Vector3& attackPos, float buffParam, NProjectile* proj,
                                  NExplosion* exp) {
    if (!onHitPlayer) {
        return false;
    }
    NRealTurnBuffInstance::OnReActBuffExit(this, onHitPlayer, skillInst, fromBuffType, buffParam, attackPos,
                                           proj, exp);
    return true;
}

std::int16_t NPlayer::NSynastry(NAttribute ori, NAttribute tar) {
    struct Affinity {
        NAttribute ori;
        NAttribute strong;
        NAttribute weak;
    };
    // Each row names an element, the one it beats and the one it loses to. Fire against Earth
    // gives 1, against Water -1, against Wind 0. Dark and Light beat each other, so both
    // directions give 1.
    static constexpr Affinity kWheel[] = {
        {NAttribute::Fire, NAttribute::Earth, NAttribute::Water},
        {NAttribute::Water, NAttribute::Fire, NAttribute::Wind},
        {NAttribute::Wind, NAttribute::Water, NAttribute::Earth},
        {NAttribute::Earth, NAttribute::Wind, NAttribute::Fire},
        {NAttribute::Dark, NAttribute::Light, NAttribute::Max},
        {NAttribute::Light, NAttribute::Dark, NAttribute::Max},
    };
    for (const Affinity& row : kWheel) {
        if (row.ori == ori) {
            return tar == row.strong ? 1 : (tar == row.weak ? -1 : 0);
        }
    }
    // An element without a row, such as Max, is neutral against everything.
    return 0;
}
