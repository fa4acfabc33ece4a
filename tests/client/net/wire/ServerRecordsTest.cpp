// Every server record: its exact wire keys, defaults left out, round trips, tolerant reading, the copies and
// the 64-bit members.
#include "client/wire/NetAccountInfo.h"
#include "client/wire/NetAchievement.h"
#include "client/wire/NetAttendenceCheckInfo.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetBuffInfo.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetCardStateInfo.h"
#include "client/wire/NetCardTroopInfo.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetCashProductMarkInfo.h"
#include "client/wire/NetCastleFormationInfo.h"
#include "client/wire/NetCastleGateTroop.h"
#include "client/wire/NetCastleTroopAllInfo.h"
#include "client/wire/NetCastleTroopInfo.h"
#include "client/wire/NetCrystalChargeInfo.h"
#include "client/wire/NetDeathTempleInfo.h"
#include "client/wire/NetDeathTempleRankingInfo.h"
#include "client/wire/NetDeathTempleSeasonInfo.h"
#include "client/wire/NetDropRewardInfo.h"
#include "client/wire/NetEventCommon.h"
#include "client/wire/NetEventDisplayData.h"
#include "client/wire/NetEventGachaRebuyDiscount.h"
#include "client/wire/NetEventGachaRebuyDiscountItem.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetEventIngameMultiBonus.h"
#include "client/wire/NetEventIngameMultiBonusItem.h"
#include "client/wire/NetFriendInfo.h"
#include "client/wire/NetFriendMercenaryInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetGuildCardInfo.h"
#include "client/wire/NetGuildCastleInfo.h"
#include "client/wire/NetGuildHistory.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildJoinReqInfo.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "client/wire/NetGuildLabInfo.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "client/wire/NetGuildPermission.h"
#include "client/wire/NetGuildSendTroopsEquipItemInfo.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetGuildTrainingInfo.h"
#include "client/wire/NetGuildTroopInfo.h"
#include "client/wire/NetGuildTroopSimpleInfo.h"
#include "client/wire/NetGuildWarHistory.h"
#include "client/wire/NetGuildWarInfo.h"
#include "client/wire/NetGuildWarMember.h"
#include "client/wire/NetGuildWarRankInfo.h"
#include "client/wire/NetGuildWarResult.h"
#include "client/wire/NetGuildWarTime.h"
#include "client/wire/NetHallOfFameInfo.h"
#include "client/wire/NetInvadeHistory.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"
#include "client/wire/NetItemBuffInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetLoginUserInfo.h"
#include "client/wire/NetMercenaryRankInfo.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetPostInfo.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/NetPvpHistoryInfo.h"
#include "client/wire/NetPvpRankingInfo.h"
#include "client/wire/NetQuestInfo.h"
#include "client/wire/NetQuestSelectElement.h"
#include "client/wire/NetRaidDetailInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetRivalInfo.h"
#include "client/wire/NetRoadTrialInfo.h"
#include "client/wire/NetSaveData.h"
#include "client/wire/NetShopInfo.h"
#include "client/wire/NetSkillInfo.h"
#include "client/wire/NetSkillMacroData.h"
#include "client/wire/NetSkillMacroInfo.h"
#include "client/wire/NetStageInfo.h"
#include "client/wire/NetStoryInfo.h"
#include "client/wire/NetTWPurchaseRequestInfo.h"
#include "client/wire/NetTradeProductInfo.h"
#include "client/wire/NetTroopCardChange.h"
#include "client/wire/NetTroopsDisposition.h"
#include "client/wire/NetTutorialInfo.h"
#include "client/wire/NetUrlInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/NetUserInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/codec/RecordAccess.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Gives every member a value other than its default; lists and optionals get one filled element.
void Fill(const eng::TypeInfo& type, void* value) {
    // There is no default branch, so a kind without a case here would leave the storage untouched.
    // The pointer must address live storage of exactly the type being described, because each
    // branch either casts it directly or hands it to type-erased helpers that cannot check it.
    // Each value written should differ from the member's default: the encoder drops scalars at
    // their default, and a dropped key makes the key comparison fail.
    switch (type.kind) {
        // Setting true gets the key written for a flag that starts as false.
        case eng::ValueKind::Bool:
            *static_cast<bool*>(value) = true;
            break;
        // An 8-byte member gets a value outside the 32-bit range. If the decoder cut -5000000000
        // down to 32 bits, the second encoding would read -705032704 and no longer match the
        // first. Narrower members get -7, which fits even one byte and still checks that the sign
        // survives.
        case eng::ValueKind::Int:
            eng::RecordAccess::SetSigned(type, value, type.size == 8 ? -5'000'000'000LL : -7);
            break;
        // This is the same idea without a sign: 5000000000 needs 33 bits, and keeping just the low
        // 32 would leave 705032704. The small value 7 fits every narrower width.
        case eng::ValueKind::UInt:
            eng::RecordAccess::SetUnsigned(type, value, type.size == 8 ? 5'000'000'000ULL : 7);
            break;
        // The value 1.5 has an exact binary form, so the text does not depend on how a rounded
        // fraction is printed.
        case eng::ValueKind::Float:
            *static_cast<float*>(value) = 1.5f;
            break;
        // Like 1.5, 2.25 is exact in binary, being nine quarters. Using a different number from
        // the float case keeps the two kinds apart in a failure message.
        case eng::ValueKind::Double:
            *static_cast<double*>(value) = 2.25;
            break;
        // The text must not be empty. Empty texts are written too, so the key would still appear,
        // but a decoder that lost the content would then go unnoticed in the round trip.
        case eng::ValueKind::String:
            *static_cast<std::string*>(value) = "text";
            break;
        // The parts are all different and the time is not midnight, so a round trip that dropped
        // the time of day would change the text.
        case eng::ValueKind::DateTime:
            *static_cast<eng::DateTime*>(value) = eng::DateTime(2024, 5, 6, 7, 8, 9);
            break;
        // The span is two whole days plus an uneven number of ticks, so both the day count and the
        // finer remainder have to survive the trip.
        case eng::ValueKind::TimeSpan:
            *static_cast<eng::TimeSpan*>(value) = eng::TimeSpan(2 * eng::TimeSpan::TicksPerDay + 12345678);
            break;
        // The last entry of the enum's table is used because a real enumerator is needed, and a
        // made-up number might have no entry. This relies on the table having at least one entry,
        // and on the last one not being the member's default. The value is stored through the
        // signed setter, which takes the type description along with the number.
        case eng::ValueKind::Enum:
            eng::RecordAccess::SetSigned(type, value, type.enumTable().Entries().back().value);
            break;
        case eng::ValueKind::Record:
            // The members of a nested record are filled in place by recursion, down to plain
            // values. The recursion ends because the types do: a record that held itself through a
            // list or an optional would recurse without end, since each of those gets an element
            // that is filled in turn.
            for (const eng::FlatField& field : eng::RecordAccess::Fields(type.record())) {
                // The field describes its own type and works out its address from the start of the
                // enclosing record, so the pointer passed in must be that of the record itself,
                // not of a member.
                Fill(*field.type, field.Address(value));
            }
            break;
        case eng::ValueKind::Vector:
            // The append call adds an element and returns its address, which is filled at once.
            // The address should not be kept, since a later append to the same list may move its
            // elements.
            Fill(*type.element, type.append(value));
            break;
        case eng::ValueKind::Optional:
            // The optional has to be given a value first, as an empty one holds no object to write
            // into. The emplace call returns the address of the new object, and the recursion then
            // gives it non-default contents.
            Fill(*type.element, type.emplace(value));
            break;
        // A map is left as it was, so a record holding one reaches the encoder with that map still
        // at its initial state.
        case eng::ValueKind::Map:
            break;
    }
}

// The member names of a compact JSON object, outermost level only, in order.
std::vector<std::string> TopKeys(const std::string& json) {
    // The scan tracks nesting and string boundaries instead of parsing values, so it needs
    // well-formed JSON whose outermost value is an object. For {"a":1,"b":{"c":2}} it returns a
    // and b: the string c is met at depth 2 and skipped.
    std::vector<std::string> keys;
    // Counts the braces and brackets open at the current position. It is 1 directly inside the
    // outermost object and higher inside any nested value.
    int depth = 0;
    // Tells a member name from a text value, since both are quoted strings at depth 1. It is set
    // after the outer opening brace and after each comma at depth 1, and cleared once a name has
    // been taken.
    bool expectKey = false;
    // The index is also moved inside the loop body, where a whole string is consumed in one step.
    for (std::size_t i = 0; i < json.size(); ++i) {
        char c = json[i];
        if (c == '"') {
            // Starts just past the opening quote, so that quote is not mistaken for the closing
            // one.
            std::size_t end = i + 1;
            // There is no bounds check here: the walk relies on each string being closed, which
            // holds for well-formed encoder output. Text cut off in the middle of a string must
            // not be passed in.
            while (json[end] != '"') {
                // A backslash is skipped together with the character after it, so an escaped quote
                // does not end the string. In "a\"b" the scan steps from a over the backslash and
                // quote to b, and stops at the final quote.
                end += json[end] == '\\' ? 2 : 1;
            }
            // Both conditions are needed. In {"a":"x"} the strings a and x are both at depth 1,
            // but the flag was cleared after a, so x is passed over as a value.
            if (depth == 1 && expectKey) {
                // Takes the characters between the quotes. In {"ab":1} the opening quote is at 1
                // and the closing one at 4, so two characters are copied from position 2. Escapes
                // are kept as written, not decoded.
                keys.push_back(json.substr(i + 1, end - i - 1));
                // Until the next comma at this level, whatever follows belongs to the value of
                // this member.
                expectKey = false;
            }
            // The index is left on the closing quote and the loop increment moves past it. Braces,
            // brackets and commas inside a string are therefore never seen by the branches below,
            // which would otherwise upset the depth count.
            i = end;
        } else if (c == '{' || c == '[') {
            // The depth is raised before the test below, so the outermost brace gives 1 there and
            // a nested one gives at least 2.
            ++depth;
            // A name is expected right after the outermost opening brace. Any deeper opening sets
            // the flag to false, which is correct because it begins the value of a member already
            // recorded.
            expectKey = depth == 1 && c == '{';
        } else if (c == '}' || c == ']') {
            // The flag is left alone here. After a nested value closes, the next name may come
            // only once a comma at depth 1 has been read.
            --depth;
        } else if (c == ',' && depth == 1) {
            // Commas inside nested objects and lists do not reach this point because of the depth
            // test, so their strings are not taken for outer names.
            expectKey = true;
        }
    }
    // An empty object gives an empty list, which is what a record with nothing to write produces
    // in the defaults test.
    return keys;
}

// One row of the test table. The record type is hidden behind three plain functions that exchange
// text, so records of unrelated types can sit in one vector and be checked by the same loops.
struct KeyCase {
    // Used in failure messages to show which record a failed check belongs to; no check depends on
    // it.
    std::string name;
    // The expected outermost keys in the order the encoder writes them. The keys of nested records
    // are not listed here, since the scan that collects the actual keys ignores deeper levels.
    std::vector<std::string> keys;
    // Encodes a newly built record whose members were set by Fill, so repeated calls do not share
    // state.
    std::function<std::string()> filled;
    // Encodes a record straight after value-initialisation. The result is the baseline for both
    // the missing-member and the unknown-member checks.
    std::function<std::string()> defaulted;
    // The failure mark cannot be confused with a real result, because an encoded record starts
    // with an opening brace.
    std::function<std::string(const std::string&)> reread;  // decode then encode again; "!" on failure

    // The record type appears in no parameter, so it cannot be deduced and must be given
    // explicitly at each call. It must be default-constructible, have a type description and be
    // accepted by the codec.
    template <class T>
    static KeyCase Of(std::string name, std::vector<std::string> keys) {
        // The values are matched to the members by position, so this list has to follow the
        // declaration order of the struct. The three function members have similar shapes: the
        // first two even share one signature, and swapping them would still compile. The lambdas
        // capture nothing, because the record type is fixed when the template is instantiated, so
        // a row can be copied freely.
        return {std::move(name), std::move(keys),
                [] {
                    // The empty braces value-initialise the record, so a member without its own
                    // initialiser starts at zero instead of an indeterminate value.
                    T value{};
                    // From here on the type is known just through its description, so the
                    // description and the address must belong to the same record type.
                    Fill(eng::kTypeInfo<T>, &value);
                    return eng::JsonCodec::Encode(value);
                },
                [] { return eng::JsonCodec::Encode(T{}); },
                [](const std::string& text) {
                    // Decoding starts from a fresh record, so whatever the text does not mention
                    // shows up with its default in the second encoding. The check with an empty
                    // object depends on this.
                    T value{};
                    // The result of decoding is tested before the record is encoded again, so a
                    // record left partly filled by a failed decode is not turned into text and
                    // compared.
                    return eng::JsonCodec::Decode(text, value) ? eng::JsonCodec::Encode(value)
                                                               : std::string("!");
                }};
    }
};

// The table shared by the tests below. Adding a row is enough to put a further record through all
// of them, as each test loops over the whole table.
const std::vector<KeyCase>& Cases() {
    // The table is built once, on the first call. The keys are compared character by character,
    // including case and underscores, so spellings such as "card_enchance", "marstercard_index"
    // and "selecte_reward_index" are exactly what the encoder must produce. Changing one here
    // without changing the record's own key makes the first test fail, and so does changing the
    // order within a row.
    static const std::vector<KeyCase> cases = {
        KeyCase::Of<NetCardInfo>("NetCardInfo", {"user_seq",
                                                 "card_seq",
                                                 "card_index",
                                                 "card_exp",
                                                 "card_enhance_point",
                                                 "card_heir_point",
                                                 "card_heir_level",
                                                 "card_promotion",
                                                 "card_transcendence",
                                                 "card_guild_troop",
                                                 "card_guild_training",
                                                 "skill_enhance_active1",
                                                 "skill_enhance_active2",
                                                 "skill_enhance_ultimate",
                                                 "equip_items",
                                                 "card_troop_info",
                                                 "card_skill_info",
                                                 "userCardStateList",
                                                 "road_trial_hp_rate",
                                                 "road_trial_mp_rate",
                                                 "road_trial_enter_day",
                                                 "costume_index",
                                                 "reg_date",
                                                 "expire_date",
                                                 "expire_type",
                                                 "is_lock",
                                                 "is_mercenary",
                                                 "potential_point"}),
        KeyCase::Of<NetRewardData>("NetRewardData",
                                   {"RewardReposit", "RewardWay", "RewardGuid", "RewardIndex", "RewardCount",
                                    "FinalCount", "expireDate", "expireType", "is_lock", "exclusive_card"}),
        KeyCase::Of<NetUserInfo>("NetUserInfo", {"nick_name",
                                                 "user_exp",
                                                 "user_skill",
                                                 "user_special_skill",
                                                 "gold",
                                                 "ruby",
                                                 "crystal",
                                                 "dagger",
                                                 "flag",
                                                 "diamond",
                                                 "scales",
                                                 "scales2",
                                                 "scales3",
                                                 "light_key",
                                                 "portal",
                                                 "skull",
                                                 "daily",
                                                 "honor",
                                                 "trophy",
                                                 "mileage",
                                                 "seal",
                                                 "highest_clear_advstage_index",
                                                 "highest_clear_story_index",
                                                 "highest_clear_event_index",
                                                 "item_inven_max_count",
                                                 "card_inven_max_count",
                                                 "server_time",
                                                 "stamina_update_time",
                                                 "dagger_update_time",
                                                 "gcrystal_update_time",
                                                 "portal_update_time",
                                                 "skull_update_time",
                                                 "daily_update_time",
                                                 "support_gold_time",
                                                 "engineer_send_time",
                                                 "castle_repair_time",
                                                 "red_quartz_update_time",
                                                 "boss_update_time",
                                                 "birthday"}),
        KeyCase::Of<NetLoginUserInfo>("NetLoginUserInfo", {"social_id", "push_token", "auth_token", "os_type",
                                                           "platform_type", "phone_number"}),
        KeyCase::Of<NetAccountInfo>("NetAccountInfo", {"sessionKey"}),
        KeyCase::Of<NetCardTroopInfo>("NetCardTroopInfo", {"troop_type", "troop_no", "troop_slot"}),
        KeyCase::Of<NetCardSkillInfo>("NetCardSkillInfo", {"card_seq", "skill_index", "skill_level"}),
        KeyCase::Of<NetCardStateInfo>("NetCardStateInfo", {"cardSeq", "cardHpRate", "cardMpRate"}),
        KeyCase::Of<NetSkillInfo>("NetSkillInfo", {"card_seq", "card_index", "card_enchance",
                                                   "card_promotion", "skill_index", "skill_level"}),
        KeyCase::Of<NetTroopsDisposition>(
            "NetTroopsDisposition",
            {"formation_1", "formation_2", "formation_3", "formation_pvp", "formation_invade_1",
             "formation_invade_2", "formation_invade_3", "formation_death", "formation_raid",
             "formation_roadTrial", "formation_guildWar", "formation_tower", "formation_dragon",
             "formation_arena", "fmt_32_level", "fmt_23_level", "fmt_41_level", "fmt_14_level"}),
        KeyCase::Of<NetTroopCardChange>("NetTroopCardChange", {"src_card_seq", "dest_troop_pos"}),
        KeyCase::Of<NetSkillMacroInfo>("NetSkillMacroInfo",
                                       {"macro_order", "card_group", "skill_index", "macro_wait_sec"}),
        KeyCase::Of<NetSkillMacroData>("NetSkillMacroData",
                                       {"troopType", "troopsNo", "skillmacro_info_list"}),
        KeyCase::Of<NetBuffInfo>("NetBuffInfo", {"buff_index", "buff_type", "end_date"}),
        KeyCase::Of<NetItemBuffInfo>("NetItemBuffInfo", {"buffIdx"}),
        KeyCase::Of<NetItemInfo>(
            "NetItemInfo", {"card_seq", "item_seq", "item_index", "item_enhance_point", "item_count",
                            "tradableCount", "item_amp_point", "buffs", "reg_date", "expire_date",
                            "expire_type", "is_lock", "item_rand_amp", "exclusive_card", "charm_item_index"}),
        KeyCase::Of<NetUseMaterial>("NetUseMaterial", {"ItemSeq", "UseCount"}),
        KeyCase::Of<NetSaveData>("NetSaveData", {"type", "data"}),
        KeyCase::Of<NetTutorialInfo>("NetTutorialInfo", {"TutorialIndex", "TutorialState"}),
        KeyCase::Of<NetAchievement>("NetAchievement", {"deleteList", "updateRawData"}),
        KeyCase::Of<NetStageInfo>("NetStageInfo",
                                  {"adv_step", "infi_step", "surv_step", "story_step", "trip_step"}),
        KeyCase::Of<NetStoryInfo>(
            "NetStoryInfo", {"game_mode", "chapter_index", "difficulty", "slot1", "slot2", "slot3", "slot4",
                             "slot5", "slot6", "slot7", "slot8", "slot9", "slot10"}),
        KeyCase::Of<NetGameResult>("NetGameResult", {"result", "playTime", "gameKey", "stageIndex"}),
        KeyCase::Of<NetGameResultInfo>(
            "NetGameResultInfo",
            {"user_exp", "card_exp", "guild_tax_gold", "reward_clear_gold", "reward_drop_gold",
             "reward_jewel", "reward_crystal", "reward_coin", "reward_data_list", "event_reward_data_list"}),
        KeyCase::Of<NetDropRewardInfo>(
            "NetDropRewardInfo", {"is_drop_gold", "is_drop_ruby", "drop_card_indices", "drop_item_indices"}),
        KeyCase::Of<NetRaidInfo>("NetRaidInfo",
                                 {"RaidSeq", "RaidIdx", "RaidLevel", "MaxHP", "CurHP", "StartDateTime",
                                  "EndDateTime", "IsProgress", "attribute", "AttackCount", "CanRecvReward"}),
        KeyCase::Of<NetRaidDetailInfo>("NetRaidDetailInfo",
                                       {"TotalUser", "Rank", "Damage", "TotalAttackCount", "IsRecvReward"}),
        KeyCase::Of<NetPvpRankingInfo>("NetPvpRankingInfo",
                                       {"rank", "user_seq", "user_exp", "lp_point", "master_card_index",
                                        "nick_name", "last_time", "guild_name"}),
        KeyCase::Of<NetHallOfFameInfo>("NetHallOfFameInfo",
                                       {"season_number", "rank", "user_seq", "user_exp", "lp_point",
                                        "master_card_index", "nick_name", "guild_name"}),
        KeyCase::Of<NetPvpHistoryInfo>("NetPvpHistoryInfo",
                                       {"type", "gameresult", "get_lp_point", "t_user_seq", "t_lp_point",
                                        "t_master_card_index", "t_nick_name", "t_guild_name"}),
        KeyCase::Of<NetRivalInfo>("NetRivalInfo", {"user_seq", "nick_name", "battle_point",
                                                   "marstercard_index", "mmr_point", "guild_name"}),
        KeyCase::Of<NetDeathTempleInfo>(
            "NetDeathTempleInfo", {"my_rank", "my_tier_rank", "lp", "dt_point", "dt_wave", "dt_play_time"}),
        KeyCase::Of<NetDeathTempleRankingInfo>(
            "NetDeathTempleRankingInfo", {"rank", "user_seq", "user_exp", "master_card_index", "death_point",
                                          "nick_name", "last_time", "guild_name"}),
        KeyCase::Of<NetDeathTempleSeasonInfo>("NetDeathTempleSeasonInfo",
                                              {"seasonId", "startDt", "endDt", "calculateDt"}),
        KeyCase::Of<NetRoadTrialInfo>("NetRoadTrialInfo",
                                      {"isReward", "isDefeat", "roadTrialEnterDate", "stageClearIndex",
                                       "roadTrialState", "initCount", "difficulty"}),
        KeyCase::Of<NetInvadeWeapon>("NetInvadeWeapon", {"weapon_idx", "lv", "enhance", "evolve"}),
        KeyCase::Of<NetInvadeWeaponTroop>("NetInvadeWeaponTroop", {"weapon_idx", "troop_num", "troop_slot"}),
        KeyCase::Of<NetInvadeHistory>(
            "NetInvadeHistory", {"history_seq", "user_seq", "invade_type", "clear_step", "invade_gold_ore",
                                 "is_revenge", "target_user_seq", "target_nick_name",
                                 "target_master_card_index", "target_guild_name", "reg_dt"}),
        KeyCase::Of<NetQuestSelectElement>("NetQuestSelectElement",
                                           {"talk_scene", "talk_step", "talk_index"}),
        KeyCase::Of<NetQuestInfo>("NetQuestInfo",
                                  {"quest_index", "quest_done", "quest_select_list", "selecte_reward_index"}),
        KeyCase::Of<NetCrystalChargeInfo>("NetCrystalChargeInfo", {"crystalNumber", "chargePoint"}),
        KeyCase::Of<NetGuildInfo>("NetGuildInfo", {"guild_seq",
                                                   "guild_master_nickname",
                                                   "guild_name",
                                                   "guild_autoreg",
                                                   "guild_mark_layer1",
                                                   "guild_mark_layer2",
                                                   "condition_user_level",
                                                   "condition_user_battle_point",
                                                   "guild_membercnt",
                                                   "guild_intro",
                                                   "guild_notice",
                                                   "reg_time",
                                                   "guild_gold",
                                                   "guild_taxratio",
                                                   "guild_exp",
                                                   "guild_war_rank",
                                                   "guild_war_mmr",
                                                   "guild_war_lp",
                                                   "guild_war_win_count",
                                                   "guild_war_lose_count",
                                                   "guild_war_draw_count",
                                                   "guild_war_successive_win_count",
                                                   "guild_war_successive_lose_count",
                                                   "send_troops_count",
                                                   "rank",
                                                   "rank_point",
                                                   "lastWeekRank",
                                                   "guild_war_state",
                                                   "guild_war_state_dt",
                                                   "guild_castle_level"}),
        KeyCase::Of<NetGuildMemberInfo>(
            "NetGuildMemberInfo", {"user_seq", "master_card_index", "user_exp", "user_level", "user_nickname",
                                   "guild_member_grade", "attendence_day", "battle_point", "gold_send_cnt",
                                   "tax", "tax_update_dt", "contributiveness", "contributiveness_update_dt",
                                   "invade_point", "last_login_time", "item_recv_cnt", "item_recv_dt"}),
        KeyCase::Of<NetGuildJoinReqInfo>(
            "NetGuildJoinReqInfo",
            {"guild_seq", "guild_master_nickname", "guild_name", "guild_mark_layer1", "guild_mark_layer2",
             "guild_intro", "guild_point", "rank", "lastWeekRank", "guild_war_lp", "is_reject", "join_time"}),
        KeyCase::Of<NetGuildJoinReqRecvInfo>(
            "NetGuildJoinReqRecvInfo", {"user_seq", "user_exp", "user_level", "nick_name", "battle_point",
                                        "master_card_index", "db_shard_number", "last_login_time"}),
        KeyCase::Of<NetGuildPermission>(
            "NetGuildPermission",
            {"deportation", "join", "laboratory", "notice", "joincondition", "sendtroop", "dungeon", "gold"}),
        KeyCase::Of<NetGuildHistory>("NetGuildHistory", {"Sub_Cd", "reg_time", "History_Data"}),
        KeyCase::Of<NetGuildSendTroopsEquipItemInfo>("NetGuildSendTroopsEquipItemInfo",
                                                     {"item_seq", "item_index", "item_enhance_point"}),
        KeyCase::Of<NetGuildCardInfo>(
            "NetGuildCardInfo",
            {"user_seq", "card_seq", "card_index", "card_exp", "card_enhance_point", "card_transcendence",
             "costume", "card_heir_level", "nick_name", "troop_type", "troop_num", "troop_slot_pos"}),
        KeyCase::Of<NetGuildTroopSimpleInfo>("NetGuildTroopSimpleInfo",
                                             {"card_seq", "card_index", "troop_num", "troop_slot_pos"}),
        KeyCase::Of<NetGuildCastleInfo>(
            "NetGuildCastleInfo",
            {"castle_gate_1_max_hp", "castle_gate_2_max_hp", "castle_gate_3_max_hp", "castle_gate_4_max_hp",
             "castle_gate_1_current_hp", "castle_gate_2_current_hp", "castle_gate_3_current_hp",
             "castle_gate_4_current_hp", "castle_gate_1_level", "castle_gate_2_level", "castle_gate_3_level",
             "castle_gate_4_level", "gate_1_formation", "gate_2_formation", "gate_3_formation",
             "gate_4_formation", "guild_troop_simple_list"}),
        KeyCase::Of<NetCastleTroopInfo>("NetCastleTroopInfo", {"troop_num", "troop_slot_pos", "card_seq"}),
        KeyCase::Of<NetCastleFormationInfo>("NetCastleFormationInfo",
                                            {"formation_1", "formation_2", "formation_3", "formation_4",
                                             "fmt_32_level", "fmt_23_level", "fmt_41_level", "fmt_14_level"}),
        KeyCase::Of<NetCastleTroopAllInfo>(
            "NetCastleTroopAllInfo",
            {"troop_list", "troop_card_list", "formation_1", "formation_2", "formation_3", "formation_4"}),
        KeyCase::Of<NetCastleGateTroop>("NetCastleGateTroop",
                                        {"troop_card_list", "item_list", "skill_list", "fmt", "fmt_lv"}),
        KeyCase::Of<NetGuildTroopInfo>("NetGuildTroopInfo", {"troop_num", "troop_slot_pos", "card_seq"}),
        KeyCase::Of<NetGuildWarTime>("NetGuildWarTime",
                                     {"start_hour", "start_minute", "end_hour", "end_minute"}),
        KeyCase::Of<NetGuildWarInfo>(
            "NetGuildWarInfo",
            {"guild_war_seq", "enemy_guild_seq", "enemy_guild_name", "enemy_guild_mark_layer1",
             "enemy_guild_mark_layer2", "ready_dt", "war_dt", "rest_dt", "reg_dt", "result", "ban_country",
             "enemy_guild_ban_country", "guild_war_lp", "guild_war_get_lp", "total_hp", "remain_hp",
             "enemy_total_hp", "enemy_remain_hp"}),
        KeyCase::Of<NetGuildWarMember>(
            "NetGuildWarMember", {"rank", "user_seq", "nick_name", "master_card_index", "damage", "reward_id",
                                  "is_get_reward", "last_play_time"}),
        KeyCase::Of<NetGuildWarRankInfo>("NetGuildWarRankInfo",
                                         {"rank", "user_seq", "nick_name", "master_card_index", "user_level",
                                          "grade", "guild_war_point", "last_play_time"}),
        KeyCase::Of<NetGuildWarResult>("NetGuildWarResult", {"guildWarInfo", "winCount", "loseCount"}),
        KeyCase::Of<NetGuildWarHistory>("NetGuildWarHistory", {"nick_name", "damage", "reg_dt"}),
        KeyCase::Of<NetGuildLabInfo>("NetGuildLabInfo",
                                     {"labType", "labLevel", "labState", "labResearchDate"}),
        KeyCase::Of<NetGuildSkillInfo>("NetGuildSkillInfo",
                                       {"skillSeq", "skillLevel", "skillState", "skillResearchDate"}),
        KeyCase::Of<NetGuildSkillSimpleInfo>("NetGuildSkillSimpleInfo", {"skillSeq", "skillLevel"}),
        KeyCase::Of<NetGuildTrainingInfo>("NetGuildTrainingInfo", {"cardSeq", "trainingEnterDate"}),
        KeyCase::Of<NetShopInfo>("NetShopInfo", {"ProductId", "Type", "BuyCount", "StartCooltime",
                                                 "CurrentProductId", "FirstBuy"}),
        KeyCase::Of<NetCashProductInfo>(
            "NetCashProductInfo", {"product_type", "shop_index", "sell_restrict", "sell_restrict_cnt",
                                   "lev_min_restrict", "lev_max_restrict", "use_yn", "start_date", "end_date",
                                   "show_start_date", "show_end_date", "class_id", "price", "price_kr"}),
        KeyCase::Of<NetCashProductMarkInfo>("NetCashProductMarkInfo", {"shop_index", "mark"}),
        KeyCase::Of<NetPurchaseInfo>(
            "NetPurchaseInfo",
            {"market",        "platform", "usertype",     "country",      "language",
             "platformid",    "level",    "stage",        "purchase_seq", "product_index",
             "store_prod_id", "currency", "real_cash",    "real_cash_kr", "phone_idx",
             "receipt_key",   "receipt",  "receipt_json", "pay_type",     "refund_log_cash_idx",
             "test_flag",     "restore",  "memo"}),
        KeyCase::Of<NetTWPurchaseRequestInfo>("NetTWPurchaseRequestInfo",
                                              {"market_product_id", "order_id_hubkit"}),
        KeyCase::Of<NetEventInfo>(
            "NetEventInfo",
            {"eventType",  "eventNum",   "beginDate",  "resetDate",  "endDate",    "beginHour",  "endHour",
             "rewardId",   "Data1",      "Data2",      "Data3",      "Data4",      "Data5",      "Data6",
             "Data7",      "Data8",      "Data9",      "Data10",     "Data11",     "Data12",     "Data13",
             "Data14",     "Data15",     "Data16",     "Data17",     "Data18",     "Data19",     "Data20",
             "Data21",     "Data22",     "Data23",     "Data24",     "Data25",     "Data26",     "Data27",
             "Data28",     "Data29",     "Data30",     "UserData1",  "UserData2",  "UserData3",  "UserData4",
             "UserData5",  "UserData6",  "UserData7",  "UserData8",  "UserData9",  "UserData10", "UserData11",
             "UserData12", "UserData13", "UserData14", "UserData15", "UserData16", "UserData17", "UserData18",
             "UserData19", "UserData20"}),
        KeyCase::Of<NetEventDisplayData>("NetEventDisplayData", {"IsEventDisplay", "IsCRMDisplay"}),
        KeyCase::Of<NetEventCommon>("NetEventCommon", {"startDate", "endDate"}),
        KeyCase::Of<NetEventGachaRebuyDiscountItem>("NetEventGachaRebuyDiscountItem",
                                                    {"productId", "finalRate", "sequenceRate"}),
        KeyCase::Of<NetEventGachaRebuyDiscount>("NetEventGachaRebuyDiscount",
                                                {"startDate", "endDate", "itemList"}),
        KeyCase::Of<NetEventIngameMultiBonusItem>("NetEventIngameMultiBonusItem",
                                                  {"type", "rate", "chapterlist"}),
        KeyCase::Of<NetEventIngameMultiBonus>("NetEventIngameMultiBonus",
                                              {"startDate", "endDate", "itemList"}),
        KeyCase::Of<NetPostInfo>("NetPostInfo",
                                 {"postSeq", "postGroup", "senderSeq", "senderNickname", "type", "expireTime",
                                  "package", "message", "arg1", "arg2", "arg3", "isRead"}),
        KeyCase::Of<NetPostCnt>("NetPostCnt", {"postGroup", "postcnt"}),
        KeyCase::Of<NetTradeProductInfo>("NetTradeProductInfo", {"ProductSeq", "ProductPrice", "ItemInfo",
                                                                 "SalesCompleted", "ExpireDate"}),
        KeyCase::Of<NetFriendInfo>("NetFriendInfo", {"user_seq", "nick_name", "user_level", "user_exp",
                                                     "reg_date", "master_card_index", "last_access_date",
                                                     "last_send_honor_date", "state", "self_introduction"}),
        KeyCase::Of<NetFriendMercenaryInfo>(
            "NetFriendMercenaryInfo",
            {"nick_name", "user_seq", "mercenary_card_seq", "mercenary_card_index", "mercenary_card_level",
             "mercenary_card_enhance", "mercenary_card_heir", "mercenary_costume_index"}),
        KeyCase::Of<NetMercenaryRankInfo>(
            "NetMercenaryRankInfo",
            {"user_seq", "nick_name", "mercenary_card_seq", "mercenary_card_index", "mercenary_card_level",
             "mercenary_card_enhance", "mercenary_card_heir", "mercenary_costume_index", "hired_cnt"}),
        KeyCase::Of<NetAttendenceInfo>("NetAttendenceInfo", {"AttendenceIndex", "Attendence", "Day",
                                                             "TodayRewarded", "GetRewardedCnt", "reg_dt"}),
        KeyCase::Of<NetAttendenceCheckInfo>("NetAttendenceCheckInfo", {"AttendenceIndex", "Day", "reg_dt"}),
        KeyCase::Of<NetUrlInfo>("NetUrlInfo", {"type", "URL", "Link"}),
    };
    // Returning a reference is fine because the static table lives until the program ends, and
    // const keeps one test from changing the rows another will read.
    return cases;
}

// Works on filled records, because members at their default may be missing from the text and could
// not be checked for name or position.
TEST(ServerRecords, EveryMemberTravelsUnderItsExactKeyInOrder) {
    for (const KeyCase& c : Cases()) {
        // The text is produced once and then used for the key check, the round trip and the
        // failure message, so all three refer to the same encoding.
        std::string json = c.filled();
        // Comparing whole vectors catches a missing key, an extra key, a misspelt key and a
        // changed order alike. A failed expectation does not stop the loop, so one run reports the
        // trouble in each affected record.
        EXPECT_EQ(TopKeys(json), c.keys) << c.name << ": " << json;
        // The round trip is judged on text, so the records need no equality operator. A member the
        // decoder does not pick up stays at its default, and its part of the second text is then
        // missing or different.
        EXPECT_EQ(c.reread(json), json) << c.name;
    }
}

// Complements the filled case: here the interest is in which members still appear when nothing has
// been set, and in what form.
TEST(ServerRecords, DefaultsAreLeftOutWhileTextsAndListsAreWritten) {
    for (const KeyCase& c : Cases()) {
        // This text may be just an empty object, in which case the inner loop has nothing to check
        // and the comparison after it still runs.
        std::string json = c.defaulted();
        // A member left at its default is written only when it is a text or a list (null lists are left out).
        for (const std::string& key : TopKeys(json)) {
            // Cuts the text so that it starts at the value of this key. The 3 covers the two
            // quotes and the colon. In {"a":"","bc":[]} the key bc is found at 8, and 8 + 2 + 3 =
            // 13 is the position of the opening bracket. This relies on compact output, with no
            // space between the key and the colon.
            std::string after = json.substr(json.find("\"" + key + "\":") + key.size() + 3);
            // Two quotes in a row can only be an empty text, since a quote inside a text would be
            // escaped, and [] can only be an empty list. For a nested record just the opening
            // brace is checked, not its contents. A written 0, false or null matches none of the
            // three and fails, which is how a scalar that should have been left out is noticed.
            EXPECT_TRUE(after.starts_with("\"\"") || after.starts_with("[]") || after.starts_with("{"))
                << c.name << "." << key << ": " << json;
        }
        // An empty object must decode successfully and change nothing. A decoder that reset absent
        // members to zero would show up here for a member whose default is something else.
        EXPECT_EQ(c.reread("{}"), json) << c.name << ": a missing member keeps its default";
    }
}

// Separates two kinds of unexpected input: extra members in a sound object are accepted, while
// broken text or a wrong outer shape makes decoding fail.
TEST(ServerRecords, UnknownMembersAreIgnoredAndMalformedTextIsRefused) {
    for (const KeyCase& c : Cases()) {
        // The first unknown member holds a list with a number, an object and a null, so the
        // decoder has to skip a whole nested value and not just one token. The second checks that
        // reading goes on properly afterwards. The result must equal the plain default encoding,
        // which shows that nothing leaked into a known member.
        EXPECT_EQ(c.reread(R"({"zz_unknown":[1,{"a":null}],"zz_other":"x"})"), c.defaulted()) << c.name;
        // The raw string ends right after the colon, so the text has neither a value nor a closing
        // brace. The unknown name does not excuse it: ignoring a member still requires its value
        // to be readable.
        EXPECT_EQ(c.reread(R"({"broken":)"), "!") << c.name;
        // This is valid JSON, but its outermost value is a list where a record needs an object. It
        // must be refused, not treated as a record with no members, which would give the default
        // text instead of the failure mark.
        EXPECT_EQ(c.reread("[]"), "!") << c.name;
    }
}

}  // namespace
