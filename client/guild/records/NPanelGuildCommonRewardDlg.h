#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiScrollView;
class GuiToggle;
class SceneObject;
}  // namespace eng
class NGuildRewardObjectGui;
class NUpdateItemInfo;

// The guild's three rewards, indexed as the reward dialog's tabs and marks.
enum class NGuildRewardType : std::int32_t { CONTRIBUTIVENESS = 0, TAX = 1, ATTENDENCE = 2 };

// The attendance, contribution and tax rewards: what the member may claim, and the claim.
class NPanelGuildCommonRewardDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildCommonRewardDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildCommonRewardDlg_Path;
    static inline eng::Ref<NPanelGuildCommonRewardDlg> sm_Instance;

    NGuildRewardType m_SelectType = NGuildRewardType::ATTENDENCE;
    std::vector<eng::Ref<eng::SceneObject>> m_NewMarks;
    std::vector<eng::Ref<eng::GuiToggle>> m_Toggles;
    eng::Ref<eng::SceneObject> m_Attendence;
    eng::Ref<eng::SceneObject> m_Contributiveness;
    eng::Ref<eng::SceneObject> m_Tax;
    eng::Ref<eng::SceneObject> m_RewardedObject;
    eng::Ref<eng::GuiGrid> m_GridAttendence;
    eng::Ref<NUpdateItemInfo> m_RewardCrystal;
    eng::Ref<NUpdateItemInfo> m_RewardRuby;
    eng::Ref<NUpdateItemInfo> m_RewardGold;
    eng::Ref<NUpdateItemInfo> m_RewardFlag;
    std::optional<NObjectTemplate> m_ChildTemplate;
    eng::Ref<eng::GuiScrollView> m_SVContributiveness;
    eng::Ref<eng::GuiGrid> m_GridContributiveness;
    eng::Ref<eng::GuiScrollView> m_SVTax;
    eng::Ref<eng::GuiGrid> m_GridTax;
    eng::Ref<eng::GuiLabel> m_Desc;
    eng::Ref<eng::GuiButton> m_RewardButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SelectRewardTab(int index);
    // The tab toggles' change: the tab turned on is shown (turning the others off shows nothing).
    void SelectContributiveness() { SelectIfOn(0); }
    void SelectTax() { SelectIfOn(1); }
    void SelectAttendence() { SelectIfOn(2); }
    void UpdateGui();
    void OnClick_Reward();
    // The template's help button: the reward tables of the shown tab's kind.
    void OnClick_Help();
    // The attendance page's button: the guild's attendance dialog.
    void OnClick_AttendInfo();
    // Centres the scroll view on the row (the member's band).
    static void UpdateCOC(eng::GuiScrollView* view, eng::SceneObject* row);
    // The rows of a band table shown (active rows of its grid, in order).
    static std::vector<NGuildRewardObjectGui*> Rows(eng::GuiGrid* grid);
    // Shows the table's bands of that point type in the grid (rows pooled, or made from the template), each
    // given its band and then drawn.
    static void ShowBands(eng::GuiGrid* grid, const std::optional<NObjectTemplate>& rowTemplate,
                          std::uint8_t pointType, const std::function<void(NGuildRewardObjectGui&)>& draw);

    // A currency widget of the attendance reward, with its count label.
    static NUpdateItemInfo* AddRewardItem(eng::SceneObject& parent, const char* name, float x);
    static void RegisterTemplate();

private:
    void SelectIfOn(int index);
    // Shows the table's bands of that point type; answers the member's band row.
    eng::SceneObject* FillTable(eng::GuiGrid* grid, std::uint8_t pointType, int memberBand, bool claimable);
    void FillAttendence();
};

ENG_OPERATIONS(NPanelGuildCommonRewardDlg, ENG_OP(SelectContributiveness), ENG_OP(SelectTax),
               ENG_OP(SelectAttendence), ENG_OP(UpdateGui), ENG_OP(OnClick_Reward), ENG_OP(OnClick_Help),
               ENG_OP(OnClick_AttendInfo))
