#pragma once

#include "client/wire/NGameMode.h"
#include "client/model/NCardInstance.h"
#include "client/wire/NetFriendMercenaryInfo.h"
#include "client/wire/NetMercenaryRankInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The mercenary state: the hero hired for the player's battles.
class NMercenaryInven : public eng::Component {
    ENG_CLASS(NMercenaryInven, eng::Component)
public:
    static inline eng::Ref<NMercenaryInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the hire and the lent hero, for the next account; the information is asked again.
    // The hire list and the ranking stay: the next account's answers replace them.
    void Clear();

    // One mercenary: its owner, hero (null: none) and the price its owner asks for a hire.
    struct NMercenaryInfo {
        std::string owner_nickname;
        std::uint64_t owenr_seq = 0;
        std::shared_ptr<NCardInstance> card;
        std::uint32_t downPayment = 0;
    };

    // A hire is held and its end is at or after now by the server's clock (the device's without a session).
    bool IsEffectiveHire() const { return IsEffectiveHireAt(NowForHire()); }
    // The time left of the hire; the most negative span unless its end is strictly after now.
    eng::TimeSpan RemainTime() const { return RemainTimeAt(NowForHire()); }
    // Both at a given instant.
    bool IsEffectiveHireAt(eng::DateTime now) const;
    eng::TimeSpan RemainTimeAt(eng::DateTime now) const;
    // When no hire is in effect the hire is emptied; whether one is.
    bool UpdateHireEffective();

    // The hero the player lends and the one it hired (a null card: none).
    const NMercenaryInfo& RegistInfo() const { return m_RegistInfo; }
    const NMercenaryInfo& HireInfo() const { return m_HireInfo; }
    void SetRegistMercenary(std::shared_ptr<NCardInstance> card, std::uint32_t payment);
    void SetHireMercenary(std::shared_ptr<NCardInstance> card, std::uint32_t payment);
    // Hires from the fetched details of that owner; nothing changes without them.
    void SetHireMercenary(std::uint64_t friend_seq);
    // Hires the chosen mercenary as the dialog held it (its hero and price, its owner).
    void SetHireMercenary(const NMercenaryInfo& chosen);
    // When the hire ends, server time (the earliest time: not known).
    eng::DateTime HireExpire() const { return m_HireExpire_dt; }
    void SetHireExpire(eng::DateTime expire) { m_HireExpire_dt = expire; }

    std::uint32_t ProfitsGold = 0;
    std::uint32_t TotalHireCount = 0;
    std::uint32_t HireCount = 0;

    // Asks the server for the mercenary information when forced or when it is stale (from the start, after a
    // failed answer or a clear); true when a request went out.
    bool Request_MercenaryInfo(bool bImmediately);
    bool DirtyInfo() const { return m_DirtyInfo; }
    void SetDirtyInfo(bool dirty) { m_DirtyInfo = dirty; }

    // The hire in force, in the battle modes that take a mercenary; none otherwise.
    std::optional<NMercenaryInfo> GetMercenaryInfoForGame() const;
    // The game mode of the running battle; none without one.
    static inline std::function<std::optional<NGameMode>()> sm_BattleGameModeQuery;
    // The enhance level of the mercenary slot, at most ENHANCE_MAX.
    std::uint8_t Enhance() const { return m_Enhance; }
    void SetEnhance(std::uint8_t level);
    // Seconds a mercenary of that enhance level stays in a battle.
    static float GetSpawnTime(int enhance_level);
    // Rubies for raising the enhance level by that many levels.
    static int GetEnhanceRuby(int levels);

    // The hire list, the profits and the ranking are asked again only this long after the last ask.
    static constexpr double DIRTY_TIME_DELAY = 30.0;
    // When each family was last asked (the earliest time: never).
    eng::DateTime DirtyFriendListTime;
    eng::DateTime DirtyProfitsTime;
    eng::DateTime DirtyRankTime;

    // The hire list (ranked mercenaries first, then friends' not among them) and the ranking, most hired
    // first; null until their first answers.
    const std::vector<NetFriendMercenaryInfo>* NetFriendInfos() const {
        return m_NetFriendInfos ? &*m_NetFriendInfos : nullptr;
    }
    const std::vector<NetMercenaryRankInfo>* RankList() const { return m_RankList ? &*m_RankList : nullptr; }

    // Ask when forced or when the last ask is more than DIRTY_TIME_DELAY old; the time moves even when no
    // session can send. The hire list's ask forgets the fetched details, so a new list fetches them anew.
    bool Request_FriendMercenaryList(bool bForce);
    bool Request_MercenaryProfits(bool bForce);
    bool Request_MercenaryRankInfo(bool bForce);

    // The details of another player's mercenary fetched on selection; null for owner 0 or none fetched.
    const NMercenaryInfo* GetFriendMercenaryInfo(std::uint64_t owenr_seq) const;
    // Keeps a detail record under its owner, replacing an earlier one.
    void SetFriendMercenaryInfo(const NMercenaryInfo& info);
    // The ranked mercenaries except the player's own (by the saved session's user number), then the friends' not
    // listed yet (one entry an owner).
    void SetHireList(const std::vector<NetFriendMercenaryInfo>& friend_list,
                     const std::vector<NetMercenaryRankInfo>& topRanks);
    // Keeps the ranking, most hired first (stable among equal counts).
    void SetRanks(std::vector<NetMercenaryRankInfo> rankList);

private:
    static eng::DateTime NowForHire();
    // Steps 1 to 4 of a timed family's ask: whether the request may go out now.
    static bool TakeAskTime(eng::DateTime& lastAsked, bool bForce);

    NMercenaryInfo m_RegistInfo;
    NMercenaryInfo m_HireInfo;
    eng::DateTime m_HireExpire_dt = eng::DateTime::MinValue();
    std::uint8_t m_Enhance = 0;
    bool m_DirtyInfo = true;
    std::optional<std::vector<NetFriendMercenaryInfo>> m_NetFriendInfos;
    std::map<std::uint64_t, NMercenaryInfo> m_FriendMercenaryInfos;
    std::optional<std::vector<NetMercenaryRankInfo>> m_RankList;
};

ENG_OPERATIONS(NMercenaryInven)
