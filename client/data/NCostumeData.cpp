#include "client/data/NCostumeData.h"

#include "client/battle/NGameManager.h"
#include "client/data/NCardData.h"

std::string NCostumeData::GetModelPath() const {
    if (NGameManager::IsGameModel() || m_ModelPath.empty()) {
        return m_ModelPath;
    }
    return NCardData::LobbyModelPath(m_ModelPath);
}
