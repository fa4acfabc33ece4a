#pragma once

#include "client/model/battle/NEnemySideTally.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/net/wire/NetInvadeHistory.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The invasion state: the player's own base and the bases found to invade or avenge.
class NInvadeInven : public eng::Component {
    ENG_CLASS(NInvadeInven, eng::Component)
public:
    static inline eng::Ref<NInvadeInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Forgets the invasion target, for the next account.

    // The base found by the last search, or none.
    std::shared_ptr<NInvadeInfoInstance> InvadeTargetInfo;
    // The base of the player to avenge, or none.
    std::shared_ptr<NInvadeInfoInstance> InvadeRevengeInfo;
    bool IsRevengeState = false;

    std::uint32_t m_Invade_cnt = 0;
    std::uint32_t m_Invaded_cnt = 0;
    std::uint8_t m_Invade_state = 0;
    std::uint32_t m_Gold_Ore = 0;
    eng::DateTime m_InvadeTime;
    eng::DateTime m_ShieldTime;
    eng::DateTime m_NextGatheringTime;
    std::uint32_t m_TotalGatherGoldOreCount = 0;
    std::uint8_t m_MineEnhance = 1;
    std::uint32_t m_Lp = 0;
    std::uint8_t m_MiningCount = 0;
    std::uint8_t m_SearchCount = 0;
    std::vector<NetInvadeWeapon> WeaponList;
    std::vector<NetInvadeWeaponTroop> WeaponTroopList;
    std::vector<NetInvadeHistory> InvadeHistoryList;

    // The ore the mine stores at most at its enhance level.
    std::int64_t GetGoldOreStorageMax() const;

    // Changes the defence tools' placement: a tool below 1 empties that troop's slot; a slot above 0 takes
    // the tool (a new entry when the slot held none); slot 0 takes the tool out of the first slot of that
    // troop that holds it.
    void SetDefenceToolDeckSlot(int defenceToolIndex, std::uint8_t troopsNo, std::uint8_t slot);
    // The same change to any placement list (the server's copy follows the same rule).
    static void SetDefenceToolDeckSlot(std::vector<NetInvadeWeaponTroop>& placed, int defenceToolIndex,
                                       std::uint8_t troopsNo, std::uint8_t slot);

    // The base a start fights: the revenge target in revenge state, else the found one (made when asked).
    NInvadeInfoInstance& TargetOf(bool revenge);
    void Clear();
    // The automatic series' next search: leaves revenge state and asks for a match that starts itself.
    void AutoInvadeMatch();
    // After a search: with auto_start and a found target the invasion starts; with auto_start and none the
    // player is told to search first; without auto_start nothing.
    void AutoInvadeStart(bool auto_start);

    // The target being fought: the revenge target in revenge state, else the invasion target; none when
    // that record is absent.
    NInvadeInfoInstance* FindInvadeInfo() const;
    // How far the invasion got: 100 when every enemy is down, else 30 per beaten troop and 2 per kill of the
    // enemy side, kept within 0 to 100.
    static int GetInvadeProgress(bool enemyAllDown);
    // The running battle's enemy side; none without one.
    static inline std::function<std::optional<NEnemySideTally>()> sm_EnemySideQuery;
    // An invasion is fought against the target's three troops.
    static int GetWaveCount() { return 3; }
};

ENG_OPERATIONS(NInvadeInven)
