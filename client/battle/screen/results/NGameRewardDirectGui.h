#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetRewardData.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <vector>

class NGameResultButtonContainer;
class NResultGameData;
class NUINumberCounter;
namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng

// The rewards of a won battle presented one by one over the battle scene: the dropped gold, the items (with
// honour, crystals and diamonds), the rubies, then the heroes, with a "next" control between entries while
// more follows, and the result buttons at the end.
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

    eng::Ref<NGameResultButtonContainer> m_ButtonContainer;
    std::vector<RewardMask> m_RewardBitMask = {RewardMask::Gold, RewardMask::Card,  RewardMask::Item,
                                               RewardMask::Ruby, RewardMask::Honor, RewardMask::Crystal};
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxItemCount;
    eng::Ref<NUINumberCounter> m_TxGoldCount;
    eng::Ref<NUINumberCounter> m_TxRubyCount;
    eng::Ref<eng::GuiGrid> m_GridRank;
    eng::Ref<eng::SceneObject> m_PlayerRenderObj;
    eng::Ref<eng::SceneObject> m_ItemRenderObj;
    eng::Ref<eng::SceneObject> m_GoldRenderObj;
    eng::Ref<eng::SceneObject> m_RubyRenderObj;
    eng::Ref<eng::SceneObject> m_NextSignalButtonObj;
    eng::Ref<eng::SceneObject> m_CaptionObj;
    bool m_NextSignal = true;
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

    static void RegisterTemplate();

protected:
    // The end of either form: the bonus-excess notice, the result buttons, a tutorial's chance to start.
    void EndPresentation(const NResultGameData& result);
    // Waits frame by frame for "next", pressing it by itself in the repeat state.
    eng::Task WaitNextSignal();
    // The gold and ruby stages: the currency's item row as caption, its counter and grade marks.
    void ShowWealth(const NetRewardData& reward_data, NUINumberCounter* counter);
};

ENG_OPERATIONS(NGameRewardDirectGui, ENG_OP(OnNextSignal))
