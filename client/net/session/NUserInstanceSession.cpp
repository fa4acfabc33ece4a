// The operations of NUserInstance that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/NUserInstance.h"
#include "client/base/NConfigManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/model/shop/CrystalInfo.h"
#include "client/model/shop/DaggerInfo.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/shop/SkullInfo.h"
#include "client/model/social/NEventInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

void NUserInstance::RunWealthCheck() {
    if (NSession* session = NSession::sm_Session(); session && session->SessoinKey().empty()) {
        return;
    }
    // Only the currencies on show are kept in step; the others wait until a screen shows them.
    const std::optional<WealthType> shownType = sm_ShownWealthQuery ? sm_ShownWealthQuery() : std::nullopt;
    WealthInfo* shown = shownType ? GetWealthInfo(*shownType) : nullptr;
    // A running battle shows the charge of the currency its mode spends.
    const std::optional<WealthType> spentType = sm_BattleWealthQuery ? sm_BattleWealthQuery() : std::nullopt;
    WealthInfo* spent = spentType ? GetWealthInfo(*spentType) : nullptr;
    if (spent == shown) {
        spent = nullptr;
    }
    const eng::DateTime now = GetNow();
    for (WealthInfo* info : {shown, spent}) {
        if (!info) {
            continue;
        }
        info->Update_RemainedTime(now);
        if (!info->IsLock() && info->IsDirty(now)) {
            info->Request_WealthInfo();
        }
    }
}

bool NUserInstance::IsGuestLogin() {
    const NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    if (session->m_publisher == NSession::Publisher::Kelvoa) {
        return sm_PublisherGuestLoginQuery && sm_PublisherGuestLoginQuery();
    }
    return NPlatformLoginManager::PlatformType == PlatformCode::Guest;
}

bool NUserInstance::Request_AdventureCrystalInfo(int chapter, NLevelOfDifficulty difficulty) {
    if (!IsChapterInfoDirty(chapter, difficulty)) {
        return false;
    }
    m_AskedChapterInfo.emplace(chapter, static_cast<int>(difficulty));
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_AdventureCrystalInfo(chapter, difficulty));
    }
    return true;
}

bool NUserInstance::RequestExistedCardList(bool bForce) {
    if (!m_Dirty_ExistedCard && !bForce) {
        return false;
    }
    m_Dirty_ExistedCard = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_ExistedCardList());
    }
    return false;
}

bool NUserInstance::InGameStage() {
    const NSession* session = NSession::Existing();
    return session && session->CurrentStage() == NSceneStage::SceneStage_Game;
}
