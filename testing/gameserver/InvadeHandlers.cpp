// The invasion requests as the stand-in answers them, over the stored accounts.
#include "client/model/modes/NInvadeInven.h"
#include "client/net/packets/modes/WebPacketInvadeClear.h"
#include "client/net/packets/modes/WebPacketInvadeFindMatch.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "client/net/packets/modes/WebPacketInvadeInfo.h"
#include "client/net/packets/modes/WebPacketInvadeMineEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeResourceExtraction.h"
#include "client/net/packets/modes/WebPacketInvadeRevenge.h"
#include "client/net/packets/modes/WebPacketInvadeStart.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponEnhance.h"
#include "client/net/packets/modes/WebPacketInvadeWeaponTroopChange.h"
#include "engine/math/Saturate.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;
using handler::Answer;
using handler::Code;
using handler::FindHero;
using handler::Read;
using mode_support::IssueKey;
using mode_support::KeyStart;
using mode_support::LiveAttempt;
using mode_support::Opponent;
using mode_support::PvpTroop;
using mode_support::ResultAttempt;

constexpr std::uint32_t kInvadeGoldOre = 500;

// A search finds the closest opponent; a revenge the attacker of the history entry it names.
template <class Records>
std::string InvadeTarget(AccountStore& store, Account& account, const std::string& json) {
    typename Records::Response reply;
    const Account* rival = nullptr;
    if constexpr (std::is_same_v<Records, WebPacket::InvadeRevengeRecords>) {
        const auto request = Read<typename Records::Request>(json);
        for (const NetInvadeHistory& entry : account.modes.invadeHistory) {
            if (entry.history_seq == request.history_seq && entry.invade_type == 1) {
                rival = store.FindByUserNo(entry.target_user_seq);
            }
        }
    }
    // Without such an entry the stand-in offers its closest opponent, as for a search.
    if (!rival) {
        rival = Opponent(store, account);
    }
    account.modes.invadeTarget = 0;
    if (rival) {
        reply.nick_name = rival->nickName;
        reply.userExp = rival->userInfo.user_exp;
        reply.gold_ore = rival->modes.goldOre;
        reply.invade_deck = PvpTroop(*rival);
        reply.weaponList = rival->modes.invadeWeapons;
        reply.weaponTroopList = rival->modes.invadeWeaponTroops;
        account.modes.invadeTarget = rival->userNo;
    }
    return Answer(reply);
}

std::string InvadeStart(AccountStore&, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    if (user.flag < 1) {
        return Code(C::ERROR_NOT_ENOUGH_FLAG);
    }
    user.flag -= 1;
    return KeyStart<WebPacket::InvadeStartRecords>(account, "InvadeStart", 0);
}

std::string InvadeClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(account, request.game_key, {"InvadeStart"});
    if (!attempt) {
        return Code(C::ERROR_INVADE_CLEAR_GAME_KEY);
    }
    attempt->spent = true;
    const std::uint32_t gained = kInvadeGoldOre * request.clear_step / 100;
    account.modes.goldOre += gained;
    ++account.modes.invadeCount;
    store.ReportAchievement(account, "Invade_Complete", 0);
    store.ReportAchievement(account, "Invade_GoldSteal", 0, gained);
    // Both sides keep the invasion in their history: the attacker's entry shows its result, the
    // defender's offers the revenge.
    Account* defender = account.modes.invadeTarget != account.userNo
                            ? store.FindByUserNo(account.modes.invadeTarget)
                            : nullptr;
    // History numbers run on from the highest any account holds, so that they stay unique across runs on
    // one account file.
    std::uint64_t nextSeq = 1;
    for (const Account& holder : store.Accounts()) {
        for (const NetInvadeHistory& kept : holder.modes.invadeHistory) {
            nextSeq = std::max(nextSeq, kept.history_seq + 1);
        }
    }
    const auto entry = [&](const Account& owner, const Account* other, std::uint8_t type) {
        NetInvadeHistory history;
        history.history_seq = nextSeq++;
        history.user_seq = owner.userNo;
        history.invade_type = type;
        history.clear_step = request.clear_step;
        history.invade_gold_ore = gained;
        if (other) {
            history.target_user_seq = other->userNo;
            history.target_nick_name = other->nickName;
        }
        history.reg_dt = eng::DateTime::Now();
        return history;
    };
    account.modes.invadeHistory.push_back(entry(account, defender, 0));
    if (defender) {
        defender->modes.invadeHistory.push_back(entry(*defender, &account, 1));
    }
    WebPacket::InvadeClearRecords::Response reply;
    reply.get_gold_ore = gained;
    reply.po_gold_ore = account.modes.goldOre;
    return Answer(reply);
}

std::string InvadeInfo(AccountStore&, Account& account, const std::string&) {
    const ModeState& modes = account.modes;
    WebPacket::InvadeInfoRecords::Response reply;
    reply.invade_cnt = modes.invadeCount;
    reply.gold_ore = modes.goldOre;
    reply.consume_gold_ore = modes.gatheredGoldOre;
    reply.mining_cnt = modes.miningCount;
    reply.mine_enhance = modes.mineEnhance;
    reply.weapon_list = modes.invadeWeapons;
    reply.weapon_troop_list = modes.invadeWeaponTroops;
    return Answer(reply);
}

std::string InvadeHistoryList(AccountStore&, Account& account, const std::string&) {
    WebPacket::InvadeHistoryListRecords::Response reply;
    for (const NetInvadeHistory& history : account.modes.invadeHistory) {
        reply.invade_history_list.emplace_back(history);
    }
    return Answer(reply);
}

std::string InvadeResourceExtraction(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeResourceExtractionRecords::Request>(json);
    ModeState& modes = account.modes;
    const std::uint64_t spent = std::uint64_t{request.consume_to_gold} + request.consume_to_goldbar +
                                request.consume_to_mithril + request.consume_to_seal;
    if (spent > modes.goldOre) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD_ORE);
    }
    modes.goldOre -= static_cast<std::uint32_t>(spent);
    modes.gatheredGoldOre += static_cast<std::uint32_t>(spent);
    modes.miningCount = static_cast<std::uint8_t>(
        modes.miningCount > request.use_cnt ? modes.miningCount - request.use_cnt : 0);
    WebPacket::InvadeResourceExtractionRecords::Response reply;
    reply.po_gold_ore = modes.goldOre;
    reply.po_mining_cnt = modes.miningCount;
    // The ore spent on gold comes back as gold; the other products stay with their own stores.
    if (request.consume_to_gold > 0) {
        const auto gold =
            static_cast<std::uint32_t>(request.consume_to_gold / NConstantsCS::InvadeDefine::GOLD_EXCHANGE);
        account.userInfo.gold += gold;
        reply.po_gold = account.userInfo.gold;
        reply.packages.push_back(
            RewardGrants::Line(NRewardReposit::GoldInven, NRewardWay::None, gold, account.userInfo.gold));
    }
    return Answer(reply);
}

std::string InvadeMineEnhance(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeMineEnhanceRecords::Request>(json);
    account.modes.mineEnhance = static_cast<std::uint8_t>(account.modes.mineEnhance + request.enhance_num);
    WebPacket::InvadeMineEnhanceRecords::Response reply;
    reply.po_gold = account.userInfo.gold;
    reply.po_mine_enhance = account.modes.mineEnhance;
    return Answer(reply);
}

// A tool the account has not improved yet stands at level 1 until its first enhancement.
std::string InvadeWeaponEnhance(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponEnhanceRecords::Request>(json);
    std::vector<NetInvadeWeapon>& weapons = account.modes.invadeWeapons;
    auto weapon = std::find_if(weapons.begin(), weapons.end(), [&](const NetInvadeWeapon& held) {
        return held.weapon_idx == request.weapon_index;
    });
    if (weapon == weapons.end()) {
        weapon = weapons.insert(weapons.end(), NetInvadeWeapon{request.weapon_index, 1, 0, 0});
    }
    const auto raise = [](std::uint8_t value, int steps) {
        return static_cast<std::uint8_t>(std::min(value + std::max(steps, 0), 255));
    };
    switch (request.enhance_type) {
        case 0:
            weapon->lv = raise(weapon->lv, request.enhance_num);
            break;
        case 1:
            weapon->enhance = raise(weapon->enhance, request.enhance_num);
            break;
        default:
            weapon->evolve = raise(weapon->evolve, 1);
            break;
    }
    WebPacket::InvadeWeaponEnhanceRecords::Response reply;
    reply.po_ruby = account.userInfo.ruby;
    reply.po_gold = account.userInfo.gold;
    reply.po_lv = weapon->lv;
    reply.po_weapon_enhance = weapon->enhance;
    reply.po_evolve = weapon->evolve;
    return Answer(reply);
}

// The placement follows the rule the client's base applies to its own copy.
std::string InvadeWeaponTroopChange(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponTroopChangeRecords::Request>(json);
    NInvadeInven::SetDefenceToolDeckSlot(
        account.modes.invadeWeaponTroops,
        static_cast<int>(std::min<std::uint32_t>(request.weapon_index, INT32_MAX)), request.troop_num,
        request.troop_slot);
    return Code(C::OK);
}

}  // namespace

const std::map<std::string, ModeHandlers::Handler>& ModeHandlers::InvadeTable() {
    static const std::map<std::string, Handler> table = {
        {"InvadeFindMatch", InvadeTarget<WebPacket::InvadeFindMatchRecords>},
        {"InvadeRevenge", InvadeTarget<WebPacket::InvadeRevengeRecords>},
        {"InvadeStart", InvadeStart},
        {"InvadeClear", InvadeClear},
        {"InvadeInfo", InvadeInfo},
        {"InvadeHistoryList", InvadeHistoryList},
        {"InvadeResourceExtraction", InvadeResourceExtraction},
        {"InvadeMineEnhance", InvadeMineEnhance},
        {"InvadeWeaponEnhance", InvadeWeaponEnhance},
        {"InvadeWeaponTroopChange", InvadeWeaponTroopChange},
    };
    return table;
}

}  // namespace testing_gameserver
