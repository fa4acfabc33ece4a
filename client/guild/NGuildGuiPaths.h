/*
 * Gives the guild screens one constant per template path, so that callers don't spell paths
 * themselves. Some constants hold the path here and the others forward to NConstants, where a
 * change of path has to be made.
 */
#pragma once

#include "client/data/NConstants.h"

// The guild screens' templates: "bundle/gui/guild/" and the screen's class name; those the client's path
// table already names are its entries.
namespace NGuildGuiPaths {
// The constants point to string literals, which last for the whole program, so a holder that keeps
// the bare pointer, as NGuildTabPanels does, needs no copy.
inline constexpr const char* kJoinDlg = "bundle/gui/guild/NPanelGuildJoinDlg.prefab";
inline constexpr const char* kRankDlg = "bundle/gui/guild/NPanelGuildRankDlg.prefab";
// The file name has neither the Panel nor the Dlg part, so it can't be worked out from the
// constant's name.
inline constexpr const char* kLogDlg = "bundle/gui/guild/NGuildLogGui.prefab";
inline constexpr const char* kCreateDlg = "bundle/gui/guild/NPanelGuildCreateDlg.prefab";
inline constexpr const char* kRequestDlg = "bundle/gui/guild/NPanelGuildRequestDlg.prefab";
// An alias: the path follows the table entry, and removing that entry breaks the build here
// instead of failing at load time.
inline constexpr const char* kLobbyDlg = NConstants::NPanelGuildLobbyDlg_Path;
inline constexpr const char* kMemberDlg = NConstants::NPanelGuildMemberDlg_Path;
inline constexpr const char* kCastleDlg = NConstants::NPanelGuildCastleDlg_Path;
inline constexpr const char* kDungeonDlg = NConstants::NPanelGuildDungeonDlg_Path;
inline constexpr const char* kLaboratoryDlg = NConstants::NPanelGuildLaboratoryDlg_Path;
inline constexpr const char* kShopDlg = NConstants::NPanelGuildShopDlg_Path;
inline constexpr const char* kWarDlg = NConstants::NPanelGuildWarDlg_Path;
inline constexpr const char* kTrainingDlg = "bundle/gui/guild/NPanelGuildTrainingDlg.prefab";
inline constexpr const char* kAttackDlg = NConstants::NGuildWarAttackDlg_Path;
inline constexpr const char* kDetailDlg = "bundle/gui/guild/NPanelGuildDetailDlg.prefab";
// This template ends in Gui although the constant ends in Dlg; the same holds for kEditDlg.
inline constexpr const char* kMarkSelectDlg = "bundle/gui/guild/NPanelGuildMarkSelectGui.prefab";
inline constexpr const char* kEditDlg = "bundle/gui/guild/NGuildEditDlgGui.prefab";
inline constexpr const char* kLevelConditionDlg = "bundle/gui/guild/NPanelGuildJoinLevelConditionDlg.prefab";
inline constexpr const char* kBattleConditionDlg =
    "bundle/gui/guild/NPanelGuildJoinBattleConditionDlg.prefab";
inline constexpr const char* kNoticeDlg = NConstants::NPanelGuildNoticeDlg_Path;
inline constexpr const char* kManagementDlg = NConstants::NPanelGuildManagementDlg_Path;
inline constexpr const char* kMyRankDlg = NConstants::NPanelMyGuildRankDlg_Path;
inline constexpr const char* kTexDlg = NConstants::NPanelGuildTexDlg_Path;
inline constexpr const char* kCommonRewardDlg = NConstants::NPanelGuildCommonRewardDlg_Path;
inline constexpr const char* kSkillLabDlg = NConstants::NPanelGuildSkillLabDlg_Path;
// Spelled as the table entry is; a rename there has to be repeated here.
inline constexpr const char* kStorageOpnerDlg = NConstants::NGuildStorageOpnerDlg_Path;
}  // namespace NGuildGuiPaths
