#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The war ranking of guilds: tab 0 the own guild's neighbourhood (scrolled to the own row), any other tab
// the full ranking paged by RANK_PAGE_MAX; the season rewards and the last war's result are a tap away.
class NPanelGuildWarRankDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildWarRankDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelGuildWarRankDlg> sm_Instance;
    static void RegisterTemplate();

    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    eng::Ref<eng::GuiLabel> m_TxPage;
    eng::Ref<eng::SceneObject> m_WarRewardNew;
    int m_SelectIndex = 0;
    bool m_MyRankDirty = true;
    bool m_RankDirty = true;
    bool isMyRank() const { return m_SelectIndex == 0; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ChangeRankTab(int index);
    void OnClick_SelectRank(int index) { ChangeRankTab(index); }
    void OnClick_SelectMyRank() { ChangeRankTab(0); }
    void OnClick_SelectAllRank() { ChangeRankTab(1); }
    void ReqRankList(int step);
    void OnClick_PrevPage() { ReqRankList(-1); }
    void OnClick_NextPage() { ReqRankList(1); }
    void UpdateMyGuildRankDlg();
    void OnClick_RankReward();
    void OnClick_LastWarResult();
};

ENG_OPERATIONS(NPanelGuildWarRankDlg, ENG_OP(OnClick_SelectMyRank), ENG_OP(OnClick_SelectAllRank),
               ENG_OP(OnClick_PrevPage), ENG_OP(OnClick_NextPage), ENG_OP(OnClick_RankReward),
               ENG_OP(OnClick_LastWarResult))

// The war's tier thresholds and season reward rows, and the master's taking of the guild's war reward.
class NPanelGuildWarRewardTableDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildWarRewardTableDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildWarRewardTableDlg> sm_Instance;

    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    std::optional<NObjectTemplate> m_ChildTemplate;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    std::vector<eng::Ref<eng::GuiLabel>> m_PointLabels;
    eng::Ref<eng::GuiButton> m_btnReward;
    int m_SelectIndex = -1;

    void Start() override;
    void OnDestroy() override;

    void OnChange_Toggle(int index);
    void OnChange_Toggle0() { OnChange_Toggle(0); }
    void UpdateGui();
    void UpdateSeasonReward();
    void OnClick_TakeReward();
};

ENG_OPERATIONS(NPanelGuildWarRewardTableDlg, ENG_OP(OnChange_Toggle0), ENG_OP(OnClick_TakeReward))
