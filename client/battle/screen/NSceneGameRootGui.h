#pragma once

#include "client/battle/NGameState.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng
class NDeckInfoGui;
class NPlayer;

// The battle's root screen: the step GUI of the current state, the game and tactical button groups, the
// clock and the ultimate-skip button. The battle manager reaches it through its class-level instance.
class NSceneGameRootGui : public eng::Component {
    ENG_CLASS(NSceneGameRootGui, eng::Component)
public:
    static inline eng::Ref<NSceneGameRootGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_GameStepGroup;
    eng::Ref<eng::SceneObject> m_GameGuiGroup;
    eng::Ref<eng::SceneObject> m_GameDragTacticalGroup;
    eng::Ref<eng::SceneObject> m_BtnUltiSkipObj;
    eng::Ref<eng::GuiToggle> m_TgTactical;
    std::optional<NObjectTemplate> m_SkillPresentDlgPrefab;
    bool m_ShowGameGui = true;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Replaces the step GUI with the template; logged and ignored without a template or a step group.
    void SetGameGui(const std::optional<NObjectTemplate>& guiRes);
    // Adds the template beside the current step GUI.
    void AddGameGui(const std::optional<NObjectTemplate>& guiRes);
    // Removes every step GUI (a cut-scene takes the screen).
    void ClearGameGui();
    virtual void OnNotify_GameState(NGameState /*gameState*/) {}
    // Shows the clock as minutes and seconds, two digits each.
    virtual void SetTime(float fTime);
    const std::string& TimeText() const { return m_TimeText; }
    bool ShowGameGui() const { return m_ShowGameGui; }
    void ShowGameGuiGroup(bool show);
    void ShowGameDragTacticalGroup(bool show);
    void ShowBtnUltiSkipObj(bool show);
    // Hides the ultimate-skip button after that many seconds of real time.
    void SetBtnUltiSkipObjOffTime(float seconds) { m_BtnUltiSkipOffTime = seconds; }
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
    void ShowDeckGauge(bool show) { m_ShowDeckGauge = show; }

    // The repeat-play display: shown while the battle's mode repeats, with the rounds played of the round
    // limit when the series has one.
    eng::Ref<eng::SceneObject> m_AutoRepeatObj;
    eng::Ref<eng::GuiLabel> m_TxAutoRepeat;
    void UpdateAutoRepeat();

    // The developer switches that stop the thinking of the player's side, of the enemy side, and every
    // unit's base attacks; the AI honours the two side switches only for staff accounts.
    bool AiUserLock() const { return m_AiUserLock; }
    void SetAiUserLock(bool lock) { m_AiUserLock = lock; }
    bool AiEnemyLock() const { return m_AiEnemyLock; }
    void SetAiEnemyLock(bool lock) { m_AiEnemyLock = lock; }
    bool AiBaseLock() const { return m_AiBaseLock; }
    void SetAiBaseLock(bool lock) { m_AiBaseLock = lock; }

    // Loot icons.
    // needed by the loot icon; owned by the battle screen's drop bar: the first hidden drop icon of that kind
    // shows (the drop bar is not built yet, so nothing shows).
    virtual void ShowDropIcon(NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/, bool /*show*/) {}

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

    // Tactical mode.
    // needed by the tactical mode; owned by the battle controls: the card of the unit zooms in, the others
    // out (recorded only until the cards' zoom lands).
    void ZoomDeckInfo(NPlayer* nPlayer);
    void UnZoomDeckInfo();
    NPlayer* ZoomedDeckPlayer() const { return m_ZoomedDeckPlayer.Get(); }
    eng::Ref<NPlayer> m_ZoomedDeckPlayer;

private:
    std::string m_TimeText;
    // The second m_TimeText shows; none before the first SetTime.
    int m_ShownSecond = -1;
    float m_BtnUltiSkipOffTime = 0.0f;

    bool m_AiUserLock = false;
    bool m_AiEnemyLock = false;
    bool m_AiBaseLock = false;
};

ENG_OPERATIONS(NSceneGameRootGui)
