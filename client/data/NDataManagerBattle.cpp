#include "client/data/NDataManager.h"

// Loaders not written yet read nothing.
void NDataManager::LoadSkillData() {}
void NDataManager::LoadBuffData() {}
void NDataManager::LoadBuffTypeData() {}
void NDataManager::LoadProjectileData() {}
void NDataManager::LoadExplosionData() {}
void NDataManager::LoadOnHitData() {}
void NDataManager::LoadTrapData() {}
void NDataManager::LoadTroopData() {}
void NDataManager::LoadTroopEquipSet() {}
void NDataManager::LoadTroopDevilSet() {}
