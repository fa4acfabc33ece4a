/*
 * Publishes the tower store as the shared instance, marks its information due at start and decides
 * which heroes may enter the current tower.
 */
#include "client/model/modes/NInfiniteInven.h"

#include "client/base/NConfigManager.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSessionStores.h"

void NInfiniteInven::Awake() {
    sm_Instance = eng::Ref<NInfiniteInven>(this);
}

void NInfiniteInven::Start() {
    // The member begins as false, so the start has to raise it for the first request to count as
    // due.
    _dirtyFlag = true;
    IsAngelTower = NConfigManager::LastTower();
}

void NInfiniteInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NInfiniteInven::CheckTowerAttribute(const NCardInstance* cardInst) const {
    // The tower row is empty before SetTowerData and after Clear, which refuses all heroes.
    if (!cardInst || !m_TowerData || !cardInst->CardData()) {
        return false;
    }
    const NCardData& row = *cardInst->CardData();
    return row.m_Country == NCountry::Nanuki || row.m_Country == NCountry::Collabo ||
           row.m_Attribute == m_TowerData->m_Attribute;
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kInfiniteInvenStore{8, "NInfiniteInven",
                                                      &NSessionStores::ClearInstance<NInfiniteInven>};
