#include "client/model/modes/NVisitInven.h"

#include "client/model/NCardInstance.h"
#include "client/net/session/NSessionStores.h"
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
    if (eng::NumberText::ParseUInt64(info.user_seq)) {
        m_FriendInfo = info;
    }
}

void NVisitInven::SetTroop(TroopType troopType, const std::vector<NetCardInfo>& cards) {
    m_TroopType = troopType;
    m_TroopDic.Clear();
    m_TroopDic.PlacementCard(cards);
}

void NVisitInven::UpdateVisitInfo(const WebPacket::VisitRecords::Response& recvData, TroopType troop_type) {
    if (recvData.friendInfo) {
        m_FriendInfo = *recvData.friendInfo;
    }
    SetTroop(troop_type, recvData.CardList);
    for (const std::optional<NetItemInfo>& item : recvData.ItemList) {
        if (!item) {
            continue;
        }
        if (auto hero = m_TroopDic.FindCardInst(item->card_seq)) {
            hero->EquipItem(*item);
        }
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kVisitInvenStore{29, "NVisitInven",
                                                   &NSessionStores::ClearInstance<NVisitInven>};
