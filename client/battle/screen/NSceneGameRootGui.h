#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "client/model/battle/NGameState.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSlider;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng
class NDeckInfoGui;
class NPlayer;
class NVitalGauge;

// The battle's root screen: the step GUI of the current state, the game and tactical button groups, the
// clock, the wave bar, the stage name, the controls and the drop row. The battle manager reaches it through
// its class-level instance.
class NSceneGameRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneGameRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneGameRootGui> sm_Instance;
    // The template path of the stage scene's battle screen.
    static constexpr const char* kPath = "Resources/GUI/NSceneGameRootGui";
    // The loot icon that flies from a fallen carrier to the drop row, one for every kind of drop.
    static constexpr const char* kDropFlightPath = "bundle/gui/ingame/projGui_Gold.prefab";
    static void RegisterTemplate();
    // The battle screen's parts on a screen of this class or a subclass, for the modes' own battle screens.
    static void BuildScreen(eng::SceneObject& root, NSceneGameRootGui& screen);
    // A boss gauge's frame on the object.
    static void BuildBossGauge(eng::SceneObject& root, NVitalGauge& gauge);

    eng::Ref<eng::SceneObject> m_GameStepGroup;
    eng::Ref<eng::SceneObject> m_GameGuiGroup;
    eng::Ref<eng::SceneObject> m_GameDragTacticalGroup;
    eng::Ref<eng::SceneObject> m_BtnUltiSkipObj;
    eng::Ref<eng::GuiToggle> m_TgTactical;
    std::optional<NObjectTemplate> m_SkillPresentDlgPrefab;
    bool m_ShowGameGui = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Replaces the step GUI with the template; logged and null without a template or a step group.
    eng::SceneObject* SetGameGui(const std::optional<NObjectTemplate>& guiRes);
    // Adds the template beside the current step GUI; its panel texts are written at once.
    eng::SceneObject* AddGameGui(const std::optional<NObjectTemplate>& guiRes);
    // Loads the template by path first ("not exist PATH" logged when it does not load); no text update.
    eng::SceneObject* AddGameGui(std::string_view guiRes);
    // Removes every step GUI (a cut-scene takes the screen).
    void ClearGameGui();
    virtual void OnNotify_GameState(NGameState /*gameState*/) {}
    // Shows the clock as minutes and seconds, two digits each, with the hours in front from the first hour
    // on ("01:00:00"): a long battle must not read as a fresh one.
    virtual void SetTime(float fTime);
    const std::string& TimeText() const { return m_TimeText; }
    bool ShowGameGui() const { return m_ShowGameGui; }
    void ShowGameGuiGroup(bool show);
    void ShowGameDragTacticalGroup(bool show);
    // Fades the ultimate-skip button in or out.
    void ShowBtnUltiSkipObj(bool show);
    // Fades the ultimate-skip button out after that many seconds of game time.
    void SetBtnUltiSkipObjOffTime(float seconds) { m_UltiSkipObjOffTime = seconds; }
    // Greys or restores the skill buttons of the unit's deck card.
    virtual void EnableSkillGui(NPlayer* nPlayer, bool enableFalg);
    // Shows a dead unit's drop on the battle screen after the wait; started on this screen.
    virtual eng::Task SpawnDropGuiCo(float waitTime, eng::SceneObject* spawnObj,
                                     NPlayerStateInfo::NDeathSpawnType deathSpawnType);

    // The deck cards, one per deck slot 1 to 5 in order.
    std::vector<eng::Ref<NDeckInfoGui>> m_DeckInfoGuiList;
    // Hides every deck card, then shows the card of each slot that holds a unit of the player's side which
    // is not summoned.
    void InitDeckInfoGuiAllPlayer();

    // The deck information, tactical panel and gauge parts of the screen, shown or hidden (their group
    // objects follow when the screen has them).
    eng::Ref<eng::SceneObject> m_DeckInfoGroup;
    eng::Ref<eng::SceneObject> m_TacticalGroup;
    bool m_ShowDeckInfo = true;
    bool m_ShowTactical = true;
    bool m_ShowDeckGauge = true;
    void ShowDeckInfo(bool show);
    void ShowTactical(bool show);
    // Every unit gauge of both sides.
    void ShowDeckGauge(bool show);

    // The repeat-play display: shown while the battle's mode repeats, with the rounds played of the round
    // limit when the series has one.
    eng::Ref<eng::SceneObject> m_BtnRepeat;
    eng::Ref<eng::GuiLabel> m_lbContinueCount;
    void UpdateAutoRepeat();

    // The developer switches that stop the thinking of the player's side, of the enemy side, and every
    // unit's base attacks; the AI honours the two side switches only for staff accounts.
    bool AiUserLock() const { return m_AiUserLock; }
    void SetAiUserLock(bool lock) { m_AiUserLock = lock; }
    bool AiEnemyLock() const { return m_AiEnemyLock; }
    void SetAiEnemyLock(bool lock) { m_AiEnemyLock = lock; }
    bool AiBaseLock() const { return m_AiBaseLock; }
    void SetAiBaseLock(bool lock) { m_AiBaseLock = lock; }

    // Loot icons: the first unlit icon of the kind lights.
    virtual void ShowDropIcon(NPlayerStateInfo::NDeathSpawnType deathSpawnType, bool show) {
        ShowDropIcon(deathSpawnType, show, nullptr);
    }

    // Boss gauge and stage name.
    // The stage name label (the death temple writes its floor there), or none.
    eng::Ref<eng::GuiLabel> m_StageName;
    // The boss gauge's object and the unit it follows.
    eng::Ref<eng::SceneObject> m_BossVitalGaugeObj;
    eng::Ref<NPlayer> m_BossVitalPlayer;
    // Drops the boss gauge.
    virtual void ClaerBossVitalGaugeObj();
    // Shows the boss gauge for the unit, replacing an earlier one.
    virtual void CreateBossVitalGauge(NPlayer* nPlayer);

    // The frame of a battle: groups, wave bar, clock object and the queries the battle flow asks.
    eng::Ref<eng::SceneObject> m_GameGuiGroupRight;
    eng::Ref<eng::GuiSlider> m_GameProgress;
    eng::Ref<eng::SceneObject> m_objTime;
    std::vector<eng::Ref<eng::SceneObject>> m_GameProgressPoint;
    eng::Ref<eng::GuiGrid> m_GameProgressGrid;
    eng::Ref<eng::GuiLabel> m_lbTime;
    eng::Ref<eng::SceneObject> m_BtnAccObj;
    eng::Ref<eng::SceneObject> m_BtnAutoObj;
    eng::Ref<eng::SceneObject> m_BtnPauseObj;
    eng::Ref<eng::SceneObject> m_BtnChatObj;
    eng::Ref<eng::SceneObject> m_BtnClearObj;
    eng::Ref<eng::SceneObject> m_BtnAbilityObj;
    eng::Ref<eng::SceneObject> m_objTimeViewParent;
    std::optional<NObjectTemplate> m_objTimeViewList;
    eng::Ref<eng::SceneObject> m_TacticalToolTipPos;
    eng::Ref<eng::GuiGrid> m_GridDeckInfo;
    float m_ZoomInScale = 1.1f;
    float m_ZoomOutScale = 0.9f;
    // The wave count of the bar in invasion (3) and guild-war (1) battles.
    int m_MaxWaveIdx = 0;
    // The first deck card that follows the unit, or null.
    NDeckInfoGui* FindDeckInfoGui(const NPlayer* nPlayer) const;
    bool IsBossVitalGauge() const { return static_cast<bool>(m_BossVitalGaugeObj); }
    void ShowAccBtn(bool show);
    void ShowAutoBtn(bool show);
    void ShowStageName(bool show);
    // The wave bar, or the clock while the bar is hidden.
    void ShowGameProgress(bool show);
    // Hides the deck bar and the tactical frame, and shows them again after the wait if the battle still
    // runs.
    void GameDeckInfoHideUp(float showUpTime);
    // The step panels, the right group, the deck bar and every unit gauge at once (the fade flags stay).
    void ShowGameTopGui(bool show);
    // The same with the main group and the tactical frame.
    void ShowGameAllGui(bool show);
    // Turns on every fade of the screen that is off.
    void FadeOutAfterDestroy();
    // The stage-name text of the battle's mode; the wave bar's markers and grid.
    void InitStageName();
    void InitGameProgress();

    // Battle controls.
    eng::Ref<eng::GuiSprite> m_SpriteAcc;
    eng::Ref<eng::GuiSprite> m_SpriteAutoSkill;
    eng::Ref<eng::GuiSprite> m_SpriteBattery;
    eng::Ref<eng::SceneObject> m_BtnMercenaryObj;
    eng::Ref<eng::GuiSprite> m_SpMercenary;
    std::optional<NObjectTemplate> m_GamePauseDlgPrefab;
    float m_UltiSkipObjOffTime = 0.0f;
    bool m_bUltSKip = false;
    bool m_OpenProcGamePauseDlg = false;
    // Seconds toward automatic battery saving; 10 at creation, 0 whenever the countdown restarts.
    float m_AutoBatteryTime = 10.0f;
    // The speed and auto marks from the battle options, while the stage attempt is in its battle. The screen
    // starts before the battle manager has read the saved options, so the manager draws them again then.
    void DrawOptionMarks();
    virtual void OnClick_AutoSkill();
    virtual void UpdateAutoToggle();
    void OnClick_X2();
    virtual void UpdateAccToggle();
    void OnClick_Repeat();
    void EndAdventureContinue();
    void OnClick_UltimateSkip();
    void DoUltimateSkip();
    void OnClick_GamePause();
    void OnClick_OpenAbilityInfo();
    // Shows the chat window, opening it when there is none, and refreshes its lines.
    virtual void OpenChatDlg();
    virtual void OnClick_ClearWave() {}
    void ZoomDeckInfo(const NPlayer* nPlayer);
    void UnZoomDeckInfo();
    void OnToggle_Tactical();
    // Moves the tactical toggle to the mode's state without running its change handler: the tactical mode
    // calls it whenever it opens or closes by another road (a unit tap, the time budget, the back key).
    void SetTacticalToggle(bool on);
    void InitMercenaryObj();
    void OnClick_MercenarySpawn();
    void OnClick_SaveBattery();
    void OnPress_SaveBattery() {}
    void SetAutoBatterySpriteActive(bool bActive);
    // The countdown toward battery saving; called once a frame by the screen's update.
    void UpdateAutoBatteryMode();

    // Drop icons.
    std::optional<NObjectTemplate> m_DropIconPrefab;
    std::vector<std::string> m_DropIconNameList;
    eng::Ref<eng::GuiGrid> m_Grid_DropIcon;
    // Lights the flight's own icon when one is given, else the first unlit icon of the kind.
    void ShowDropIcon(NPlayerStateInfo::NDeathSpawnType deathSpawnType, bool show, eng::SceneObject* icon);

private:
    std::string m_TimeText;
    // The second m_TimeText shows; none before the first SetTime.
    int m_ShownSecond = -1;
    bool m_MuteTacticalToggle = false;

    bool m_AiUserLock = false;
    bool m_AiEnemyLock = false;
    bool m_AiBaseLock = false;
};

ENG_OPERATIONS(NSceneGameRootGui, ENG_OP(OnClick_AutoSkill), ENG_OP(OnClick_X2), ENG_OP(OnClick_Repeat),
               ENG_OP(EndAdventureContinue), ENG_OP(OnClick_UltimateSkip), ENG_OP(DoUltimateSkip),
               ENG_OP(OnClick_GamePause), ENG_OP(OnClick_OpenAbilityInfo), ENG_OP(OpenChatDlg),
               ENG_OP(OnClick_ClearWave), ENG_OP(OnToggle_Tactical), ENG_OP(OnClick_MercenarySpawn),
               ENG_OP(OnClick_SaveBattery), ENG_OP(OnPress_SaveBattery))
