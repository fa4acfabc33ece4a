#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class NGameResultButtonContainer;
class NObjectTemplate;
class NPlayer;
class NResultGameData;
class NUINumberCounter;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
namespace eng {
class CutScene;
class GuiGrid;
class GuiLabel;
class GuiPanel;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The rewards of a won battle presented one by one over the battle scene: the dropped gold, the items (with
// honour, crystals and diamonds), the rubies, then the heroes, with a "next" control between entries while
// more follows, and the result buttons at the end. Each entry spawns its stage's effect, replays its stage's
// cut-scene and fades its panel in; the rest of the scene's screens and the battle camera stay hidden.
class NGameRewardDirectGui : public NGuiBase {
    ENG_CLASS(NGameRewardDirectGui, NGuiBase)
public:
    enum class NRewardContent : std::int32_t {
        None = 0,
        Player = 2,
        Ruby = 4,
        Honor = 8,
        Item = 16,
        Gold = 32,
        Crystal = 64
    };
    enum class RewardMask : std::int32_t { Gold = 1, Card = 2, Item = 4, Ruby = 8, Honor = 16, Crystal = 32 };

    static constexpr const char* kPath = "bundle/gui/ingame/NPanelRewardDirectGui.prefab";
    static inline eng::Ref<NGameRewardDirectGui> sm_Instance;

    static constexpr const char* kGoldEffectPath = NConstants::InGame_RewardGold_Path;
    static constexpr const char* kItemEffectPath = NConstants::InGame_RewardItem_Path;
    static constexpr const char* kRubyEffectPath = "bundle/shape/effect/sceneEff/fx_reward_ruby_chestBox.prefab";
    static constexpr const char* kCardEffectPath = NConstants::InGame_RewardCardPath;

    eng::Ref<NGameResultButtonContainer> m_ButtonContainer;
    std::string m_CameraLayer = "GuiPlayer";
    std::vector<RewardMask> m_RewardBitMask = {RewardMask::Gold, RewardMask::Card,  RewardMask::Item,
                                               RewardMask::Ruby, RewardMask::Honor, RewardMask::Crystal};
    eng::Ref<NPlayer> m_RewardPlayer;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxItemCount;
    eng::Ref<NUINumberCounter> m_TxGoldCount;
    eng::Ref<NUINumberCounter> m_TxRubyCount;
    eng::Ref<eng::GuiGrid> m_GridRank;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateGoldInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateRubyInfo;
    eng::Ref<eng::SceneObject> m_PlayerEffSpawn;
    eng::Ref<eng::SceneObject> m_ItemEffSpawn;
    eng::Ref<eng::SceneObject> m_GoldEffSpawn;
    eng::Ref<eng::SceneObject> m_RubyEffSpawn;
    eng::Ref<eng::SceneObject> m_PlayerRenderObj;
    eng::Ref<eng::SceneObject> m_ItemRenderObj;
    eng::Ref<eng::SceneObject> m_GoldRenderObj;
    eng::Ref<eng::SceneObject> m_RubyRenderObj;
    eng::Ref<eng::SceneObject> m_NextSignalButtonObj;
    eng::Ref<eng::SceneObject> m_CaptionObj;
    eng::Ref<eng::CutScene> m_CutscenePlayer;
    eng::Ref<eng::CutScene> m_CutsceneItem;
    eng::Ref<eng::CutScene> m_CutsceneGold;
    eng::Ref<eng::CutScene> m_CutsceneRuby;
    eng::Ref<NUpdateCardInstInfo> m_RewardCardInfo;
    eng::Ref<eng::GuiPanel> m_GoldPanel;
    eng::Ref<eng::GuiPanel> m_ItemPanel;
    eng::Ref<eng::GuiPanel> m_RubyPanel;
    eng::Ref<eng::GuiPanel> m_NextPanel;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaGold;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaItem;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaRuby;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaNext;
    eng::Ref<eng::SceneObject> m_BtnShowSimpleObj;
    eng::Ref<eng::SceneObject> m_BtnShowDetailObj;
    bool m_NextSignal = true;
    eng::Ref<eng::SceneObject> m_SpawnEffObj;
    float m_ContinueTime = 2.0f;
    float m_ContinueDelay = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowRenderObj(NRewardContent eflag);
    // Sorts a reward list into the four stages (stackable items of one row merged; drop gold only).
    static void SplitReward(const std::vector<NetRewardData>& reward_list, std::vector<NetRewardData>& cards,
                            std::vector<NetRewardData>& items, std::vector<NetRewardData>& rubys,
                            std::vector<NetRewardData>& golds);
    virtual eng::Task ShowRewardCard(NResultGameData* result);
    eng::Task BuildItem(NetRewardData reward_data);
    eng::Task BuildGold(NetRewardData reward_data);
    eng::Task BuildRuby(NetRewardData reward_data);
    eng::Task BuildPlayer(NetRewardData reward_data);

    void OnNextSignal();
    void ShowNextButton(bool bShow);
    void ContinueCheck();
    // Whether one of the kinds asked for follows in the result's main reward list.
    bool NextRewardCheck(const std::vector<RewardMask>& chekBitMask,
                         const std::vector<NetRewardData>* rewardData) const;
    // As the game has always drawn it: mark i shows when i + 1 < rank.
    void ShowRank(int rank);
    void SetCaptionString(const std::string& capStr);
    bool NextButtonShown() const;
    // The one effect on show: the template's new copy under the spawn point, on the figure camera's layer.
    void SpawnEffect(eng::SceneObject* spwanObj, const NObjectTemplate* effectPrefab);
    // Every other screen under the scene's interface camera, this presentation excepted.
    void ShowAnotherGui(bool bShow);

    // The buttons that switch the saved presentation; the change applies from the next presentation on.
    void OnClick_ShowDetailReward();
    void OnClick_ShowSimpleReward();
    void _ToDetailReward();
    void _ToSimpleReward();

    static void RegisterTemplate();

protected:
    // What both forms' templates hold: the buttons that switch the form, and the result buttons.
    static void AddSwitchButtons(eng::SceneObject& root, NGameRewardDirectGui& direct);
    static void AddButtonContainer(eng::SceneObject& root, NGameRewardDirectGui& direct);
    // The end of either form: the bonus-excess notice, the result buttons, a tutorial's chance to start.
    void EndPresentation(const NResultGameData& result);
    // Waits frame by frame for "next", pressing it by itself in the repeat state.
    eng::Task WaitNextSignal();
    // The gold and ruby stages: the currency's item row in the stage's widget, as caption, on its counter and
    // as grade marks; false without the row.
    bool ShowWealth(const NetRewardData& reward_data, NUpdateItemInfo* widget, NUINumberCounter* counter);
    // One stage of the detailed form: its effect loaded, then each entry spawned, built, replayed and faded
    // in, waiting for "next" where `wantNext` says so (the entry's position and whether it is the last).
    struct Stage {
        NRewardContent content;
        const char* effectPath;
        bool caption;
        eng::Ref<eng::SceneObject>* spawn;
        eng::Ref<eng::GuiPanel>* panel;
        eng::Ref<eng::GuiTweenAlpha>* fade;
        eng::Ref<eng::CutScene>* cutscene;
    };
    eng::Task ShowStage(Stage stage, const std::vector<NetRewardData>& entries,
                        std::function<bool(std::size_t, bool)> wantNext, std::int32_t dropGold);
    // Through the resource loader (nothing without one), kept with the battle's load step when `keep`.
    eng::Task LoadTemplate(std::string path, bool keep, std::shared_ptr<const NObjectTemplate>& loaded);
    eng::Task BuildEntry(NRewardContent content, const NetRewardData& entry);
};

ENG_OPERATIONS(NGameRewardDirectGui, ENG_OP(OnNextSignal), ENG_OP(OnClick_ShowDetailReward),
               ENG_OP(OnClick_ShowSimpleReward), ENG_OP(_ToDetailReward), ENG_OP(_ToSimpleReward))
