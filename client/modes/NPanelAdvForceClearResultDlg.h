#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/WebResultCode.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NCardBattleRewardGui;
class NTweenProgress;
class NUINumberCounter;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NetRewardData;

namespace eng {
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The result of a sweep with clear tickets: how many sweeps were done, each sweep's experience and gold, and
// why the sweeps stopped early.
class NPanelAdvForceClearResultDlg : public NGuiBase {
    ENG_CLASS(NPanelAdvForceClearResultDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NPanelAdvForceClearResultDlg.prefab";
    static inline eng::Ref<NPanelAdvForceClearResultDlg> sm_Instance;
    // The account's experience before the sweep, from which the gain is shown.
    static inline std::uint32_t LAST_USER_EXP = 0;

    WebResultCode STOP_REASON_CODE = WebResultCode::OK;
    std::vector<NetGameResultInfo> RESULT_LIST;
    int RESULT_COUNT = 0;

    eng::Ref<eng::GuiLabel> m_TxResultCount;
    eng::Ref<eng::GuiLabel> m_TxStopReason;
    // One row per sweep done.
    eng::Ref<eng::SceneObject> m_ResultList;

    eng::Ref<eng::GuiLabel> m_lbStageName;
    eng::Ref<eng::GuiLabel> m_lbUserLevel;
    eng::Ref<NUINumberCounter> m_lbUserAddExp;
    // The account's level bar: from where the account stood before the sweep to where it stands now.
    eng::Ref<NTweenProgress> m_UserExpSlider;
    eng::Ref<NUINumberCounter> m_lbClearGold;
    eng::Ref<NUINumberCounter> m_lbDropGold;
    eng::Ref<NUINumberCounter> m_lbGoldGuildTex;
    eng::Ref<NUINumberCounter> m_lbFinalGold;
    eng::Ref<eng::SceneObject> m_ObjGuildTex;
    eng::Ref<eng::SceneObject> m_objUserLevelUp;
    // The reward list: one widget per stacking item, hero or non-stacking item, over all runs.
    eng::Ref<eng::SceneObject> m_UIGrid;
    eng::Ref<eng::GuiScrollView> m_UIScrollView;
    // The rows of the list (a bare widget without them).
    std::optional<NObjectTemplate> m_CardPrefab;
    std::optional<NObjectTemplate> m_ItemPrefab;
    // Played once per run under the dialog, and over each widget a run changed.
    std::optional<NObjectTemplate> m_RewardEffect;
    std::optional<NObjectTemplate> m_RewardItemEffect;
    // One card per deck position: the deck's experience from before the sweep to now.
    std::vector<eng::Ref<NCardBattleRewardGui>> m_TroopDeck;
    eng::Ref<eng::SceneObject> m_objCloseBtn;
    float m_WaitNextReward = 0.2f;
    std::vector<eng::Ref<NUpdateItemInfo>> m_UpdateItemInfos;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_UpdateCardInstInfos;

    // The gold of all runs: clear gold, the guild's tax on it, and drop gold (epic drops included).
    struct GoldSums {
        std::uint64_t clear = 0;
        std::uint64_t tax = 0;
        std::uint64_t drop = 0;
    };
    static GoldSums SumGold(const std::vector<NetGameResultInfo>& results);
    // The account experience of all runs.
    static std::uint64_t SumUserExp(const std::vector<NetGameResultInfo>& results);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the sweeps; a stop reason other than OK is named under them.
    void SetResult(WebResultCode stopReason, std::vector<NetGameResultInfo> results, int count);

    virtual void Set_InitGui();
    // Starts the presentation; the dialog's template calls it once it has opened.
    void ShowReward();
    virtual void Set_UserGui();
    virtual void Set_GoldGui();
    virtual void Set_RewardDeckGui();
    // The run-by-run list, one run each m_WaitNextReward seconds.
    eng::Task Set_Reward();
    // The stage's name, with the run shown (clamped to the runs done; 0 names the stage alone).
    void SetStageNameClearCount(int count);
    // Merge one reward into the list; the widget changed, or none.
    NUpdateItemInfo* SetRewardItemInfo(const NetRewardData& reward);
    NUpdateCardInstInfo* SetRewardCardInfo(const NetRewardData& reward);
    void ShowCloseButton(bool show);
    // A copy of the template under the parent at its origin; none without a template.
    eng::SceneObject* AddEffectObject(const std::optional<NObjectTemplate>& prefab, eng::SceneObject* parent);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelAdvForceClearResultDlg, ENG_OP(ShowReward))
