#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NAddScrollViewItem.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The lobby's ranking dialog: the own guild's page of the ranking, or the whole ranking page by page.
class NPanelMyGuildRankDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelMyGuildRankDlg, NAddScrollViewItem)
public:
    static constexpr const char* kPath = NConstants::NPanelMyGuildRankDlg_Path;
    static inline eng::Ref<NPanelMyGuildRankDlg> sm_Instance;

    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    eng::Ref<eng::GuiLabel> m_TxPage;
    int m_SelectIndex = 0;
    // A tab chosen while another tab's page was on its way: asked once that answer is in, so that the
    // earlier answer is never drawn under the later tab.
    int m_PendingTab = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isMyRank() const { return m_SelectIndex == 0; }
    void ChangeRankTab(int index);
    void OnClick_SelectRank(int index) { ChangeRankTab(index); }
    void OnClick_MyRank() { ChangeRankTab(0); }
    void OnClick_AllRank() { ChangeRankTab(1); }
    void ReqRankList(int pageStep);
    void PrevPage() { ReqRankList(-1); }
    void NextPage() { ReqRankList(1); }
    void UpdateMyGuildRankDlg();
    // On the own guild's tab, centres the list on the own guild's row.
    void UpdateCOC();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelMyGuildRankDlg, ENG_OP(OnClick_MyRank), ENG_OP(OnClick_AllRank), ENG_OP(PrevPage),
               ENG_OP(NextPage), ENG_OP(UpdateMyGuildRankDlg))
