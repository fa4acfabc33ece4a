#pragma once

#include "client/model/NTroopDic.h"
#include "client/net/packets/modes/WebPacketVisit.h"
#include "client/net/wire/NetCardInfo.h"
#include "client/net/wire/NetFriendInfo.h"
#include "client/net/wire/TroopType.h"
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
