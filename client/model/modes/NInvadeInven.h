#pragma once

#include "client/model/battle/NEnemySideTally.h"
#include "client/model/modes/NInvadeInfoInstance.h"
#include "client/model/modes/NInvadeLeague.h"
#include "client/wire/NetInvadeHistory.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <optional>
#include <vector>

struct NCardData;
class NCardInstance;

// One past attack or defence of the battle log; no answer fills it yet.
struct NInvadeBattleLogInfo {
    std::uint8_t attack = 0;
    std::uint8_t success = 0;
    std::uint8_t clear_step = 0;
    std::string battle_id;
    eng::DateTime battle_time;
    std::string enemy_nick_name;
    std::uint32_t enemy_user_exp = 0;
    std::int32_t get_point = 0;
    std::int32_t get_gold = 0;
    std::uint8_t revenge_state = 0;
};

// The invasion state: the player's own base and the bases found to invade or avenge.
class NInvadeInven : public eng::Component {
    ENG_CLASS(NInvadeInven, eng::Component)
public:
    static inline eng::Ref<NInvadeInven> sm_Instance;

    enum class InvadeState : std::int32_t { Peace = 0, Invade = 1, Shield = 2 };

    void Awake() override;
    void OnDestroy() override;

    // Asked again when set: the information, the battle log, the invasion troops before a revenge.
    bool m_DirtyFlag = true;
    bool m_DirtyFlag_Log = true;
    bool m_DirtyFlag_Deck = true;
    std::uint64_t m_My_tier_rank = 0;
    std::uint64_t m_My_rank = 0;
    // When the player was last told of an invasion; nothing writes it yet.
    eng::DateTime m_LastInvadeNotifyTime;
    // The history entry of the last revenge asked for; its name fills the season-not-joined message.
    NetInvadeHistory NetRevenge;
    std::vector<NInvadeInfoInstance> ListRankInfo;
    std::vector<NInvadeBattleLogInfo> ListBattleLog;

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

    // Shield while the shield runs (its end included), Invade for three days after the last invasion, else
    // Peace; by the server's clock.
    InvadeState State() const;
    static InvadeState StateAt(const eng::DateTime& shieldTime, const eng::DateTime& invadeTime,
                               const eng::DateTime& now);

    // The ore the mine stores at most at its enhance level, and at any level.
    std::int64_t GetGoldOreStorageMax() const;
    static std::int32_t GetGoldOreStorageMax(int enchantLevel);
    // The ore the mine produces each MINING_MINUTE at a level.
    static std::int32_t GetMiningCount(double enhance);

    // The first of the player's tools with that id; none without one.
    const NetInvadeWeapon* FindInvadeWeapon(std::uint32_t weapon_idx) const;
    // The hero row that stands for a tool at a grade: the first row of the tool's group with that initial
    // grade; none without the tool's rows.
    static std::shared_ptr<const NCardData> FindCardData(int weapon_index, int grade);
    // A card for one of the player's tools, at its level, enchant and evolve; none when not owned.
    std::shared_ptr<NCardInstance> CreateDefenceToolCardInstance(std::uint32_t weapon_idx) const;
    // A card for the tool in a defence slot (1 or 2) of one of the player's troops.
    std::shared_ptr<NCardInstance> CreateDefenceToolCardInstance(int troopsNo, int slot) const;
    // The tool id in that slot of that troop, 0 when none.
    int GetSlotDefenceTool(int slot, int troopsNo) const;
    // The slot of that troop holding the tool with that id, 0 when none.
    std::uint8_t GetDefenceToolDeckSlot(int defenceToolIndex, int troopsNo) const;
    // The slot of that troop holding a tool of that card group, 0 when none.
    std::uint8_t GetDefenceToolDeckSlotByGroup(int defenceToolGroup, int troopsNo) const;
    // One level-1 tool for every tool row whose hero has initial grade 1: what a base without tools owns.
    static std::vector<NetInvadeWeapon> DefaultWeapons();

    // True once after the flag was raised (the caller asks); the deck's also asks the invasion troops.
    bool PacketInvadeInfo();
    bool PacketInvadeBattleLogList();
    bool PacketInvadeDeck();
    // Asks the history; the answer replaces the list, newest first.
    bool Request_InvadeHistoryList();
    // A history answer: the present entries, newest first (equal times keep the answer's order), replace the
    // list.
    void ApplyHistoryList(const std::vector<std::optional<NetInvadeHistory>>& entries);
    void SendPacket_InvadeFindMatch() {}
    void Send_PacketInvadeBattleRevenge(const std::string&) {}

    // Changes the defence tools' placement: a tool below 1 empties that troop's slot; a slot above 0 takes
    // the tool (a new entry when the slot held none); slot 0 takes the tool out of the first slot of that
    // troop that holds it.
    void SetDefenceToolDeckSlot(int defenceToolIndex, std::uint8_t troopsNo, std::uint8_t slot);
    // The same change to any placement list (the server's copy follows the same rule).
    static void SetDefenceToolDeckSlot(std::vector<NetInvadeWeaponTroop>& placed, int defenceToolIndex,
                                       std::uint8_t troopsNo, std::uint8_t slot);

    // The base a start fights: the revenge target in revenge state, else the found one (made when asked).
    NInvadeInfoInstance& TargetOf(bool revenge);
    // The session reset: the flags are raised and the lists emptied; the base is forgotten too, so that the
    // next account never sees this one's.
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
