// The operations of NShopInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/shop/NShopInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/data/NCardData.h"
#include "client/data/NRewardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/wire/NetRewardData.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/WebView.h"
#include "engine/text/TextFormat.h"
#include "client/data/NConstantsCS.h"

#include <algorithm>

// Starts the request only when a session exists and DirtyFlag is set. The flag is read here and
// left as it is.
void NShopInven::Request_ShopInfo() {
    NSession* session = NSession::sm_Session();
    if (session && DirtyFlag) {
        session->StartTask(session->Process_ShopInfo(), "Process_ShopInfo");
    }
}

// Returns true when waiting cards or items have a stage to be shown in, and false when nothing
// waits or the manager or session is absent. Cards go before items: with one card and three items
// the single-card branch runs and the items play no part in the choice.
bool NShopInven::TryLotteryPresent(InLotteryForm from) {
    using S = NSceneStage;
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NSession* session = NSession::sm_Session();
    if (!manager || !session) {
        return false;
    }
    // Stored before the empty check, so the origin changes even when the call then returns false.
    LotteryFrom = from;
    if (m_TryShopCards.empty() && m_TryShopItems.empty()) {
        return false;
    }
    const S current = session->CurrentStage();
    if (m_TryShopCards.size() == 1) {
        const bool inLottery = current == S::SceneStage_Lottery || current == S::SceneStage_LotterySelect;
        if (!inLottery) {
            manager->ChangeSceneNotify(from == InLotteryForm::Shop ? S::SceneStage_Lottery
                                                                   : S::SceneStage_LotterySelect);
        } else if (from == InLotteryForm::Shop) {
            // Already in a lottery stage, only a shop draw asks for a stage change; any other
            // origin leaves the stage alone and still returns true.
            manager->ChangeStage(S::SceneStage_SummonShop, S::SceneStage_Lottery);
        }
        return true;
    }
    // The card count is 0 or at least 2 here. Two cards give LotteryCard_10, no card and one item
    // ItemLottery, no card and four items LotteryItem_10.
    const S target = !m_TryShopCards.empty()      ? S::SceneStage_LotteryCard_10
                     : m_TryShopItems.size() == 1 ? S::SceneStage_ItemLottery
                                                  : S::SceneStage_LotteryItem_10;
    if (current == target) {
        manager->ChangeStage(S::SceneStage_SummonShop, target);
    } else {
        manager->ChangeSceneNotify(target);
    }
    return true;
}
