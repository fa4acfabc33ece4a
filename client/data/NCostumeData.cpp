#include "client/data/NCostumeData.h"

#include "client/battle/NGameManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"

std::string NCostumeData::GetModelPath() const {
    std::string path;
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        path = data->FindStringDataMap(m_ModelPath);
    }
    if (NGameManager::IsGameModel() || path.empty()) {
        return path;
    }
    return NCardData::LobbyModelPath(path);
}
