/*
 * Holds the visited player's record and the troop shown for that player. A visit answer passes
 * through in order: the player, then the heroes, then the items they wear. Starting a friendly
 * match reuses the same player record for the chosen opponent.
 */
#include "client/model/modes/NVisitInven.h"

#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/NSessionStores.h"
#include "engine/text/NumberText.h"

void NVisitInven::Awake() {
    sm_Instance = eng::Ref<NVisitInven>(this);
}

void NVisitInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NVisitInven::Clear() {
    m_FriendInfo = NetFriendInfo();
    FromMode = From::Visit;
    PvpFriendInst.reset();
    m_TroopDic.Clear();
    m_TroopType = TroopType::Troop_Base;
}

void NVisitInven::SetFriendInfo(const NetFriendInfo& info) {
    // The number is parsed just to test it; a record whose text does not parse leaves the earlier
    // player in place.
    if (eng::NumberText::ParseUInt64(info.user_seq)) {
        m_FriendInfo = info;
    }
}

void NVisitInven::SetTroop(TroopType troopType, const std::vector<NetCardInfo>& cards) {
    m_TroopType = troopType;
    // Emptied first so that heroes of the previously shown troop do not remain beside the new
    // ones.
    m_TroopDic.Clear();
    m_TroopDic.PlacementCard(cards);
}

void NVisitInven::UpdateVisitInfo(const WebPacket::VisitRecords::Response& recvData, TroopType troop_type) {
    if (recvData.friendInfo) {
        m_FriendInfo = *recvData.friendInfo;
    }
    // The troop has to be placed before the items, because SetEquipItem looks up the wearers in
    // it.
    SetTroop(troop_type, recvData.CardList);
    SetEquipItem(recvData.ItemList);
}

void NVisitInven::SetEquipItem(const std::vector<std::optional<NetItemInfo>>& items) {
    for (const std::optional<NetItemInfo>& item : items) {
        if (!item) {
            continue;
        }
        if (auto hero = m_TroopDic.FindCardInst(item->card_seq)) {
            hero->EquipItem(*item);
        }
    }
}

void NVisitInven::StartPvpGameWidhFriend() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return;
    }
    // The stage is set even when no friend is chosen; in that case the method ends after this step
    // without sending.
    stage->TryGameData().SetTryStageData(NDataManager::sm_Instance.Get()
                                             ? NDataManager::sm_Instance.Get()->FindStageData(kFriendlyMatchStage)
                                             : nullptr);
    if (!PvpFriendInst) {
        return;
    }
    // Starting from a blank record keeps the other details of an earlier visited player from being
    // mixed with this opponent's number and name.
    m_FriendInfo = NetFriendInfo();
    m_FriendInfo.user_seq = PvpFriendInst->friend_id;
    m_FriendInfo.nick_name = PvpFriendInst->friend_name;
    stage->SendStartPvpGameWithFriend();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kVisitInvenStore{29, "NVisitInven",
                                                   &NSessionStores::ClearInstance<NVisitInven>};
