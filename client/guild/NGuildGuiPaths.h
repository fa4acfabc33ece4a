#pragma once

// The guild screens' templates: "bundle/gui/guild/" and the screen's class name.
namespace NGuildGuiPaths {
inline constexpr const char* kJoinDlg = "bundle/gui/guild/NPanelGuildJoinDlg.prefab";
inline constexpr const char* kRankDlg = "bundle/gui/guild/NPanelGuildRankDlg.prefab";
inline constexpr const char* kCreateDlg = "bundle/gui/guild/NPanelGuildCreateDlg.prefab";
inline constexpr const char* kRequestDlg = "bundle/gui/guild/NPanelGuildRequestDlg.prefab";
inline constexpr const char* kLobbyDlg = "bundle/gui/guild/NPanelGuildLobbyDlg.prefab";
inline constexpr const char* kMemberDlg = "bundle/gui/guild/NPanelGuildMemberDlg.prefab";
inline constexpr const char* kCastleDlg = "bundle/gui/guild/NPanelGuildCastleDlg.prefab";
inline constexpr const char* kDungeonDlg = "bundle/gui/guild/NPanelGuildDungeonDlg.prefab";
inline constexpr const char* kLaboratoryDlg = "bundle/gui/guild/NPanelGuildLaboratoryDlg.prefab";
inline constexpr const char* kShopDlg = "bundle/gui/guild/NPanelGuildShopDlg.prefab";
inline constexpr const char* kWarDlg = "bundle/gui/guild/NPanelGuildWarDlg.prefab";
inline constexpr const char* kTrainingDlg = "bundle/gui/guild/NPanelGuildTrainingDlg.prefab";
inline constexpr const char* kAttackDlg = "bundle/gui/guild/NGuildWarAttackDlg.prefab";
inline constexpr const char* kDetailDlg = "bundle/gui/guild/NPanelGuildDetailDlg.prefab";
inline constexpr const char* kMarkSelectDlg = "bundle/gui/guild/NPanelGuildMarkSelectGui.prefab";
inline constexpr const char* kEditDlg = "bundle/gui/guild/NGuildEditDlgGui.prefab";
inline constexpr const char* kLevelConditionDlg = "bundle/gui/guild/NPanelGuildJoinLevelConditionDlg.prefab";
inline constexpr const char* kBattleConditionDlg =
    "bundle/gui/guild/NPanelGuildJoinBattleConditionDlg.prefab";
inline constexpr const char* kNoticeDlg = "bundle/gui/guild/NPanelGuildNoticeDlg.prefab";
inline constexpr const char* kManagementDlg = "bundle/gui/guild/NPanelGuildManagementDlg.prefab";
inline constexpr const char* kMyRankDlg = "bundle/gui/guild/NPanelMyGuildRankDlg.prefab";
inline constexpr const char* kTexDlg = "bundle/gui/guild/NPanelGuildTexDlg.prefab";
inline constexpr const char* kCommonRewardDlg = "bundle/gui/guild/NPanelGuildCommonRewardDlg.prefab";
inline constexpr const char* kSkillLabDlg = "bundle/gui/guild/NPanelGuildSkillLabDlg.prefab";
inline constexpr const char* kStorageOpnerDlg = "bundle/gui/guild/NGuildStorageOpnerDlg.prefab";
}  // namespace NGuildGuiPaths
