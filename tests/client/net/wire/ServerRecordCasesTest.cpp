// The members and operations of the server records that the models rely on.
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGuildCastleInfo.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildWarResult.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "client/wire/NetStoryInfo.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/codec/JsonCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerRecordCases, HeroCopyKeepsEveryMemberAndOwnsItsLists) {
    NetCardInfo source(std::int32_t{1201});
    source.card_seq = 9'000'000'001ULL;
    source.card_guild_training = 1;
    source.road_trial_hp_rate = 40;
    source.road_trial_mp_rate = 60;
    source.road_trial_enter_day = 12;
    source.costume_index = 77;
    source.is_mercenary = 1;
    source.potential_point = 5;
    source.userCardStateList.push_back({source.card_seq, 40, 60});
    source.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 3);
    source.AddNetSkillInfo({source.card_seq, 501, 4});

    NetCardInfo copy = source;
    EXPECT_EQ(eng::JsonCodec::Encode(copy), eng::JsonCodec::Encode(source));
    EXPECT_FALSE(copy.equip_items.has_value()) << "a null list stays null";

    copy.SetSkillLevel(501, 9);
    copy.RemoveCardTroopInfo(TroopType::Troop_Base);
    EXPECT_EQ(source.GetNetSkillInfo(501)->skill_level, 4);
    EXPECT_TRUE(source.InTroopCheck());
}

TEST(ServerRecordCases, GuildCopyKeepsEveryMember) {
    NetGuildInfo source;
    source.guild_seq = 1;
    source.guild_war_rank = 3;
    source.rank_point = 1'000'000'000'000ULL;
    source.guild_war_state_dt = eng::DateTime(2024, 1, 2);
    source.guild_castle_level = 7;
    NetGuildInfo copy = source;
    EXPECT_EQ(copy.guild_war_rank, 3u);
    EXPECT_EQ(copy.rank_point, 1'000'000'000'000ULL);
    EXPECT_EQ(copy.guild_castle_level, 7);
    EXPECT_EQ(eng::JsonCodec::Encode(copy), eng::JsonCodec::Encode(source));
}

TEST(ServerRecordCases, RaidHitPointsLeftAreAsWideAsTheMaximum) {
    NetRaidInfo raid;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"MaxHP":9000000000,"CurHP":8500000000})", raid));
    EXPECT_EQ(raid.MaxHP, 9'000'000'000LL);
    EXPECT_EQ(raid.CurHP, 8'500'000'000LL);
    EXPECT_EQ(eng::JsonCodec::Encode(raid), R"({"MaxHP":9000000000,"CurHP":8500000000})");
}

TEST(ServerRecordCases, NarrowMembersRefuseValuesTheyCannotHold) {
    NetCardInfo hero;
    hero.card_index = 5;
    EXPECT_FALSE(eng::JsonCodec::Decode(R"({"card_promotion":300})", hero));
    EXPECT_EQ(hero.card_index, 5u) << "a refused answer changes nothing";
}

TEST(ServerRecordCases, HeroListsMissingFromAnAnswer) {
    NetCardInfo hero;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"card_seq":4})", hero));
    EXPECT_FALSE(hero.equip_items.has_value());
    EXPECT_TRUE(hero.userCardStateList.empty());
    EXPECT_FALSE(hero.Exist_Card_troop_info());
    EXPECT_EQ(eng::JsonCodec::Encode(hero), R"({"card_seq":4,"userCardStateList":[]})");
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"equip_items":[]})", hero));
    ASSERT_TRUE(hero.equip_items.has_value());
    EXPECT_TRUE(hero.equip_items->empty());
}

TEST(ServerRecordCases, HeroTroopAndSkillEdits) {
    NetCardInfo hero;
    EXPECT_FALSE(hero.InTroopCheck());
    EXPECT_EQ(hero.GetTroopNo(TroopType::Troop_Pvp), NTroopsNo::TroopsNo_None);

    hero.SetTroopNo(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    hero.SetTroopNo(TroopType::Troop_Base, NTroopsNo::TroopsNo_3);
    ASSERT_EQ(hero.card_troop_info->size(), 1u) << "the same type changes its number";
    EXPECT_EQ(hero.GetTroopNo(TroopType::Troop_Base), NTroopsNo::TroopsNo_3);

    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 4);
    ASSERT_EQ(hero.card_troop_info->size(), 2u) << "a new number adds a second entry";
    EXPECT_EQ(hero.GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), 4);
    EXPECT_EQ(hero.GetDeckSlotPos(TroopType::Troop_Base), 0) << "the first entry of the type";
    hero.RemoveCardTroopInfo(TroopType::Troop_Base);
    EXPECT_EQ(hero.GetTroopNo(TroopType::Troop_Base), NTroopsNo::TroopsNo_2);
    // Slot 0 takes the hero out of that troop instead of filing it there without a place.
    hero.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 0);
    EXPECT_EQ(hero.FindCardTroopInfo(TroopType::Troop_Base, NTroopsNo::TroopsNo_2), nullptr);
    hero.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 0);
    EXPECT_EQ(hero.FindCardTroopInfo(TroopType::Troop_Pvp), nullptr) << "no entry is made for slot 0";

    hero.AddNetSkillInfo({1, 300, 2});
    hero.AddNetSkillInfo({1, 300, 8});
    ASSERT_EQ(hero.card_skill_info->size(), 1u);
    EXPECT_EQ(hero.GetNetSkillInfo(300)->skill_level, 2) << "an entry already there keeps its level";
    EXPECT_EQ(hero.GetNetSkillInfo(-300), nullptr);
    hero.SetSkillLevel(300, 256 + 5);
    EXPECT_EQ(hero.GetNetSkillInfo(300)->skill_level, 5) << "the level is kept in 8 bits";
    hero.SetSkillLevel(999, 1);
    hero.RemoveNetSkillInfo(300);
    EXPECT_TRUE(hero.card_skill_info->empty());
}

TEST(ServerRecordCases, RequestMembersAtTheirDefaultAreNotSent) {
    EXPECT_EQ(eng::JsonCodec::Encode(NetUseMaterial{12, 0}), R"({"ItemSeq":12})");

    NetGameResult result;
    result.result = NGameResult::WIN;
    result.gameKey = "k";
    EXPECT_EQ(eng::JsonCodec::Encode(result), R"({"result":4,"gameKey":"k"})");
    result.playTime = eng::TimeSpan(90 * eng::TimeSpan::TicksPerSecond);
    result.stageIndex = 3;
    EXPECT_EQ(eng::JsonCodec::Encode(result),
              R"({"result":4,"playTime":"00:01:30","gameKey":"k","stageIndex":3})");

    NetPurchaseInfo purchase;
    EXPECT_EQ(eng::JsonCodec::Encode(purchase).find("restore"), std::string::npos);
    purchase.restore = true;
    EXPECT_NE(eng::JsonCodec::Encode(purchase).find(R"("restore":true)"), std::string::npos);
}

TEST(ServerRecordCases, AnswerShapes) {
    NetFriendInfo friendInfo;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"user_seq":"1234567890123","state":2})", friendInfo));
    EXPECT_EQ(friendInfo.user_seq, "1234567890123");
    EXPECT_EQ(friendInfo.state, NFriendState::Friend);
    EXPECT_FALSE(eng::JsonCodec::Decode(R"({"user_seq":12})", friendInfo))
        << "the account number is a text here";

    NetStoryInfo story;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"game_mode":15,"difficulty":2,"slot6":3})", story));
    EXPECT_EQ(story.game_mode, NGameMode::Story);
    EXPECT_EQ(story.difficulty, NLevelOfDifficulty::Epic);
    EXPECT_EQ(story.slot6, 3);
    EXPECT_EQ(story.slot7, 0);

    NetGuildWarResult war;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"winCount":2})", war));
    EXPECT_EQ(war.guildWarInfo.guild_war_seq, 0u);
    EXPECT_EQ(war.winCount, 2u);

    NetGuildCastleInfo castle;
    ASSERT_TRUE(eng::JsonCodec::Decode(R"({"castle_gate_4_current_hp":-1,"gate_2_formation":4})", castle));
    EXPECT_EQ(castle.castle_gate_4_current_hp, -1);
    EXPECT_EQ(castle.gate_2_formation, NFormationType::FormationType_14);
}

}  // namespace
