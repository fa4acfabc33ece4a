// The operations of NSession that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NRewardData.h"
#include "engine/text/TextFormat.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/shop/PurchaseBalances.h"
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"

// Builds a fresh record of who is buying and from where: market, platform, user type, country and
// language. It fills in nothing about the product, so the caller has to add what it wants to buy.
// The record is returned by value, and no state of the session is read or changed.
NetPurchaseInfo NSession::NewPurchaseInfo() {
    NetPurchaseInfo info;
    info.market = NApplication::GetMarketType();
    info.platform = NPlatformLoginManager::PlatformType;
    // Without a player model the user type keeps the default that NetPurchaseInfo gives it, while
    // the other fields are still filled, so the caller gets a record either way and no sign that
    // the model was absent.
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        info.usertype = user->m_UserType;
    }
    info.country = NApplication::GetCountryCode();
    info.language = NApplication::GetLanguageCode();
    return info;
}
