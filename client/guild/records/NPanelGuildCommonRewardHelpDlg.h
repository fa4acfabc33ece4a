/*
 * Declares the read-only reward dialog: the three Show operations funnel into UpdateRewardData,
 * which shows one page and fills its grid or widgets from the fields that RegisterTemplate has
 * set.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng
class NUpdateItemInfo;

// The reward tables without the member's state: one reward kind's bands, or the attendance reward.
class NPanelGuildCommonRewardHelpDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildCommonRewardHelpDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildCommonRewardHelpDlg_Path;
    static inline eng::Ref<NPanelGuildCommonRewardHelpDlg> sm_Instance;

    // The three pages: UpdateRewardData leaves one of them shown and hides the other two.
    eng::Ref<eng::SceneObject> m_Attendence;
    eng::Ref<eng::SceneObject> m_Contributiveness;
    eng::Ref<eng::SceneObject> m_Tax;
    eng::Ref<eng::GuiLabel> m_lbTitle;
    eng::Ref<NUpdateItemInfo> m_AttendRewardCrystal;
    eng::Ref<NUpdateItemInfo> m_AttendRewardGold;
    eng::Ref<NUpdateItemInfo> m_AttendRewardFlag;
    eng::Ref<eng::GuiGrid> m_GridContributiveness;
    eng::Ref<eng::GuiGrid> m_GridTax;
    // Row template handed to ShowBands for both grids.
    std::optional<NObjectTemplate> m_ChildTemplate;

    void Awake() override;
    void OnDestroy() override;

    void UpdateRewardData(NGuildRewardType rewardType);
    void ShowContributiveness() { UpdateRewardData(NGuildRewardType::CONTRIBUTIVENESS); }
    void ShowTax() { UpdateRewardData(NGuildRewardType::TAX); }
    void ShowAttendence() { UpdateRewardData(NGuildRewardType::ATTENDENCE); }

    static void RegisterTemplate();

private:
    void FillBands(eng::GuiGrid* grid, std::uint8_t pointType);
};

// RegisterTemplate names these operations as strings for its tab buttons, so renaming one means
// changing the string there too.
ENG_OPERATIONS(NPanelGuildCommonRewardHelpDlg, ENG_OP(ShowContributiveness), ENG_OP(ShowTax),
               ENG_OP(ShowAttendence))
