/*
 * Resolves the ids and keys held by a costume row into paths, localised text, an atlas and buff
 * rows, mostly through the data manager's tables.
 */
#include "client/data/NCostumeData.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"

std::string NCostumeData::GetModelPath() const {
    // The first operand keeps an unset query from being called, as an empty std::function would
    // throw.
    return GetModelPath(sm_IsGameModelQuery && sm_IsGameModelQuery());
}

std::string NCostumeData::GetModelPath(bool isGame) const {
    std::string path;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        path = data->FindStringDataMap(m_ModelPath);
    }
    // An empty path goes back unchanged, so LobbyModelPath is given real paths only.
    if (isGame || path.empty()) {
        return path;
    }
    return NCardData::LobbyModelPath(path);
}

std::string NCostumeData::GetNameNs() const {
    return NUtil::Localize(m_CostumeName);
}

std::shared_ptr<const NObjectTemplate> NCostumeData::GetAtlas() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return NCardData::LoadIconAtlas(data ? data->FindStringDataMap(m_IconAtlasPath) : std::string());
}

std::vector<std::shared_ptr<const NBuffData>> NCostumeData::BuffList() const {
    return NItemData::BuffRows(m_Buffs);
}
