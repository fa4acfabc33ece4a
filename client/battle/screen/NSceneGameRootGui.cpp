/*
 * Drives the battle screen's overlay: stage title, wave progress bar, clock, deck cards, unit
 * gauges and the group that holds the step panels. Awake publishes the instance, Start fills the
 * parts from the stage being tried, and Update then moves the bar and times out the skip button.
 * Panels come in through SetGameGui, which empties the step group first, or AddGameGui, which adds
 * to what is there. Visibility takes two paths: the card and tactical frames fade according to
 * remembered flags, while the group switches set objects active directly.
 */
#include "client/battle/screen/NSceneGameRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NLobbyGate.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NPanelGuiBase.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace {

// Returns a non-owning pointer, null without an attempt or a stage. InitStageName,
// InitGameProgress and Update look it up anew instead of storing it.
const NStageData* TriedStage() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    return attempt ? attempt->TryGameData().TryStageData().get() : nullptr;
}

int SpawnWaveCount(const NStageData* stage) {
    return stage ? stage->SpawnWaveCount() : 0;
}

void SetActive(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// The unit gauges of one side, shown or hidden without making new ones.
void ShowSideGauges(NCardManager* side, bool show) {
    if (!side) {
        return;
    }
    for (const NCardManager::RecordPtr& record : side->m_PlayerList) {
        if (record && record->m_VitalGauge) {
            record->m_VitalGauge->Owner().SetActive(show);
        }
    }
}

// The day-of-week chapter of a daily dungeon stage: four stages a day from Monday, Sunday last.
const char* DailyDungeonDay(int stageIndex) {
    static constexpr const char* kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    // Integer division groups the stages by four: an offset of 5 from the start index gives 1,
    // Tuesday, and 27 gives 6, Sunday. An offset of 28 or more falls back to Monday.
    const int index = (stageIndex - NConstantsCS::DailyDungeon::START_STAGE_INDEX) / 4;
    return index >= 0 && index <= 6 ? kDays[index] : kDays[0];
}

}  // namespace

void NSceneGameRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneGameRootGui>(this);
}

void NSceneGameRootGui::Start() {
    NSceneRootGuiBase::Start();
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    // Only adventure battles get the time view, and only when both its parent and its template are
    // set.
    if (battle && battle->GetGameMode() == NGameMode::Adventure && m_objTimeViewParent && m_objTimeViewList) {
        NGuiBase::AddChild(m_objTimeViewParent.Get(), *m_objTimeViewList, false);
    }
    InitStageName();
    InitGameProgress();
    // Empties the grid of whatever children the screen was loaded with, so drop icons start from
    // nothing.
    if (m_Grid_DropIcon) {
        NUtil::DestroyChildren(&m_Grid_DropIcon->Owner());
    }
    DrawOptionMarks();
    // The wave-clear button belongs to the development editor, the ability button to it and to staff.
    if (m_BtnClearObj && m_BtnClearObj->ActiveSelf()) {
        // Both checks can only turn a button off: one that is already inactive stays so, even for
        // the editor or staff.
        m_BtnClearObj->SetActive(NLobbyGate::IsEditor());
    }
    if (m_BtnAbilityObj && m_BtnAbilityObj->ActiveSelf()) {
        m_BtnAbilityObj->SetActive(NLobbyGate::IsEditor() || NLobbyGate::IsStaff());
    }
    SetActive(m_BtnUltiSkipObj, false);
    InitMercenaryObj();
    SetTime(0.0f);
    UpdateAutoRepeat();
}

void NSceneGameRootGui::DrawOptionMarks() {
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    // The speed and auto marks are drawn only while the attempt is in its game state; otherwise
    // they stay as they are.
    if (attempt && attempt->TryGameData().m_TryGameState == NTryGameData::NTryGameState::TryGameState_Game) {
        UpdateAccToggle();
        UpdateAutoToggle();
    }
}

void NSceneGameRootGui::InitStageName() {
    eng::GuiLabel* label = m_StageName.Get();
    if (!label) {
        return;
    }
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    const NStageData* stage = TriedStage();
    const std::string stageName = stage ? stage->GetStageName() : std::string();
    // Without a game manager the mode is None, which takes the default branch and shows the plain
    // stage name, or an empty text when there is no stage either.
    const NGameMode mode = battle ? battle->GetGameMode() : NGameMode::None;
    using eng::TextFormat;
    std::string text;
    switch (mode) {
        case NGameMode::Invade: {
            const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
            const NInvadeInfoInstance* info = invade ? invade->FindInvadeInfo() : nullptr;
            text = TextFormat::Format(NUtil::Localize("Format_Invade_InGame"),
                                      info ? info->m_Last_Nick_name : std::string());
            break;
        }
        case NGameMode::Infinity:
            text =
                TextFormat::Format(NUtil::Localize("Fomat_Infi_AngelTower_Floor"), stage ? stage->m_Slot : 0);
            break;
        case NGameMode::Dragon:
            text = TextFormat::Format(NUtil::Localize("Fomat_Infi_DragonTower_Floor"),
                                      stage ? stage->m_Slot : 0);
            break;
        case NGameMode::DeathTemple: {
            const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
            // The floor comes from the enemy side's zero-based wave index, so index 4 reads as
            // floor 5. It is read at the moment of the call and does not follow later waves by
            // itself.
            text = TextFormat::Format(NUtil::Localize("Fomat_DeathTemple_Floor"),
                                      enemy ? enemy->m_WaveIndex + 1 : 1);
            break;
        }
        case NGameMode::DailyDungeon: {
            if (!stage) {
                break;
            }
            // Epic is the one difficulty whose label key differs from its enum name: it uses Hard.
            const std::string level = stage->m_LevelOfDifficulty == NLevelOfDifficulty::Epic
                                          ? std::string("Hard")
                                          : std::string(eng::EnumName(stage->m_LevelOfDifficulty));
            const std::string chapter = TextFormat::Format(NUtil::Localize("Chapter{0}"),
                                                           std::string(DailyDungeonDay(stage->m_StageIndex)));
            // The level goes into the key before the lookup, so Epic looks up
            // Label_Difficulty_Hard_Color. The chapter above works the other way round: its
            // pattern is localized first and the day is filled in afterwards.
            const std::string difficulty =
                NUtil::Localize(TextFormat::Format("Label_Difficulty_{0}_Color", level));
            text = chapter + "-" + difficulty;
            break;
        }
        default:
            text = stageName;
            break;
    }
    label->SetText(text);
}

void NSceneGameRootGui::InitGameProgress() {
    eng::GuiSlider* bar = m_GameProgress.Get();
    if (!bar) {
        return;
    }
    const NStageData* stage = TriedStage();
    int waves = SpawnWaveCount(stage);
    // These two modes use fixed wave counts in place of the stage's spawn count. The count is also
    // kept in m_MaxWaveIdx, which Update divides by, so this has to run before the bar can move
    // correctly in them.
    if (stage && stage->m_GameMode == NGameMode::GuildWar) {
        waves = m_MaxWaveIdx = 1;
    } else if (stage && stage->m_GameMode == NGameMode::Invade) {
        waves = m_MaxWaveIdx = 3;
    }
    bar->SetValue(0.0f);
    // All points are hidden first, so a repeated call with fewer waves leaves none of the old ones
    // showing.
    for (const eng::Ref<eng::SceneObject>& point : m_GameProgressPoint) {
        SetActive(point, false);
    }
    // Points appear only if there are enough for every wave; with 5 points and 6 waves none is
    // shown, rather than a row that is too short.
    if (static_cast<int>(m_GameProgressPoint.size()) >= waves) {
        for (int at = 0; at < waves; ++at) {
            SetActive(m_GameProgressPoint[static_cast<std::size_t>(at)], true);
        }
    }
    const eng::GuiWidget* widget = bar->Owner().GetComponent<eng::GuiWidget>();
    if (m_GameProgressGrid && widget && widget->Width() > 0) {
        // The points are spread evenly over the bar less 24 units. A width of 324 with 3 waves
        // gives cells of 100; the division is on integers, so a remainder is dropped. Zero waves
        // give a cell width of 0 and avoid dividing by zero.
        const int width = widget->Width() - 24;
        m_GameProgressGrid->SetCellWidth(waves >= 1 ? static_cast<float>(width / waves) : 0.0f);
        m_GameProgressGrid->Reposition();
    }
}

void NSceneGameRootGui::Update() {
    const float dt = eng::Time::DeltaTime();
    if (eng::GuiSlider* bar = m_GameProgress.Get()) {
        const NStageData* stage = TriedStage();
        int waves = SpawnWaveCount(stage);
        // Invade and guild war reuse the count stored by InitGameProgress, and the death temple
        // measures against its constant; other modes use the stage's spawn count.
        if (stage && (stage->m_GameMode == NGameMode::Invade || stage->m_GameMode == NGameMode::GuildWar)) {
            waves = m_MaxWaveIdx;
        } else if (stage && stage->m_GameMode == NGameMode::DeathTemple) {
            waves = NConstantsCS::Survival::MaxSuvivalWave;
        }
        const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        // A negative wave index or a wave count of zero leaves the bar where it is.
        if (enemy && waves >= 1 && enemy->m_WaveIndex >= 0) {
            // The wave in progress counts as reached: index 1 of 3 waves gives a target of about
            // 0.67, and the last wave fills the bar. The cap at 1 covers an index beyond the wave
            // count.
            const float target =
                std::min(static_cast<float>(enemy->m_WaveIndex + 1) / static_cast<float>(waves), 1.0f);
            // The bar climbs one full bar per second of game time and never passes the wave reached.
            bar->SetValue(std::min(target, bar->Value() + dt));
        }
    }
    if (m_UltiSkipObjOffTime > 0.0f) {
        m_UltiSkipObjOffTime -= dt;
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        // The button goes at whichever comes first: the time running out, the ultimate ending, or
        // the battle manager disappearing. Setting the timer to zero stops this block from running
        // again on the next frame.
        if (m_UltiSkipObjOffTime <= 0.0f || !battle || !battle->IsUltimatePlaying(nullptr)) {
            m_UltiSkipObjOffTime = 0.0f;
            ShowBtnUltiSkipObj(false);
        }
    }
    UpdateAutoBatteryMode();
}

void NSceneGameRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Cleared only if it still points here, so a newer screen that registered itself in Awake
    // before this one was destroyed keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::SceneObject* NSceneGameRootGui::SetGameGui(const std::optional<NObjectTemplate>& guiRes) {
    if (!guiRes) {
        eng::Log::Error("NSceneGameRootGui::SetGameGui::guiRes is null.");
        return nullptr;
    }
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::SetGameGui::m_GameStepGroup is null.");
        return nullptr;
    }
    // Clearing comes after both checks, so a call that fails them leaves the current panel
    // standing.
    ClearGameGui();
    return AddGameGui(guiRes);
}

eng::SceneObject* NSceneGameRootGui::AddGameGui(const std::optional<NObjectTemplate>& guiRes) {
    if (!guiRes) {
        eng::Log::Error("NSceneGameRootGui::AddGameGui::guiRes is null.");
        return nullptr;
    }
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::AddGameGui::m_GameStepGroup is null.");
        return nullptr;
    }
    eng::SceneObject* made = NGuiBase::AddChild(m_GameStepGroup.Get(), *guiRes, false);
    // A new panel gets its texts filled in at once, before the caller receives it. Objects without
    // a panel component are added as they are, and a failed creation returns null.
    if (NPanelGuiBase* panel = made ? made->GetComponent<NPanelGuiBase>() : nullptr) {
        panel->UpdatePanelGuiText();
    }
    return made;
}

// Loads the template by path and adds it to the step group. Unlike the template overload it does
// not call UpdatePanelGuiText, so a caller that needs the panel's texts refreshed must do it.
eng::SceneObject* NSceneGameRootGui::AddGameGui(std::string_view guiRes) {
    const std::shared_ptr<const NObjectTemplate> loaded =
        AssetLoader::LoadAsset<NObjectTemplate>(guiRes, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        eng::Log::Error(fmt::format("not exist {}", guiRes));
        eng::Log::Error("NSceneGameRootGui::AddGameGui::guiRes is null.");
        return nullptr;
    }
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::AddGameGui::m_GameStepGroup is null.");
        return nullptr;
    }
    return NGuiBase::AddChild(m_GameStepGroup.Get(), *loaded, false);
}

void NSceneGameRootGui::ClearGameGui() {
    if (!m_GameStepGroup) {
        eng::Log::Error("NSceneGameRootGui::ClearGameGui::m_GameStepGroup is null.");
        return;
    }
    NUtil::DestroyChildren(m_GameStepGroup.Get());
}

void NSceneGameRootGui::SetTime(float fTime) {
    // Negative times are clamped to zero and fractions dropped, so 59.9 still shows 00:59.
    const int seconds = static_cast<int>(std::floor(std::max(fTime, 0.0f)));
    // The battle calls this every frame; the text changes only with the shown second.
    if (seconds == m_ShownSecond) {
        return;
    }
    m_ShownSecond = seconds;
    const int hours = seconds / 3600;
    // 3725 seconds give 01:02:05, while 75 seconds give 01:15. The hour field appears only from
    // 3600 on, so the minutes in the short form stay below 60.
    m_TimeText = hours > 0 ? fmt::format("{:02}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60)
                           : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    if (m_lbTime) {
        m_lbTime->SetText(m_TimeText);
    }
}

void NSceneGameRootGui::ShowGameGuiGroup(bool show) {
    SetActive(m_GameGuiGroup, show);
}

void NSceneGameRootGui::ShowGameDragTacticalGroup(bool show) {
    SetActive(m_GameDragTacticalGroup, show);
}

void NSceneGameRootGui::ShowAccBtn(bool show) {
    SetActive(m_BtnAccObj, show);
}

void NSceneGameRootGui::ShowAutoBtn(bool show) {
    SetActive(m_BtnAutoObj, show);
}

void NSceneGameRootGui::ShowStageName(bool show) {
    if (m_StageName) {
        m_StageName->Owner().SetActive(show);
    }
}

void NSceneGameRootGui::ShowGameProgress(bool show) {
    if (m_GameProgress) {
        m_GameProgress->Owner().SetActive(show);
    }
    // The clock and the progress bar are alternatives: showing one hides the other.
    SetActive(m_objTime, !show);
}

void NSceneGameRootGui::ShowDeckGauge(bool show) {
    // The choice is remembered on the screen as well as passed to both sides, so it is kept even
    // when neither manager exists yet.
    m_ShowDeckGauge = show;
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->ShowDeckGauge(show);
    }
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->ShowDeckGauge(show);
    }
}

void NSceneGameRootGui::EnableSkillGui(NPlayer* /*nPlayer*/, bool /*enableFalg*/) {}

NDeckInfoGui* NSceneGameRootGui::FindDeckInfoGui(const NPlayer* nPlayer) const {
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        if (card && card->AttachPlayer() == nPlayer) {
            return card.Get();
        }
    }
    return nullptr;
}

void NSceneGameRootGui::InitDeckInfoGuiAllPlayer() {
    // Hiding every card first means that a deck slot without a unit ends up with no card, and that
    // no card shows a unit from an earlier call.
    for (const eng::Ref<NDeckInfoGui>& card : m_DeckInfoGuiList) {
        if (card) {
            card->Owner().SetActive(false);
        }
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (std::size_t at = 0; at < m_DeckInfoGuiList.size(); ++at) {
        NDeckInfoGui* card = m_DeckInfoGuiList[at].Get();
        if (!card) {
            continue;
        }
        for (const NCardManager::RecordPtr& record : deck->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // Deck slots count from 1 and cards from 0, so the card at index 0 takes slot 1. Units
            // that have an owner unit are passed over and get no card; the first match wins.
            if (unit && !unit->m_OwnerPlayer && record->m_DeckSlot == static_cast<int>(at) + 1) {
                card->SetAttachPlayer(unit);
                card->InitDeckInfoGui(unit);
                card->Owner().SetActive(true);
                break;
            }
        }
    }
    // Runs last, because the layout should be worked out after the cards have been switched on or
    // off.
    if (m_GridDeckInfo) {
        m_GridDeckInfo->Reposition();
    }
}

namespace {

// A frame fades to the requested visibility; shown first when it was hidden and the screen shows its GUI.
void FadeFrame(eng::SceneObject* frame, bool show, bool showGameGui) {
    if (!frame) {
        return;
    }
    if (show && !frame->ActiveSelf() && showGameGui) {
        frame->SetActive(true);
    }
    // A frame without an alpha tween cannot fade, so it is switched on or off at once.
    eng::GuiTweenAlpha* tween = frame->GetComponent<eng::GuiTweenAlpha>();
    if (!tween) {
        frame->SetActive(show);
        return;
    }
    const eng::GuiWidget* widget = frame->GetComponent<eng::GuiWidget>();
    // Starting from the current alpha lets a fade be reversed midway without a jump: a frame
    // caught at 0.4 while fading out climbs from 0.4 to 1. Hiding ends at alpha 0 but leaves the
    // object active.
    tween->SetFrom(widget ? widget->Alpha() : tween->Value());
    tween->SetTo(show ? 1.0f : 0.0f);
    tween->ResetToBeginning();
    tween->SetEnabled(true);
}

}  // namespace

void NSceneGameRootGui::ShowDeckInfo(bool show) {
    // A repeated request is ignored; otherwise each call would start the fade over. ShowTactical
    // keeps the same rule with its own flag.
    if (show == m_ShowDeckInfo) {
        return;
    }
    m_ShowDeckInfo = show;
    FadeFrame(m_DeckInfoGroup.Get(), show, m_ShowGameGui);
}

void NSceneGameRootGui::ShowTactical(bool show) {
    if (show == m_ShowTactical) {
        return;
    }
    m_ShowTactical = show;
    FadeFrame(m_TacticalGroup.Get(), show, m_ShowGameGui);
}

void NSceneGameRootGui::GameDeckInfoHideUp(float showUpTime) {
    ShowDeckInfo(false);
    ShowTactical(false);
    // The screen and the delay are passed as parameters rather than captured, because a coroutine
    // keeps its parameters in its own frame, while captures belong to the lambda object, which is
    // gone once this statement ends.
    StartTask([](NSceneGameRootGui* self, float wait) -> eng::Task {
        if (wait > 0.0f) {
            co_await eng::Seconds(wait);
        }
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        // The state is checked after the wait, not before: if the battle has left BattleBegin by
        // then, both frames stay hidden. A delay of zero or less skips the wait but not this
        // check.
        if (battle && battle->GetGameState() == NGameState::NGameState_BattleBegin) {
            self->ShowDeckInfo(true);
            self->ShowTactical(true);
        }
    }(this, showUpTime));
}

void NSceneGameRootGui::ShowGameTopGui(bool show) {
    if (!sm_Instance) {
        return;
    }
    // These switches act on the objects themselves and leave m_ShowDeckInfo and m_ShowTactical
    // unchanged, so the fade functions still compare against their last request.
    SetActive(m_GameStepGroup, show);
    SetActive(m_GameGuiGroupRight, show);
    SetActive(m_DeckInfoGroup, show);
    // Hiding destroys the wave banner for good, and showing the GUI again does not bring it back.
    // The reference is reset so that nothing reaches for the destroyed object.
    if (!show) {
        if (NWavePurposeGui* banner = NWavePurposeGui::sm_Instance.Get()) {
            eng::World::Destroy(&banner->Owner());
        }
        NWavePurposeGui::sm_Instance.Reset();
    }
    ShowSideGauges(NDeckManager::sm_Instance.Get(), show);
    ShowSideGauges(NEnemyManager::sm_Instance.Get(), show);
}

// Differs from ShowGameTopGui in its reach: it switches the whole game group and the tactical
// frame instead of the right-hand group, and leaves the wave banner alone.
void NSceneGameRootGui::ShowGameAllGui(bool show) {
    if (!sm_Instance) {
        return;
    }
    SetActive(m_GameStepGroup, show);
    SetActive(m_GameGuiGroup, show);
    SetActive(m_TacticalGroup, show);
    SetActive(m_DeckInfoGroup, show);
    ShowSideGauges(NDeckManager::sm_Instance.Get(), show);
    ShowSideGauges(NEnemyManager::sm_Instance.Get(), show);
}

void NSceneGameRootGui::FadeOutAfterDestroy() {
    // Starts the alpha tweens found under this screen and leaves those already enabled untouched.
    // Their direction and length come from their own settings, and nothing is destroyed here.
    for (eng::GuiTweenAlpha* tween : Owner().GetComponentsInChildren<eng::GuiTweenAlpha>(true)) {
        if (!tween->Enabled()) {
            tween->SetEnabled(true);
        }
    }
}
