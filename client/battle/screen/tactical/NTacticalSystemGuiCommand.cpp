// The tactical screen's side of the battle picker's commands: its mode, the commanded unit and the lines.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Turns taps on units, skills and ground into steps of the m_SelectMode state machine and into
// orders for the selected unit's AI. OpenTacticalModeForPlayer and SwitchTacticalMode take unit
// and ground taps, OpenTacticalModeForSkill takes the chosen skill, and all three pass
// CheckGameManager before acting on the tap. An order ends in ReserveSkill or MoveOrder, which
// read m_SelectMode, so callers change the mode only afterwards. UpdateTargetConnect later reads
// the orders back from each unit's AI and draws one line per unit, recorded in
// m_TargetConnectInfoList. ReserveOpen holds an opening request until the battle can take it.
bool NTacticalSystemGui::IsSpotSkill(const NSkillData& skill) {
    return skill.m_TargetingType == NTargetingType::MeleeSpot ||
           skill.m_TargetingType == NTargetingType::ProjectileSpot ||
           skill.m_TargetingType == NTargetingType::ExplosionSpot;
}

void NTacticalSystemGui::SetSelectedPlayer(NPlayer* player) {
    m_SelectedPlayer = eng::Ref<NPlayer>(player);
}

// Answers whether a command may be taken now, and is more than a query: on the way to true it
// clears the remaining monopoly time and releases the zero-time updaters. Call it only when a
// command is really about to follow.
bool NTacticalSystemGui::CheckGameManager() {
    if (NBattleHooks::CutScenePlaying()) {
        return false;
    }
    // A missing deck manager does not block commands; only one that exists and reports itself not
    // alive does.
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get(); deck && !deck->IsAlive()) {
        return false;
    }
    NGameManager* game = NGameManager::sm_GameManager.Get();
    // With no game manager there is no battle state to check or clear, so the answer is yes and
    // the steps below are skipped.
    if (!game) {
        return true;
    }
    if (game->GetGameState() != NGameState::NGameState_BattleBegin || game->IsUltimatePlaying(nullptr)) {
        return false;
    }
    if (game->MonopolyTime() > 0.0f) {
        game->ClearMonopolyTime();
    }
    // Effects held through the ultimate freeze follow the battle clock again.
    if (const NCineConfig* cine = NCineConfig::sm_Instance.Get()) {
        if (const eng::SceneObject* root = cine->GetSpawnRoot(false)) {
            // Only direct children of the spawn root are visited; an updater deeper in the tree
            // keeps its state.
            for (int i = 0; i < root->ChildCount(); ++i) {
                if (auto* updater = root->GetChild(i)->GetComponent<NZeroTimeUpdater>()) {
                    updater->ClearZeroTimeUpdater();
                    updater->m_ZeroTimeActive = false;
                    updater->m_ForceActive = false;
                }
            }
        }
    }
    return true;
}

// Handles a tap on a unit according to the current mode. Select_Move and Select_Hold fall to the
// default branch, so a unit tap changes nothing there; those modes wait for a ground position
// through SwitchTacticalMode.
void NTacticalSystemGui::OpenTacticalModeForPlayer(NPlayer* nPlayer) {
    if (!nPlayer || !CheckGameManager()) {
        return;
    }
    const bool own = nPlayer->GetTeamFlag() == NTeamFlag::User;
    switch (m_SelectMode) {
        case NTacticalMode::Select_None:
            if (own) {
                SetSelectedPlayer(nPlayer);
                SetTacticalMode(NTacticalMode::Select_Action);
            }
            break;
        case NTacticalMode::Select_Hero:
            if (own) {
                SetSelectedPlayer(nPlayer);
                // This branch is reached only when GetTeamFlag and TeamFlag disagree: the unit is
                // User by the second but not by the first. It cannot be commanded then, and the
                // player gets a message instead of silence. Other units are ignored without one.
                SetTacticalMode(NTacticalMode::Select_Action);
            } else if (nPlayer->TeamFlag() == NTeamFlag::User) {
                AddGameLog(NUtil::Localize("Message_SkillPermission_State"));
            }
            break;
        case NTacticalMode::Select_Action:
            if (!own) {
                break;
            }
            // Tapping the selected unit again takes the selection back and returns to choosing a
            // hero; tapping another own unit moves the selection there and enters Select_Action
            // anew.
            if (nPlayer == m_SelectedPlayer.Get()) {
                m_SelectedPlayer.Reset();
                SetTacticalMode(NTacticalMode::Select_Hero);
            } else {
                SetSelectedPlayer(nPlayer);
                SetTacticalMode(NTacticalMode::Select_Action);
            }
            break;
        case NTacticalMode::Select_Target:
            // TapTarget dereferences m_SelectedSkill unchecked, so this test is its precondition.
            // The mode goes back to Select_Hero whether or not the target was accepted, so a
            // refused tap means choosing the skill again.
            if (m_SelectedSkill) {
                TapTarget(nPlayer);
            }
            SetTacticalMode(NTacticalMode::Select_Hero);
            break;
        default:
            break;
    }
}

// Checks the tapped unit against the skill's apply type and reserves the skill on it if it fits.
// Types without a case accept any unit. Both nPlayer and m_SelectedSkill must be set, while a
// missing selected unit is tolerated: the team checks fail on it, and ReserveSkill returns early
// on null.
void NTacticalSystemGui::TapTarget(NPlayer* nPlayer) {
    NPlayer* selected = m_SelectedPlayer.Get();
    bool valid = true;
    switch (m_SelectedSkill->m_ApplyType) {
        case NApplyType::AllExcept:
            valid = nPlayer != selected;
            break;
        case NApplyType::Self:
            valid = nPlayer == selected;
            break;
        case NApplyType::Enemy:
            // A base skill remembers the tapped unit as the unit's target even when the tap is refused.
            if (selected && selected->m_Ai && selected->m_Ai->IsBaseSkill(*m_SelectedSkill, -1)) {
                selected->m_Ai->SetTacticalTarget(nPlayer);
            }
            valid = selected && selected->GetTeamFlag() != nPlayer->GetTeamFlag();
            break;
        case NApplyType::Team:
            valid = selected && selected->GetTeamFlag() == nPlayer->GetTeamFlag();
            break;
        default:
            break;
    }
    if (valid) {
        ReserveSkill(selected, m_SelectedSkill, nPlayer, false, nPlayer->Owner().Position());
    }
}

// Takes the chosen skill and decides whether it still needs a target. If so, the mode becomes
// Select_Target and a later tap places the order; if not, the order is reserved here and the mode
// returns to Select_Hero.
void NTacticalSystemGui::OpenTacticalModeForSkill(std::shared_ptr<const NSkillData> nSkill) {
    if (!nSkill || !CheckGameManager()) {
        return;
    }
    m_SelectedSkill = std::move(nSkill);
    const NSkillData& skill = *m_SelectedSkill;
    NPlayer* selected = m_SelectedPlayer.Get();
    bool atOnce = false;
    NPlayer* target = nullptr;
    const NApplyType apply = skill.m_ApplyType;
    // A skill for a whole side or for the unit itself has nothing to pick, so it is ordered at
    // once, with a target only for Self. A spot skill is kept out even with these apply types,
    // because it still needs a place.
    if (!IsSpotSkill(skill) &&
        (apply == NApplyType::EnemyAll || apply == NApplyType::TeamAll || apply == NApplyType::Self)) {
        atOnce = true;
        target = apply == NApplyType::Self ? selected : nullptr;
    } else if (selected && selected->m_Ability) {
        // A skill whose self buff already runs its later phase aims where that buff aims. The buff is found
        // by its row: another buff the skill gave (its target buff) says nothing about the skill's next aim.
        const std::shared_ptr<const NBuffData> selfBuffRow = skill.SelfBuffData();
        const std::shared_ptr<NBuffInstance> selfBuff =
            selected->m_Ability->FindBuffInst(selfBuffRow.get(), false);
        if (selfBuff && selfBuff->BuffPhase() >= 2) {
            atOnce = true;
            target = selfBuff->TargetPlayer();
        }
    }
    if (!atOnce) {
        if (m_SelectMode != NTacticalMode::Select_Target) {
            SetTacticalMode(NTacticalMode::Select_Target);
        }
        return;
    }
    // With no unit selected no order is made, yet the mode below still returns to Select_Hero.
    if (selected) {
        ReserveSkill(selected, m_SelectedSkill, target, false, selected->Owner().Position());
    }
    // Raised before the mode change, so that it is already set while SetTacticalMode runs.
    m_SkipCameraPresent = true;
    SetTacticalMode(NTacticalMode::Select_Hero);
}

// Handles both the toggle and a tap on the ground: it steps back from the hero and action modes,
// opens from Select_None, and in the aiming modes uses hitPos as the place of the order. The
// position is remembered even when the command is refused.
void NTacticalSystemGui::SwitchTacticalMode(const eng::Vector3& hitPos) {
    m_LastSwitchPos = hitPos;
    if (!CheckGameManager()) {
        // When commands are barred, the toggle's mark is taken off too, so that it does not show
        // an open mode while Select_None is set.
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get(); root && root->m_TgTactical) {
            root->m_TgTactical->Set(false);
        }
        SetTacticalMode(NTacticalMode::Select_None);
        return;
    }
    switch (m_SelectMode) {
        case NTacticalMode::Select_None:
            SetTacticalMode(NTacticalMode::Select_Hero);
            break;
        case NTacticalMode::Select_Hero:
            SetTacticalMode(NTacticalMode::Select_None);
            break;
        case NTacticalMode::Select_Action:
            SetTacticalMode(NTacticalMode::Select_Hero);
            break;
        case NTacticalMode::Select_Target:
            // Only a spot skill can be aimed at the ground. For other skills the tap is ignored
            // and the mode stays in Select_Target, waiting for a unit.
            if (m_SelectedPlayer && m_SelectedSkill && IsSpotSkill(*m_SelectedSkill)) {
                ReserveSkill(m_SelectedPlayer.Get(), m_SelectedSkill, nullptr, true, hitPos);
                SetTacticalMode(NTacticalMode::Select_Hero);
            }
            break;
        case NTacticalMode::Select_Move:
        case NTacticalMode::Select_Hold:
            if (NPlayer* selected = m_SelectedPlayer.Get()) {
                // The order comes before the mode change below because MoveOrder reads
                // m_SelectMode to tell a hold from a plain move.
                MoveOrder(*selected, hitPos);
                SpawnPickEff(m_PickMoveEff, hitPos + eng::Vector3(0.0f, 0.1f, 0.0f));
            }
            SetTacticalMode(NTacticalMode::Select_Hero);
            break;
    }
}

// Sends the unit to the tapped place, using the position AttachNavGround returns rather than the
// raw hit. A unit without ability or AI, or one whose commands are disabled, is passed over
// silently; one that merely cannot move gets a log message.
void NTacticalSystemGui::MoveOrder(NPlayer& selected, const eng::Vector3& hitPos) {
    NAbilityBase* ability = selected.m_Ability.Get();
    NAiBase* ai = selected.m_Ai.Get();
    if (!ability || !ai || !ability->GetCommandEnableState(m_SelectedSkill.get())) {
        return;
    }
    if (!ability->GetMoveCommandEnableState()) {
        AddGameLog(NUtil::Localize("Label_CantMoveState"));
        return;
    }
    ai->ReserveCancel();
    ai->SetAiState_Move(ai->AttachNavGround(hitPos));
    // A hold is a move with a follow-up: the unit is given the move state now and AiState_Hold as
    // the next one.
    if (m_SelectMode == NTacticalMode::Select_Hold) {
        ai->SetAiState_Next(NAiState::AiState_Hold);
    }
}

// Replaces the unit's current order with a skill. The old order and its line are dropped before
// the permission check, so a refused skill still ends what the unit was told earlier.
void NTacticalSystemGui::ReserveSkill(NPlayer* nPlayer, std::shared_ptr<const NSkillData> nSkillData,
                                      NPlayer* tarPlayer, bool tarMove, const eng::Vector3& skillSpot) {
    if (!nPlayer || !nPlayer->m_Ai || !nSkillData) {
        return;
    }
    NAiBase& ai = *nPlayer->m_Ai;
    ai.ReserveCancel();
    ai.SetAiState_None();
    ClearTargetConnectInfoList(nPlayer);
    const NSkillPermission sp = ai.SkillPermission(*nSkillData, false);
    NGameManager::PrintSkillPermission(sp);
    // SkillPermission_State is accepted along with success, so such a skill is still reserved; any
    // other answer drops the order.
    if (sp != NSkillPermission::SkillPermission_Success && sp != NSkillPermission::SkillPermission_State) {
        // SwitchTacticalMode itself calls this method in Select_Target, and the callers in that
        // mode set Select_Hero afterwards, so stepping back here is left to them. From
        // Select_Action the call leads to Select_Hero, where the position is only remembered.
        if (m_SelectMode != NTacticalMode::Select_Target) {
            SwitchTacticalMode(eng::Vector3(0.0f));
        }
        return;
    }
    ai.ReserveSkill(nSkillData, tarPlayer, tarMove, skillSpot, nPlayer->Owner().Rotation());
    SpawnPickEff(nSkillData->m_SkillType == NSkillType::Base ? m_PickEnemyEff : m_PickSkillEff,
                 skillSpot + eng::Vector3(0.0f, 0.01f, 0.0f));
}

namespace {

// How much a buff of the skill scales its explosion's area: the value of the self-buff's row, then of the
// target buff's, which wins, for a buff type that scales its explosion; 1 when neither does.
float AreaFactor(const NPlayer& unit, const NSkillData& skill) {
    const int level = unit.m_SkillInven ? unit.m_SkillInven->GetSkillLevel(&skill) : 1;
    float f = 1.0f;
    // The order of the list decides the result, since a later value replaces the earlier one
    // instead of multiplying it: a self buff giving 1.5 and a target buff giving 2 yield 2, not 3.
    for (const std::shared_ptr<const NBuffData>& buff : {skill.SelfBuffData(), skill.TarBuffData()}) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (type && type->m_ExpScale) {
            f = buff->GetBuffValue(1.0f, 0, 0, level);
        }
    }
    return f;
}

}  // namespace

// Records one line for the unit and spawns its effect, choosing marker size, marker type and place
// from the skill and target. A null skill stands for a move. Without the effect template nothing
// is recorded.
void NTacticalSystemGui::AddTargetConnect(NPlayer* selectedPlayer, NPlayer* tarPlayer,
                                          std::shared_ptr<const NSkillData> skill, const eng::Vector3& pos) {
    if (!m_TargetConnectEff) {
        return;
    }
    // The unit's old record goes first, which keeps one line per unit and lets the reference below
    // point at the fresh entry.
    ClearTargetConnectInfoList(selectedPlayer);
    NTargetConnectInfo& info = m_TargetConnectInfoList.emplace_back();
    info.m_Player = eng::Ref<NPlayer>(selectedPlayer);
    info.m_TarPlayer = eng::Ref<NPlayer>(tarPlayer);
    info.m_Skill = skill;
    info.m_Pos = pos;

    // The marker takes the size of the skill's reach, or of its delivery's area where it has one.
    eng::Vector3 scale(1.0f);
    bool rect = false;
    if (skill && selectedPlayer && skill->m_SkillType != NSkillType::Base) {
        const float r = skill->GetApplySkillRage();
        scale = eng::Vector3(r, 1.0f, r);
        if (const std::optional<NSkillData::DeliveryArea> area = skill->GetDeliveryArea()) {
            const float f = area->explosion ? AreaFactor(*selectedPlayer, *skill) : 1.0f;
            // The delivery's x and z are doubled into full widths, and only an explosion is scaled
            // by the buff factor. With x 2, z 3 and a factor of 1.5 the marker measures 6 by 9.
            scale = eng::Vector3(area->x * 2.0f * f, 1.0f, area->z * 2.0f * f);
            rect = area->box;
        }
    }
    NEndPointType endType = NEndPointType::Move;
    if (skill && IsSpotSkill(*skill)) {
        endType = skill->m_DamageDisable ? NEndPointType::buff
                  : rect                 ? NEndPointType::Skill_RectSpot
                                         : NEndPointType::Skill_Ring;
    }
    eng::Vector3 spawnPos = pos;
    // With a target unit, the type chosen above for a spot or a move is replaced: the same team
    // gives buff, a base skill Enemy, and the rest a ring or rectangle.
    if (selectedPlayer && tarPlayer) {
        if (selectedPlayer->GetTeamFlag() == tarPlayer->GetTeamFlag()) {
            endType = NEndPointType::buff;
        } else if (skill && skill->m_SkillType == NSkillType::Base) {
            endType = NEndPointType::Enemy;
        } else {
            endType = NEndPointType::Skill_Ring;
            if (rect) {
                // The rectangle starts at the unit and slides forward by what lies beyond the attack range.
                endType = NEndPointType::Skill_Rect;
                const eng::Vector3 from = selectedPlayer->Owner().Position();
                const eng::Vector3 to = pos - from;
                const float flat = std::sqrt(to.x * to.x + to.z * to.z);
                const float half = scale.z / 2.0f;
                const float attackRange = skill ? skill->m_AttackRage : 0.0f;
                // The centre lies half a length ahead, so the near edge touches the unit. With a
                // length of 6 and a range of 4, a target at distance 4 gives 3, covering 0 to 6;
                // one at 9 gives 3 + 5 = 8, covering 5 to 11.
                const float m = flat <= attackRange ? half : half + (flat - attackRange);
                spawnPos = from + eng::Quaternion::LookRotation(to) * eng::Vector3(0.0f, 0.0f, m);
            }
        }
    }
    eng::SceneObject* obj = m_TargetConnectEff->Instantiate();
    info.m_EffObj = eng::Ref<eng::SceneObject>(obj);
    NTargetConnect* line = obj ? obj->GetComponent<NTargetConnect>() : nullptr;
    if (line && selectedPlayer) {
        line->InitTargetConnect(selectedPlayer->Owner().Position(), pos, scale, endType, spawnPos);
    }
}

// Draws lines for units that have none yet. A unit already in the list is skipped, so a changed
// order appears only after its old record has been cleared, as ReserveSkill does.
void NTacticalSystemGui::UpdateTargetConnect(const std::vector<NPlayer*>& deckObjList) {
    for (NPlayer* unit : deckObjList) {
        if (!unit || !unit->m_Ai || FindTargetConnectInfoList(unit)) {
            continue;
        }
        NAiBase& ai = *unit->m_Ai;
        // A moving unit shows only its move, and its reserved skills are not looked at. Without
        // state info the line ends at the unit's own position.
        if (ai.AiState() == NAiState::AiState_Move) {
            const NAiBase::NAiStateInfo* move = ai.GetAiStateInfo(NAiState::AiState_Move);
            AddTargetConnect(unit, nullptr, nullptr, move ? move->m_TarMovePos : unit->Owner().Position());
            continue;
        }
        // Each line replaces the unit's previous one, so the last drawable order stays drawn.
        const std::vector<NAiBase::NSkillReserveInfo> reserves = ai.SkillReserveInfoList();
        for (const NAiBase::NSkillReserveInfo& reserve : reserves) {
            const std::shared_ptr<const NSkillData>& skill = reserve.m_ReserveSkillData;
            if (!skill) {
                continue;
            }
            const NApplyType apply = skill->m_ApplyType;
            // Skills that OpenTacticalModeForSkill orders without asking for a target have no end
            // point to show, so they get no line.
            if ((apply == NApplyType::EnemyAll || apply == NApplyType::TeamAll ||
                 apply == NApplyType::Self) &&
                !IsSpotSkill(*skill)) {
                continue;
            }
            NPlayer* target = reserve.m_ReserveTargetObj.Get();
            AddTargetConnect(unit, target, skill, target ? target->Owner().Position() : reserve.m_TarPos);
        }
    }
}

NTacticalSystemGui::NTargetConnectInfo* NTacticalSystemGui::FindTargetConnectInfoList(
    const NPlayer* selectedPlayer) {
    for (NTargetConnectInfo& info : m_TargetConnectInfoList) {
        if (info.m_Player.Get() == selectedPlayer) {
            return &info;
        }
    }
    return nullptr;
}

void NTacticalSystemGui::ClearTargetConnect(eng::SceneObject* targetConnectObj) {
    // This check also protects the list: a null argument would match every record whose effect
    // object is null and erase it.
    if (!targetConnectObj) {
        return;
    }
    std::erase_if(m_TargetConnectInfoList, [targetConnectObj](const NTargetConnectInfo& info) {
        return info.m_EffObj.Get() == targetConnectObj;
    });
    eng::World::Destroy(targetConnectObj);
}

// Asks for the mode to open as soon as the battle allows it. A new request stops the waiting one,
// so at most one task waits and the latest position counts. While the owner is inactive the
// request is dropped.
void NTacticalSystemGui::ReserveOpen(const eng::Vector3& tPos) {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    StopTask("ReserveOpenCo");
    m_OpenReserved = true;
    StartTask(ReserveOpenCo(tPos), "ReserveOpenCo");
}

// Checks once at the end of each frame until the mode is open or can be opened. The position is
// taken by value because the coroutine outlives the call that started it, and a reference could
// dangle after the first wait.
eng::Task NTacticalSystemGui::ReserveOpenCo(eng::Vector3 tPos) {
    while (true) {
        co_await eng::EndOfFrame{};
        if (IsOpenTacticalSystem()) {
            break;
        }
        const NGameManager* game = NGameManager::sm_GameManager.Get();
        const NMainCamera* camera = game ? NUtil::GetMainCameraSystem() : nullptr;
        const NGameState state = game ? game->GetGameState() : NGameState::NGameState_None;
        // Opening waits until the monopoly time has run out and no camera path is playing; a
        // missing camera does not hold it up, but a missing game manager does.
        if (game && game->MonopolyTime() <= 0.0f && !(camera && camera->IsPlayPathAnimation()) &&
            (state == NGameState::NGameState_IntroWave || state == NGameState::NGameState_BattleBegin)) {
            OpenByToggle(tPos);
            break;
        }
    }
    m_OpenReserved = false;
}

void NTacticalSystemGui::OpenByToggle(const eng::Vector3& tPos) {
    NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    eng::GuiToggle* toggle = root ? root->m_TgTactical.Get() : nullptr;
    if (!toggle) {
        SwitchTacticalMode(tPos);
        return;
    }
    // The toggle's own handler opens the mode; a toggle nobody listens to only shows the mark.
    toggle->Set(true);
    // Both conditions guard against switching twice: the first call would go from Select_None to
    // Select_Hero, and a second would go straight back and close the mode.
    if (toggle->onChange.empty() && !IsOpenTacticalSystem()) {
        SwitchTacticalMode(tPos);
    }
}

void NTacticalSystemGui::AddGameLog(const std::string& text) {
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->AddGameLog(text);
    }
}
