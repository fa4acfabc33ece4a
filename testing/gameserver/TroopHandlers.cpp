#include "client/data/NConstantsCS.h"
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/net/packets/heroes/WebPacketFormationEnhance.h"
#include "client/net/packets/heroes/WebPacketSkillMacroSave.h"
#include "client/net/packets/heroes/WebPacketTroopBattlePointUpdate.h"
#include "client/net/packets/heroes/WebPacketTroopsCardChange.h"
#include "client/net/packets/heroes/WebPacketTroopsCardChangeAll.h"
#include "client/net/packets/heroes/WebPacketTroopsFormationChange.h"
#include "client/net/packets/heroes/WebPacketUserSkillLearn.h"
#include "client/net/packets/modes/WebPacketPvpDeckIn.h"
#include "client/net/packets/modes/WebPacketPvpDeckOut.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "testing/gameserver/HandlerSupport.h"
#include "testing/gameserver/HeroSkills.h"

#include <algorithm>
#include <variant>

namespace testing_gameserver {

namespace {

using C = WebResultCode;
using Account = AccountStore::Account;

using handler::Answer;
using handler::Code;
using handler::FindHero;
using handler::Read;
using handler::AccountLevel;

// Invasion troops 1 to 3 share one family rule.
constexpr int kInvadeTroops = 3;

bool ValidTroop(TroopType type, NTroopsNo no) {
    const auto t = static_cast<int>(type);
    const auto n = static_cast<int>(no);
    return t > 0 && t < static_cast<int>(TroopType::Troop_Max) && n >= 1 && n <= 4;
}

// A troop a figure or a macro list is kept for: a troop kind (the guild gate's among them, Troop_Max no
// kind), troop 1 to 4 or none (the kinds the client sends without a number).
bool KeptTroop(TroopType type, NTroopsNo no) {
    const auto t = static_cast<int>(type);
    const auto n = static_cast<int>(no);
    return t > 0 && t <= static_cast<int>(TroopType::Troop_GuildGate) && type != TroopType::Troop_Max &&
           n >= 0 && n <= 4;
}

bool ValidSlot(TroopType type, int slot) {
    const auto max =
        static_cast<int>(type == TroopType::Troop_Invade ? NConstantsCS::Troops::Invade_Troop_Member_Max
                                                         : NConstantsCS::Troops::Troop_Member_Max);
    return slot >= 0 && slot <= max;
}

// Another hero of the same family already in the troop (the slot's holder is replaced, so it does not count);
// the invasion troops together hold one hero of a family.
bool FamilyTwice(const AccountStore& store, const Account& account, const NetCardInfo& hero, TroopType type,
                 NTroopsNo no, int slot) {
    const std::uint64_t family = store.Groups().FamilyOf(hero.card_index);
    const bool invade = type == TroopType::Troop_Invade;
    return std::any_of(account.heroes.begin(), account.heroes.end(), [&](const NetCardInfo& other) {
        if (other.card_seq == hero.card_seq || store.Groups().FamilyOf(other.card_index) != family) {
            return false;
        }
        const int at = other.GetDeckSlotPos(type, no);
        if (at == slot) {
            return false;
        }
        if (at != 0 || !invade) {
            return at != 0;
        }
        for (int n = 1; n <= kInvadeTroops; ++n) {
            if (static_cast<NTroopsNo>(n) != no &&
                other.GetDeckSlotPos(type, static_cast<NTroopsNo>(n)) != 0) {
                return true;
            }
        }
        return false;
    });
}

// The move as the client applies it: the holder of the slot takes the moved hero's old slot, or leaves.
void Move(NetCardInfo& hero, TroopType type, NTroopsNo no, std::uint8_t slot, NetCardInfo* holder) {
    const std::uint8_t oldSlot = hero.GetDeckSlotPos(type, no);
    hero.SetDeckSlotPos(type, no, slot);
    if (holder && holder != &hero) {
        holder->SetDeckSlotPos(type, no, oldSlot);
    }
}

NetCardInfo* Holder(Account& account, TroopType type, NTroopsNo no, std::uint8_t slot) {
    if (slot == 0) {
        return nullptr;
    }
    auto hero = std::find_if(account.heroes.begin(), account.heroes.end(),
                             [&](const NetCardInfo& h) { return h.GetDeckSlotPos(type, no) == slot; });
    return hero == account.heroes.end() ? nullptr : &*hero;
}

std::string CardChange(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::TroopsCardChangeRecords::Request request;
    if (!Read(json, request) || !ValidTroop(request.troop_type, request.troops_no) ||
        !ValidSlot(request.troop_type, request.dest_troop_pos)) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_SEL_DB);
    }
    NetCardInfo* hero = FindHero(account, request.src_card_seq);
    if (!hero) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ);
    }
    if (request.dest_troop_pos != 0 &&
        FamilyTwice(store, account, *hero, request.troop_type, request.troops_no, request.dest_troop_pos)) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX);
    }
    Move(*hero, request.troop_type, request.troops_no, request.dest_troop_pos,
         Holder(account, request.troop_type, request.troops_no, request.dest_troop_pos));
    return Code(C::OK);
}

std::string CardChangeAll(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::TroopsCardChangeAllRecords::Request request;
    if (!Read(json, request) || !ValidTroop(request.troop_type, request.troops_no) ||
        request.netTroopCardChangeList.empty()) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_SEL_DB);
    }
    // Every entry is checked before any is applied, so a refused list changes nothing.
    std::vector<std::uint64_t> named;
    for (const NetTroopCardChange& entry : request.netTroopCardChangeList) {
        if (!ValidSlot(request.troop_type, entry.dest_troop_pos)) {
            return Code(C::ERROR_TROOP_CARD_CHANGE_SEL_DB);
        }
        if (!FindHero(account, entry.src_card_seq)) {
            return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ);
        }
        // A hero stands in one place: named twice, it would take the last and leave the first empty-handed.
        if (std::ranges::find(named, entry.src_card_seq) != named.end()) {
            return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX);
        }
        named.push_back(entry.src_card_seq);
    }
    std::vector<NetCardInfo> before = account.heroes;
    for (const NetTroopCardChange& entry : request.netTroopCardChangeList) {
        NetCardInfo* hero = FindHero(account, entry.src_card_seq);
        if (entry.dest_troop_pos != 0 &&
            FamilyTwice(store, account, *hero, request.troop_type, request.troops_no, entry.dest_troop_pos)) {
            account.heroes = std::move(before);
            return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX);
        }
        Move(*hero, request.troop_type, request.troops_no, entry.dest_troop_pos,
             Holder(account, request.troop_type, request.troops_no, entry.dest_troop_pos));
    }
    return Code(C::OK);
}

// A hero put into a slot of the league troop, the troop rivals meet: the hero standing there leaves the
// troop, as the client files it.
std::string PvpDeckIn(AccountStore& store, Account& account, const std::string& json) {
    constexpr TroopType kPvp = TroopType::Troop_Pvp;
    constexpr NTroopsNo kPvpTroop = NTroopsNo::TroopsNo_1;
    WebPacket::PvpDeckInRecords::Request request;
    if (!Read(json, request) || request.troop_pos < 1 || !ValidSlot(kPvp, request.troop_pos)) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_SEL_DB);
    }
    NetCardInfo* hero = FindHero(account, request.card_seq);
    if (!hero) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ);
    }
    const auto slot = static_cast<std::uint8_t>(request.troop_pos);
    if (FamilyTwice(store, account, *hero, kPvp, kPvpTroop, slot)) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_INDEX);
    }
    if (NetCardInfo* holder = Holder(account, kPvp, kPvpTroop, slot); holder && holder != hero) {
        holder->RemoveCardTroopInfo(kPvp);
    }
    hero->SetDeckSlotPos(kPvp, kPvpTroop, slot);
    WebPacket::PvpDeckInRecords::Response reply;
    reply.card_info = *hero;
    return Answer(reply);
}

std::string PvpDeckOut(AccountStore&, Account& account, const std::string& json) {
    WebPacket::PvpDeckOutRecords::Request request;
    NetCardInfo* hero = Read(json, request) ? FindHero(account, request.card_seq) : nullptr;
    if (!hero) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_CARD_SEQ);
    }
    hero->RemoveCardTroopInfo(TroopType::Troop_Pvp);
    return Code(C::OK);
}

std::string FormationChange(AccountStore&, Account& account, const std::string& json) {
    WebPacket::TroopsFormationChangeRecords::Request request;
    const bool read = Read(json, request);
    // A troop without a number of its own (the client sends none for some kinds) is troop 1.
    const NTroopsNo troop =
        request.troops_no == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : request.troops_no;
    if (!read || !ValidTroop(request.troop_type, troop) || static_cast<int>(request.troops_fmt) < 1 ||
        static_cast<int>(request.troops_fmt) > 4) {
        return Code(C::ERROR_TROOP_FORMATION_CHANGE_FAIL);
    }
    const int no = static_cast<int>(troop);
    account.modes.troopFormations[{static_cast<int>(request.troop_type), no}] =
        static_cast<int>(request.troops_fmt);
    return Code(C::OK);
}

std::string FormationEnhance(AccountStore&, Account& account, const std::string& json) {
    WebPacket::FormationEnhanceRecords::Request request;
    const bool read = Read(json, request);
    const int type = static_cast<int>(request.formationType);
    if (!read || type < 1 || type > 4 || request.EnhanceCount == 0) {
        return Code(C::ERROR_FORMATION_ENHANCE_WRONG_TYPE);
    }
    std::uint16_t& level = account.modes.formationLevels[static_cast<std::size_t>(type - 1)];
    if (std::uint64_t{level} + request.EnhanceCount > NConstantsCS::Troops::maxLevel) {
        return Code(C::ERROR_FORMATION_ENHANCE_MAX_LEVEL);
    }
    const std::int64_t price = NPanelHeroCampEnhance::EnhancePrice(level, request.EnhanceCount);
    if (account.userInfo.gold < price) {
        return Code(C::ERROR_NOT_ENOUGH_GOLD);
    }
    account.userInfo.gold -= static_cast<std::uint32_t>(price);
    level = static_cast<std::uint16_t>(level + request.EnhanceCount);
    WebPacket::FormationEnhanceRecords::Response reply;
    reply.formationEnhanceLevel = level;
    reply.afterGold = account.userInfo.gold;
    return Answer(reply);
}

std::string BattlePointUpdate(AccountStore&, Account& account, const std::string& json) {
    WebPacket::TroopBattlePointUpdateRecords::Request request;
    // The figure itself is the client's (the stand-in computes no battle point); the troop it names is one.
    if (!Read(json, request) || !KeptTroop(request.troop_type, request.troops_no)) {
        return Code(C::ERROR_TROOP_CARD_CHANGE_SEL_DB);
    }
    account.modes.battlePoints[static_cast<int>(request.troop_type)] = request.battle_point;
    return Code(C::OK);
}

// A macro's steps stand at positions from 1, each position once.
bool StepsAtOwnPositions(const std::vector<NetSkillMacroInfo>& steps) {
    std::vector<std::uint8_t> orders;
    orders.reserve(steps.size());
    for (const NetSkillMacroInfo& step : steps) {
        orders.push_back(step.macro_order);
    }
    std::sort(orders.begin(), orders.end());
    return (orders.empty() || orders.front() > 0) &&
           std::adjacent_find(orders.begin(), orders.end()) == orders.end();
}

// Each step names a family of which the account holds a hero, and a skill that hero holds by its row (a row
// the stand-in's table lacks names no skills to check against).
bool StepsOfHeldHeroes(const AccountStore& store, const Account& account,
                       const std::vector<NetSkillMacroInfo>& steps) {
    return std::all_of(steps.begin(), steps.end(), [&](const NetSkillMacroInfo& step) {
        return step.card_group > 0 && step.skill_index > 0 &&
               std::any_of(account.heroes.begin(), account.heroes.end(), [&](const NetCardInfo& hero) {
                   return store.Groups().FamilyOf(hero.card_index) ==
                              static_cast<std::uint64_t>(step.card_group) &&
                          (!store.Groups().Knows(hero.card_index) ||
                           HeroSkills::Holds(store, hero, static_cast<std::uint32_t>(step.skill_index)));
               });
    });
}

// A troop without a macro list on the client (base troop 4, invasion, guild gate) is still saved.
std::string SkillMacroSave(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::SkillMacroSaveRecords::Request request;
    if (!Read(json, request) || !KeptTroop(request.troopType, request.troopsNo) ||
        !StepsAtOwnPositions(request.skillmacro_info_list) ||
        !StepsOfHeldHeroes(store, account, request.skillmacro_info_list)) {
        return Code(C::ERROR_SKILL_MACRO_INFO_WRONG_TYPE);
    }
    std::vector<NetSkillMacroData>& macros = account.modes.skillMacros;
    auto same = std::find_if(macros.begin(), macros.end(), [&](const NetSkillMacroData& m) {
        return m.troopType == request.troopType && m.troopsNo == request.troopsNo;
    });
    if (same == macros.end()) {
        same = macros.insert(macros.end(), NetSkillMacroData{request.troopType, request.troopsNo, {}});
    }
    same->skillmacro_info_list = request.skillmacro_info_list;
    return Code(C::OK);
}

// A step paid in trophies costs the stand-in's one price when it knows no account skill table.
constexpr std::uint32_t kSkillStepTrophies = 100;

// The trophies the line's next step takes, or its refusal: by the table, the step must be one of the line,
// and a free learn waits for the step's account level (the special line is always paid for).
std::variant<std::uint32_t, C> SkillStepPrice(const AccountStore& store, const Account& account, bool special,
                                             bool paid) {
    const NetUserInfo& user = account.userInfo;
    const AccountSkillRules& rules = store.AccountSkills();
    if (rules.empty()) {
        return paid ? kSkillStepTrophies : 0u;
    }
    const auto row = rules.find((special ? user.user_special_skill : user.user_skill) + 1);
    const std::optional<AccountSkillStep>* step = row == rules.end() ? nullptr : &row->second[special ? 1 : 0];
    if (!step || !*step) {
        return C::ERROR_DB_RS_NULL;
    }
    if (paid) {
        return (*step)->price;
    }
    if (special || AccountLevel(account) < (*step)->requestLevel) {
        return C::ERROR_NOT_ENOUGH_USER_LEVEL;
    }
    return 0u;
}

std::string UserSkillLearn(AccountStore& store, Account& account, const std::string& json) {
    WebPacket::UserSkillLearnRecords::Request request;
    if (!Read(json, request)) {
        return Code(C::ERROR_DB_RS_NULL);
    }
    NetUserInfo& user = account.userInfo;
    const std::variant<std::uint32_t, C> price = SkillStepPrice(store, account, request.isSpecial, request.isTrophy);
    if (const C* refused = std::get_if<C>(&price)) {
        return Code(*refused);
    }
    const std::uint32_t trophies = std::get<std::uint32_t>(price);
    if (user.trophy < trophies) {
        return Code(C::ERROR_NOT_ENOUGH_TROPHY);
    }
    user.trophy -= trophies;
    ++(request.isSpecial ? user.user_special_skill : user.user_skill);
    WebPacket::UserSkillLearnRecords::Response reply;
    reply.after_trophy = user.trophy;
    return Answer(reply);
}

}  // namespace

const GrowthHandlers::HandlerTable& GrowthHandlers::TroopTable() {
    static const HandlerTable table{
        {"TroopsCardChange", CardChange},
        {"TroopsCardChangeAll", CardChangeAll},
        {"TroopsFormationChange", FormationChange},
        {"PvpDeckIn", PvpDeckIn},
        {"PvpDeckOut", PvpDeckOut},
        {"FormationEnhance", FormationEnhance},
        {"TroopBattlePointUpdate", BattlePointUpdate},
        {"SkillMacroSave", SkillMacroSave},
        {"UserSkillLearn", UserSkillLearn},
    };
    return table;
}

}  // namespace testing_gameserver
