// The tactical command mode's states: what entering each one means for the clock, the camera, the fade,
// the captions and the markers.
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/NBattleHooks.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Quaternion.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

// The full budget in seconds. It caps the refill in Update and is the divisor that turns the time
// left into the slider's value.
constexpr float kFullTime = NConstantsCS::DefineTactical::TACTICAL_TIME;

bool InBattle() {
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    return game && game->GetGameState() == NGameState::NGameState_BattleBegin;
}

// The side's units that are present, living, dead or both.
enum class Life { Living, Dead, Any };
// Appends to the list without clearing it, so calls for both sides can be chained into one group.
// A missing side adds nothing, and records without a unit are skipped.
void AddUnits(const NCardManager* side, Life life, std::vector<NPlayer*>& out) {
    if (!side) {
        return;
    }
    for (const NCardManager::RecordPtr& info : side->m_PlayerList) {
        if (!info || !info->m_Player) {
            continue;
        }
        // The comparison covers both filters. Living against a live record gives false == false,
        // so the unit is taken; Living against a dead record gives false == true, so it is left
        // out. Dead works the other way round.
        if (life == Life::Any || (life == Life::Dead) == info->m_Death) {
            out.push_back(info->m_Player.Get());
        }
    }
}

std::vector<NPlayer*> Units(const NCardManager* side, Life life) {
    std::vector<NPlayer*> out;
    AddUnits(side, life, out);
    return out;
}

// Entries must not be null, because the owner is taken without a check. AddUnits keeps to this by
// dropping records that have no unit.
std::vector<eng::SceneObject*> Objects(const std::vector<NPlayer*>& units) {
    std::vector<eng::SceneObject*> out;
    out.reserve(units.size());
    for (NPlayer* unit : units) {
        out.push_back(&unit->Owner());
    }
    return out;
}

NCardManager::ObjectList ObjectRefs(const std::vector<NPlayer*>& units) {
    NCardManager::ObjectList out;
    out.reserve(units.size());
    for (NPlayer* unit : units) {
        out.emplace_back(&unit->Owner());
    }
    return out;
}

void Without(std::vector<NPlayer*>& units, const NPlayer* unit) {
    std::erase(units, unit);
}

// Every living own unit, and in battle every living enemy: the group the whole field is framed on.
std::vector<NPlayer*> FieldGroup() {
    std::vector<NPlayer*> group = Units(NDeckManager::sm_Instance.Get(), Life::Living);
    if (InBattle()) {
        AddUnits(NEnemyManager::sm_Instance.Get(), Life::Living, group);
    }
    return group;
}

// Gives the battle back the speed the player chose in the options, or normal speed when the
// options object does not exist.
void SetTimeScaleToOption() {
    const NGameOption* option = NGameOption::sm_Instance.Get();
    NSession::SetTimeScale(option ? option->GameAcceleration() : 1.0f);
}

// The listed units are passed as the fade's exceptions, so callers hand in the group that should
// stand out from the darkened scene.
void SetFade(const std::vector<NPlayer*>& exceptList, float fadeTime, float lightFactor) {
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->SetFadeScene(0.0f, fadeTime, fadeTime, lightFactor, Objects(exceptList));
    }
}

void ShowDeckGauge(bool show) {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeckGauge(show);
    }
}

void ShowCoverObjList(bool show) {
    if (NRealTurnGameManager* realTurn = NRealTurnGameManager::sm_RtInstance.Get()) {
        realTurn->ShowCoverObjList(show);
    }
}

}  // namespace

// Begins with the captions hidden and the budget full, so the time check in EnterHero is measured
// against a full bar at the first opening.
void NTacticalSystemGui::Start() {
    ShowSelectHeroCaptionObj(false, 0.0f);
    ShowSelectActionCaptionObj(false, 0.0f);
    ShowSelectTargetCaptionObj(false, 0.0f);
    ShowSelectPositionCaptionObj(false, 0.0f);
    ShowLimetedCaptionObj(false);
    m_TacticalTime = kFullTime;
    ShowTacticalTime();
    FindMainCamera();
}

eng::Vector3 NTacticalSystemGui::m_SelectInitPos() const {
    return m_SelectInitObj ? m_SelectInitObj->LocalPosition() : eng::Vector3(0.0f);
}

void NTacticalSystemGui::FindMainCamera() {
    if (!m_MainCamera) {
        m_MainCamera = eng::Ref<NMainCamera>(NUtil::GetMainCameraSystem());
    }
}

// Single entry point for state changes. The Enter methods may refuse the change or call back into
// this method for another state, so a caller must not assume that the requested mode is the one
// that results.
void NTacticalSystemGui::SetTacticalMode(NTacticalMode tacticalMode) {
    const NTacticalMode prev = m_SelectMode;
    const auto requested = static_cast<std::int32_t>(tacticalMode);
    // Closing a closed mode is ignored: from Select_None the lowest accepted value is 1, so a
    // request for 0 returns here and the clean-up and camera move of EnterNone do not run again.
    const std::int32_t lowest = prev == NTacticalMode::Select_None ? 1 : 0;
    if (requested < lowest || requested > static_cast<std::int32_t>(NTacticalMode::Select_Hold)) {
        return;
    }
    // Looks the camera up again if the reference is still empty. The states test m_MainCamera and
    // leave out their camera work without it.
    FindMainCamera();
    switch (tacticalMode) {
        case NTacticalMode::Select_None:
            EnterNone();
            break;
        case NTacticalMode::Select_Hero:
            EnterHero(prev);
            break;
        case NTacticalMode::Select_Action:
            EnterAction(prev);
            break;
        case NTacticalMode::Select_Target:
            EnterTarget(prev);
            break;
        case NTacticalMode::Select_Move:
        case NTacticalMode::Select_Hold:
            EnterPoint(prev, tacticalMode);
            break;
    }
    // The screen's toggle follows the mode whichever road opened or closed it (a unit tap, the budget, the
    // back key), without running its own handler again.
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        // Reads the state that was really reached, not the one requested. If EnterHero refuses for
        // lack of time, the mode is still Select_None and the toggle is set back to off.
        root->SetTacticalToggle(IsOpenTacticalSystem());
    }
}

// Undoes what the open states set up: time scale, faded units, markers, lines, captions, deck
// cards, camera and scene fade. The mode and the selection are reset at the end, after the
// clean-up has run.
void NTacticalSystemGui::EnterNone() {
    const NTacticalMode leaving = m_SelectMode;
    SetTimeScaleToOption();
    ClearDisappear();
    ClearTacticalCommandGuiList();
    ClearTacticalSelectGuiList();
    ClearTacticalReserveGuiList();
    ClearTargetConnectInfoList();
    ClearPlayerHighlighter();
    ClearRangeAttack();
    ShowLimetedCaptionObj(false);
    ShowSelectHeroCaptionObj(false, 0.0f);
    ShowSelectActionCaptionObj(false, 0.0f);
    ShowSelectTargetCaptionObj(false, 0.0f);
    ShowSelectPositionCaptionObj(false, 0.0f);
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        root->UnZoomDeckInfo();
        root->ShowDeckInfo(true);
    }
    ShowCoverObjList(true);
    ShowDeckGauge(true);

    NMainCamera* camera = m_MainCamera.Get();
    if (camera && NGameManager::sm_GameManager && NEnemyManager::sm_Instance) {
        // The chase list has to be set before the bounds further down are measured, because those
        // are taken from the camera's own list.
        camera->SetChaseList(ObjectRefs(FieldGroup()));
        camera->m_AddCameraSpeed = m_AddCamSpeed;
        // Outside the battle phase the camera goes back to following its path. During battle it
        // chases the units instead, which needs the chase flags set as well.
        NCameraState next = NCameraState::CameraState_PathChase;
        if (InBattle()) {
            camera->SetCameraChase(true, camera->CamEyeConstrainX(), false);
            next = NCameraState::CameraState_Chase;
        }
        // Returns to the view that EnterHero saved when it moved the camera out of the closed
        // mode. The safe area saved with it is restored below.
        camera->SetCameraMove(m_LastCamPos, m_LastCamTar, false, 0.0f);
        camera->SetNextCameraState(next);
        if (camera->CamPath()) {
            const eng::Bounds bounds = camera->GetElementsBounds(camera->ChaseList());
            // The view direction runs from the group's centre to the path position that belongs to
            // that centre, so later framing is turned relative to the path.
            camera->SetBaseViewDirection(camera->GetPathPos(bounds.center) - bounds.center);
        }
        camera->m_ScreenSafeArea = m_LastCamSafe;
    }
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->ClearFadeScene();
    }
    switch (leaving) {
        case NTacticalMode::Select_Hero:
            ShowSelectHeroCaptionObj(false, 0.0f);
            break;
        case NTacticalMode::Select_Action:
            ShowSelectActionCaptionObj(false, 0.0f);
            break;
        case NTacticalMode::Select_Target:
            ShowSelectTargetCaptionObj(false, 0.0f);
            break;
        default:
            ShowSelectPositionCaptionObj(false, 0.0f);
            break;
    }
    ShowLimetedCaptionObj(false);
    m_SelectMode = NTacticalMode::Select_None;
    m_SelectedPlayer.Reset();
    m_SelectedSkill.reset();
}

void NTacticalSystemGui::EnterHero(NTacticalMode prev) {
    // The check runs at each entry to this state, not just at the opening, and comes before any
    // change, so a refusal leaves mode, camera and captions as they were. With 10 seconds needed
    // and 6.5 in the budget, the log reports 3.5 to wait.
    if (m_TacticalTime < m_NeedTacticalTimeForOpen) {
        if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
            game->AddGameLog(eng::TextFormat::Format(NUtil::Localize("Format_Tactical_WaitForTime"),
                                                     m_NeedTacticalTimeForOpen - m_TacticalTime));
        }
        return;
    }
    NSession::SetTimeScale(m_CommandModeTimeScale);
    // Enemies turned to the player's side take orders too.
    std::vector<NPlayer*> group = Units(NDeckManager::sm_Instance.Get(), Life::Living);
    for (NPlayer* enemy : Units(NEnemyManager::sm_Instance.Get(), Life::Living)) {
        if (enemy->GetTeamFlag() == NTeamFlag::User) {
            group.push_back(enemy);
        }
    }
    ClearDisappear();
    ClearTacticalCommandGuiList();
    ClearPlayerHighlighter();
    ClearRangeAttack();
    ShowDeckGauge(true);
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        root->UnZoomDeckInfo();
        root->ShowDeckInfo(false);
    }
    ShowCoverObjList(false);

    // The flag works once: the entry that finds it set clears it and leaves the camera alone.
    // EnterAction uses it up in the same way.
    if (m_SkipCameraPresent) {
        m_SkipCameraPresent = false;
    } else if (NMainCamera* camera = m_MainCamera.Get()) {
        // The return view is saved just when coming from the closed mode. Saving it on the way
        // back from an action or target would replace the battle view with a tactical one, and
        // closing would return to the wrong place.
        if (prev == NTacticalMode::Select_None) {
            // In the middle of a move the current position is just a point on the way, so the
            // place where the move began is saved instead.
            if (camera->CameraState() == NCameraState::CameraState_Move) {
                m_LastCamPos = camera->CamMoveBeginPos();
                m_LastCamTar = camera->CamTarMoveBeginPos();
            } else {
                m_LastCamPos = camera->Owner().Position();
                m_LastCamTar = camera->CamTarget() ? camera->CamTarget()->Position() : eng::Vector3(0.0f);
            }
            m_LastCamSafe = camera->m_ScreenSafeArea;
            camera->m_ScreenSafeArea = m_TacticalCamSafe;
        }
        FrameCamera(group, NTacticalMode::Select_Hero);
        // Must follow FrameCamera, which starts the move whose destination and target are read
        // here.
        camera->SetBaseViewDirection(camera->CamMoveDestPos() - camera->CamTarMoveDestPos());
    }
    SetFade(group, m_FadeTime, m_LightFactor);

    // When another step's caption is being hidden, the hero caption waits m_ShowSelectDelayTime
    // before it appears. With no earlier step it appears at once, together with the limited
    // caption.
    switch (prev) {
        case NTacticalMode::Select_Move:
        case NTacticalMode::Select_Hold:
            ShowSelectPositionCaptionObj(false, 0.0f);
            ShowSelectHeroCaptionObj(true, m_ShowSelectDelayTime);
            break;
        case NTacticalMode::Select_Target:
            // Both captions are hidden because EnterTarget may have shown either one: the position
            // caption for a ground skill, the target caption for the rest.
            ShowSelectPositionCaptionObj(false, 0.0f);
            ShowSelectTargetCaptionObj(false, 0.0f);
            ShowSelectHeroCaptionObj(true, m_ShowSelectDelayTime);
            break;
        case NTacticalMode::Select_Action:
            ShowSelectActionCaptionObj(false, 0.0f);
            ShowSelectHeroCaptionObj(true, m_ShowSelectDelayTime);
            break;
        default:
            ShowSelectHeroCaptionObj(true, 0.0f);
            ShowLimetedCaptionObj(true);
            break;
    }

    // The rings are rebuilt from the group, so units that died or changed sides since the last
    // entry do not keep an outdated ring.
    ClearTacticalSelectGuiList();
    for (NPlayer* unit : group) {
        AddSelectMarker(unit);
    }
    ClearPlayerHighlighter();
    SetPlayerHighlighter(group, m_SelectHeroColor);
    UpdateTacticalReserveGui(group);
    UpdateTargetConnect(group);
    m_SelectMode = NTacticalMode::Select_Hero;
    // Back at the hero step nothing is chosen yet, so the unit and skill of an abandoned order are
    // dropped.
    m_SelectedPlayer.Reset();
    m_SelectedSkill.reset();
}

// Shows the command ring for the selected unit, which must be set before this state is requested.
// The skill is cleared near the end, so it has to be chosen after this state is entered.
void NTacticalSystemGui::EnterAction(NTacticalMode prev) {
    NPlayer* selected = m_SelectedPlayer.Get();
    if (!selected || selected->m_PlayerState != NPlayer::NPlayerState::Enable) {
        // A unit that is gone or no longer enabled cannot take an order, so the mode closes. The
        // return matters: the steps below would otherwise use the missing unit and set the mode to
        // Select_Action again.
        SetTacticalMode(NTacticalMode::Select_None);
        return;
    }
    NSession::SetTimeScale(m_CommandModeTimeScale);
    SetDisappear(Units(NEnemyManager::sm_Instance.Get(), Life::Living));
    ShowTacticalSelectGuiList(false);
    // This overload takes away the marker over the selected unit, where the ring is about to open;
    // markers of other units stay.
    ClearTacticalReserveGuiList(&selected->Owner());
    ClearPlayerHighlighter();
    ClearRangeAttack();
    // Coming from the hero step the gauge is already on, since EnterHero shows it.
    if (prev != NTacticalMode::Select_Hero) {
        ShowDeckGauge(true);
    }
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
        root->ZoomDeckInfo(selected);
    }
    ShowCoverObjList(false);
    if (m_SkipCameraPresent) {
        m_SkipCameraPresent = false;
    } else if (m_MainCamera) {
        FrameCamera({selected}, NTacticalMode::Select_Action);
    }
    selected->SetRimColor(m_SelectHeroColor, false);
    SetFade({selected}, m_FadeTime, m_LightFactor);

    float delay = m_ShowSelectDelayTime;
    switch (prev) {
        case NTacticalMode::Select_Move:
        case NTacticalMode::Select_Hold:
            ShowSelectPositionCaptionObj(false, 0.0f);
            break;
        case NTacticalMode::Select_Target:
            ShowSelectTargetCaptionObj(false, 0.0f);
            break;
        case NTacticalMode::Select_Hero:
            ShowSelectHeroCaptionObj(false, 0.0f);
            break;
        default:
            delay = 0.0f;
            break;
    }
    ShowSelectActionCaptionObj(true, delay);

    // The old ring is removed before a new one is added, so re-entering this state does not stack
    // rings over the unit.
    ClearTacticalCommandGuiList();
    NManagerBase* game = NGameManager::sm_GameManager.Get();
    if (game && m_TacticalCommandPrefab) {
        eng::SceneObject* obj = NGuiBase::AddChild(game->m_UiCam.Get(), *m_TacticalCommandPrefab, false);
        if (NTacticalCommandGui* ring = obj ? obj->GetComponent<NTacticalCommandGui>() : nullptr) {
            ring->SetPlayer(selected);
            m_TacticalCommandGuiList.emplace_back(ring);
        }
    }
    m_SelectedSkill.reset();
    m_SelectMode = NTacticalMode::Select_Action;
}

// Needs a selected skill, which is read without a check; EnterTarget tests it before calling. The
// result may be empty, and the caller decides what that means.
std::vector<NPlayer*> NTacticalSystemGui::TargetCandidates() const {
    const NPlayer* selected = m_SelectedPlayer.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    // Enemies can be aimed at just during the battle phase. Before or after it an enemy skill gets
    // an empty list, which EnterTarget answers with the no-target message.
    const bool enemiesCount = enemy && InBattle();
    std::vector<NPlayer*> out;
    switch (m_SelectedSkill->m_ApplyType) {
        case NApplyType::Enemy:
        case NApplyType::EnemyAll:
            if (enemiesCount) {
                AddUnits(enemy, Life::Living, out);
            }
            break;
        case NApplyType::Team:
        case NApplyType::TeamAll:
            AddUnits(deck, Life::Living, out);
            break;
        case NApplyType::TeamExcept:
            AddUnits(deck, Life::Living, out);
            Without(out, selected);
            break;
        case NApplyType::TeamDeath:
            AddUnits(deck, Life::Dead, out);
            break;
        case NApplyType::TeamDeathAny:
            AddUnits(deck, Life::Any, out);
            break;
        case NApplyType::Self:
            out.push_back(m_SelectedPlayer.Get());
            break;
        // Dead own units and living enemies, never living own units: kept as the battle has always listed
        // them.
        case NApplyType::All:
        case NApplyType::AllExcept:
            AddUnits(deck, Life::Dead, out);
            if (enemiesCount) {
                AddUnits(enemy, Life::Living, out);
            }
            // AllExcept shares the list built for All and then takes the selected unit out of it,
            // which changes nothing if that unit is not in the list.
            if (m_SelectedSkill->m_ApplyType == NApplyType::AllExcept) {
                Without(out, selected);
            }
            break;
        default:
            break;
    }
    return out;
}

// Prepares the choice of a target for the selected skill. The candidate list drives the rest:
// fade, camera, rings and outlines are all built from it, and an empty list normally sends the
// player back to the ring.
void NTacticalSystemGui::EnterTarget(NTacticalMode prev) {
    NPlayer* selected = m_SelectedPlayer.Get();
    if (!m_SelectedSkill || !selected) {
        SetTacticalMode(NTacticalMode::Select_None);
        return;
    }
    ClearTargetConnectInfoList(selected);
    for (eng::Ref<NTacticalCommandGui>& ring : m_TacticalCommandGuiList) {
        if (ring && ring->m_CommandFrame) {
            // The ring is hidden, not destroyed. If no target is found, EnterAction clears the
            // list and builds a fresh ring.
            ring->m_CommandFrame->SetActive(false);
        }
    }
    const std::vector<NPlayer*> candidates = TargetCandidates();
    // A skill with apply type None has no candidates by nature, so an empty list does not stop it.
    if (candidates.empty() && m_SelectedSkill->m_ApplyType != NApplyType::None) {
        if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
            game->AddGameLog(NUtil::Localize("Message_Skill_NoTarget"));
        }
        // The mode has not changed yet, so EnterAction receives the state the player came from.
        // From Select_Action it takes its default branch and shows the action caption without
        // delay.
        SetTacticalMode(NTacticalMode::Select_Action);
        return;
    }
    NSession::SetTimeScale(m_CommandModeTimeScale);
    ShowCoverObjList(false);
    SetFade(candidates, m_FadeTime, m_LightFactor);
    if (m_MainCamera) {
        FrameCamera(candidates, NTacticalMode::Select_Target);
    }
    ClearTacticalSelectGuiList();
    // A ground skill is aimed at a point, so units get neither rings nor outlines, and the caption
    // coming from the ring asks for a position.
    const bool spot = IsSpotSkill(*m_SelectedSkill);
    if (!spot) {
        for (NPlayer* unit : candidates) {
            AddSelectMarker(unit);
        }
    }
    SetRangeAttack(selected, *m_SelectedSkill);

    // Everything alive that the order cannot aim at fades out.
    NCardManager::PlayerList faded;
    NCardManager::ObjectList exceptList = ObjectRefs(candidates);
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetPlayerObjectList(faded, true, &exceptList);
    }
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->SetPlayerObjectList(faded, true, &exceptList);
    }
    std::vector<NPlayer*> disappear;
    for (const eng::Ref<NPlayer>& unit : faded) {
        // The selected unit stays visible even when it is no candidate. With an enemy skill the
        // own units land in the faded list, and this test takes the one giving the order out
        // again.
        if (unit && unit.Get() != selected) {
            disappear.push_back(unit.Get());
        }
    }
    SetDisappear(disappear);

    ClearPlayerHighlighter();
    if (!spot) {
        SetPlayerHighlighter(candidates);
    }
    if (prev == NTacticalMode::Select_Action) {
        ShowSelectActionCaptionObj(false, 0.0f);
        if (spot) {
            ShowSelectPositionCaptionObj(true, m_ShowSelectDelayTime);
        } else {
            ShowSelectTargetCaptionObj(true, m_ShowSelectDelayTime);
        }
    } else {
        ShowSelectTargetCaptionObj(true, 0.0f);
    }
    m_SelectMode = NTacticalMode::Select_Target;
}

// Shared by move and hold, which differ here in the mode that is stored and passed to the camera.
// Rings and commands are cleared and the whole field is framed, so that a ground point can be
// picked.
void NTacticalSystemGui::EnterPoint(NTacticalMode prev, NTacticalMode tacticalMode) {
    ClearTacticalSelectGuiList();
    ClearTacticalCommandGuiList();
    ClearTargetConnectInfoList(m_SelectedPlayer.Get());
    if (m_MainCamera) {
        FrameCamera(FieldGroup(), tacticalMode);
    }
    if (prev == NTacticalMode::Select_Hero || prev == NTacticalMode::Select_Action) {
        if (prev == NTacticalMode::Select_Hero) {
            ShowSelectHeroCaptionObj(false, 0.0f);
        } else {
            ShowSelectActionCaptionObj(false, 0.0f);
        }
        ShowSelectPositionCaptionObj(true, m_ShowSelectDelayTime);
    } else {
        ShowSelectPositionCaptionObj(true, 0.0f);
    }
    m_SelectMode = tacticalMode;
}

// Works out a camera pose from the group's bounds and starts a move to it. The chase list comes
// first because the bounds are measured from it.
void NTacticalSystemGui::FrameCamera(const std::vector<NPlayer*>& group, NTacticalMode state) {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera) {
        return;
    }
    const bool target = state == NTacticalMode::Select_Target;
    camera->SetChaseList(ObjectRefs(group));
    NPlayer* selected = m_SelectedPlayer.Get();
    if (target && selected) {
        // While aiming, the unit that gives the order joins the group, so the bounds take in both
        // it and its possible targets.
        camera->AddChaseObj(&selected->Owner());
    }
    const eng::Bounds bounds = camera->GetElementsBounds(camera->ChaseList());
    const eng::Vector3 tar = bounds.center + m_CamOffset;
    const float distance = camera->GetChaseDistance(bounds);
    // The yaw is added to that of the base view, so the orbit is relative to the current view
    // direction. An orbit yaw of 30 on a base yaw of 90 gives 120.
    const eng::Quaternion orbit = eng::Quaternion::Euler(
        m_OrbitRotation.x, m_OrbitRotation.y + camera->GetBaseViewDirectionYaw(), m_OrbitRotation.z);
    // Without rotation this points along negative Z. With a distance of 10, an added distance of 2
    // and a base at the origin, the camera would stand at (0, 0, -12).
    const eng::Vector3 dir = orbit * eng::Vector3(0.0f, 0.0f, -1.0f);
    const bool wide = state == NTacticalMode::Select_Hero || target;
    camera->m_AddCameraSpeed = wide ? m_AddCamSpeed : m_AddCamSpeedAction;
    camera->SetCameraChase(target, false, false);
    // When aiming, the camera is placed from the selected unit but still looks at the centre of
    // the group, which gives a view from the unit towards its targets. Other states use the centre
    // for both.
    const eng::Vector3 base = target && selected ? selected->Owner().Position() : tar;
    camera->SetCameraMove(base + dir * (distance + m_CamAddDistance), tar, target, 0.0f);
    camera->SetNextCameraState(NCameraState::CameraState_Chase);
}

void NTacticalSystemGui::Update() {
    // Unscaled time is needed because the open mode stops the game clock; a scaled delta would be
    // zero and the budget would not run down.
    const float dt = eng::Time::UnscaledDeltaTime();
    if (!IsOpenTacticalSystem()) {
        // The budget refills at the rate it is spent, one second per second. After running out,
        // with 5 seconds needed to open, the mode can be opened again after about 5 seconds.
        m_TacticalTime = std::clamp(m_TacticalTime + dt, 0.0f, kFullTime);
        // The bar shows the budget filling again, so that the next opening's time is seen.
        ShowTacticalTime();
        return;
    }
    // While the tutorial plays, the open mode costs no time, and neither the pause below nor the
    // closing at zero is applied.
    if (NBattleHooks::TutorialPlaying()) {
        return;
    }
    m_TacticalTime = std::clamp(m_TacticalTime - dt, 0.0f, kFullTime);
    ShowTacticalTime();
    // Puts the clock back to zero if something has set it running while the mode is open. This
    // also limits a m_CommandModeTimeScale above zero to the time until this line next runs.
    if (eng::Time::TimeScale() > 0.0f) {
        NSession::SetTimeScale(0.0f);
    }
    // Closing sets the mode to Select_None, so the next Update takes the refill branch and this is
    // not repeated.
    if (m_TacticalTime <= 0.0f) {
        CloseByBudget();
    }
}

void NTacticalSystemGui::ShowTacticalTime() {
    if (eng::GuiSlider* slider = m_TacticalTimeSlider.Get()) {
        // The slider gets the share of the budget left, from 0 to 1: a quarter of the time left
        // gives 0.25.
        slider->SetValue(m_TacticalTime / kFullTime);
    }
}

void NTacticalSystemGui::CloseByBudget() {
    // A mode opened by tapping a unit never switched the toggle on, so the toggle alone would leave it open:
    // the mode closes here, and the toggle follows it.
    SetTacticalMode(NTacticalMode::Select_None);
}
