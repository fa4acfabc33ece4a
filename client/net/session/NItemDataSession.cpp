// The operations of NItemData that read the session: the table row is below the session (client/data), so
// they are defined here, where the session is known.
#include "client/data/NItemData.h"
#include "client/data/NWornItemType.h"
#include "client/net/session/NSession.h"

bool NItemData::IsDecompositionItem() const {
    if (IsWornItemType(m_ItemType) || m_ItemType == NItemType::Potential) {
        return true;
    }
    if (m_ItemType == NItemType::DevilCrystal) {
        const NSession* session = NSession::sm_Session();
        return session && session->GetSceneStage(0) != NSceneStage::SceneStage_DevilCrystal;
    }
    return false;
}
