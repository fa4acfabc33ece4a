// The invasion requests as the stand-in answers them, over the stored accounts.
#include "client/data/NConstantsCS.h"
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
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/MaterialStacks.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/ModeSupport.h"
#include "testing/gameserver/RewardGrants.h"

#include <algorithm>
#include <tuple>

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
using mode_support::PvpTroop;
using mode_support::ResultAttempt;

using D = NConstantsCS::InvadeDefine;

// The mine produces each MINING_MINUTE from its last production, up to the storage limit of its level.
void Produce(Account& account, const eng::DateTime& now) {
    ModeState& modes = account.modes;
    if (modes.goldOreUpdate == eng::DateTime() || modes.goldOreUpdate > now) {
        modes.goldOreUpdate = now;
        return;
    }
    const double minutes = (now - modes.goldOreUpdate).TotalMinutes();
    const auto periods = static_cast<std::int64_t>(minutes / D::MINING_MINUTE);
    if (periods <= 0) {
        return;
    }
    modes.goldOreUpdate = modes.goldOreUpdate.AddMinutes(static_cast<double>(periods * D::MINING_MINUTE));
    const std::int64_t limit = NInvadeInven::GetGoldOreStorageMax(modes.mineEnhance);
    if (modes.goldOre >= limit) {
        return;
    }
    const std::int64_t made = periods * NInvadeInven::GetMiningCount(modes.mineEnhance);
    modes.goldOre = static_cast<std::uint32_t>(std::min<std::int64_t>(modes.goldOre + made, limit));
}

bool ShieldedUntil(const eng::DateTime& shieldEnd, const eng::DateTime& now) {
    return shieldEnd >= now;
}

bool Shielded(const Account& account, const eng::DateTime& now) {
    return ShieldedUntil(account.modes.invadeShieldEnd, now);
}

// The closest base by league points among the other accounts whose shield has ended.
const Account* UnshieldedOpponent(const AccountStore& store, const Account& account,
                                  const eng::DateTime& now) {
    const AccountStore::Entry* best = nullptr;
    const auto distance = [&](const AccountStore::Entry& other) {
        return other.pvpPoint > account.modes.pvpPoint ? other.pvpPoint - account.modes.pvpPoint
                                                       : account.modes.pvpPoint - other.pvpPoint;
    };
    store.ForEachEntry([&](const AccountStore::Entry& other) {
        // The seeded guild's keepers are the guild's cast, no base to invade.
        if (other.userNo == account.userNo || ShieldedUntil(other.invadeShieldEnd, now) ||
            GuildHandlers::IsOwnAccount(other)) {
            return;
        }
        if (!best || distance(other) < distance(*best)) {
            best = &other;
        }
    });
    return best ? store.AccountAt(best->userNo) : nullptr;
}

// The account's own history entry of an invasion suffered with that number, or null.
NetInvadeHistory* SufferedEntry(Account& account, std::uint64_t historySeq) {
    for (NetInvadeHistory& entry : account.modes.invadeHistory) {
        if (entry.history_seq == historySeq && entry.invade_type == 1) {
            return &entry;
        }
    }
    return nullptr;
}

// A search finds the closest unshielded base of another account; a revenge the attacker of an invasion the
// account suffered, once an entry. Without one the request is refused and nothing changes. Before the
// invasion's stage of the campaign (the battle menu's lock) neither a search nor a start is taken.
template <class Records>
std::string InvadeTarget(AccountStore& store, Account& account, const std::string& json) {
    typename Records::Response reply;
    const eng::DateTime now = store.ServerNow();
    const Account* rival = nullptr;
    std::uint64_t revenge = 0;
    if constexpr (std::is_same_v<Records, WebPacket::InvadeRevengeRecords>) {
        const auto request = Read<typename Records::Request>(json);
        const NetInvadeHistory* entry = SufferedEntry(account, request.history_seq);
        if (!entry || entry->is_revenge != 0) {
            return Code(C::ERROR_INVADE_REVENGE_UPDATE);
        }
        rival =
            entry->target_user_seq != account.userNo ? store.FindByUserNo(entry->target_user_seq) : nullptr;
        if (!rival) {
            return Code(C::ERROR_INVADE_FIND_USER);
        }
        revenge = entry->history_seq;
    } else {
        rival = UnshieldedOpponent(store, account, now);
        if (!rival) {
            return Code(C::RET_INVADE_MATCHING_NOT_FOUND);
        }
    }
    Produce(*store.FindByUserNo(rival->userNo), now);
    reply.nick_name = rival->nickName;
    reply.userExp = rival->userInfo.user_exp;
    reply.gold_ore = rival->modes.goldOre;
    reply.invade_deck = PvpTroop(*rival);
    reply.weaponList = rival->modes.invadeWeapons;
    reply.weaponTroopList = rival->modes.invadeWeaponTroops;
    account.modes.invadeTarget = rival->userNo;
    account.modes.invadeRevenge = revenge;
    return Answer(reply);
}

// An attack on the target found last, while that base is still unshielded (a shield may have come up since
// the search); attacking ends the attacker's own shield.
std::string InvadeStart(AccountStore& store, Account& account, const std::string&) {
    NetUserInfo& user = account.userInfo;
    const eng::DateTime now = store.ServerNow();
    const Account* target = account.modes.invadeTarget != 0 && account.modes.invadeTarget != account.userNo
                                ? store.FindByUserNo(account.modes.invadeTarget)
                                : nullptr;
    if (!target) {
        return Code(C::ERROR_INVADE_FIND_USER);
    }
    if (Shielded(*target, now)) {
        return Code(C::ERROR_INVADE_SHEILD_DT);
    }
    if (user.flag < 1) {
        return Code(C::ERROR_NOT_ENOUGH_FLAG);
    }
    user.flag -= 1;
    if (account.modes.invadeShieldEnd > now) {
        account.modes.invadeShieldEnd = now;
    }
    account.modes.invadeTime = now;
    return KeyStart<WebPacket::InvadeStartRecords>(account, "InvadeStart", 0);
}

// The ore an invasion takes: the defender's stealable share by the progress, at most the room left in the
// attacker's storage.
std::uint32_t TakenOre(const Account& attacker, const Account* defender, std::uint8_t progress) {
    if (!defender) {
        return 0;
    }
    const auto share =
        static_cast<std::int64_t>(static_cast<double>(defender->modes.goldOre) * D::INVADE_GOLDORE_USER *
                                  std::min<int>(progress, 100) / 100.0);
    const std::int64_t room = NInvadeInven::GetGoldOreStorageMax(attacker.modes.mineEnhance) -
                              static_cast<std::int64_t>(attacker.modes.goldOre);
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(std::min(share, room), 0, defender->modes.goldOre));
}

std::string InvadeClear(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeClearRecords::Request>(json);
    ModeState::Attempt* attempt = ResultAttempt(store, account, request.game_key, {"InvadeStart"});
    if (!attempt) {
        return Code(C::ERROR_INVADE_CLEAR_GAME_KEY);
    }
    attempt->spent = true;
    const eng::DateTime now = store.ServerNow();
    Account* defender = account.modes.invadeTarget != account.userNo
                            ? store.FindByUserNo(account.modes.invadeTarget)
                            : nullptr;
    if (defender) {
        Produce(*defender, now);
    }
    const std::uint32_t gained = TakenOre(account, defender, request.clear_step);
    account.modes.goldOre += gained;
    ++account.modes.invadeCount;
    account.modes.invadeTime = now;
    store.ReportAchievement(account, "Invade_Complete", 0);
    store.ReportAchievement(account, "Invade_GoldSteal", 0, gained);
    // The invaded base loses the ore and, when it lost some, is shielded for the days the rules give.
    if (defender && gained > 0) {
        defender->modes.goldOre -= gained;
        defender->modes.invadeShieldEnd = now.AddDays(D::INVADED_SHEILD_TIME);
    }
    // A revenge's attack uses its entry up.
    if (NetInvadeHistory* revenged = SufferedEntry(account, account.modes.invadeRevenge)) {
        revenged->is_revenge = 1;
    }
    account.modes.invadeRevenge = 0;
    mode_support::RecordInvasion(store, account, defender, request.clear_step, gained, now);
    WebPacket::InvadeClearRecords::Response reply;
    reply.get_gold_ore = gained;
    reply.po_gold_ore = account.modes.goldOre;
    reply.shield_dt = account.modes.invadeShieldEnd;
    return Answer(reply);
}

std::string InvadeInfo(AccountStore& store, Account& account, const std::string&) {
    Produce(account, store.ServerNow());
    const ModeState& modes = account.modes;
    WebPacket::InvadeInfoRecords::Response reply;
    reply.invade_cnt = modes.invadeCount;
    reply.gold_ore = modes.goldOre;
    reply.consume_gold_ore = modes.gatheredGoldOre;
    reply.mining_cnt = modes.miningCount;
    reply.mine_enhance = modes.mineEnhance;
    reply.invade_dt = modes.invadeTime;
    reply.shield_end_dt = modes.invadeShieldEnd;
    reply.gold_ore_update_time = modes.goldOreUpdate;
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

std::string InvadeResourceExtraction(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeResourceExtractionRecords::Request>(json);
    ModeState& modes = account.modes;
    // The checks see the ore mined by now; a refusal keeps the ore and its clock as the account had them.
    const auto kept = std::tuple{modes.goldOre, modes.goldOreUpdate};
    const auto refuse = [&modes, &kept](C code) {
        std::tie(modes.goldOre, modes.goldOreUpdate) = kept;
        return Code(code);
    };
    Produce(account, store.ServerNow());
    const std::uint64_t spent = std::uint64_t{request.consume_to_gold} + request.consume_to_goldbar +
                                request.consume_to_mithril + request.consume_to_seal;
    if (spent == 0 || spent > modes.goldOre) {
        return refuse(C::ERROR_INVADE_RESOURCE_EXTRACTION_GOLD_ORE);
    }
    if (modes.miningCount == 0 || request.use_cnt > modes.miningCount) {
        return refuse(C::ERROR_INVADE_RESOURCE_EXTRACTION_MINING_CNT);
    }
    modes.goldOre -= static_cast<std::uint32_t>(spent);
    modes.gatheredGoldOre += static_cast<std::uint32_t>(spent);
    modes.miningCount = static_cast<std::uint8_t>(modes.miningCount - request.use_cnt);
    WebPacket::InvadeResourceExtractionRecords::Response reply;
    reply.po_gold_ore = modes.goldOre;
    reply.po_mining_cnt = modes.miningCount;
    // The ore spent on gold comes back as gold; the other products stay with their own stores.
    if (request.consume_to_gold > 0) {
        const auto gold =
            static_cast<std::uint32_t>(request.consume_to_gold / NConstantsCS::InvadeDefine::GOLD_EXCHANGE);
        RewardGrants::AddWealth(account.userInfo.gold, NRewardReposit::GoldInven, gold);
        reply.po_gold = account.userInfo.gold;
        reply.packages.push_back(
            RewardGrants::Line(NRewardReposit::GoldInven, NRewardWay::None, gold, account.userInfo.gold));
    }
    return Answer(reply);
}

// Each level costs its gold by the mine's rule; the top level and a short purse are refused.
std::string InvadeMineEnhance(AccountStore&, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeMineEnhanceRecords::Request>(json);
    const int current = account.modes.mineEnhance;
    const int target = current + request.enhance_num;
    if (request.enhance_num == 0 || target > static_cast<int>(D::MAX_MINING_ENHANCE)) {
        return Code(C::ERROR_INVADE_MINE_MAX);
    }
    const auto cost = static_cast<std::uint32_t>(D::MineEnhanceGold(current, target));
    if (account.userInfo.gold < cost) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= cost;
    account.modes.mineEnhance = static_cast<std::uint8_t>(target);
    WebPacket::InvadeMineEnhanceRecords::Response reply;
    reply.po_gold = account.userInfo.gold;
    reply.po_mine_enhance = account.modes.mineEnhance;
    return Answer(reply);
}

// The tools the account owns: those stored, or while none is stored the new base's, each at level 1.
std::vector<NetInvadeWeapon> OwnedWeapons(const AccountStore& store, const Account& account) {
    if (!account.modes.invadeWeapons.empty()) {
        return account.modes.invadeWeapons;
    }
    std::vector<NetInvadeWeapon> owned;
    for (std::uint32_t tool : store.League().startWeapons) {
        owned.push_back({tool, 1, 0, 0});
    }
    return owned;
}

bool OwnsWeapon(const std::vector<NetInvadeWeapon>& owned, std::uint32_t tool) {
    return std::any_of(owned.begin(), owned.end(),
                       [&](const NetInvadeWeapon& held) { return held.weapon_idx == tool; });
}

// Levels and enchants are paid per step in rubies or gold, an evolve in rubies or mithril (the account's
// mithril stacks the request names, taken); a tool the account does not own, a step past the top or a short
// purse is refused with nothing changed. The first growth stores the new base's tools with it, so that none
// of them is lost.
std::string InvadeWeaponEnhance(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponEnhanceRecords::Request>(json);
    std::vector<NetInvadeWeapon> weapons = OwnedWeapons(store, account);
    auto weapon = std::find_if(weapons.begin(), weapons.end(), [&](const NetInvadeWeapon& held) {
        return held.weapon_idx == request.weapon_index;
    });
    if (weapon == weapons.end()) {
        return Code(C::ERROR_INVADE_WEAPON_INDEX);
    }
    NetInvadeWeapon grown = *weapon;
    const bool ruby = request.is_ruby != 0;
    std::uint64_t price = 0;
    switch (request.enhance_type) {
        case 0:
            if (request.enhance_num == 0 || grown.lv + request.enhance_num > D::INVADE_WEAPON_MAX_LEVEL) {
                return Code(C::ERROR_INVADE_WEAPON_MAX_LEVEL);
            }
            grown.lv = static_cast<std::uint8_t>(grown.lv + request.enhance_num);
            price = std::uint64_t{request.enhance_num} *
                    (ruby ? D::INVADE_WEAPON_LEVEL_UP_RUBY : D::INVADE_WEAPON_LEVEL_UP_GOLD);
            break;
        case 1:
            if (request.enhance_num == 0 ||
                grown.enhance + request.enhance_num > D::INVADE_WEAPON_MAX_ENHANCE) {
                return Code(C::ERROR_INVADE_WEAPON_MAX_ENHANCE);
            }
            grown.enhance = static_cast<std::uint8_t>(grown.enhance + request.enhance_num);
            price = std::uint64_t{request.enhance_num} *
                    (ruby ? D::INVADE_WEAPON_ENHANCE_RUBY : D::INVADE_WEAPON_ENHANCE_GOLD);
            break;
        case 2:
            if (grown.evolve >= D::INVADE_WEAPON_MAX_EVOLVE) {
                return Code(C::ERROR_INVADE_WEAPON_MAX_EVOLVE);
            }
            price = ruby ? D::EvolveRuby(grown.evolve) : D::EvolveMithril(grown.evolve);
            grown.evolve = static_cast<std::uint8_t>(grown.evolve + 1);
            break;
        default:
            return Code(C::ERROR_INVADE_WEAPON_ENHANCE_TYPE);
    }
    NetUserInfo& user = account.userInfo;
    if (ruby) {
        if (user.ruby < price) {
            return Code(C::ERROR_NOT_ENOUGH_RUBY);
        }
        user.ruby -= static_cast<std::uint32_t>(price);
    } else if (request.enhance_type == 2) {
        // The named stacks must be the account's own mithril, exactly the price; they are taken.
        const C code =
            material_stacks::CheckStacks(store, account, request.matList, NItemType::Mithril, price);
        if (code != C::OK) {
            return Code(code == C::ERROR_NOT_ENOUGH_MATERIAL ? C::ERROR_INVADE_WEAPON_NOT_ENOUTH_MITHRIL
                                                             : code);
        }
        material_stacks::Spend(account, request.matList);
    } else {
        if (user.gold < price) {
            return Code(C::ERROR_NOT_ENOUGH_GOLD);
        }
        user.gold -= static_cast<std::uint32_t>(price);
    }
    *weapon = grown;
    account.modes.invadeWeapons = weapons;
    WebPacket::InvadeWeaponEnhanceRecords::Response reply;
    reply.po_ruby = user.ruby;
    reply.po_gold = user.gold;
    reply.po_lv = grown.lv;
    reply.po_weapon_enhance = grown.enhance;
    reply.po_evolve = grown.evolve;
    return Answer(reply);
}

// The placement follows the rule the client's base applies to its own copy (tool 0 empties the slot). A tool
// put in must be owned, the troop one of the three and the slot one of the two (0 takes out); else nothing
// changes.
std::string InvadeWeaponTroopChange(AccountStore& store, Account& account, const std::string& json) {
    auto request = Read<WebPacket::InvadeWeaponTroopChangeRecords::Request>(json);
    if (request.troop_num < 1 || request.troop_num > 3 || request.troop_slot > 2 ||
        (request.troop_slot != 0 && request.weapon_index != 0 &&
         !OwnsWeapon(OwnedWeapons(store, account), request.weapon_index))) {
        return Code(C::ERROR_INVADE_WEAPON_INDEX);
    }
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
