// The console's manager: its parameter rules, its local words and toggles, and the follow-ups of the
// server's replies, each answering with local chat lines from "CommanderBot".
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NCheatCommand = NCheatManager::NCheatCommand;

// Gives the console a developer's account with 800 gold and collects its chat lines. Ruled()
// checks the parameter rules without running the command; the other cases go through the manager
// itself.
class CheatManagerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The chat writer is a static hook and the replacement captures this fixture, so the old
        // one must be put back before the fixture goes away.
        m_SavedWrite = NCheatManager::sm_WriteChat;
        NCheatManager::sm_WriteChat = [this](std::shared_ptr<tsChatData> line) {
            EXPECT_EQ(line->nick_name, "CommanderBot");
            m_Lines.push_back(line->chat);
        };
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // QA counts as a developer's account. For a Normal one the manager runs nothing.
        m_User->m_UserType = UserTypeCode::QA;
        m_User->SetGold(800);
        m_Cheats = eng::SceneObject::Create("Cheats")->AddComponent<NCheatManager>();
    }
    void TearDown() override {
        NCheatManager::sm_WriteChat = m_SavedWrite;
        ClientTest::TearDown();
    }
    // The command a typed line becomes after the rules, or the refusal's chat line.
    std::string Ruled(const std::string& line) {
        // Lines of an earlier call are dropped first, so a refusal reported below belongs to this
        // line.
        m_Lines.clear();
        std::optional<NCheatCommand> command = NCheat::NCheatCommander::TransformationCommand(line);
        if (!command) {
            return "<chat>";
        }
        // The rules rewrite the command in place and return false to refuse it, usually after a
        // chat line with the reason. "<refused>" marks a refusal without such a line.
        if (!NCheatManager::SnatchCommandParam(&*command)) {
            return m_Lines.empty() ? "<refused>" : "refused: " + m_Lines.back();
        }
        return command->transformation();
    }

    std::function<void(std::shared_ptr<tsChatData>)> m_SavedWrite;
    std::vector<std::string> m_Lines;
    NUserInstance* m_User = nullptr;
    NCheatManager* m_Cheats = nullptr;
};

TEST_F(CheatManagerTest, TheRulesRewriteWhatIsTypedIntoWhatTheServerApplies) {
    struct Case {
        const char* line;
        const char* sent;
    };
    // A loss is limited to what the account holds: with 800 gold, -999999 becomes -800 and -500
    // passes. The limit is written as a minus sign before the balance, which explains "-0" for an
    // account without ruby. Words that take no parameter lose theirs, as in "/god on", and missing
    // numbers become 0, as in "/guildtax". "/gspeed inf" is refused like 0, since the float reader
    // gives 0 for it.
    const Case cases[] = {
        {"/setgold -999999", "setgold,-800"},
        {"/setgold -500", "setgold,-500"},
        {"/setgold 100 200", "setgold,100,200"},
        {"/setcash -1", "setcash,-0"},
        {"/warp 1 100", "warp,1,800"},
        {"/inclr 5", "refused: 알 수 없는 인벤토리, 1:아이템, 2.영웅, 4.모든"},
        {"/inclr 2", "inclr,2"},
        {"/getallh 0", "refused: 없는 등급 영웅입니다."},
        {"/getallh 3 99 9", "getallh,3,30,5"},
        {"/getalli 7", "refused: 없는 등급 아이템입니다."},
        {"/showcard 5", "showcard"},
        {"/god on", "god"},
        {"/mreset abc", "mreset,abc"},
        {"/sd abc", "sd,0"},
        {"/guildtax", "guildtax,0,0"},
        {"/resetmap 4", "resetmap,0"},
        {"/gostageclear", "refused: 스테이지 정보 찾을 수 없음"},
        {"/gspeed 0", "refused: 게임 배속 값 오류"},
        {"/gspeed fast", "refused: 게임 배속 값 오류"},
        {"/gspeed inf", "refused: 게임 배속 값 오류"},
        {"/gspeed 1.5", "gspeed,1.5"},
        {"/compq 3 -4", "compq,3,0"},
        {"/nextq 0 1", "refused: 알 수 없는 타입"},
        {"/resetMail 5", "refused: 인자 확인 필요\n1 선물함\n2 수정조각\n3 명예점수\n4 뽑기권"},
        {"/setguildgold 5", "refused: 길드 관리자 없음"},
        {"/csrr 1", "csrr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Ruled(c.line), c.sent);
    }
}

TEST_F(CheatManagerTest, AHeroExperienceChangeNearThe32BitLimitIsCappedAtTheTopLevel) {
    NetCardInfo record;
    record.card_seq = 42;
    record.card_exp = 1000;
    // The hero inventory is static, so it is emptied before and after the case to keep heroes from
    // leaking between tests.
    NCardTroopInven::Clear();
    NCardTroopInven::TroopDic().PlacementCard({record});
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{42});
    ASSERT_TRUE(hero);
    const std::int64_t top =
        NDataManager::GetCardLevelExp(NConstantsCS::Restriction::MaxCardLevel, hero->GetCardGrade());
    // Makes sure that there is room above the hero's 1000 points; otherwise the expected gain of
    // top - 1000 would not be positive.
    ASSERT_GT(top, 1000);
    // The sum would wrap below zero in 32 bits and take the hero's experience away instead.
    EXPECT_EQ(Ruled("/heroexp 42 2147483647"), "heroexp,42," + std::to_string(top - 1000));
    // A loss stops at zero experience: the hero has 1000, so -5000 becomes -1000.
    EXPECT_EQ(Ruled("/heroexp 42 -5000"), "heroexp,42,-1000");
    EXPECT_EQ(Ruled("/heroexp 43 5"), "refused: 알 수 없는 영웅 아이디");
    NCardTroopInven::Clear();
}

// A return of true means that the line was taken as a command. IsGod(true) asks about the player's
// side, switched by "/god", and IsGod(false) about the enemy's, switched by "/devil"; the two
// toggles are independent.
TEST_F(CheatManagerTest, LocalWordsFlipTheirTogglesAndAnswerInTheChat) {
    EXPECT_TRUE(m_Cheats->TransformationCommand("/god"));
    EXPECT_TRUE(m_Cheats->IsGod(true));
    EXPECT_FALSE(m_Cheats->IsGod(false));
    EXPECT_TRUE(m_Cheats->TransformationCommand("/god"));
    EXPECT_FALSE(m_Cheats->IsGod(true));
    EXPECT_TRUE(m_Cheats->TransformationCommand("/devil"));
    EXPECT_TRUE(m_Cheats->IsGod(false));
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"아군 : 무적모드 시작", "아군 : 무적모드 제거",
                                                 "적군 : 무적모드 시작"}));

    m_Lines.clear();
    EXPECT_TRUE(m_Cheats->TransformationCommand("/?"));
    ASSERT_EQ(m_Lines.size(), 1u);
    // The 49 words are the 6 local and 43 server words, joined by 48 line breaks with none at the
    // end.
    EXPECT_EQ(std::count(m_Lines[0].begin(), m_Lines[0].end(), '\n'), 48) << "49 words, one a line";
    EXPECT_TRUE(m_Lines[0].starts_with("?\nshowcard"));

    // Outside a battle the speed is only held; the next battle's start applies it.
    m_Lines.clear();
    // The time scale is static, so it is set to a known value here and put back at the end of the
    // gspeed part.
    NSession::SetTimeScale(1.0f);
    EXPECT_TRUE(m_Cheats->TransformationCommand("/gspeed 2"));
    EXPECT_EQ(m_Lines, (std::vector<std::string>{"가속도 변경 2"}));
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.0f);
    const auto savedQuery = NCheatManager::sm_BattleRunningQuery;
    // The battle query is a replaceable hook. Answering true lets RerunToggleCommand apply the
    // held speed without a real battle, and the saved hook is restored right after.
    NCheatManager::sm_BattleRunningQuery = [] { return true; };
    m_Cheats->RerunToggleCommand();
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 2.0f);
    NCheatManager::sm_BattleRunningQuery = savedQuery;
    NSession::SetTimeScale(1.0f);

    // A refused line answers false like a line without a word (the chat input keeps the refused one off
    // the channel all the same).
    EXPECT_FALSE(m_Cheats->TransformationCommand("/gspeed 0"));
    EXPECT_FALSE(m_Cheats->TransformationCommand("hello"));
    // A server word without a session is swallowed: nothing sent, nothing written.
    m_Lines.clear();
    EXPECT_TRUE(m_Cheats->TransformationCommand("/setgold 5"));
    EXPECT_TRUE(m_Lines.empty());
    // The typed command does not touch the local gold. The balance changes when the server's reply
    // is run, so it stays at 800 here.
    EXPECT_EQ(m_User->Gold(), 800);
}

TEST_F(CheatManagerTest, ShowCardListsEachHeroAsLevelEnhanceNameAndNumberAfterTheUpdateHint) {
    NetCardInfo record;
    record.card_seq = 42;
    NCardTroopInven::Clear();
    NCardTroopInven::TroopDic().PlacementCard({record});
    const auto hero = NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{42});
    ASSERT_TRUE(hero);
    // The flag marks the hero list as out of date, which makes the command write its hint first.
    // The list follows as a single chat line, hence two lines in total.
    NCardTroopInven::SetDirtyFlag(true);
    EXPECT_TRUE(m_Cheats->TransformationCommand("/showcard"));
    ASSERT_EQ(m_Lines.size(), 2u);
    EXPECT_EQ(m_Lines[0], "영웅 관리자 업데이트가(영웅 입장) 필요함");
    EXPECT_EQ(m_Lines[1], "내 영웅 목록 -\nLv" + std::to_string(hero->Level()) + " +" +
                              std::to_string(hero->GetCardEnhance()) + " " + hero->GetCardName() + " - 42\n");
    NCardTroopInven::Clear();
}

// Shows the way back from the server: a reply in comma form is run and the local balance follows
// it.
TEST_F(CheatManagerTest, RepliesBringTheLocalAccountInLineWithTheServer) {
    struct Case {
        const char* reply;
        std::int64_t gold;
        const char* line;  // null: nothing written
    };
    // The cases build on each other through one account: 800 gold minus 800 is 0, plus 300 is 300,
    // addwealth leaves it there, and the loss of 5000000000 empties it again. The order must
    // therefore be kept.
    const Case cases[] = {
        {"setgold,-800", 0, "setgold: -800 적용됨"},
        {"setgold,300", 300, "setgold: 300 적용됨"},
        {"addwealth,50", 300, "addwealth: 50 적용됨"},
        // A loss past the 32-bit range still empties the purse instead of reading as nothing.
        {"setgold,-5000000000", 0, "setgold: -5000000000 적용됨"},
        {"csrr", 0, nullptr},
        {"", 0, "실행 할 수 없습니다."},
        {"inclr,7", 0, "알 수 없는 인벤토리"},
        {"setallgrank", 0, "setallgrank"},
        // A reply runs follow-ups only, never a local word or a toggle.
        {"god", 0, nullptr},
        {"gspeed,3", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        m_Lines.clear();
        m_Cheats->RunCommand(std::string_view(c.reply));
        EXPECT_EQ(m_User->Gold(), c.gold);
        if (c.line) {
            EXPECT_EQ(m_Lines, (std::vector<std::string>{c.line}));
        } else {
            EXPECT_TRUE(m_Lines.empty());
        }
    }
    // Confirms that the "god" and "gspeed,3" replies above left both toggles off.
    EXPECT_FALSE(m_Cheats->IsGod(true));
    EXPECT_FALSE(m_Cheats->IsCommandActive("gspeed"));

    // Ruby is an unsigned counter, so 5 minus 50 has to be cut off at 0 before it is stored.
    m_User->SetRuby(5);
    m_Cheats->RunCommand(std::string_view("setcash,-50"));
    EXPECT_EQ(m_User->Ruby(), 0u) << "a loss never wraps the counter";
}

TEST_F(CheatManagerTest, NothingRunsForAnAccountThatIsNotADeveloper) {
    m_User->m_UserType = UserTypeCode::Normal;
    m_Cheats->RunCommand(std::string_view("setgold,-800"));
    EXPECT_EQ(m_User->Gold(), 800);
    // The line is still reported as a command for a Normal account, but it flips no toggle and
    // writes no chat line.
    EXPECT_TRUE(m_Cheats->TransformationCommand("/god"));
    EXPECT_FALSE(m_Cheats->IsGod(true));
    EXPECT_TRUE(m_Lines.empty());
}

}  // namespace

namespace {

// The console exists for a developer's account only: made when the login names one, gone with the account
// at a logout (the session's clear), and not made for a player.
TEST_F(CheatManagerTest, TheConsoleGoesWithTheDevelopersAccount) {
    // The fixture has already made a console, so it is removed and a frame is run to complete the
    // removal. From here on m_Cheats points at a destroyed component, and the case goes through
    // sm_Instance.
    eng::World::Destroy(&m_Cheats->Owner());
    eng::testing::RunFrames(1);
    NCheatManager::SyncWithAccount();
    NCheatManager* console = NCheatManager::sm_Instance.Get();
    ASSERT_NE(console, nullptr);
    // A toggle is switched on so that the last check can tell a newly made console from one that
    // kept its state.
    console->SetCommand("god", true);

    NSessionStores::ClearAll();
    // The instance must be gone as soon as the clear returns, before another frame runs.
    EXPECT_EQ(NCheatManager::sm_Instance.Get(), nullptr) << "a logout removes the console and its toggles";
    eng::testing::RunFrames(1);

    m_User->m_UserType = UserTypeCode::Normal;
    NCheatManager::SyncWithAccount();
    EXPECT_EQ(NCheatManager::sm_Instance.Get(), nullptr);
    // Changing the account type alone does nothing; the console appears when SyncWithAccount is
    // called again.
    m_User->m_UserType = UserTypeCode::QA;
    NCheatManager::SyncWithAccount();
    ASSERT_NE(NCheatManager::sm_Instance.Get(), nullptr);
    EXPECT_FALSE(NCheatManager::sm_Instance->IsCommandActive("god"));
}

}  // namespace
