// The operations of NItemInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/items/NItemInven.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInvenCharmAnswer.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/wire/NetItemInfo.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <utility>

void NItemInven::UpdateItemInven() {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
}

void NItemInven::SendEquipCharm() {
    if (m_TryAlreadyItemInstTemp && m_TryCharmItemInst) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_CharmItemUse(m_TryAlreadyItemInstTemp, m_TryCharmItemInst));
        }
    }
    m_TryAlreadyItemInstTemp.reset();
    m_TryCharmItemInst.reset();
}
