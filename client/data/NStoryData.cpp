/*
 * Looks up the atlas path by its id and hands it, empty without a manager, to
 * NCardData::LoadIconAtlas.
 */
#include "client/data/NStoryData.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"

std::shared_ptr<const NObjectTemplate> NStoryData::GetAtlas() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return NCardData::LoadIconAtlas(data ? data->FindStringDataMap(m_Atlas) : std::string());
}
