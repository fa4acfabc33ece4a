// A --start-account file: read strictly against the sample tables (every fault names its key path), and
// applied to every new account of the store.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NSecurityData.h"
#include "client/model/social/NPostInstance.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "client/wire/NetTutorialInfo.h"
#include "client/wire/ResponsePacketHeader.h"
#include "client/wire/UserTypeCode.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/LeagueRules.h"
#include "testing/gameserver/ModeHandlers.h"
#include "testing/gameserver/PostHandlers.h"
#include "testing/gameserver/StartAccount.h"

#include "client/data/NCardData.h"
#include "client/data/NItemData.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_gameserver::AccountStore;
using testing_gameserver::LeagueSettings;
using testing_gameserver::StartAccount;

// Writes each start file to a temporary path and reads it from there against the sample tables.
// Tests then hand the result to a store and look at the accounts that the store makes at their
// first login.
class StartAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time from overwriting each
        // other's file. Within one process the tests run in turn and can share the path.
        m_File = fs::temp_directory_path() / ("start-account-" + std::to_string(::getpid()) + ".json");
    }
    // Removing a file that does not exist is no error for fs::remove, so a test that wrote none
    // passes through here too.
    void TearDown() override { fs::remove(m_File); }

    // Replaces the file with the text and reads it back. Binary mode keeps the bytes as given, and
    // the temporary stream is closed before the read begins. The error is cleared first, so what
    // m_Error holds afterwards belongs to this read.
    std::optional<StartAccount> Read(const std::string& text) {
        std::ofstream(m_File, std::ios::binary | std::ios::trunc) << text;
        m_Error.clear();
        return StartAccount::ReadWithSamples(m_File.string(), "samples", m_Error);
    }

    // The store started from the file's text (false when it does not read).
    bool StartFrom(AccountStore& store, const std::string& text) {
        // A failed read is reported here with its message, and the returned false lets the caller
        // stop with ASSERT_TRUE. Call this before the first login: the file's values are applied
        // when an account is made, not to one that exists.
        const std::optional<StartAccount> start = Read(text);
        EXPECT_TRUE(start) << m_Error;
        if (start) {
            store.SetStartAccount(*start);
        }
        return start.has_value();
    }
    // The first guest's account, logged in on the store (null when the login is not answered).
    static AccountStore::Account* LogInGuest(AccountStore& store) {
        // The login is what makes the account, so this must come after the store has its start
        // account. The lookup by social id supplies the number, and the lookup by number gives a
        // pointer that the test may write through.
        const auto login = store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        const AccountStore::Account* found = login ? store.FindBySocialId("guest-1") : nullptr;
        return found ? store.FindByUserNo(found->userNo) : nullptr;
    }

    // The first guest's login answer, decoded (an empty one, with a failure, when it does not decode).
    static WebPacket::UserLoginRecords::Response GuestLoginReply(AccountStore& store) {
        // Logs the same guest in, again if it has been in before, so a test can change the account
        // and then see how the next login answer tells it.
        WebPacket::UserLoginRecords::Response reply;
        const auto login = store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        EXPECT_TRUE(login && eng::JsonCodec::Decode(*login, reply)) << login.value_or("no answer");
        return reply;
    }

    fs::path m_File;
    // The message of the last read; shown by the checks when a file that should read does not.
    std::string m_Error;
};

TEST_F(StartAccountTest, ABadFileIsRefusedNamingTheKeyPathAndTheReason) {
    struct Case {
        // A string with its own length, because some cases hold NUL characters. In the one with
        // trailing garbage the object is 12 characters, the two NULs and "garbage" make 9 more,
        // and the length given is 21; a C string would end at the first NUL and read as a good
        // file.
        std::string text;
        // A part of the expected message and not the whole of it, so a case can stop before a long
        // list of names, as the one for "wealth.gems" does.
        const char* says;
    } cases[] = {
        {R"({"gold": 5})",
         "gold: unknown key (known: accountBuffs, accountType, achievements, birthdayUnset, "
         "deathTempleSeasonReward, events, "
         "faults, friendRequestsFrom, friends, fullEpicGauge, goldOre, guild, guildBattlePoint, "
         "guildByRequest, guildGold, "
         "guildRequestSent, guildWarSchedule, "
         "heroes, invadedBy, items, leftGame, letters, level, mercenary, nickname, serverWeekday, "
         "serviceInfo, "
         "shieldedRivals, stages, tutorialsCleared, wealth)"},
        {R"({"friendRequestsFrom": ["Brann", 3]})", "friendRequestsFrom[1]: must be a nickname"},
        {R"({"invadedBy": "Brann"})", "invadedBy: must be an object"},
        {R"({"invadedBy": {"ore": 10}})", "invadedBy.rival: must be a nickname"},
        {R"({"invadedBy": {"rival": "Brann", "ore": -1}})",
         "invadedBy.ore: must be a whole number between 0 and 1000000"},
        {R"({"invadedBy": {"rival": "Brann", "when": 1}})",
         "invadedBy.when: unknown key (known: ore, rival)"},
        {R"({"events": {"info": {"eventType": 1019}}})", "events: must be a list of event rows"},
        {R"({"events": [{"info": {"eventType": 1019}, "days": 3}]})",
         "events[0].days: unknown key (known: beginDays, cells, endDays, info)"},
        {R"({"events": [{"info": {"eventType": 1019}}, {"info": "limited"}]})",
         "events[1]: does not read as an event row (info, beginDays, endDays, cells)"},
        {R"({"events": [{"info": {"eventType": 1000}}]})",
         "events[0].info.eventType: is no event kind (1001 to 1031)"},
        {R"({"events": [{"info": {"eventType": 1032}}]})",
         "events[0].info.eventType: is no event kind (1001 to 1031)"},
        {R"({"events": [{"info": {"eventType": 1019}, "beginDays": 2, "endDays": 1}]})",
         "events[0].endDays: comes before beginDays"},
        {R"({"serviceInfo": {"code": 5}})", "serviceInfo.code: must be a whole number between 0 and 4"},
        {R"({"serviceInfo": {"code": 1, "msg": 3}})", "serviceInfo.msg: must be a text"},
        {R"({"serviceInfo": {"code": 1, "preDownload": "yes"}})",
         "serviceInfo.preDownload: must be true or false"},
        {R"({"serviceInfo": {"code": 1, "afterLogin": 1}})", "serviceInfo.afterLogin: must be true or false"},
        {R"({"serviceInfo": {"state": 1}})", "serviceInfo.state: unknown key"},
        {R"({"serviceInfo": {"versionServer": 3}})",
         "serviceInfo.versionServer: must be a whole number between 0 and 2"},
        {R"({"serviceInfo": {"pages": {}}})", "serviceInfo.pages: must be a list"},
        {R"({"serviceInfo": {"pages": [{"link": "https://a.example.invalid"}]}})",
         "serviceInfo.pages[0].url: must be an address"},
        {R"({"serviceInfo": {"pages": [{"url": "https://a.example.invalid", "notice": 1}]}})",
         "serviceInfo.pages[0].notice: must be true or false"},
        {R"({"faults": {"packet": "CardDetailInfo"}})", "faults: must be a list"},
        {R"({"faults": [{"packet": "Nowhere", "fault": "ErrorStatus"}]})",
         "faults[0].packet: must name a packet the stand-in takes"},
        {R"({"faults": [{"packet": "CardDetailInfo", "fault": "Slow"}]})",
         "faults[0].fault: must be a fault (NoAnswer, ErrorStatus, CloseConnection, Garbage, EmptyBody, "
         "WrongKey, NoResultCode)"},
        {R"({"faults": [{"packet": "CardDetailInfo", "fault": "ErrorStatus", "once": 1}]})",
         "faults[0].once: must be true or false"},
        {R"({"faults": [{"packet": "CardDetailInfo", "fault": "ErrorStatus", "twice": true}]})",
         "faults[0].twice: unknown key"},
        {R"({"mercenary": {"hero": 1}})", "mercenary: needs the heroes list, whose hero it lends"},
        {R"({"heroes": [{"hero": 1001}], "mercenary": {"hero": 2}})",
         "mercenary.hero: must be a whole number between 1 and 1"},
        {R"({"heroes": [{"hero": 1001}], "mercenary": {"hero": 1, "price": 5001}})",
         "mercenary.price: must be a whole number between 0 and 5000"},
        {R"({"heroes": [{"hero": 1001}], "mercenary": {"hero": 1, "owner": 2}})",
         "mercenary.owner: unknown key (known: hero, hires, price)"},
        {R"({"tutorialsCleared": "all"})",
         "tutorialsCleared: must be true, false or a list of tutorial indexes"},
        {R"({"tutorialsCleared": [1, 0]})",
         "tutorialsCleared[2]: must be a whole number between 1 and 99999"},
        {R"({"letters": 101})", "letters: must be a whole number between 0 and 100"},
        {R"({"letters": "full"})", "letters: must be a whole number between 0 and 100"},
        {R"({"serverWeekday": "Moonday"})", "serverWeekday: must be a weekday, \"Sunday\" to \"Saturday\""},
        {R"({"serverWeekday": 1})", "serverWeekday: must be a weekday, \"Sunday\" to \"Saturday\""},
        {R"({"shieldedRivals": 1})", "shieldedRivals: must be true or false"},
        {R"({"birthdayUnset": "yes"})", "birthdayUnset: must be true or false"},
        {R"({"guildByRequest": "yes"})", "guildByRequest: must be true or false"},
        {R"({"guildRequestSent": true})",
         "guildRequestSent: needs \"guildByRequest\": true (an open guild takes no request)"},
        {R"({"leftGame": 1})", "leftGame: must be true or false"},
        {R"({"guildGold": -5})", "guildGold: must be a whole number between 0 and 2000000000"},
        {R"({"guildBattlePoint": 1.5})", "guildBattlePoint: must be a whole number between 0 and 2000000000"},
        {R"({"goldOre": 5501})", "goldOre: must be a whole number between 0 and 5500"},
        {R"({"guildWarSchedule": 60})", "guildWarSchedule: must be an object"},
        {R"({"guildWarSchedule": {"peace": 60}})",
         "guildWarSchedule.peace: unknown key (known: matching, ready, rest, war)"},
        {R"({"guildWarSchedule": {"war": 0}})",
         "guildWarSchedule.war: must be a whole number between 1 and 86400"},
        {R"({"guildWarSchedule": {"ready": 1.5}})",
         "guildWarSchedule.ready: must be a whole number between 1 and 86400"},
        {R"({"friends": ["Sela", 5]})", "friends[1]: must be a nickname"},
        {R"({"nickname": 5})", "nickname: must be a nickname"},
        {R"({"nickname": ""})", "nickname: must be a nickname"},
        {R"({"guild": {"gold": 5}})", "guild.name: must be a guild name"},
        {R"({"guild": {"name": "Hall", "labs": {"Kitchen": 1}}})", "guild.labs.Kitchen: is no laboratory"},
        {R"({"heroes": [{"hero": 1001}], "guild": {"name": "Hall", "trainees": [{"hero": 1001}]}})",
         "guild.trainees: the Training laboratory's level opens 0 training slots, not 1"},
        {R"({"heroes": [{"hero": 1001}, {"hero": 1002}],
             "guild": {"name": "Hall", "labs": {"Training": 3}, "trainees": [{"hero": 1001}, {"hero": 1002}]}})",
         "guild.trainees: the Training laboratory's level opens 1 training slots, not 2"},
        {R"({"heroes": [{"hero": 1001}], "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1002}]}})",
         "guild.trainees[0].hero: 1002 is none of the file's heroes"},
        {R"({"guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1001}]}})",
         "guild.trainees[0].hero: 1001 is none of the file's heroes"},
        {R"({"heroes": [{"hero": 1001, "level": 30}],
             "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1001}]}})",
         "guild.trainees[0].hero: hero 1001 is at its level cap and would gain nothing"},
        {R"({"heroes": [{"hero": 1001}, {"hero": 1001}],
             "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1001}, {"hero": 1001}]}})",
         "guild.trainees[1].hero: hero 1001 is in training already"},
        {R"({"heroes": [{"hero": 1001}],
             "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1001, "minutes": -5}]}})",
         "guild.trainees[0].minutes: must be a whole number between 0 and 43200"},
        {R"({"heroes": [{"hero": 1001}], "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": {"hero": 1001}}})",
         "guild.trainees: must be a list"},
        {R"({"wealth": {"gems": 5}})", "wealth.gems: is no counter ("},
        {R"({"wealth": {"gold": "lots"}})", "wealth.gold: must be a whole number between 0 and 2000000000"},
        {R"({"wealth": {"gold": -1}})", "wealth.gold: must be a whole number between 0 and 2000000000"},
        {R"({"wealth": [1]})", "wealth: must be an object of counters"},
        {R"({"level": 2.5})", "level: must be a whole number between 1 and 200"},
        {R"({"heroes": {"hero": 1001}})", "heroes: must be a list"},
        {R"({"heroes": [{"hero": 1001}, {"hero": 999}]})",
         "heroes[1].hero: 999 is no hero of the hero table"},
        {R"({"heroes": [{"hero": 1001}, {"hero": 1002, "grade": 9}]})",
         "heroes[1].grade: must be a whole number between 1 and 6"},
        {R"({"heroes": [{"hero": 1001, "grade": 5}]})",
         "heroes[0].grade: hero 1001 is of grade 3 in the hero table"},
        {R"({"heroes": [{"hero": 1001, "level": 31}]})",
         "heroes[0].level: must be a whole number between 1 and 30"},
        {R"({"heroes": [{"hero": 1001, "slot": 1}, {"hero": 1002, "slot": 1}]})",
         "heroes[1].slot: slot 1 of troop 1 is taken by another hero"},
        {R"({"heroes": [{"hero": 1001, "star": 1}]})",
         "heroes[0].star: unknown key (known: enhance, grade, hero, level, periodHours, slot, "
         "successorLevel)"},
        {R"({"heroes": [{"hero": 1001, "successorLevel": 6}]})",
         "heroes[0].successorLevel: must be a whole number between 0 and 5"},
        {R"({"heroes": [{"hero": 1002, "successorLevel": 5}]})",
         "heroes[0].successorLevel: hero 1002 has no successor in the hero table"},
        {R"({"heroes": [{"hero": 1001, "periodHours": 0}]})",
         "heroes[0].periodHours: must be a whole number between 1 and 720"},
        {R"({"heroes": [{"hero": 1001, "enhance": 11}]})",
         "heroes[0].enhance: must be a whole number between 0 and 10"},
        {R"({"stages": [{"stage": 999001}]})",
         "stages[0].stage: 999001 is no adventure stage of the stage table"},
        {R"({"fullEpicGauge": [999001]})", "fullEpicGauge[0]: 999001 is no adventure stage of a chapter"},
        {R"({"fullEpicGauge": 1})", "fullEpicGauge: must be a list"},
        {R"({"stages": [{"stage": 1, "stars": 4}]})",
         "stages[0].stars: must be a whole number between 1 and 3"},
        {R"({"items": [{"item": 5015, "count": 0}]})",
         "items[0].count: must be a whole number between 1 and 1000000"},
        {R"({"items": [{"item": 5103, "enhance": 6}]})",
         "items[0].enhance: must be a whole number between 0 and 5"},
        {R"({"items": [{"item": 5019, "count": 50, "enhance": 1}]})",
         "items[0].enhance: item 5019 is no equipment of the item table"},
        {R"({"items": [{"item": 999999, "enhance": 1}]})",
         "items[0].enhance: item 999999 is no equipment of the item table"},
        {R"({"items": [{"item": 5103, "count": 2, "enhance": 5}]})",
         "items[0].count: an enhanced item is one piece"},
        {R"({"accountType": "vip"})", "accountType: must be \"guest\", \"normal\" or \"dev\""},
        {R"({"deathTempleSeasonReward": 0})",
         "deathTempleSeasonReward: must be a whole number between 1 and 4294967295"},
        {R"({"achievements": [{"achievement": 8999}]})",
         "achievements[0].achievement: 8999 is no active achievement of the achievement table"},
        {R"({"achievements": [{"achievement": 9001, "step": 2}]})",
         "achievements[0].step: must be a whole number between 0 and 1"},
        {R"({"achievements": [{"achievement": 9001, "state": 3}]})",
         "achievements[0].state: must be a whole number between 0 and 2"},
        {R"({"achievements": [{"achievement": 9001}, {"achievement": 9001}]})",
         "achievements[1].achievement: 9001 is listed twice"},
        {R"([1, 2])", "the file: must be an object"},
        {R"({"wealth": {"gold": 5})",
         "is not JSON: the text ends before its value does at line 1, column 23"},
        // A repeated key would keep one value and drop the other unseen.
        {R"({"level": 3, "level": 4})", "level: the key is given twice in one object"},
        {R"({"heroes": [{"hero": 1001}, {"hero": 1002, "level": 2, "level": 3}]})",
         "heroes[1].level: the key is given twice in one object"},
        {"{\n  \"level\": 3,\n  \"wealth\": {\"gold\" 5}\n}",
         "is not JSON: a syntax error at line 3, column 21"},
        {std::string("{\"level\": 5}\0\0garbage", 21), "is not JSON"},
        {R"({"stages": [{"stage": 1, "stars": 3}, {"stage": 1, "stars": 1}]})",
         "stages[1].stage: 1 is given other stars at stages[0]"},
        // A start file's guild name keeps the rules of a name typed in the game.
        {R"({"guild": {"name": "[ff0000]Evil"}})",
         "guild.name: is refused by the guild name rules (Character)"},
        {std::string(R"({"guild": {"name": "Ev\u0000il"}})"),
         "guild.name: is refused by the guild name rules"},
        {R"({"guild": {"name": "\u001b[31mRed"}})",
         "guild.name: is refused by the guild name rules (Character)"},
        {R"({"guild": {"name": "Ev\u202eil"}})",
         "guild.name: is refused by the guild name rules (Character)"},
        {R"({"guild": {"name": ")" + std::string(100000, 'a') + R"("}})",
         "guild.name: is refused by the guild name rules (Length)"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, since one case holds a guild name of 100,000.
        SCOPED_TRACE(c.text.substr(0, 80));
        EXPECT_FALSE(Read(c.text));
        // rfind from position 0 matches at the start of the string alone, so this checks that the
        // message opens with the option and the file it is about.
        EXPECT_EQ(m_Error.rfind("--start-account " + m_File.string() + ": ", 0), 0u) << m_Error;
        EXPECT_NE(m_Error.find(c.says), std::string::npos) << m_Error;
    }
    // A file that is not there is refused as well and does not count as an empty one, which would
    // read.
    EXPECT_FALSE(StartAccount::ReadWithSamples((m_File.string() + ".missing"), "samples", m_Error));
    EXPECT_NE(m_Error.find(".missing: cannot be read"), std::string::npos) << m_Error;
}

TEST_F(StartAccountTest, EveryNewAccountStartsWithTheFilesValues) {
    // The file gives some keys and leaves out others on purpose: hero 1001 has no enhance, hero
    // 1002 no period, item 5015 no enhance and item 5103 no count. The checks below cover both
    // what is given and what is put in its place.
    const std::optional<StartAccount> start = Read(R"({
        "accountType": "normal", "level": 30,
        "wealth": {"gold": 5000000, "ruby": 20000, "crystal": 3000},
        "stages": [{"stage": 1, "stars": 3}, {"stage": 2, "stars": 2}],
        "heroes": [{"hero": 1002, "level": 25, "grade": 4, "enhance": 5, "slot": 2}, {"hero": 1001, "level": 1, "periodHours": 72, "successorLevel": 5}],
        "items": [{"item": 5015, "count": 50}, {"item": 5103, "enhance": 5}],
        "achievements": [{"achievement": 9001, "step": 1, "state": 1, "count": 3}]})");
    ASSERT_TRUE(start) << m_Error;
    AccountStore store;
    NetUserInfo wealth;
    // The store's own start values differ from the file's, so the checks can tell the two apart:
    // gold 50,000 gives way to 5,000,000, while honor, which the file does not name, stays 100.
    wealth.gold = 50'000;
    wealth.honor = 100;
    store.SetStartWealth(wealth);
    // A start hero that the file does not list; if the file's heroes were added to it and did not
    // replace it, the account would hold three.
    store.SetStartHeroes({NetCardInfo(1003u)});
    store.SetStartAccount(*start);

    // Parsed as plain JSON and not into the login record, so the field names and numbers are
    // checked as they are sent.
    const auto login =
        nlohmann::json::parse(*store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    const nlohmann::json& info = login.at("user_info");
    EXPECT_EQ(info.value("gold", 0u), 5'000'000u);
    EXPECT_EQ(info.value("ruby", 0u), 20'000u);
    EXPECT_EQ(info.value("crystal", 0u), 3'000u);
    EXPECT_EQ(info.value("honor", 0u), 100u) << "a counter the file leaves alone keeps the start value";
    // The file gives a level but the account holds experience, so the expected value is the
    // experience the level table gives for level 30.
    EXPECT_EQ(info.value("user_exp", 0u), static_cast<std::uint64_t>(NDataManager::GetUserLevelExp(30)));
    // The deepest of the listed stages 1 and 2.
    EXPECT_EQ(info.value("highest_clear_advstage_index", 0u), 2u);
    EXPECT_EQ(login.value("user_type", 0), static_cast<int>(UserTypeCode::Normal)) << "not a guest";
    // The list carries the heroes of the troop and not all that are owned: the account has two,
    // and 1001 was given no slot.
    ASSERT_EQ(login.at("card_list").size(), 1u) << "troop 1 holds the hero given slot 2";
    EXPECT_EQ(login.at("card_list")[0].value("card_index", 0u), 1002u);
    // The first hero is the new player's title hero, which the login names (the chat lines carry it).
    ASSERT_TRUE(login.contains("master_card")) << login.dump().substr(0, 200);
    EXPECT_EQ(login.at("master_card").value("card_index", 0u), 1002u);

    const AccountStore::Account* account = store.FindBySocialId("guest-1");
    ASSERT_TRUE(account);
    ASSERT_EQ(account->heroes.size(), 2u) << "the file's heroes replace the start heroes";
    // The level is stored as experience, so it is turned back through the table at the hero's
    // grade of 4. The next check but one does the same for the enhance points.
    EXPECT_EQ(NDataManager::GetCardLevel(4, account->heroes[0].card_exp, 0), 25);
    // Slot 2 as given in the file; position 0, checked below for the other hero, means it stands
    // in no slot.
    EXPECT_EQ(account->heroes[0].GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 2);
    EXPECT_EQ(NCardData::EnhancePoint2Enhance(4, account->heroes[0].card_enhance_point), 5);
    EXPECT_EQ(account->heroes[1].card_enhance_point, 0u) << "no enhance named: none";
    EXPECT_EQ(account->heroes[0].card_heir_level, 0u) << "no successor level named: none";
    EXPECT_EQ(account->heroes[1].card_heir_level, 5u) << "a successor";
    EXPECT_EQ(account->heroes[1].GetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1), 0)
        << "a spare";
    EXPECT_EQ(account->heroes[0].expire_type, NItemExpireType::None) << "no period named: kept for good";
    EXPECT_EQ(account->heroes[1].expire_type, NItemExpireType::PeriodEnable);
    // Measured between the two dates of the hero itself, so the result does not depend on when the
    // test runs.
    EXPECT_EQ((account->heroes[1].expire_date - account->heroes[1].reg_date).TotalHours(), 72.0)
        << "held for the hours named from the account's creation";
    EXPECT_EQ(account->modes.adventureStars.at(1), 3);
    EXPECT_EQ(account->modes.adventureStars.at(2), 2);
    // The depth follows from the listed stages; the file has no key of its own for it.
    EXPECT_EQ(account->modes.adventureDepth, 2u);
    ASSERT_EQ(account->modes.items.size(), 2u);
    EXPECT_EQ(account->modes.items[0].item_index, 5015u);
    EXPECT_EQ(account->modes.items[0].item_count, 50u);
    EXPECT_EQ(account->modes.items[0].item_enhance_point, 0u) << "no enhance named: none";
    EXPECT_EQ(account->modes.items[1].item_index, 5103u);
    // The file names no count for the sword, which makes one piece, as an enhanced item has to be.
    EXPECT_EQ(account->modes.items[1].item_count, 1u);
    EXPECT_EQ(NItemData::LevelOfPoints(3, account->modes.items[1].item_enhance_point, 5), 5)
        << "the sword stands at +5, its grade's points of that level";
    // at() throws if the file's achievement has not reached the account, which fails the test
    // here.
    const auto& achievement = account->modes.achievements.at(9001);
    EXPECT_EQ(achievement.step, 1u);
    EXPECT_EQ(achievement.state, 1);
    EXPECT_EQ(achievement.count, 3u);
    EXPECT_TRUE(account->modes.achievementChanges.contains(9001)) << "the next answer carries it";
}

// The sample rivals Brann and Sela, kept in the store before any player.
void KeepRivals(AccountStore& store) {
    // Makes two rival accounts, findable as "rival-Brann" and "rival-Sela". Call it before the
    // guest logs in: the names in a start file are looked up among the accounts that exist when
    // the new one is made, and a name not found is passed over.
    LeagueSettings league;
    // Brann comes first, so he exists already when Sela is made. A start file applied to rivals as
    // to players would make her his friend, which one test checks against.
    for (const char* name : {"Brann", "Sela"}) {
        LeagueSettings::Rival& rival = league.rivals.emplace_back();
        rival.socialId = std::string("rival-") + name;
        rival.nickName = name;
    }
    store.SetLeague(league);
}

// The named rivals are the new player's friends on both accounts; the rivals, made by the same road, befriend
// nobody; a name no account carries is passed over.
TEST_F(StartAccountTest, ANewPlayerIsTheNamedRivalsFriend) {
    const std::optional<StartAccount> start = Read(R"({"friends": ["Brann", "Nobody"]})");
    ASSERT_TRUE(start) << m_Error;
    AccountStore store;
    store.SetStartAccount(*start);
    // The rivals are kept after the start account is set, so their own making passes by the file's
    // friends list as well. That is the case the last two checks are about.
    KeepRivals(store);
    ASSERT_TRUE(store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    const AccountStore::Account* player = store.FindBySocialId("guest-1");
    const AccountStore::Account* brann = store.FindBySocialId("rival-Brann");
    const AccountStore::Account* sela = store.FindBySocialId("rival-Sela");
    ASSERT_TRUE(player && brann && sela);
    // Two names were given and one friend came of them: "Nobody" leaves no entry behind.
    EXPECT_EQ(player->social.friends.size(), 1u);
    EXPECT_TRUE(player->social.friends.contains(brann->userNo));
    // A friendship is stored on both accounts, so both sides are checked.
    EXPECT_TRUE(brann->social.friends.contains(player->userNo));
    EXPECT_FALSE(sela->social.friends.contains(brann->userNo)) << "rivals befriend nobody";
    EXPECT_EQ(brann->social.friends.size(), 1u);
}

// The named rivals' friend requests wait in the new player's received list and in their sent ones; a name
// no account carries is passed over, and no rival is the player's friend yet.
TEST_F(StartAccountTest, ANewPlayerHoldsTheNamedRivalsFriendRequests) {
    AccountStore store;
    ASSERT_TRUE(StartFrom(store, R"({"friendRequestsFrom": ["Sela", "Nobody"]})"));
    // Comes before the login, so that Sela can be found when the guest's account is made.
    KeepRivals(store);
    const AccountStore::Account* player = LogInGuest(store);
    const AccountStore::Account* sela = store.FindBySocialId("rival-Sela");
    ASSERT_TRUE(player && sela);
    // The whole list is compared, which also shows that the unknown name added no request.
    EXPECT_EQ(player->social.friendRequestsRecv, std::vector<std::uint64_t>{sela->userNo});
    // The request stands on the sender's side too; with one side missing, the two accounts would
    // tell different stories of it.
    EXPECT_EQ(sela->social.friendRequestsSent, std::vector<std::uint64_t>{player->userNo});
    EXPECT_TRUE(player->social.friends.empty());
}

// The file's nickname is registered with the first new account (its login answers it, so the client goes
// to the lobby as for a returning player); a name another account holds (a rival's, or the first account's
// for the next one) or one the registration refuses leaves the new account to register as usual.
TEST_F(StartAccountTest, ANewAccountHoldsTheFilesNicknameWhileNoOtherAccountDoes) {
    struct Case {
        const char* name;
        // True when the first new account gets the name. It does not mean that somebody else holds
        // it, which is the case of "Brann".
        bool taken;
    } cases[] = {{"Nova", true}, {"Brann", false}, {"Nova\\u0007", false}, {"NovaNovaNovaNovaNova", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<StartAccount> start = Read(std::string(R"({"nickname": ")") + c.name + "\"}");
        ASSERT_TRUE(start) << m_Error;
        AccountStore store;
        store.SetStartAccount(*start);
        KeepRivals(store);
        const std::optional<std::string> first =
            store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        ASSERT_TRUE(first);
        const std::string shown =
            nlohmann::json::parse(*first)["user_info"].value("nick_name", std::string("?"));
        const AccountStore::Account* player = store.FindBySocialId("guest-1");
        ASSERT_NE(player, nullptr);
        // Compared with the name as it was read and not with c.name, which still has its escape
        // unresolved.
        EXPECT_EQ(player->nickName, c.taken ? start->nickname : std::string());
        // The login answer and the account must agree, also when the name stayed empty, since the
        // client goes by the answer.
        EXPECT_EQ(shown, player->nickName);
        if (c.taken) {
            EXPECT_EQ(store.FindByNickName(start->nickname), player);
            // The same start file applies to the second guest, whose wish for the name now fails
            // because the first one holds it.
            ASSERT_TRUE(store.Answer("UserLogin", "{\"social_id\":\"guest-2\"}", "host"));
            const AccountStore::Account* second = store.FindBySocialId("guest-2");
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->nickName, "") << "one account holds a name";
        }
        // A file asking for a rival's name must not take it away from the rival.
        EXPECT_EQ(store.FindBySocialId("rival-Brann")->nickName, "Brann");
    }
}

// A lent hero hired three times at 500 gold left the profits the hire rule gives, 1,500 gold unsettled, which
// the settlement pays out less the tax.
TEST_F(StartAccountTest, TheLentMercenarysHiresLeaveTheirProfits) {
    // The mercenary's hero is a place in the file's hero list counted from 1, so 2 lends hero
    // 1002, the second entry of the account's list.
    const std::optional<StartAccount> start = Read(R"({"wealth": {"gold": 100},
        "heroes": [{"hero": 1001}, {"hero": 1002}], "mercenary": {"hero": 2, "price": 500, "hires": 3}})");
    ASSERT_TRUE(start) << m_Error;
    AccountStore store;
    store.SetStartAccount(*start);
    store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
    AccountStore::Account* player = store.FindByUserNo(store.FindBySocialId("guest-1")->userNo);
    ASSERT_TRUE(player);
    ASSERT_EQ(player->heroes.size(), 2u);
    EXPECT_EQ(player->heroes[0].is_mercenary, 0);
    EXPECT_NE(player->heroes[1].is_mercenary, 0);
    // A reference, so the checks after the settlement see the account's changed state without
    // fetching it again.
    const testing_gameserver::MercenaryAccount& state = player->modes.mercenary;
    EXPECT_EQ(state.price, 500u);
    EXPECT_EQ(state.totalHired, 3u);
    EXPECT_EQ(state.hired, 3u);
    // Three hires at 500 gold each.
    EXPECT_EQ(state.profits, 1500u);
    // Settles the profits through the same handler the client's packet would reach.
    testing_gameserver::ModeHandlers::Table().at("GetMercenaryProfits")(store, *player, "{}");
    // Of the 1,500 gold, 1,200 are paid out, so the tax is 300, a fifth. They are added to the 100
    // gold that the file gave.
    EXPECT_EQ(player->userInfo.gold, 100u + 1200u);
    EXPECT_EQ(state.profits, 0u);
}

// The file's letters wait in every new post box, the rivals' too: a hundred fill a box, which takes no
// letter more, while a box one short still takes one.
TEST_F(StartAccountTest, TheFilesLettersFillEveryNewPostBox) {
    // Two sizes, one on each side of the limit: at 100 the next letter is refused, at 99 it
    // becomes the hundredth.
    for (const std::uint32_t letters : {100u, 99u}) {
        SCOPED_TRACE(letters);
        const std::optional<StartAccount> start =
            Read(R"({"friends": ["Brann"], "letters": )" + std::to_string(letters) + "}");
        ASSERT_TRUE(start) << m_Error;
        AccountStore store;
        store.SetStartAccount(*start);
        LeagueSettings league;
        LeagueSettings::Rival& rival = league.rivals.emplace_back();
        rival.socialId = "rival-Brann";
        rival.nickName = "Brann";
        // The rival is made after the start account was set, so the letters go into his box as
        // well, and his box is the one the test sends to.
        store.SetLeague(league);
        const auto login =
            nlohmann::json::parse(*store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
        const AccountStore::Account* player = store.FindBySocialId("guest-1");
        const AccountStore::Account* brann = store.FindBySocialId("rival-Brann");
        ASSERT_TRUE(player && brann);
        // The player's box and the rival's are checked alike.
        for (const AccountStore::Account* account : {player, brann}) {
            ASSERT_EQ(account->social.posts.size(), letters);
            // The last letter carries the count in its text, so the letters are numbered from 1.
            EXPECT_EQ(account->social.posts.back().postGroup, static_cast<std::uint8_t>(POST_GROUP::LETTER));
            EXPECT_EQ(account->social.posts.back().message, "Letter " + std::to_string(letters));
        }
        // The file makes the two friends, so between the rounds nothing differs but the room in
        // Brann's box. This handler gets no account, so the request names the sender by the
        // session key of the login.
        const std::optional<std::string> sent = testing_gameserver::PostHandlers::Answer(
            store, "PostSend",
            R"({"session_key":")" + login.value("session_key", std::string()) + R"(","friend_seq":")" +
                std::to_string(brann->userNo) + R"(","post_text":"hello"})");
        ASSERT_TRUE(sent);
        EXPECT_EQ(nlohmann::json::parse(*sent).value("ret_code", -1),
                  static_cast<int>(letters == 100 ? WebResultCode::ERROR_POST_MAX : WebResultCode::OK))
            << *sent;
    }
}

// A new account has cleared no tutorial; the run's skip or the start account's "tutorialsCleared" gives it
// the records a player past the tutorials holds, all of them or the listed ones (an index that is no tutorial
// of that list passed over).
TEST_F(StartAccountTest, ANewAccountClearsTheTutorialsItsStartAccountOrTheRunSays) {
    // Stands for the list of cleared tutorials that a run is given; the indexes in a start file
    // are matched against it.
    std::vector<NetTutorialInfo> cleared;
    for (const std::uint32_t index : {1u, 10u, 9045u}) {
        NetTutorialInfo record;
        record.TutorialIndex = index;
        record.TutorialState =
            static_cast<NTutorialState>(6);  // started and cleared, as the start file has it
        cleared.push_back(record);
    }
    // A null file means that the store gets no start account at all, which is a different case
    // from a file that does not mention the tutorials.
    struct Case {
        const char* file;
        bool skip;
        std::vector<std::uint32_t> indexes;
    };
    // The fifth case shows that "tutorialsCleared": false does not cancel the run's skip. In the
    // sixth, 12345 is not in the list of three and is dropped while 10 is kept; an empty list, in
    // the seventh, clears none.
    const Case cases[] = {
        {nullptr, false, {}},
        {R"({"level": 5})", false, {}},
        {nullptr, true, {1, 10, 9045}},
        {R"({"tutorialsCleared": true})", false, {1, 10, 9045}},
        {R"({"tutorialsCleared": false})", true, {1, 10, 9045}},
        {R"({"tutorialsCleared": [10, 12345]})", false, {10}},
        {R"({"tutorialsCleared": []})", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file ? c.file : "no file") + (c.skip ? ", skipped" : ""));
        AccountStore store;
        // Giving the store the list clears nothing by itself, as the first case shows: without a
        // skip or a file the new account has no record.
        store.SetClearedTutorials(cleared);
        store.SetSkipTutorials(c.skip);
        if (c.file) {
            const std::optional<StartAccount> start = Read(c.file);
            ASSERT_TRUE(start) << m_Error;
            store.SetStartAccount(*start);
        }
        ASSERT_TRUE(store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
        const AccountStore::Account* player = store.FindByUserNo(store.FindBySocialId("guest-1")->userNo);
        // Reduced to the indexes so that they compare in one step; the order has to be that of the
        // list given to the store.
        std::vector<std::uint32_t> indexes;
        for (const NetTutorialInfo& record : player->modes.tutorials) {
            indexes.push_back(record.TutorialIndex);
        }
        EXPECT_EQ(indexes, c.indexes);
    }
}

// An account that registered no birthday carries the date the game reads as none (1 January 1900), so that
// its first store purchase asks for one; any other file leaves the birthday as a new account has it.
TEST_F(StartAccountTest, BirthdayUnsetGivesTheAccountTheNotRegisteredDate) {
    for (const bool unset : {false, true}) {
        SCOPED_TRACE(unset);
        const std::optional<StartAccount> start =
            Read(unset ? R"({"birthdayUnset": true})" : R"({"birthdayUnset": false})");
        ASSERT_TRUE(start) << m_Error;
        // The account's parts are made by hand and given to ApplyTo directly, with no store or
        // login in between, so the birthday seen is what ApplyTo leaves.
        NetUserInfo info;
        std::int32_t platform = 0;
        std::vector<NetCardInfo> heroes;
        testing_gameserver::ModeState modes;
        start->ApplyTo(info, platform, heroes, modes, eng::DateTime::Now());
        // One comparison serves both rounds: the date must be there when the key is true and must
        // not be there when it is false.
        EXPECT_EQ(info.birthday == eng::DateTime(1900, 1, 1), unset) << info.birthday.ToString("yyyy-MM-dd");
    }
}

// The stand-in's own guild takes a guildless player at once, or, for a file that says so, only by a request
// that waits for its master (and stands in the player's sent list until cancelled). A file may have the
// request waiting from the first login.
TEST_F(StartAccountTest, TheOwnGuildTakesMembersByRequestWhenTheFileSaysSo) {
    // The two rounds mirror each other: the road that is refused for an open guild is the one that
    // works for a guild that takes requests, and the other way round.
    for (const bool byRequest : {false, true}) {
        SCOPED_TRACE(byRequest);
        AccountStore store;
        ASSERT_TRUE(StartFrom(store, byRequest ? R"({"guildByRequest": true})" : R"({"guildByRequest": false})"));
        AccountStore::Account* player = LogInGuest(store);
        ASSERT_NE(player, nullptr);
        const auto& table = testing_gameserver::GuildHandlers::Table();
        const std::string guild =
            "{\"guild_seq\":" + std::to_string(testing_gameserver::GuildHandlers::kSeedGuildSeq) + "}";
        // Sends the same body for each packet and decodes just the header, as the result code is
        // all these steps look at.
        const auto code = [&](const std::string& packet) {
            ResponsePacketHeader reply;
            EXPECT_TRUE(eng::JsonCodec::Decode(table.at(packet)(store, *player, guild), reply));
            return reply.ret_code;
        };
        // Counts the player's waiting requests. An answer without a list counts as an empty one.
        const auto sent = [&] {
            return nlohmann::json::parse(table.at("GuildJoinReqList")(store, *player, "{}"))
                .value("guild_list", nlohmann::json::array())
                .size();
        };
        if (!byRequest) {
            EXPECT_EQ(code("GuildJoinReq"), WebResultCode::ERROR_GUILD_JOIN_REQ_PUBLIC);
            EXPECT_EQ(code("GuildJoinPublic"), WebResultCode::OK);
            // The player is a member of the guild now, so the steps below, which need a guildless
            // player, are left to the other round.
            continue;
        }
        EXPECT_EQ(code("GuildJoinPublic"), WebResultCode::ERROR_GUILD_JOIN_PUBLIC_NOT_PUBLIC);
        EXPECT_EQ(code("GuildJoinReq"), WebResultCode::OK);
        // The repeated request is refused and adds nothing, so the list checked next still holds
        // one entry.
        EXPECT_EQ(code("GuildJoinReq"), WebResultCode::ERROR_GUILD_JOIN_REQ_ALREADY_REQ);
        EXPECT_EQ(sent(), 1u);
        // The packet name is spelled this way in the handler table, and at() throws on any other
        // spelling.
        EXPECT_EQ(code("GuildJoinReqCancle"), WebResultCode::OK);
        EXPECT_EQ(sent(), 0u);
    }
}

TEST_F(StartAccountTest, ARequestSentBeforeTheFirstLoginWaitsInTheSentList) {
    AccountStore store;
    // The two keys go together: a file with "guildRequestSent" alone is refused, since an open
    // guild takes no request.
    ASSERT_TRUE(StartFrom(store, R"({"guildByRequest": true, "guildRequestSent": true})"));
    AccountStore::Account* player = LogInGuest(store);
    ASSERT_NE(player, nullptr);
    const auto& table = testing_gameserver::GuildHandlers::Table();
    const nlohmann::json sent = nlohmann::json::parse(table.at("GuildJoinReqList")(store, *player, "{}"));
    // An ASSERT, because the next check reads the first entry.
    ASSERT_EQ(sent.value("guild_list", nlohmann::json::array()).size(), 1u);
    // The default has a 64-bit type because value() returns the type of its default; a plain 0
    // would cut a large guild number short.
    EXPECT_EQ(sent["guild_list"][0].value("guild_seq", 0ull),
              testing_gameserver::GuildHandlers::kSeedGuildSeq);
    const std::string guild =
        "{\"guild_seq\":" + std::to_string(testing_gameserver::GuildHandlers::kSeedGuildSeq) + "}";
    ResponsePacketHeader reply;
    // Asking again is refused as a repeat, so the request made from the file counts like one the
    // player sent.
    ASSERT_TRUE(eng::JsonCodec::Decode(table.at("GuildJoinReq")(store, *player, guild), reply));
    EXPECT_EQ(reply.ret_code, WebResultCode::ERROR_GUILD_JOIN_REQ_ALREADY_REQ);
}

// The rivals kept before the new player come under an invasion shield, so that its search finds no base.
TEST_F(StartAccountTest, ShieldedRivalsLeaveAnInvasionSearchNothingToFind) {
    for (const bool shielded : {false, true}) {
        SCOPED_TRACE(shielded);
        AccountStore store;
        ASSERT_TRUE(StartFrom(store, shielded ? R"({"shieldedRivals": true})" : R"({"shieldedRivals": false})"));
        // The rivals are made after the file is set, so that they can get its shield.
        KeepRivals(store);
        AccountStore::Account* player = LogInGuest(store);
        ASSERT_NE(player, nullptr);
        // Puts the account at the stage from which invading is open, so the lock does not decide
        // the answer in either round.
        player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage;
        const std::string search =
            testing_gameserver::ModeHandlers::Table().at("InvadeFindMatch")(store, *player, "{}");
        ResponsePacketHeader reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(search, reply)) << search;
        // Both rounds in one check: with shields the search must answer that no match was found,
        // without them it must answer something else.
        EXPECT_EQ(reply.ret_code == WebResultCode::RET_INVADE_MATCHING_NOT_FOUND, shielded) << search;
    }
}

// The rival the file names invaded the new player's base before its first login: the login tells that
// invasion, both histories keep it, and a name no account carries leaves the player uninvaded.
TEST_F(StartAccountTest, TheNamedInvaderIsToldAtTheFirstLogin) {
    struct Case {
        const char* file;
        // Null when no invasion is expected, whether the file names an unknown rival or none at
        // all.
        const char* invader;
    } cases[] = {
        {R"({"invadedBy": {"rival": "Brann"}})", "Brann"},
        {R"({"invadedBy": {"rival": "Nobody"}})", nullptr},
        {"{}", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AccountStore store;
        ASSERT_TRUE(StartFrom(store, c.file));
        KeepRivals(store);
        // Asked directly and not through LogInGuest, because this very first answer is what has to
        // carry the invasion.
        const auto login = store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
        ASSERT_TRUE(login);
        WebPacket::UserLoginRecords::Response reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(*login, reply)) << *login;
        const AccountStore::Account* player = store.FindByUserNo(store.FindBySocialId("guest-1")->userNo);
        // Without an invader the login leaves the field out entirely, and the account's history
        // stays empty.
        if (!c.invader) {
            EXPECT_FALSE(reply.invade_history) << *login;
            EXPECT_TRUE(player->modes.invadeHistory.empty());
            continue;
        }
        ASSERT_TRUE(reply.invade_history) << *login;
        EXPECT_EQ(reply.invade_history->target_nick_name, c.invader);
        // One invasion has two records: type 1 is the side that was invaded, type 0, checked below
        // on the rival, the side that invaded.
        EXPECT_EQ(reply.invade_history->invade_type, 1);
        // The record needs a number of its own, since a revenge names the invasion by it.
        EXPECT_NE(reply.invade_history->history_seq, 0u);
        const AccountStore::Account* invader = store.FindByNickName(c.invader);
        ASSERT_NE(invader, nullptr);
        ASSERT_EQ(invader->modes.invadeHistory.size(), 1u);
        EXPECT_EQ(invader->modes.invadeHistory.front().invade_type, 0);
        // The rival's record points back to the player, as the player's names the rival.
        EXPECT_EQ(invader->modes.invadeHistory.front().target_user_seq, player->userNo);
    }
}

// A left account's login is refused until the restore brings it back; the restore of an account that was
// never left is refused, and every other account logs in at once.
TEST_F(StartAccountTest, ALeftAccountLogsInOnlyOnceRestored) {
    // A missing answer or one that does not decode becomes PacketError, a code that none of the
    // checks below expects, so it fails them without a separate test.
    const auto code = [](const std::optional<std::string>& answer) {
        WebPacket::UserLoginRecords::Response reply;
        return answer && eng::JsonCodec::Decode(*answer, reply) ? reply.ret_code : WebResultCode::PacketError;
    };
    const std::string guest = "{\"social_id\":\"guest-1\"}";
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left);
        AccountStore store;
        ASSERT_TRUE(StartFrom(store, left ? R"({"leftGame": true})" : "{}"));
        // The three steps depend on their order. The refused login already makes the account,
        // which the restore then finds; the last login shows that the mark is gone. In the round
        // without the key the restore is refused and the account still logs in.
        EXPECT_EQ(code(store.Answer("UserLogin", guest, "host")),
                  left ? WebResultCode::ERROR_LEAVE_ACCOUNT : WebResultCode::OK);
        EXPECT_EQ(code(store.Answer("AccountRestore", guest, "host")),
                  left ? WebResultCode::OK : WebResultCode::ERROR_ACCOUNT_RESTORE);
        EXPECT_EQ(code(store.Answer("UserLogin", guest, "host")), WebResultCode::OK);
    }
}

// The invasion the file names waits in the new player's history with its revenge, and a revenge finds that
// rival's base once; a name no account carries leaves the history empty.
TEST_F(StartAccountTest, TheSufferedInvasionWaitsForItsRevenge) {
    struct Case {
        const char* rival;
        bool kept;
    } cases[] = {{"Brann", true}, {"Nobody", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rival);
        AccountStore store;
        ASSERT_TRUE(StartFrom(store, std::string(R"({"invadedBy": {"rival": ")") + c.rival + R"(", "ore": 300}})"));
        KeepRivals(store);
        AccountStore::Account* player = LogInGuest(store);
        const AccountStore::Account* brann = store.FindBySocialId("rival-Brann");
        ASSERT_TRUE(player && brann);
        // A reference to the account's own list, so it must not be used after the player is gone.
        const auto& history = player->modes.invadeHistory;
        ASSERT_EQ(history.size(), c.kept ? 1u : 0u);
        if (!c.kept) {
            continue;
        }
        EXPECT_EQ(history[0].invade_type, 1);
        // The revenge has not been taken yet, which is what leaves it open to the request below.
        EXPECT_EQ(history[0].is_revenge, 0);
        // The ore is the amount given in the file.
        EXPECT_EQ(history[0].invade_gold_ore, 300u);
        EXPECT_EQ(history[0].target_user_seq, brann->userNo);
        EXPECT_EQ(history[0].target_nick_name, "Brann");
        // Opens invading for the account, as a revenge is one; otherwise the lock and not the
        // history could decide the answer.
        player->modes.adventureDepth = NConstantsCS::ContentsLock_Tarn::invadeStage;
        // The revenge names the record in the history and not the rival; the target is worked out
        // from that record.
        const std::string revenge = testing_gameserver::ModeHandlers::Table().at("InvadeRevenge")(
            store, *player, "{\"history_seq\":" + std::to_string(history[0].history_seq) + "}");
        ResponsePacketHeader reply;
        ASSERT_TRUE(eng::JsonCodec::Decode(revenge, reply)) << revenge;
        EXPECT_EQ(reply.ret_code, WebResultCode::OK) << revenge;
        // The rival becomes the account's current target, so the invasion that follows is aimed at
        // that rival's base.
        EXPECT_EQ(player->modes.invadeTarget, brann->userNo);
    }
}

// The file's war schedule is the stand-in's: the server that takes the file runs its guild wars on it, the
// states the file leaves out keeping their length.
TEST_F(StartAccountTest, TheWarScheduleGoesToTheServerThatTakesTheFile) {
    using testing_gameserver::GuildWarHandlers;
    // The schedule belongs to the whole process and not to one server, so the test copies it first
    // and puts it back later for the tests that follow.
    const GuildWarHandlers::Schedule before = GuildWarHandlers::WarSchedule();
    const std::optional<StartAccount> start = Read(R"({"guildWarSchedule": {"matching": 4, "war": 90}})");
    ASSERT_TRUE(start) << m_Error;
    {
        testing_gameserver::GameServer server(NSecurityData{});
        server.SetStartAccount(*start);
    }
    // Read after the server is gone: the schedule it was given outlives it.
    const GuildWarHandlers::Schedule after = GuildWarHandlers::WarSchedule();
    // Put back before the checks, which work on the copies. It also gives the second half of the
    // test its starting point: the server with the plain file must leave these values as they are.
    GuildWarHandlers::WarSchedule() = before;
    EXPECT_EQ(after.matching, 4.0);
    EXPECT_EQ(after.war, 90.0);
    // The file names matching and war alone; the other two lengths must be those from before.
    EXPECT_EQ(after.ready, before.ready);
    EXPECT_EQ(after.rest, before.rest);
    // A file without one leaves the schedule alone.
    const std::optional<StartAccount> plain = Read(R"({"level": 3})");
    ASSERT_TRUE(plain) << m_Error;
    {
        testing_gameserver::GameServer server(NSecurityData{});
        server.SetStartAccount(*plain);
    }
    EXPECT_EQ(GuildWarHandlers::WarSchedule().war, before.war);
}

// The founded guild's trainees are the new account's own heroes, in training from the given minutes ago as
// a training start leaves them: flagged on the hero, listed for the account, the flags untouched.
TEST_F(StartAccountTest, TheFoundedGuildTrainsTheNamedHeroes) {
    // Training level 4 opens enough slots for the one trainee, and level 12 leaves the hero room
    // to grow. The reader refuses a file where either is lacking.
    const std::optional<StartAccount> start = Read(R"({
        "heroes": [{"hero": 1001, "level": 10}, {"hero": 1003, "level": 12}],
        "guild": {"name": "Hall", "labs": {"Training": 4}, "trainees": [{"hero": 1003, "minutes": 25}]}})");
    ASSERT_TRUE(start) << m_Error;
    // A fixed clock: the entry date is read against the moment of the login.
    static constexpr eng::DateTime kNow(639000000000000000);
    eng::DateTime::SetClock([] { return kNow.Ticks(); });
    // Gives the clock back when the test ends, also when an ASSERT leaves it early; otherwise the
    // tests after it would run with the time standing still.
    struct ClockBack {
        ~ClockBack() { eng::DateTime::SetClock({}); }
    } clockBack;
    AccountStore store;
    store.SetStartAccount(*start);
    ASSERT_TRUE(store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    const AccountStore::Account* account = store.FindBySocialId("guest-1");
    ASSERT_TRUE(account);
    ASSERT_EQ(account->heroes.size(), 2u);
    // The first hero is not named as a trainee and must stay unflagged, so the flag follows the
    // trainee's hero and not the place in the list.
    EXPECT_EQ(account->heroes[0].card_guild_training, 0);
    EXPECT_EQ(account->heroes[1].card_guild_training, 1);
    const auto& trainings = testing_gameserver::GuildHandlers::WorldOf(store).trainings;
    // Checked first, because at() on the next line throws when the account has no entry.
    ASSERT_TRUE(trainings.contains(account->userNo));
    ASSERT_EQ(trainings.at(account->userNo).size(), 1u);
    const NetGuildTrainingInfo& training = trainings.at(account->userNo)[0];
    // The training points to the one hero by its own number and not by its hero index, which
    // several heroes could share.
    EXPECT_EQ(training.cardSeq, account->heroes[1].card_seq);
    // Exact equality is possible because the clock stands still between the login and this check.
    EXPECT_EQ(training.trainingEnterDate, store.ServerNow() - eng::TimeSpan::FromMinutes(25.0));
}

// The founded guild is made at the first login, before the nickname is registered: the registration gives
// the guild its master's name (the lobby's master and the member row), and a name taken changes nothing.
TEST_F(StartAccountTest, TheFoundedGuildHoldsItsMastersRegisteredName) {
    const std::optional<StartAccount> start = Read(R"({"guild": {"name": "Hall"}})");
    ASSERT_TRUE(start) << m_Error;
    AccountStore store;
    store.SetStartAccount(*start);
    const std::optional<std::string> login = store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host");
    ASSERT_TRUE(login);
    // The name registrations below are asked with this key, so the test cannot go on without it.
    const std::string key = nlohmann::json::parse(*login).value("session_key", "");
    ASSERT_FALSE(key.empty()) << *login;
    const std::uint64_t userNo = store.FindBySocialId("guest-1")->userNo;
    // Looks the guild up anew at each use, so every check sees its present state and keeps no
    // reference across a registration.
    const auto guild = [&]() -> const testing_gameserver::GuildRecord& {
        return *testing_gameserver::GuildHandlers::GuildOfUser(store.Shared().guilds, userNo);
    };
    // The founder has no nickname yet, so the guild's master name starts out empty.
    ASSERT_EQ(guild().info.guild_master_nickname, "");
    // A name another account holds is refused and reaches no guild.
    store.SetUserInfo("other", NetUserInfo{});
    store.FindByUserNo(store.FindBySocialId("other")->userNo)->nickName = "Taken";
    // Here it is enough that an answer comes; that the name was refused shows in the guild, whose
    // master is still nameless.
    ASSERT_TRUE(
        store.Answer("UserNickRegist", R"({"session_key":")" + key + R"(","nick_name":"Taken"})", "host"));
    EXPECT_EQ(guild().info.guild_master_nickname, "");

    const std::optional<std::string> named =
        store.Answer("UserNickRegist", R"({"session_key":")" + key + R"(","nick_name":"Warden"})", "host");
    ASSERT_TRUE(named);
    EXPECT_EQ(nlohmann::json::parse(*named).value("ret_code", -1), 0) << *named;
    // The name is held twice, in the guild's own record and in the member's row, and a
    // registration has to bring both up to date.
    EXPECT_EQ(guild().info.guild_master_nickname, "Warden");
    ASSERT_EQ(guild().members.size(), 1u);
    EXPECT_EQ(guild().members[0].user_nickname, "Warden");
    EXPECT_EQ(guild().members[0].guild_member_grade, NGuildGrade::Master);
}

// The accounts kept for the scripts are read by the same strict reader, so a renamed key or a
// changed sample table that would break one of them shows up here. They are read but not applied
// to a store.
TEST_F(StartAccountTest, TheFixtureOfTheScriptsFolderReads) {
    std::string error;
    EXPECT_TRUE(StartAccount::ReadWithSamples("testing/scripts/accounts/rich.json", "samples", error))
        << error;
    // The message of a refused file opens with its path, so a failure in the loop names the file
    // without a trace of its own.
    for (const char* file :
         {"hero-compose.json", "hero-transcend.json", "social.json", "invasion.json", "guildwar.json",
          "guild-training.json", "post-full.json", "temple-post-full.json", "event-shop-pages.json"}) {
        EXPECT_TRUE(
            StartAccount::ReadWithSamples(std::string("testing/scripts/accounts/") + file, "samples", error))
            << error;
    }
}

}  // namespace

// The login carries the account buffs still running, with their ends, and leaves out the ended ones.
TEST_F(StartAccountTest, TheLoginCarriesTheAccountBuffsStillRunning) {
    AccountStore store;
    // An empty object is a good file and changes nothing.
    ASSERT_TRUE(StartFrom(store, "{}"));
    // The first login makes the account, which then gets its buffs by hand; the second, inside
    // GuestLoginReply, is the one whose answer is checked.
    ASSERT_TRUE(store.Answer("UserLogin", "{\"social_id\":\"guest-1\"}", "host"));
    AccountStore::Account* player = store.FindByUserNo(store.FindBySocialId("guest-1")->userNo);
    // The store's clock is the one that decides which buffs have ended, so the dates are set
    // around it.
    const eng::DateTime now = store.ServerNow();
    // One buff ends a day from now and the other ended a day ago; the login must tell 5026 alone.
    player->modes.itemBuffs = {{5026, 1, now.AddDays(1)}, {5027, 1, now.AddDays(-1)}};
    const WebPacket::UserLoginRecords::Response reply = GuestLoginReply(store);
    ASSERT_EQ(reply.buffList.size(), 1u);
    EXPECT_EQ(reply.buffList[0].buff_index, 5026u);
    EXPECT_EQ(reply.buffList[0].end_date, now.AddDays(1));
}

// A start account's running buffs are the account's from its creation, each a buff item's for the seconds
// the file gives; a buff of an item that is no buff item, or a length out of bounds, fails the file.
TEST_F(StartAccountTest, AStartAccountsBuffsRunFromItsCreation) {
    AccountStore store;
    ASSERT_TRUE(StartFrom(store, R"({"accountBuffs": [{"item": 5026, "seconds": 90}]})"));
    // Taken before the login that makes the account. The clock runs on meanwhile, so the end can
    // be checked just as a span: no earlier than this moment plus 90 seconds and no later than the
    // moment after the login plus 90.
    const eng::DateTime before = eng::DateTime::Now();
    const WebPacket::UserLoginRecords::Response reply = GuestLoginReply(store);
    ASSERT_EQ(reply.buffList.size(), 1u);
    EXPECT_EQ(reply.buffList[0].buff_index, 5026u);
    EXPECT_GE(reply.buffList[0].end_date, before.AddSeconds(90));
    EXPECT_LE(reply.buffList[0].end_date, eng::DateTime::Now().AddSeconds(90));
    // On a stand-in whose calendar runs days ahead (a serverWeekday), the seconds count from its clock.
    AccountStore ahead;
    // Has to be set before the account is made, as the end of the buff is worked out then.
    ahead.SetDayOffset(3);
    ASSERT_TRUE(StartFrom(ahead, R"({"accountBuffs": [{"item": 5026, "seconds": 90}]})"));
    const eng::DateTime aheadBefore = ahead.ServerNow();
    const WebPacket::UserLoginRecords::Response aheadReply = GuestLoginReply(ahead);
    ASSERT_EQ(aheadReply.buffList.size(), 1u);
    // An end counted from the machine's clock would lie three days before this bound.
    EXPECT_GE(aheadReply.buffList[0].end_date, aheadBefore.AddSeconds(90));
    EXPECT_LE(aheadReply.buffList[0].end_date, ahead.ServerNow().AddSeconds(90));
    // In turn: an item that is no buff item, a length of 0, a length of 86,401 seconds, and an
    // object where a list is asked for.
    for (const char* file : {R"({"accountBuffs": [{"item": 5001, "seconds": 90}]})",
                             R"({"accountBuffs": [{"item": 5026, "seconds": 0}]})",
                             R"({"accountBuffs": [{"item": 5026, "seconds": 86401}]})",
                             R"({"accountBuffs": {"item": 5026}})"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(Read(file));
        // Checks that the message names the key; the exact reason is left open here.
        EXPECT_NE(m_Error.find("accountBuffs"), std::string::npos) << m_Error;
    }
}
