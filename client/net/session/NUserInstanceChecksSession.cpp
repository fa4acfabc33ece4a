// The operations of NUserInstance that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/Log.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

void NUserInstance::GoShop() {
    if (m_NSopPage != NShopPage::ShopPage_None) {
        NShopInven::Instance().TryShopPage = m_NSopPage;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    if (session->CurrentStage() == NSceneStage::SceneStage_Shop) {
        sm_OnShopPageChosen.Run();
        return;
    }
    session->SetToSceneStage(NSceneStage::SceneStage_Shop);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}
