/*
 * Reaches the tool's hero row, kept or found by m_CardIndex.
 */
#include "client/data/NInvadeDefenceToolData.h"

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"

std::shared_ptr<const NCardData> NInvadeDefenceToolData::CardData() const {
    if (m_CardData) {
        return m_CardData;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindCardData(m_CardIndex) : nullptr;
}

// Goes to the table by m_CardIndex even when a row is kept, so SetCardData does not change the
// group.
int NInvadeDefenceToolData::CardGroup() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NCardData> card = data ? data->FindCardData(m_CardIndex) : nullptr;
    return card ? card->m_CardGroup : 0;
}
