#pragma once

#include "client/gui/NPanelGuiBase.h"
#include "client/wire/NetRewardData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NCardBattleRewardGui;
class NGameResultButtonContainer;
class NManagerBase;
class NTweenProgress;
class NUINumberCounter;
struct NRewardData;
namespace eng {
class AudioClip;
class GuiGrid;
class GuiLabel;
class GuiToggle;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The panel that reports a finished battle: stage name and play time, the account's experience, the gold
// breakdown and the list of rewards, then the result buttons. It reads only the battle result record.
class NPanelRewardGui : public NPanelGuiBase {
    ENG_CLASS(NPanelRewardGui, NPanelGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelRewardGuiPreFab.prefab";
    static inline eng::Ref<NPanelRewardGui> sm_Instance;

    std::vector<eng::Ref<eng::SceneObject>> m_RewardContainers;
    eng::Ref<NGameResultButtonContainer> m_ButtonContainer;
    eng::Ref<eng::GuiLabel> m_GamePlayTime;
    std::vector<eng::Ref<NCardBattleRewardGui>> m_RewardDeck;
    eng::Ref<eng::GuiLabel> m_StageName;
    eng::Ref<eng::SceneObject> m_UserLevelUpObj;
    eng::Ref<eng::GuiLabel> m_UserLv;
    eng::Ref<NTweenProgress> m_UserExpSlider;
    eng::Ref<NUINumberCounter> m_AddUserExp;
    eng::Ref<NUINumberCounter> m_DefaultRewardGold;
    eng::Ref<NUINumberCounter> m_TaxGold;
    eng::Ref<NUINumberCounter> m_BonusGold;
    eng::Ref<NUINumberCounter> m_InTotalGold;
    eng::Ref<eng::SceneObject> m_GuildTaxObject;
    eng::Ref<eng::GuiGrid> m_Grid;
    // Slot templates of the reward lists that draw their own entries (item, hero, hidden hero) and the
    // first-clear sign placed on a first-clear entry's slot.
    std::optional<NObjectTemplate> m_RewardItemPrefab;
    std::optional<NObjectTemplate> m_RewardCardPrefab;
    std::optional<NObjectTemplate> m_RewardHideCardPrefab;
    std::optional<NObjectTemplate> m_FirstClearSign;
    // The background, the hero block and the result block, faded away while the troop is shown on the field.
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaBgRoot;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaCardInfoRoot;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaResultInfoRoot;
    eng::Ref<eng::GuiToggle> m_TgShowDeck;
    eng::Ref<eng::SceneObject> m_BtnShowResult;
    eng::Ref<eng::SceneObject> m_LobbyNotify;
    float m_WaitNextView = 5.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void StartGameResultView();
    virtual void Set_Result();
    virtual void Set_Init();
    virtual void Set_GameTimerGui();
    virtual void Set_UserInfoGui();
    virtual void Set_RewardDeckGui();
    virtual void Set_RewardGoldGui();
    virtual eng::Task Set_RewardListGui();
    // One entry of the result's list, in the order the list shows them: a line of its own unless the breakdown
    // holds it. A mode's panel draws its entries its own way.
    virtual void ShowRewardEntry(const NetRewardData& reward);
    // After the pause, the staged presentation when a hero was won; then the result buttons.
    virtual eng::Task Set_Next();
    // The "next" control: what is left to present, else the way out of the battle.
    virtual void OnClick_RewardNext();
    // In an endless run the panel presses "next" by itself two seconds after it has come up.
    virtual eng::Task StartAdventureContinue();
    // The panel's appearance has ended.
    void OnNotify_ShowUpNext();

    // The troop on the field instead of the result (val), or the result back.
    void OnToggle_ShowDeck(bool val);
    void OnClick_ShowResult();
    void ShowBgRoot(bool show);
    void ShowCardInfoRoot(bool show);
    void ShowResultInfoRoot(bool show);

    void OnClick_ShowStatistic();
    // The opening of a mode's own result panel: the clear panel closed, the battle camera off, the result music
    // and the play time.
    void OpenModeResult(const std::shared_ptr<eng::AudioClip>& music);
    void SetActive_ButtonContainer(bool active);
    void SetRewardContainerActive(bool active);

    // The play time as the panel shows it: minutes and seconds, with the hours in front once there are any.
    static std::string PlayTimeText(const eng::TimeSpan& playTime);
    // Where an account experience stands within its level, 0 to 1, and that position as the bar's percent
    // text (truncated to two decimals).
    static float UserLevelPosition(std::int64_t exp, int level);
    static std::string PercentText(float position);
    // The reward list in the order it is shown: a first-clear part of a currency or count item is split off
    // its entry (by the stage's first-clear amounts), heroes first with first-clear heroes last, other
    // first-clear rewards first. Counts keep their full width.
    static std::vector<NetRewardData> DisplayRewards(const std::vector<NetRewardData>& result,
                                                     const NRewardData* stageReward);
    // Whether an entry gets a line of its own in the list (gold of a clear or a drop is in the breakdown).
    static bool ListsEntry(const NetRewardData& reward);

    // A counting label for the result templates.
    static NUINumberCounter* AddCounter(eng::SceneObject& parent, const char* name, float y);
    static void RegisterTemplate();
    // The panel's widgets on a root that holds the panel (this class or a mode's own reward panel).
    static void BuildPanel(eng::SceneObject& root, NPanelRewardGui& panel);

private:
    void AddListEntry(const NetRewardData& reward);
    // Opens the staged presentation the settings ask for on the manager.
    static void OpenRewardDirect(NManagerBase& manager);
};

ENG_OPERATIONS(NPanelRewardGui, ENG_OP(OnClick_RewardNext), ENG_OP(OnClick_ShowStatistic),
               ENG_OP(StartGameResultView), ENG_OP(OnClick_ShowResult), ENG_OP(OnNotify_ShowUpNext))
