/*
 * Turns touches into battle orders by dragging a line from an own unit to an enemy or a ground
 * point. The first move that draws the line calls BeginCommandDrag, which prepares shaders, time
 * and camera; the release undoes this in RestoreAfterDrag, gives the order and removes the line
 * last, since orders and markers read its end point. A release without a line goes to the open
 * tactical screen or to the deck ability hook. m_TargetConnect is the shared sign that a command
 * drag is running, and m_TouchDownPlayer holds the pressed unit until the release.
 */
#include "client/battle/realtime/input/NSmartPickManager.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NSkillData.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr eng::Vector3 kSmartPickManagerLineLift{0.0f, 0.05f, 0.0f};

bool IsEnemyUnit(const NPlayer* unit) {
    return unit && unit->TeamFlag() == NTeamFlag::Enemy;
}

NTacticalSystemGui* Tactical() {
    return NTacticalSystemGui::sm_Instance.Get();
}

// A missing tactical screen counts as closed, so a true result also means that Tactical() is not
// null.
bool IsTacticalOpen() {
    const NTacticalSystemGui* tactical = Tactical();
    return tactical && tactical->IsOpenTacticalSystem();
}

bool IsDeckAbilityOpen() {
    return NBattleHooks::DeckAbilityShown();
}

bool IsBattleBegin(const NGameManager* battle) {
    return battle && battle->GetGameState() == NGameState::NGameState_BattleBegin;
}

void AddSmartPickLog(const char* key) {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->AddGameLog(NUtil::Localize(key));
    }
}

// The objects of the living units of a side; none without the side.
void AddLivingUnits(const NCardManager* side, std::vector<eng::Ref<eng::SceneObject>>& objects) {
    if (!side) {
        return;
    }
    for (const eng::Ref<NPlayer>& unit : side->GetEnablePlayerList(nullptr)) {
        if (unit) {
            objects.emplace_back(&unit->Owner());
        }
    }
}

// Own units come first, then the enemies if asked for. A side whose manager does not exist adds
// nothing.
std::vector<eng::Ref<eng::SceneObject>> LivingUnits(bool withEnemies) {
    std::vector<eng::Ref<eng::SceneObject>> objects;
    AddLivingUnits(NDeckManager::sm_Instance.Get(), objects);
    if (withEnemies) {
        AddLivingUnits(NEnemyManager::sm_Instance.Get(), objects);
    }
    return objects;
}

}  // namespace

void NSmartPickManager::Awake() {
    NPickManagerBase::Awake();
    sm_Instance = eng::Ref<NSmartPickManager>(this);
}

void NSmartPickManager::OnDestroy() {
    NPickManagerBase::OnDestroy();
    // Clears the instance only if it is still this picker, so another one that has registered
    // since stays in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// A drawn line decides first, then the tactical mode, then the deck ability display. During a drag
// the enemy and ground layers apply whatever mode the tactical screen is in.
unsigned NSmartPickManager::GetColliderLayers() const {
    if (m_TargetConnect) {
        return m_EnemyLayer | m_GroundMask;
    }
    const NTacticalSystemGui* tactical = Tactical();
    // A closed screen counts as Select_None, whatever mode it still holds.
    const NTacticalMode mode =
        IsTacticalOpen() ? tactical->CurrentTacticalMode() : NTacticalMode::Select_None;
    switch (mode) {
        case NTacticalMode::Select_Hero:
        case NTacticalMode::Select_Action:
            return m_ColliderLayers;
        case NTacticalMode::Select_Move:
        case NTacticalMode::Select_Hold:
            return m_GroundMask;
        case NTacticalMode::Select_Target: {
            const NSkillData* skill = tactical ? tactical->SelectedSkill().get() : nullptr;
            if (!skill) {
                return m_EnemyLayer;
            }
            // The targeting type is checked before the apply type, because a spot skill needs a
            // place and not a unit. A ProjectileSpot skill that applies to Enemy therefore returns
            // the ground mask, not the enemy layer.
            switch (skill->m_TargetingType) {
                case NTargetingType::MeleeSpot:
                case NTargetingType::ProjectileSpot:
                case NTargetingType::ExplosionSpot:
                    return m_GroundMask;
                default:
                    break;
            }
            switch (skill->m_ApplyType) {
                case NApplyType::Team:
                case NApplyType::TeamAll:
                case NApplyType::TeamDeath:
                    return m_ColliderLayers;
                case NApplyType::Enemy:
                case NApplyType::EnemyAll:
                case NApplyType::EnemyDeath:
                    return m_EnemyLayer;
                default:
                    return m_EnemyLayer | m_GroundMask;
            }
        }
        case NTacticalMode::Select_None:
            break;
    }
    // Reached in Select_None, which includes a closed tactical screen. The deck ability display
    // adds the enemy layer so that units of both sides can be tapped.
    return IsDeckAbilityOpen() ? (m_ColliderLayers | m_EnemyLayer) : m_ColliderLayers;
}

// The result depends on the pressed unit: with one, the ground point goes through that unit's
// AttachNavGround; without one, it is the plain ground point. Set m_TouchDownPlayer first when the
// point is meant for a unit.
eng::Vector3 NSmartPickManager::AttachGround(const eng::Vector3& pos) const {
    const eng::Vector3 ground = GroundPoint(pos, m_GroundMask);
    if (const NPlayer* unit = m_TouchDownPlayer.Get()) {
        return unit->AttachNavGround(ground);
    }
    return ground;
}

void NSmartPickManager::ClearTargetConnect() {
    NTargetConnect* line = m_TargetConnect.Get();
    // Reset before the clean-up, so from here on the picker no longer counts as dragging; the
    // local pointer carries the line through the rest.
    m_TargetConnect.Reset();
    if (!line) {
        return;
    }
    // The camera was told to chase the line's end point in ProcInputMove, so it has to let go
    // before the object is removed.
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->RemoveChaseObj(line->EndPointdObj());
    }
    // The tactical screen holds an entry for this object in its TargetConnectInfoList, so the
    // removal goes through it. Without a screen the object is destroyed directly.
    if (NTacticalSystemGui* tactical = Tactical()) {
        tactical->ClearTargetConnect(&line->Owner());
    } else {
        eng::World::Destroy(&line->Owner());
    }
}

void NSmartPickManager::ProcInputDown(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos) {
    // Stored ahead of the early returns, so a press on nothing also measures its drag from its own
    // start.
    m_InitScreenPos = newScreenPos;
    ClearTargetConnect();
    if (!tcInfo.m_Hit.collider) {
        return;
    }
    // During an ultimate no unit is stored, so a drag from this press cannot draw a line or give
    // an order.
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get();
        battle && battle->IsUltimatePlaying(nullptr)) {
        return;
    }
    NPlayer* unit = UnitOf(tcInfo.m_Hit);
    if (!unit) {
        return;
    }
    // Stored before AttachGround is called, which uses this unit to place the point.
    m_TouchDownPlayer = eng::Ref<NPlayer>(unit);
    m_InitWorldPos = AttachGround(tcInfo.m_Hit.point);
}

void NSmartPickManager::ProcInputMove(NTouchInfo& tcInfo, const eng::Vector3& newScreenPos,
                                      const eng::Vector3& /*delta*/) {
    // From the first move until the release the GUI no longer swallows the touch, so a drag may
    // pass over it.
    m_IgnoreGui = true;
    if (eng::Distance(newScreenPos, m_InitScreenPos) <= kDragPixels) {
        return;
    }
    // Set before the checks below, so a drag that draws no line is still not taken as a tap by the
    // Select_Move and Select_Hold cases in ProcInputUp.
    tcInfo.m_Draged = true;
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    NPlayer* unit = m_TouchDownPlayer.Get();
    // A command drag needs a hit, a begun battle outside Challenge and PvPFriend, and an enabled
    // unit of the user's team. The checks run on each move, so the line stops following while one
    // of them fails.
    if (!tcInfo.m_Hit.collider || !IsBattleBegin(battle) || battle->GetGameMode() == NGameMode::Challenge ||
        battle->GetGameMode() == NGameMode::PvPFriend || !unit ||
        unit->m_PlayerState != NPlayer::NPlayerState::Enable || unit->TeamFlag() != NTeamFlag::User) {
        return;
    }
    LockCameraDrag(true);
    const eng::Vector3 start = unit->Owner().Position();
    eng::Vector3 end = AttachGround(tcInfo.m_Hit.point);
    NEndPointType endType = NEndPointType::Move;
    // An enemy under the finger pulls the end to its own position and changes the end marker; a
    // unit that is not an enemy is treated as ground.
    if (const NPlayer* target = UnitOf(tcInfo.m_Hit); IsEnemyUnit(target)) {
        end = target->Owner().Position();
        endType = NEndPointType::Enemy;
    }
    const NTacticalSystemGui* tactical = Tactical();
    if (!m_TargetConnect && tactical && tactical->m_TargetConnectEff) {
        // Runs while no line exists yet. Once there is one, this block is skipped, which keeps the
        // camera values saved by PullCameraBack at their state before the drag; saving them again
        // on later moves would overwrite them with the pulled-back view.
        BeginCommandDrag(*unit);
        eng::SceneObject* copy = tactical->m_TargetConnectEff->Instantiate();
        NTargetConnect* line = copy ? copy->GetComponent<NTargetConnect>() : nullptr;
        if (copy && !line) {
            eng::World::Destroy(copy);
        }
        if (line) {
            m_TargetConnect = eng::Ref<NTargetConnect>(line);
            line->InitTargetConnect(start, end, {m_SerchRage, 1.0f, m_SerchRage}, endType,
                                    eng::Vector3(0.0f));
            line->Arrived();
            // Added after PullCameraBack has set the chase list, so the end point joins the living
            // units there. ClearTargetConnect takes it out again.
            if (NMainCamera* camera = m_MainCamera.Get()) {
                camera->AddChaseObj(line->EndPointdObj());
            }
            // Registers the line under its scene object, the same one that ClearTargetConnect
            // later hands to the tactical screen.
            NTacticalSystemGui::NTargetConnectInfo info;
            info.m_EffObj = eng::Ref<eng::SceneObject>(copy);
            info.m_Player = eng::Ref<NPlayer>(unit);
            Tactical()->TargetConnectInfoList().push_back(std::move(info));
        }
    }
    // Also runs on the move that created the line. The end type is refreshed each time, so the
    // marker changes as the finger enters or leaves an enemy.
    if (NTargetConnect* line = m_TargetConnect.Get()) {
        line->UpdatePoint(start + kSmartPickManagerLineLift, end + kSmartPickManagerLineLift);
        line->UpdateEnd(endType);
    }
}

// Sets the scene up for choosing a target. RestoreAfterDrag is its counterpart, so a change to
// time, fade, shaders or camera here needs its reverse there.
void NSmartPickManager::BeginCommandDrag(NPlayer& unit) {
    NTacticalSystemGui* tactical = Tactical();
    if (IsTacticalOpen()) {
        tactical->SetSelectedPlayer(&unit);
        tactical->SetTacticalMode(NTacticalMode::Select_Move);
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get(); deck && constants) {
        // The dragged unit is passed as the exception, so the shader change is meant for the rest
        // of the deck. Quality 2 and below takes InGame_TrRimSpecShader, 3 and above
        // InGame_HighTrRimSpecShader.
        const NCardManager::ObjectList except{eng::Ref<eng::SceneObject>(&unit.Owner())};
        deck->SetShader(NConfigManager::GragrapicQuality() <= 2 ? constants->InGame_TrRimSpecShader
                                                                : constants->InGame_HighTrRimSpecShader,
                        &except, true);
    }
    if (NEnemyManager* enemies = NEnemyManager::sm_Instance.Get()) {
        enemies->RecoverShader(nullptr);
    }
    // Time stops and the scene fades only when the tactical screen is closed. RestoreAfterDrag
    // repeats the same test, so an open screen keeps its own time scale at both ends of the drag.
    if (tactical && !tactical->IsOpenTacticalSystem()) {
        NSession::SetTimeScale(0.0f);
        if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
            // The living units of both sides are handed over as exceptions to the fade.
            std::vector<eng::SceneObject*> except;
            for (const eng::Ref<eng::SceneObject>& object : LivingUnits(true)) {
                except.push_back(object.Get());
            }
            battle->SetFadeScene(0.0f, 0.3f, 0.3f, 0.8f, except);
        }
    }
    if (m_MainCamera && tactical) {
        PullCameraBack();
    }
}

// Moves the camera to a view that takes in the living units. The caller has to make sure that the
// camera and the tactical screen exist, as neither is checked here.
void NSmartPickManager::PullCameraBack() {
    NMainCamera* camera = m_MainCamera.Get();
    const NTacticalSystemGui* tactical = Tactical();
    // These three values are what RestoreAfterDrag returns to, so they are read before anything on
    // the camera changes.
    m_LastCamPos = camera->Owner().Position();
    m_LastCamTar = camera->CamTarget() ? camera->CamTarget()->Position() : camera->CamTarPos();
    m_LastScreenSafe = camera->m_ScreenSafeArea;
    // Enemies are included only once the battle has begun.
    const std::vector<eng::Ref<eng::SceneObject>> chase =
        LivingUnits(IsBattleBegin(NGameManager::sm_GameManager.Get()));
    camera->SetChaseList(chase);
    const eng::Bounds bounds = camera->GetElementsBounds(chase);
    // The eye is placed at lookAt plus a rotated backward vector times the distance. With no
    // rotation the direction is (0, 0, -1), so a lookAt of (2, 0, 5) and a distance of 10 give an
    // eye at (2, 0, -5). The base view yaw is added to the orbit's y angle, which keeps the orbit
    // relative to the battle's own view direction.
    const eng::Vector3 lookAt = bounds.center + tactical->m_CamOffset;
    const float distance = camera->GetChaseDistance(bounds) + tactical->m_CamAddDistance;
    const eng::Vector3 direction =
        eng::Quaternion::Euler(tactical->m_OrbitRotation.x,
                               tactical->m_OrbitRotation.y + camera->GetBaseViewDirectionYaw(),
                               tactical->m_OrbitRotation.z) *
        eng::Vector3{0.0f, 0.0f, -1.0f};
    camera->m_AddCameraSpeed = tactical->m_AddCamSpeedAction;
    camera->SetCameraChase(false, false, false);
    camera->SetCameraMove(lookAt + direction * distance, lookAt, false, 0.0f);
    camera->SetNextCameraState(NCameraState::CameraState_Chase);
}

// Ends the touch. With a line the scene is restored first, then the order is given, and the line
// goes last; without one the release is a tap for the tactical screen or the deck ability display.
void NSmartPickManager::ProcInputUp(NTouchInfo& tcInfo, const eng::Vector3& /*newScreenPos*/) {
    m_IgnoreGui = false;
    LockCameraDrag(false);
    NTacticalSystemGui* tactical = Tactical();
    if (m_TargetConnect) {
        NPlayer* unit = m_TouchDownPlayer.Get();
        // Also runs when the pressed unit is gone by now; the scene must come back even if no
        // order follows.
        RestoreAfterDrag(unit);
        if (unit) {
            NPlayer* target = UnitOf(tcInfo.m_Hit);
            if (IsEnemyUnit(target)) {
                // While a tutorial plays, a drag onto an enemy gives no order. The scene is
                // already restored at this point, so only the unit and the line are left to clear.
                if (NBattleHooks::TutorialPlaying()) {
                    m_TouchDownPlayer.Reset();
                    ClearTargetConnect();
                    return;
                }
                OrderAttack(*unit, *target);
            } else {
                OrderMove(*unit);
            }
        }
        // BeginCommandDrag put an open tactical screen into Select_Move; once the order is given
        // it goes back to choosing a hero.
        if (tactical && (tactical->CurrentTacticalMode() == NTacticalMode::Select_Move ||
                         tactical->CurrentTacticalMode() == NTacticalMode::Select_Hold)) {
            tactical->SetTacticalMode(NTacticalMode::Select_Hero);
        }
        // Cleared here so that the deck ability check below does not take the end of a command
        // drag for a tap on the unit.
        m_TouchDownPlayer.Reset();
    } else if (IsTacticalOpen()) {
        // In Select_Move and Select_Hold a touch that was dragged places nothing. In Select_Target
        // the point is used only if the press did not land on a unit, so AttachGround returns the
        // plain ground point there.
        switch (tactical->CurrentTacticalMode()) {
            case NTacticalMode::Select_Move:
            case NTacticalMode::Select_Hold:
                if (!tcInfo.m_Draged) {
                    tactical->SwitchTacticalMode(AttachGround(tcInfo.m_Hit.point));
                }
                break;
            case NTacticalMode::Select_Target:
                if (!m_TouchDownPlayer) {
                    tactical->SwitchTacticalMode(AttachGround(tcInfo.m_Hit.point));
                }
                break;
            default:
                break;
        }
    }
    if (IsDeckAbilityOpen() && m_TouchDownPlayer) {
        NBattleHooks::OnDeckAbilityUnitTapped.Run(m_TouchDownPlayer.Get());
    }
    m_TouchDownPlayer.Reset();
    // Comes after the orders, because OrderAttack, OrderMove and PlaceMarker take the end point
    // from the line.
    ClearTargetConnect();
}

// Reverses BeginCommandDrag and PullCameraBack. The unit may be null, in which case the deck's
// shaders are recovered without an exception.
void NSmartPickManager::RestoreAfterDrag(NPlayer* unit) {
    const NTacticalSystemGui* tactical = Tactical();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (tactical && !tactical->IsOpenTacticalSystem()) {
        if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
            // Time returns to the player's chosen acceleration, not to a fixed scale of 1.
            NSession::SetTimeScale(option->GameAcceleration());
        }
        if (battle) {
            battle->ClearFadeScene();
        }
    }
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        NCardManager::ObjectList except;
        if (unit) {
            except.emplace_back(&unit->Owner());
        }
        deck->RecoverShader(&except);
    }
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera) {
        return;
    }
    camera->SetChaseList(LivingUnits(true));
    camera->m_AddCameraSpeed = m_AddCameraSpeed;
    camera->m_ScreenSafeArea = m_LastScreenSafe;
    // No game manager counts as a running battle. If the battle left BattleBegin during the drag,
    // the chase is not switched on and the camera continues with CameraState_PathChase.
    const bool battling = !battle || IsBattleBegin(battle);
    if (battling) {
        camera->SetCameraChase(true, camera->CamEyeConstrainX(), false);
    }
    camera->SetCameraMove(m_LastCamPos, m_LastCamTar, false, 0.0f);
    camera->SetNextCameraState(battling ? NCameraState::CameraState_Chase
                                        : NCameraState::CameraState_PathChase);
}

// Makes the target the unit's sole one and places the attack marker. Needs the line to exist
// still, as the marker is put at its end.
void NSmartPickManager::OrderAttack(NPlayer& unit, NPlayer& target) {
    const NAbilityBase* ability = unit.m_Ability.Get();
    NAiBase* ai = unit.m_Ai.Get();
    // Either failed check refuses the order with a log line. A unit without an ability object is
    // not held back here.
    if (ability && (!ability->GetEnableState(NBuffType::None) || !ability->GetCommandEnableState(nullptr))) {
        AddSmartPickLog("Format_Tactical_CantCommnad");
    } else if (ai) {
        ai->SetTacticalTarget(&target);
        // The list is emptied and refilled with this target, and the current AI state cleared,
        // before the base skill is reserved.
        ai->m_TargetList.clear();
        ai->m_TargetList.emplace_back(&target);
        ai->SetAiState_None();
        ai->SetReserveBaseSkill(false, false, false);
    }
    PlaceMarker(true);
    if (IsTacticalOpen()) {
        // Without an AI there is no base skill to show, so null is passed for it.
        Tactical()->AddTargetConnect(&unit, &target, ai ? ai->GetBaseSkill() : nullptr,
                                     target.Owner().Position());
    }
}

void NSmartPickManager::OrderMove(NPlayer& unit) {
    NAiBase* ai = unit.m_Ai.Get();
    const NAbilityBase* ability = unit.m_Ability.Get();
    // Without a line the goal is the unit's own position.
    const eng::Vector3 goal = m_TargetConnect ? m_TargetConnect->EndPos() : unit.Owner().Position();
    // Outside BattleBegin, a unit already on its way keeps its present goal as the next move
    // position. This has to be read before SetAiState_Move below gives the unit its new goal.
    if (ai && !IsBattleBegin(NGameManager::sm_GameManager.Get()) && ai->AiState() == NAiState::AiState_Move) {
        if (const NAiBase::NAiStateInfo* move = ai->GetAiStateInfo(NAiState::AiState_Move)) {
            ai->SetNextMovePos(move->m_TarMovePos);
        }
    }
    // Unlike in OrderAttack, a unit without an ability object is refused here.
    if (!ability || (ability->GetEnableState(NBuffType::None) && !ability->GetCommandEnableState(nullptr))) {
        AddSmartPickLog("Format_Tactical_CantCommnad");
    } else if (ability->GetMoveCommandEnableState()) {
        if (ai) {
            ai->ReserveCancel();
            ai->SetAiState_Move(goal);
        }
    } else {
        AddSmartPickLog("Label_CantMoveState");
    }
    if (IsTacticalOpen()) {
        Tactical()->AddTargetConnect(&unit, nullptr, nullptr, goal);
    }
    PlaceMarker(false);
}

// Puts a copy of the attack or move effect at the line's end. It does nothing without the tactical
// screen or the line, so it has to run before ClearTargetConnect.
void NSmartPickManager::PlaceMarker(bool attack) {
    const NTacticalSystemGui* tactical = Tactical();
    const NTargetConnect* line = m_TargetConnect.Get();
    if (!tactical || !line) {
        return;
    }
    const std::optional<NObjectTemplate>& marker =
        attack ? tactical->m_PickEnemyEff : tactical->m_PickMoveEff;
    eng::SceneObject* copy = marker ? marker->Instantiate() : nullptr;
    if (!copy) {
        return;
    }
    copy->SetPosition(line->EndPos());
    // With the screen closed, RestoreAfterDrag has already dealt with the time scale by now; with
    // it open, the marker gets its own updater, forced active.
    if (tactical->IsOpenTacticalSystem()) {
        auto* updater = copy->AddComponent<NZeroTimeUpdater>();
        updater->m_ForceActive = true;
        updater->StartZeroTimeUpdater();
    }
}
