#pragma once

#include "client/model/NTroopDic.h"
#include "client/wire/WebPacketVisitRecords.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendInfo.h"
#include "client/base/TroopType.h"
#include "engine/core/Component.h"

#include "client/model/social/NFriendInstance.h"

#include <cstdint>
#include <memory>
#include <vector>

// The player being visited: who it is, where the visit was started, and the troop the visited lobby shows.
class NVisitInven : public eng::Component {
    ENG_CLASS(NVisitInven, eng::Component)
public:
    enum class From : std::int32_t { Visit = 0, PvpHOF = 1 };

    static inline eng::Ref<NVisitInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the visited player, for the next account.
    void Clear();

    // Keeps the record when it names a player (a decimal account number); another record is ignored.
    void SetFriendInfo(const NetFriendInfo& info);
    // Stores the troop type, empties the visit troop and places the listed heroes.
    void SetTroop(TroopType troopType, const std::vector<NetCardInfo>& cards);
    // Takes a visit answer: the player (a null record keeps the one before), then the troop, whose heroes
    // wear the answer's items; an item of a hero not in the troop is dropped.
    void UpdateVisitInfo(const WebPacket::VisitRecords::Response& recvData, TroopType troop_type);
    // Equips each item on the visited hero it names (by card number); an item of no visited hero is dropped.
    void SetEquipItem(const std::vector<std::optional<NetItemInfo>>& items);
    // Empties the troops.
    void Reset() { m_TroopDic.Clear(); }
    // Whether the visited player is a friend; false without a record.
    bool IsFriend() const { return m_FriendInfo.state == NFriendState::Friend && !m_FriendInfo.user_seq.empty(); }
    // The friendly match against the friend chosen on the friend list: the friendly-match stage is tried, and
    // with a chosen friend that friend becomes the opponent and the match is asked.
    void StartPvpGameWidhFriend();
    // The friendly match's stage row.
    static constexpr int kFriendlyMatchStage = 5007;
    NTroopDic& TroopDic() { return m_TroopDic; }
    const NTroopDic& TroopDic() const { return m_TroopDic; }
    TroopType GetTroopType() const { return m_TroopType; }

    NetFriendInfo m_FriendInfo;
    From FromMode = From::Visit;
    // The friend a friendly match is about to be fought against; null outside one.
    std::shared_ptr<NFriendInstance> PvpFriendInst;

private:
    NTroopDic m_TroopDic;
    TroopType m_TroopType = TroopType::Troop_Base;
};

ENG_OPERATIONS(NVisitInven)
