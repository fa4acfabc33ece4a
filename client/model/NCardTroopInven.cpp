#include "client/model/NCardTroopInven.h"

#include "client/app/NConfigManager.h"
#include "client/net/NSession.h"

bool NCardTroopInven::Organized(const NetTroopsDisposition& cardTroopsInfo) {
    sm_TroopsDisposition = cardTroopsInfo;
    return true;
}

void NCardTroopInven::SetSelectedTroopsNo(int troopsNo) {
    NConfigManager::SetLastDeck(troopsNo);
    sm_SelectedTroopsNo = NConfigManager::LastDeck();
}

void NCardTroopInven::Clear() {
    sm_TroopDic.Clear();
    sm_TroopsDisposition.reset();
}

TroopType NCardTroopInven::SelectedTroopType() {
    NSession* session = NSession::sm_Session();
    return session ? session->GetStageTroopType() : TroopType::Troop_Base;
}
