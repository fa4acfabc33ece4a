/*
 * Teaches skills in a running battle: one lesson counts base skill uses and then fires a chosen
 * skill, the other fires an ultimate. Both hide the deck bar, switch automatic skills off and lift
 * the camera at element 0, then bring the bar back and point at the taught unit's button. Leaving
 * that element fires the skill, and the following one waits. There OnNotify_OnSkill stores the
 * unit that used the skill and Update polls it until the skill has ended. The shared steps live in
 * NTutoSkillLesson, whose helpers skip screens and managers that are absent.
 */
#include "client/tutorial/elements/NTutoSkillBattleElements.h"

#include "client/base/NConfigManager.h"
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoBattleLesson.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"

#include <cmath>

namespace NTutoSkillLesson {

namespace {

constexpr float kFocusShort = 2.0f;
// Share of the way from the camera's current target to the unit's hit position that FocusOnSkill
// moves the target.
constexpr float kTargetShare = 0.75f;

NSceneGameRootGui* Root() { return NSceneGameRootGui::sm_Instance.Get(); }

// Answers null without a data manager or for an unknown id; FindTaughtButton and FireSkill both
// stop on a null skill.
const NSkillData* SkillRow(int skillId) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    NRowRef<NSkillData> row = data->FindSkillData(skillId);
    return row ? &*row : nullptr;
}

// The taught unit, its deck-bar widget and that widget's button for the skill; the icon copies the button.
void FindTaughtButton(int cardGroup, int skillId, eng::Ref<NPlayer>& unit, eng::Ref<NDeckInfoGui>& deckInfo,
                      eng::Ref<eng::GuiSprite>& button, eng::GuiSprite* icon) {
    // The results are filled in stages, and a missing piece ends the search there. A unit can
    // therefore be found while the button stays as it was, so callers test the button by itself.
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        unit = eng::Ref<NPlayer>(deck->FindPlayerByCardGroup(cardGroup));
    }
    NPlayer* player = unit.Get();
    NSceneGameRootGui* root = Root();
    if (!player || !root) {
        return;
    }
    deckInfo = eng::Ref<NDeckInfoGui>(root->FindDeckInfoGui(player));
    const NSkillData* skill = SkillRow(skillId);
    if (!deckInfo || !skill) {
        return;
    }
    button = eng::Ref<eng::GuiSprite>(deckInfo->FindSkillSprite(skill));
    // Atlas and sprite name are copied together, as a sprite name only has meaning within its
    // atlas.
    if (button && icon) {
        icon->SetAtlasName(button->AtlasName());
        icon->SetSpriteName(button->SpriteName());
    }
}

}  // namespace

// Answers how far to move the camera towards the unit. At or inside the minimum zoom distance it
// is 0; far outside it is the full kFocusShort: with a minimum of 5 and a distance of 10, near is
// 8 and the pull is 2.
float FocusPull(float distance, float zoomMin) {
    if (distance <= zoomMin) {
        return 0.0f;
    }
    const float near = distance - kFocusShort;
    return near >= zoomMin ? kFocusShort : zoomMin - near;
}

// Moves the camera position along the line to the unit by the pull. With the camera at the origin,
// the unit at (0, 0, 10) and a minimum of 5, the result is (0, 0, 2). An empty result means no
// move, and FocusOnSkill then keeps the present position.
std::optional<eng::Vector3> FocusPosition(const eng::Vector3& camPos, const eng::Vector3& unitPos, float zoomMin) {
    const eng::Vector3 toUnit = unitPos - camPos;
    const float distance = eng::Magnitude(toUnit);
    const float pull = FocusPull(distance, zoomMin);
    // A unit on the camera has no direction to pull in.
    if (pull <= 0.0f || !(distance > 0.0f) || !std::isfinite(distance)) {
        return std::nullopt;
    }
    return camPos + toUnit / distance * pull;
}

void FireSkill(NPlayer* unit, NDeckInfoGui* deckInfo, const NSkillData* skill) {
    if (!deckInfo || !skill) {
        return;
    }
    // The cooldown is wiped before the skill is tried, so the lesson does not depend on how long
    // ago the unit last used it. A unit without an inventory or without this skill skips only the
    // wipe.
    if (unit && unit->m_SkillInven) {
        if (std::shared_ptr<NSkillInstance> inst = unit->m_SkillInven->FindSkillInst(skill)) {
            inst->SetCooling(false);
            inst->SetCoolTime(0.0f);
            inst->SetCoolProcTime(0.0f);
        }
    }
    // The result of the try is not looked at: the turn is queued and the queue processed in the
    // same call either way.
    deckInfo->TryUseSkill(skill);
    if (NGameManager* game = NGameManager::sm_GameManager.Get()) {
        game->AddTurnQueue(unit, skill);
        game->ProcQueue();
    }
}

void SwitchAutoSkillOff() {
    // The option changes before the toggle is updated, so the toggle is not refreshed while the
    // old value still stands.
    if (NGameOption* option = NGameOption::sm_Instance.Get()) {
        option->SetAutoSkill(false);
    }
    if (NSceneGameRootGui* root = Root()) {
        root->ShowAutoBtn(false);
        root->UpdateAutoToggle();
    }
}

void ShowDeckInfo(bool show) {
    if (NSceneGameRootGui* root = Root()) {
        root->ShowDeckInfo(show);
    }
}

void ShowDeckUltimateSkill(bool show) {
    if (NSceneGameRootGui* root = Root()) {
        for (const auto& deckInfo : root->m_DeckInfoGuiList) {
            if (NDeckInfoGui* widget = deckInfo.Get()) {
                widget->ShowUltimateSkill(show);
            }
        }
    }
}

// A skill counts as ended only when nothing is reserved, the AI state is none and no skill sync is
// running. A unit without an AI counts as ended at once, so the lesson cannot hang on it.
bool SkillEnded(const NPlayer& unit) {
    const NAiBase* ai = unit.m_Ai.Get();
    return !ai || (ai->SkillReserveInfoList().empty() && ai->AiState() == NAiState::AiState_None && !ai->IsSkillSync());
}

}  // namespace NTutoSkillLesson

namespace {

// The waiting element forgets the unit and moves on once the reported skill has ended.
void PollSkillEnd(NTutoElementGui& element, eng::Ref<NPlayer>& unit) {
    NPlayer* player = unit.Get();
    if (!player || !NTutoSkillLesson::SkillEnded(*player)) {
        return;
    }
    // The reference is emptied before the step moves, so a later poll finds no unit and does not
    // advance again. The step is moved directly, not through its click handler.
    unit = eng::Ref<NPlayer>();
    if (NTutoStepGui* step = element.TutoStepGui()) {
        step->NextTutoElement(1);
    }
}

}  // namespace

void NTutoEle_SkillBattle1::Start() {
    NTutoElementGui::Start();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage || !stage->TryGameData().TryStageData()) {
        return;
    }
    NTryGameData& attempt = stage->TryGameData();
    // Recomputed from the stage's waves: the story is shown if at least one wave has a cutscene id
    // above 0. With ids 0, 0 and 7 the third wave turns it on; with none above 0 it stays off.
    attempt.m_ShowStory = false;
    for (const NSpawnTroopData& wave : attempt.TryStageData()->SpawnWaveTroopList()) {
        if (wave.m_WaveCutSceneDataId > 0) {
            attempt.m_ShowStory = true;
            break;
        }
    }
}

void NTutoEle_SkillBattle1::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    using namespace NTutoSkillLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        ShowDeckInfo(false);
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
            root->ShowTactical(false);
        }
        if (NGameOption* option = NGameOption::sm_Instance.Get()) {
            // Must be read before SwitchAutoSkillOff below, or the remembered value would be false
            // whatever the player had chosen. The flag tells OnFinishTutorial which object holds a
            // real value.
            m_PreAutoSkill = option->AutoSkill();
            m_RememberedAutoSkill = true;
        }
        SwitchAutoSkillOff();
        NTutoBattleLesson::LiftCamera();
        break;
    case 4:
        ShowDeckInfo(true);
        // The button found here is the one Update points at during this element, and the unit and
        // deck widget are what DoNextTutoElement hands to FireSkill.
        FindTaughtButton(m_SkillCardGroup, m_SkillId, m_TutoPlayer, m_DeckInfoGui, m_SkillSprite, m_SkillIcon.Get());
        break;
    case 6:
        ShowDeckInfo(false);
        break;
    default:
        break;
    }
}

void NTutoEle_SkillBattle1::Update() {
    switch (GetTutorElementIndex()) {
    case 1:
        // The listed units think on every frame of this element, while OnNotify_OnSkill counts
        // base skill uses. Groups without a unit on the field, or units without an AI, are passed
        // over.
        if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
            for (int cardGroup : m_BaseCardGroupList) {
                NPlayer* unit = deck->FindPlayerByCardGroup(cardGroup);
                if (unit && unit->m_Ai) {
                    unit->m_Ai->ThinkAi();
                }
            }
        }
        break;
    case 4:
        // Null is passed when no button was found.
        PointAt(m_SkillSprite ? &m_SkillSprite->Owner() : nullptr);
        break;
    case 5:
        PollSkillEnd(*this, m_TutoPlayer);
        break;
    default:
        break;
    }
}

bool NTutoEle_SkillBattle1::DoNextTutoElement() {
    using namespace NTutoSkillLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        // The ultimate buttons go while the bar itself is still hidden, so they are already gone
        // when element 4 shows it again.
        ShowDeckUltimateSkill(false);
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
            root->ShowTactical(false);
        }
        break;
    case 4:
        // The skill is fired first and the camera focus set afterwards, both on the unit found
        // when the element began.
        FireSkill(m_TutoPlayer.Get(), m_DeckInfoGui.Get(), SkillRow(m_SkillId));
        FocusOnSkill();
        break;
    case 6:
        ShowDeckInfo(true);
        NTutorialManagerGui::RewardOrClear();
        break;
    default:
        break;
    }
    return true;
}

void NTutoEle_SkillBattle1::FocusOnSkill() {
    // Kept as the battle has it: the focus moves the camera only while the player's own skill focus is off.
    if (NConfigManager::SkillFocusCamera()) {
        return;
    }
    NMainCamera* camera = NUtil::GetMainCameraSystem();
    NGameManager* game = NGameManager::sm_GameManager.Get();
    NPlayer* unit = m_TutoPlayer.Get();
    if (!camera || !game || !unit) {
        return;
    }
    // Picks the state handed to the camera as its next one. The present state is kept except in
    // the intro wave, which gives the path chase, and at battle begin, which gives the normal
    // chase.
    NCameraState next = camera->CameraState();
    if (game->GetGameState() == NGameState::NGameState_IntroWave) {
        next = NCameraState::CameraState_PathChase;
    } else if (game->GetGameState() == NGameState::NGameState_BattleBegin) {
        next = NCameraState::CameraState_Chase;
    }
    // The position is read once, so the pull and its fallback start from the same point: when
    // FocusPosition gives nothing, the camera stays put and only its target moves.
    const eng::Vector3 camPos = camera->CamPos();
    const eng::Vector3 position =
        NTutoSkillLesson::FocusPosition(camPos, unit->Owner().Position(), camera->m_ZoomDistMin).value_or(camPos);
    // Three quarters of the way to the unit: with the target at x = 0 and the hit position at x =
    // 8, the new target is x = 6.
    const eng::Vector3 target = camera->CamTarPos() + (unit->GetHitPosition() - camera->CamTarPos()) * NTutoSkillLesson::kTargetShare;
    camera->SetCameraFocus(position, target, NConstantsCS::GameSetting::MonopolyTimeScale * 0.25f);
    camera->SetNextCameraState(next);
}

void NTutoEle_SkillBattle1::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) {
    switch (GetTutorElementIndex()) {
    case 1:
        // Only base skills of the player's own team count; enemy skills and other skill types do
        // not bring the goal nearer.
        if (nPlayer && skillData && nPlayer->TeamFlag() == NTeamFlag::User && skillData->m_SkillType == NSkillType::Base) {
            // Counted on past the goal: a step click lost to the click lock comes again at the next use.
            if (++m_UseCount >= m_BaseSkillUseCount) {
                if (NTutoStepGui* step = TutoStepGui()) {
                    step->OnClick_NextTutoElement();
                }
            }
        }
        break;
    case 5:
        // Storing the unit starts the wait: until the taught skill is reported, PollSkillEnd finds
        // no unit and returns.
        if (NTutoBattleLesson::IsTaughtSkill(nPlayer, skillData, m_SkillCardGroup, m_SkillId)) {
            m_TutoPlayer = eng::Ref<NPlayer>(nPlayer);
        }
        break;
    default:
        break;
    }
}

void NTutoEle_SkillBattle1::OnFinishTutorial() {
    NGameOption* option = NGameOption::sm_Instance.Get();
    if (!option) {
        return;
    }
    // The option goes back to what element 0 found, whichever element object ends the step: each object
    // keeps its own fields, and only element 0's remembered the option.
    const NTutoEle_SkillBattle1* remembered = m_RememberedAutoSkill ? this : nullptr;
    // The other elements of the step are searched only when this object did not remember the
    // option itself. Elements of other classes fail the cast and are skipped.
    if (NTutoStepGui* step = TutoStepGui(); step && !remembered) {
        for (const auto& ref : step->m_TutoElementList) {
            const auto* lesson = dynamic_cast<const NTutoEle_SkillBattle1*>(ref.Get());
            if (lesson && lesson->m_RememberedAutoSkill) {
                remembered = lesson;
                break;
            }
        }
    }
    // When no element remembered a value, the option is left alone instead of being set from a
    // default field.
    if (remembered) {
        option->SetAutoSkill(remembered->m_PreAutoSkill);
    }
}

void NTutoEle_UltiSkillBattle10::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    using namespace NTutoSkillLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
            root->ShowTactical(false);
        }
        ShowDeckInfo(false);
        // Unlike NTutoEle_SkillBattle1, the previous setting is not kept: leaving element 3 turns
        // automatic skills on whatever it was.
        SwitchAutoSkillOff();
        NTutoBattleLesson::LiftCamera();
        break;
    case 1:
        ShowDeckInfo(true);
        FindTaughtButton(m_BaseSkillCardGroup, m_BaseSkillId, m_TutoPlayer, m_DeckInfoGui, m_UltimateSprite,
                         m_UltimateIcon.Get());
        break;
    case 3:
        ShowDeckInfo(false);
        break;
    default:
        break;
    }
}

void NTutoEle_UltiSkillBattle10::Update() {
    switch (GetTutorElementIndex()) {
    case 1:
        PointAt(m_UltimateSprite ? &m_UltimateSprite->Owner() : nullptr);
        break;
    case 2:
        // The unit polled is the one OnNotify_OnSkill stored for this element, so the step rests
        // here until the ultimate has been reported and has ended.
        PollSkillEnd(*this, m_TutoPlayer);
        break;
    default:
        break;
    }
}

bool NTutoEle_UltiSkillBattle10::DoNextTutoElement() {
    using namespace NTutoSkillLesson;
    switch (GetTutorElementIndex()) {
    case 0:
        // Makes the ultimate buttons visible before element 1 shows the bar and points at one of
        // them.
        ShowDeckUltimateSkill(true);
        break;
    case 1:
        FireSkill(m_TutoPlayer.Get(), m_DeckInfoGui.Get(), SkillRow(m_BaseSkillId));
        break;
    case 3:
        // The option is set before the toggle is updated, and the automatic button that
        // SwitchAutoSkillOff hid is shown again.
        if (NGameOption* option = NGameOption::sm_Instance.Get()) {
            option->SetAutoSkill(true);
        }
        if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get()) {
            root->UpdateAutoToggle();
            if (root->m_BtnAutoObj) {
                root->m_BtnAutoObj->SetActive(true);
            }
        }
        break;
    case 4:
        // The deck bar hidden at element 3 returns before the reward or clear is asked for.
        ShowDeckInfo(true);
        NTutorialManagerGui::RewardOrClear();
        break;
    default:
        break;
    }
    return true;
}

void NTutoEle_UltiSkillBattle10::OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) {
    // Reports outside element 2 are ignored, so an earlier use of the same skill does not start
    // the wait.
    if (GetTutorElementIndex() == 2 &&
        NTutoBattleLesson::IsTaughtSkill(nPlayer, skillData, m_BaseSkillCardGroup, m_BaseSkillId)) {
        m_TutoPlayer = eng::Ref<NPlayer>(nPlayer);
    }
}
