#include "client/data/NDataManager.h"

// Loaders not written yet read nothing.
void NDataManager::LoadAchievementData() {}
void NDataManager::LoadAchievementDetailData() {}
void NDataManager::LoadPluginAchievementData() {}
void NDataManager::LoadAttendanceData() {}
void NDataManager::LoadRewardPvpData() {}
void NDataManager::LoadPvpRankPointData() {}
void NDataManager::LoadRewardDeathTempleData() {}
void NDataManager::LoadGuildSkillData() {}
void NDataManager::LoadGuildRewardData() {}
void NDataManager::LoadGuildWarRewardData() {}
void NDataManager::LoadGuildWarRankPointData() {}
