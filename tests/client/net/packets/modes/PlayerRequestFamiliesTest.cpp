// The visit, quest page, tutorial and mercenary requests against the stand-in: the packet each sends, the
// keys of its body and what its answer (or refusal) leaves in the stores; the tutorial's clear marked only
// once the server took it, and the hire's end taken from the answer.
#include "client/base/NConfigManager.h"
#include "client/data/NConstantsCS.h"
#include "client/devtools/console/NCheatManager.h"
#include "client/model/modes/NVisitInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/tutorial/NTutorialReplyHooks.h"
#include "client/net/platform/NPlatformManager.h"
#include "client/social/NChatManager.h"
#include "client/tutorial/NTutoRewardDlg.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/World.h"
#include "engine/platform/CommunityKit.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "testing/gameserver/TutorialRules.h"
#include "tests/client/modes/invade/MercenaryFixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// True when the state shares a bit with the flag. A state can carry several flags at once, so
// comparing it for equality with one of them would miss a tutorial that is both started and
// cleared.
bool Has(const NetTutorialInfo& info, NTutorialState flag) {
    return (static_cast<std::int32_t>(info.TutorialState) & static_cast<std::int32_t>(flag)) != 0;
}

class PlayerRequestFamiliesTest : public mercenarytest::MercenaryServerTest {
public:
    // The starting gold is set on both sides. It lies well away from the 99100 that the scripted
    // hire answers name, so a balance taken from an answer is easy to recognise.
    static constexpr std::uint32_t kRichGold = 100000;
    // The rows reach the stand-in.
    using testsupport::StandInServerTest::m_Server;

    void SetUp() override {
        MercenaryServerTest::SetUp();
        eng::SceneObject* visit = eng::SceneObject::Create("Visit");
        // The visit requests leave for another scene, and the rows after them still read this
        // store through m_Visit, so its object must outlive the change.
        visit->DontDestroyOnLoad();
        m_Visit = visit->AddComponent<NVisitInven>();
        std::string error;
        // The path is relative, so the test has to run from the directory that holds samples. A
        // failed read ends SetUp with the reader's own message.
        auto tutorials = testing_gameserver::TutorialRules::Read("samples/bundle/xml", error);
        ASSERT_TRUE(tutorials) << error;
        m_Server->SetTutorialRules(std::move(*tutorials));
        // Rich enough to lend, hire and enhance in one road.
        NetUserInfo wealth;
        wealth.gold = kRichGold;
        wealth.ruby = kRuby;
        m_Server->SetUserInfo("mode", wealth);
        m_User->SetGold(kRichGold);
        // Tutorial 45 counts as cleared from the start. This also gives m_Tutolist a value, which
        // Tutorial dereferences without a check, and it is why the highest cleared index stays 45
        // in the rows below.
        NetTutorialInfo forced;
        forced.TutorialIndex = 45;
        forced.TutorialState = NTutorialState::TutorialClear;
        m_User->m_Tutolist = std::vector<NetTutorialInfo>{forced};
        m_RivalNo = m_Server->FindAccount("league-rival")->userNo;
    }
    // The tutorial overlay playing that tutorial, with the reward dialog beside it.
    NTutorialManagerGui* PlayTutorial(int index) {
        eng::SceneObject* overlay = eng::SceneObject::Create("Tutorial");
        overlay->DontDestroyOnLoad();
        NTutorialManagerGui* gui = overlay->AddComponent<NTutorialManagerGui>();
        gui->m_TutorialIndex = index;
        // The dialog shares the overlay's object, so destroying that object takes both away.
        overlay->AddComponent<NTutoRewardDlg>();
        return gui;
    }
    // Returns a pointer into the user's own list, or null when the tutorial has no entry. It must
    // be used before the list changes again, so the checks look it up anew each time.
    const NetTutorialInfo* Tutorial(std::uint32_t index) const {
        for (const NetTutorialInfo& info : *m_User->m_Tutolist) {
            if (info.TutorialIndex == index) {
                return &info;
            }
        }
        return nullptr;
    }
    std::optional<NetTutorialInfo> ServerTutorial(std::uint32_t index) const {
        const auto account = m_Server->FindAccount("mode");
        for (const NetTutorialInfo& info : account->modes.tutorials) {
            if (info.TutorialIndex == index) {
                return info;
            }
        }
        return std::nullopt;
    }

    NVisitInven* m_Visit = nullptr;
    std::uint64_t m_RivalNo = 0;
};

// One row of the road: how the request is started, what its body must and must not contain, and
// what has to hold afterwards.
struct Case {
    const char* name;
    // A scripted answer for the packet; empty: the stand-in's own.
    std::string reply;
    // May return an empty task when the row sets off its request by another way, such as a tap on
    // a dialog. The loop then only runs the queue.
    std::function<eng::Task(PlayerRequestFamiliesTest&)> start;
    const char* packet;
    // Pieces of text expected in the body. A bare key checks that the field is there, while a
    // piece such as enhance_level":2 also pins its value.
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    // Left null when the row has nothing to check beyond the packet and its body.
    std::function<void(PlayerRequestFamiliesTest&)> applied;
};

// One road through the families, each row on what the rows before it left.
TEST_F(PlayerRequestFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    using T = PlayerRequestFamiliesTest;
    // A fixed end that is unrelated to the current time, so it cannot be mistaken for one the
    // client worked out from the hire time.
    const eng::DateTime scriptedEnd(2030, 1, 2, 3, 4, 5);
    const Case cases[] = {
        // Mercenaries.
        {"the information",
         "",
         [](T& t) { return t.m_Session->Process_MercenaryInfo(); },
         "MercenaryInfo",
         {"session_key"},
         {},
         [](T& t) {
             // Nothing has been hired or enhanced yet. The later rows build on this empty state.
             EXPECT_EQ(t.m_Mercenaries->HireInfo().card, nullptr);
             EXPECT_EQ(t.m_Mercenaries->Enhance(), 0);
         }},
        {"the ranking, most hired first",
         "",
         [](T& t) { return t.m_Session->Process_MercenaryRankInfo(); },
         "MercenaryRankInfo",
         {},
         {},
         [](T& t) {
             ASSERT_TRUE(t.m_Mercenaries->RankList());
             ASSERT_FALSE(t.m_Mercenaries->RankList()->empty());
             EXPECT_EQ(t.m_Mercenaries->RankList()->front().mercenary_card_seq, kRivalHero);
         }},
        {"the hire list",
         "",
         [](T& t) { return t.m_Session->Process_FriendMercenaryList(); },
         "FriendMercenaryList",
         {},
         {},
         [](T& t) {
             ASSERT_TRUE(t.m_Mercenaries->NetFriendInfos());
             ASSERT_EQ(t.m_Mercenaries->NetFriendInfos()->size(), 1u);
             EXPECT_EQ(t.m_Mercenaries->NetFriendInfos()->front().user_seq, t.m_RivalNo);
         }},
        {"a lent hero in full, kept by owner",
         "",
         [](T& t) { return t.m_Session->Process_FriendMercenaryInfo(t.m_RivalNo, kRivalHero); },
         "FriendMercenaryInfo",
         {"friend_seq", "card_seq"},
         {},
         [](T& t) {
             // The fetched record stays in the store under its owner. Both hire rows below take
             // the hero and the down payment from it, so this row must come first.
             const auto* fetched = t.m_Mercenaries->GetFriendMercenaryInfo(t.m_RivalNo);
             ASSERT_TRUE(fetched && fetched->card);
             EXPECT_EQ(fetched->downPayment, 400u);
         }},
        {"a hire ends when the answer says",
         "",
         [scriptedEnd](T& t) {
             // This row builds its answer here because the end is worked into the text. The loop's
             // ClearReply removes it again like an answer given in the table.
             t.m_Server->SetReply("MercenaryHire", R"({"ret_code":0,"po_gold":99100,"expire_dt":")" +
                                                       scriptedEnd.ToIsoString() + "\"}");
             const auto* fetched = t.m_Mercenaries->GetFriendMercenaryInfo(t.m_RivalNo);
             return t.m_Session->Process_MercenaryHire(t.m_RivalNo, kRivalHero, fetched->card,
                                                       fetched->downPayment);
         },
         "MercenaryHire",
         {"friend_seq", "card_seq"},
         {},
         [scriptedEnd](T& t) {
             EXPECT_EQ(t.m_Mercenaries->HireExpire(), scriptedEnd) << "not now plus 72 hours";
             ASSERT_TRUE(t.m_Mercenaries->HireInfo().card);
             EXPECT_EQ(t.m_Mercenaries->HireInfo().owenr_seq, t.m_RivalNo);
             // The gold is the answer's po_gold. Taking the 400 down payment from 100000 on the
             // client would have given 99600.
             EXPECT_EQ(t.m_User->Gold(), 99100);
         }},
        {"a hire whose answer names no end lasts the hire time",
         R"({"ret_code":0,"po_gold":99100})",
         [](T& t) {
             const auto* fetched = t.m_Mercenaries->GetFriendMercenaryInfo(t.m_RivalNo);
             return t.m_Session->Process_MercenaryHire(t.m_RivalNo, kRivalHero, fetched->card,
                                                       fetched->downPayment);
         },
         "MercenaryHire",
         {},
         {},
         [](T& t) {
             // The expected end is worked out after the answer has arrived, a little later than
             // the client did it, so the comparison allows a minute either way.
             const eng::DateTime expected =
                 NSession::ServerNow().Add(eng::TimeSpan::FromHours(NConstantsCS::Mercenary::HIRE_TIME_HOUR));
             EXPECT_LT(std::abs((t.m_Mercenaries->HireExpire() - expected).TotalSeconds()), 60.0);
         }},
        {"dismissing empties the hire and keeps its end",
         R"({"ret_code":0})",
         [](T& t) { return t.m_Session->Process_MercenaryFire(); },
         "MercenaryFire",
         {},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_Mercenaries->HireInfo().card, nullptr);
             // Only the hero is removed. The end that the hire before it set is still there, so an
             // end date alone does not mean that someone is hired.
             EXPECT_NE(t.m_Mercenaries->HireExpire(), eng::DateTime::MinValue());
         }},
        {"lending marks the hero sent and takes the registration price",
         "",
         [](T& t) {
             // The account's league hero, in the collection as the hero list would hold it.
             NetCardInfo own(1001u);
             own.card_seq = kLeagueHeroSeq;
             NCardTroopInven::TroopDic().PlacementCard(own);
             return t.m_Session->Process_MercenaryRegister(kLeagueHeroSeq, 300);
         },
         "MercenaryRegister",
         {"card_seq", R"(mercenary_price":300)"},
         {},
         [](T& t) {
             ASSERT_TRUE(t.m_Mercenaries->RegistInfo().card);
             EXPECT_TRUE(t.m_Mercenaries->RegistInfo().card->IsMercenary());
             EXPECT_EQ(t.m_Mercenaries->RegistInfo().downPayment, 300u);
             EXPECT_EQ(t.m_User->Gold(), t.m_Server->FindAccount("mode")->userInfo.gold);
         }},
        {"the profits",
         "",
         [](T& t) { return t.m_Session->Process_MercenaryProfits(); },
         "MercenaryProfits",
         {},
         {},
         [](T& t) { EXPECT_EQ(t.m_Mercenaries->ProfitsGold, 0u); }},
        {"withdrawing unmarks every hero",
         "",
         [](T& t) { return t.m_Session->Process_MercenaryUnRegister(); },
         "MercenaryUnRegister",
         {},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_Mercenaries->RegistInfo().card, nullptr);
             for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
                 // The deck list may hold empty places. Those pass, since the test for a null hero
                 // comes first.
                 EXPECT_FALSE(hero && hero->IsMercenary());
             }
         }},
        {"a settlement sets the gold and empties the profits",
         "",
         [](T& t) {
             // A made-up sum is put in first, since the profits were already 0 and emptying them
             // would otherwise not show.
             t.m_Mercenaries->ProfitsGold = 50;
             return t.m_Session->Process_GetMercenaryProfits();
         },
         "GetMercenaryProfits",
         {},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_Mercenaries->ProfitsGold, 0u);
             EXPECT_EQ(t.m_User->Gold(), t.m_Server->FindAccount("mode")->userInfo.gold);
         }},
        {"an enhancement sends the levels to add and takes the ruby",
         "",
         [](T& t) { return t.m_Session->Process_MercenarySpawnEnhance(2); },
         "MercenarySpawnEnhance",
         {R"(enhance_level":2)"},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_Mercenaries->Enhance(), 2);
             // Two levels cost twice the factor, taken from the starting ruby. As the level was 0
             // before, the levels sent and the level reached are both 2 here.
             EXPECT_EQ(t.m_User->Ruby(), kRuby - 2 * NConstantsCS::Mercenary::ENHANCE_RUBY_FACTOR);
         }},
        {"an enhancement past the top is refused and changes nothing",
         "",
         [](T& t) {
             // The number sent is added to the level already reached, so asking for the maximum
             // from level 2 goes two past the top.
             return t.m_Session->Process_MercenarySpawnEnhance(NConstantsCS::Mercenary::ENHANCE_MAX);
         },
         "MercenarySpawnEnhance",
         {},
         {},
         [](T& t) {
             // A refusal must leave both sides at level 2 with equal ruby, so neither a level nor
             // a price may be applied ahead of the answer.
             EXPECT_EQ(t.m_Mercenaries->Enhance(), 2);
             EXPECT_EQ(t.m_Server->FindAccount("mode")->modes.mercenary.enhance, 2);
             EXPECT_EQ(t.m_User->Ruby(), t.m_Server->FindAccount("mode")->userInfo.ruby);
         }},
        // Tutorials.
        {"a start keeps the run's key in the overlay and marks the tutorial started",
         "",
         [](T& t) {
             // The overlay has to exist before the request, because the key from the answer is
             // stored in it.
             t.PlayTutorial(1);
             return t.m_Session->Process_TutorialStart(1);
         },
         "TutorialStart",
         {R"(TutorialIndex":1)"},
         {},
         [](T& t) {
             EXPECT_FALSE(NTutorialManagerGui::sm_Instance->m_TutoGameKey.empty());
             ASSERT_TRUE(t.Tutorial(1));
             EXPECT_TRUE(Has(*t.Tutorial(1), NTutorialState::TutorialStart));
             EXPECT_FALSE(Has(*t.Tutorial(1), NTutorialState::TutorialClear));
         }},
        {"the clear carries the run's key, gets the reward row's rewards once and is marked",
         "",
         [](T&) {
             // The dialog's own button starts this request, which is why the row returns an empty
             // task. OK is tapped twice before the queue runs, to show that the second tap adds no
             // second clear.
             NTutorialManagerGui::sm_Instance->m_fTutoPlayTime = 12.0f;
             NTutoRewardDlg::sm_Instance->OnClick_Ok();
             NTutoRewardDlg::sm_Instance->OnClick_Ok();
             return eng::Task();
         },
         "TutorialClear",
         {R"(clearTutorialIndex":1)", "gameKey", "playTime"},
         {"stageIndex"},
         [](T& t) {
             // The total count can be compared with 1 only because this is the first row to send
             // this packet.
             EXPECT_EQ(t.m_Server->PostCount("TutorialClear"), 1u) << "OK reports the clear once";
             ASSERT_TRUE(t.m_Stage->ResultGameData().baseInfo());
             EXPECT_EQ(t.m_Stage->ResultGameData().baseInfo()->reward_data_list.size(), 1u)
                 << "row 6010's crystals";
             EXPECT_FALSE(NTutoRewardDlg::sm_Instance) << "OK finished the tutorial; the answer closed the dialog";
             EXPECT_TRUE(Has(*t.Tutorial(1), NTutorialState::TutorialClear));
             // Tutorial 1 was cleared just now, but 45 was cleared already, and the larger of the
             // two is kept.
             EXPECT_EQ(NConfigManager::LastClearTutorialIndex(), 45) << "the highest cleared below 9000";
         }},
        {"a clear without the start's key is refused and leaves the tutorial to be cleared",
         "",
         [](T& t) {
             // The clear before finished its tutorial and took the overlay away.
             EXPECT_FALSE(NTutorialManagerGui::sm_Instance);
             // The new overlay never went through a start, so it has no key to send with the
             // clear.
             t.PlayTutorial(2);
             return t.m_Session->Process_TutorialClear(2);
         },
         "TutorialClear",
         {R"(clearTutorialIndex":2)"},
         {},
         [](T& t) {
             // Passes both when the tutorial has no entry and when it has one without the clear
             // flag.
             EXPECT_FALSE(t.Tutorial(2) && Has(*t.Tutorial(2), NTutorialState::TutorialClear))
                 << "marked though the server refused it";
             EXPECT_TRUE(NTutoRewardDlg::sm_Instance) << "a refused clear leaves the dialog open";
             EXPECT_FALSE(t.ServerTutorial(2));
         }},
        {"a side tutorial's clear leaves the saved progress alone",
         "",
         [](T& t) {
             t.m_Server->SetReply("TutorialClear", R"({"ret_code":0})");
             return t.m_Session->Process_TutorialClear(9001);
         },
         "TutorialClear",
         {R"(clearTutorialIndex":9001)"},
         {},
         [](T& t) {
             EXPECT_TRUE(Has(*t.Tutorial(9001), NTutorialState::TutorialClear));
             // 9001 is above 45 and marked as cleared, yet it does not count, because the saved
             // progress looks only at indexes below 9000.
             EXPECT_EQ(NConfigManager::LastClearTutorialIndex(), 45);
             EXPECT_EQ(t.m_User->GetLastTutorialIndex(), 45);
         }},
        {"a skip marks each tutorial started and cleared and ends the overlay",
         "",
         [](T& t) {
             // Two rows of the tutorial table: the stand-in refuses a skip of one it does not hold.
             return t.m_Session->Process_TutorialSkip({10, 15});
         },
         "TutorialSkip",
         {R"(skip_tuto_list":[10,15])"},
         {},
         [](T& t) {
             for (std::uint32_t index : {10u, 15u}) {
                 ASSERT_TRUE(t.Tutorial(index));
                 // The whole value is compared, while Has would also accept a state that lacks one
                 // of the flags or carries further ones.
                 EXPECT_EQ(t.Tutorial(index)->TutorialState, static_cast<NTutorialState>(6));
                 ASSERT_TRUE(t.ServerTutorial(index));
                 EXPECT_EQ(t.ServerTutorial(index)->TutorialState, static_cast<NTutorialState>(6));
             }
             EXPECT_FALSE(NTutorialManagerGui::sm_Instance) << "the skip finishes the overlay";
         }},

        // Visits (they leave for the lobby loading scene) and the quest page.
        {"a visit without a nickname still sends the key and shows the rival's league troop",
         "",
         [](T& t) { return t.m_Session->Process_Visit(t.m_RivalNo, "", TroopType::Troop_Pvp); },
         "Visit",
         {R"(nickname":"")", "user_seq", "troop_type"},
         {},
         [](T& t) {
             EXPECT_EQ(t.m_Visit->FromMode, NVisitInven::From::Visit);
             // The request carried no nickname, so this one can only come from the answer.
             EXPECT_EQ(t.m_Visit->m_FriendInfo.nick_name, "Rival");
             ASSERT_EQ(t.m_Visit->TroopDic().GetDeckCardList().size(), 1u);
             EXPECT_EQ(t.m_Session->SessionAction(), NSessionAction::SessionAction_Visit);
         }},
        {"a visit of an unknown account is refused and keeps the visited player",
         "",
         [](T& t) { return t.m_Session->Process_Visit(987654321, "Nobody", TroopType::Troop_Base); },
         "Visit",
         {R"(user_seq":"987654321")"},
         {},
         [](T& t) {
             // The refused request asked for the base troop. The name and the league troop type
             // are still those of the visit before, so the store is not touched until an answer is
             // accepted.
             EXPECT_EQ(t.m_Visit->m_FriendInfo.nick_name, "Rival");
             EXPECT_EQ(t.m_Visit->GetTroopType(), TroopType::Troop_Pvp);
         }},
        {"the visited collection replaces the visit troop",
         "",
         [](T& t) { return t.m_Session->Process_FriendCardInvenInfo(std::to_string(t.m_RivalNo)); },
         "FriendCardInvenInfo",
         {"friend_seq"},
         {},
         [](T& t) {
             ASSERT_TRUE(t.m_Visit->TroopDic().FindCardInst(kRivalHero));
             // The hero arrives marked dirty, which the details request in the next row has to
             // clear. That row relies on this one having loaded the hero.
             EXPECT_TRUE(t.m_Visit->TroopDic().FindCardInst(kRivalHero)->DirtyFlag);
             EXPECT_EQ(t.m_Session->ToSceneStage(), NSceneStage::SceneStage_VisitHero);
         }},
        {"a visited hero's details clear its dirty flag",
         "",
         [](T& t) {
             return t.m_Session->Process_FriendCardDetailInfo(std::to_string(t.m_RivalNo), kRivalHero);
         },
         "FriendCardDetailInfo",
         {"friend_seq", "card_seq"},
         {},
         [](T& t) { EXPECT_FALSE(t.m_Visit->TroopDic().FindCardInst(kRivalHero)->DirtyFlag); }},
        {"a quest page fills the quest store",
         "",
         [](T& t) { return t.m_Session->Process_QuestPage(2); },
         "QuestPage",
         {R"(quest_page":2)"},
         {},
         [](T& t) { EXPECT_TRUE(t.m_Quests->QuestPage(2)); }},
        {"a talk choice sends the talk's place",
         "",
         [](T& t) { return t.m_Session->Process_QuestTalkSelect(7, 3, 4, 5); },
         "QuestTalkSelect",
         {R"(quest_index":7)", R"(quest_talk_cut":3)", R"(quest_talk_step":4)", R"(quest_talk_slot":5)"},
         {},
         nullptr},

    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.reply.empty()) {
            m_Server->SetReply(c.packet, c.reply);
        }
        // Several rows send the same packet, MercenaryHire twice and TutorialClear three times.
        // Comparing with the count before the row shows that this row sent one.
        const std::size_t before = m_Server->PostCount(c.packet);
        eng::Task task = c.start(*this);
        if (task.Valid()) {
            m_Session->StartTask(std::move(task));
        }
        // A failure here ends the test, since the rows after it rely on what this one should have
        // left behind.
        ASSERT_TRUE(RunQueue());
        ASSERT_GT(m_Server->PostCount(c.packet), before);
        // The body is examined only after the count has grown, so it cannot be one left by an
        // earlier row. Rows with several numbers give each a different value, such as 7, 3, 4 and
        // 5, so swapped fields would show.
        ExpectBody(c.packet, c.sent, c.absent);
        if (c.applied) {
            // An ASSERT that fails inside the row's check leaves only that function, and the loop
            // goes on with the next row.
            c.applied(*this);
        }
        m_Server->ClearReply(c.packet);
    }
}

TEST_F(PlayerRequestFamiliesTest, TheForcedChainsEndPastTheThirdStageIsReportedAndOpensThePortalOnceARun) {
    eng::Platform::Config().Set("platform", "android");
    eng::SceneObject::Create("Platform")->AddComponent<NPlatformManager>();
    // The scripted success lets each clear pass without a start before it, so only the stage depth
    // and the tutorial number vary.
    m_Server->SetReply("TutorialClear", R"({"ret_code":0})");
    struct Case {
        const char* name;
        int depth;
        int tutorial;
        // This and homes are totals since the start of the test, not per row. Both come from logs
        // that keep growing, so the last row expects 2 events but still 1 page.
        std::size_t events;
        long homes;
    };
    const Case cases[] = {
        {"the forced tutorial before the third stage", 2, 45, 0, 0},
        {"another tutorial past it", 3, 44, 0, 0},
        {"the forced tutorial past it", 3, 45, 1, 1},
        {"again: the event, but the page only once a run", 4, 45, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The depth has to be in place before the clear is answered, since the rows differ in
        // whether the third stage has been reached by then.
        m_User->SetStageDepth(NStageDepth::Adventure, c.depth, false);
        m_Session->StartTask(m_Session->Process_TutorialClear(c.tutorial));
        ASSERT_TRUE(RunQueue());
        const auto events = eng::Platform::GetNativeBridge().CallsOf("logEvent");
        EXPECT_EQ(events.size(), c.events);
        // Holds for an empty list too, so the first two rows rest on the count above alone.
        EXPECT_TRUE(std::all_of(events.begin(), events.end(), [](const eng::NativeBridge::Call& call) {
            return call.className == "Analytics" &&
                   call.arguments == eng::NativeBridge::Arguments{"tutorial_complete"};
        }));
        const auto& requests = eng::Platform::GetCommunityKit().Requests();
        EXPECT_EQ(std::count(requests.begin(), requests.end(), "startHome"), c.homes);
    }
    EXPECT_TRUE(NPlatformManager::sm_Instance->DirtyNaverCafe());
    // Puts the shared platform state back, so the android setting made at the top does not carry
    // over into other tests.
    eng::Platform::Reset();
}

TEST_F(PlayerRequestFamiliesTest, AnotherAccountsSignInIsLookedUpOnlyInDeveloperBuilds) {
    // Signing in may already have happened in the fixture, so logins are counted from here.
    const std::size_t logins = m_Server->PostCount("UserLogin");
    // Outside developer builds the request must not reach the server at all. The rest of the test
    // has no meaning there, so it ends.
    if (!NPlatformLoginManager::DeveloperRoads()) {
        m_Session->StartTask(m_Session->Process_UserFind(m_RivalNo));
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("UserFind"), 0u);
        return;
    }
    NPlatformLoginManager::PlatformType = PlatformCode::Dev;
    struct Case {
        const char* name;
        std::string reply;
        // The expected total and not an increase: the first row leaves the count where it was, and
        // the second raises it by one.
        std::size_t logins;
    };
    const Case cases[] = {
        {"no account of that number: no login", R"({"ret_code":0,"user_id":""})", logins},
        {"a found id signs in with it", R"({"ret_code":0,"user_id":"league-rival"})", logins + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Server->SetReply("UserFind", c.reply);
        m_Session->StartTask(m_Session->Process_UserFind(m_RivalNo));
        ASSERT_TRUE(RunQueue());
        ExpectBody("UserFind", {"platform_type", "user_seq"}, {});
        // The lookup's answer leads on to the sign-in within the same run of the queue, so the
        // login count can be read straight away.
        EXPECT_EQ(m_Server->PostCount("UserLogin"), c.logins);
    }
}

TEST_F(PlayerRequestFamiliesTest, AFailedVisitRequestLeavesALineInTheDeveloperConsolesChat) {
    eng::SceneObject* tools = eng::SceneObject::Create("Tools");
    NChatManager* chat = tools->AddComponent<NChatManager>();
    tools->AddComponent<NCheatManager>();
    m_Session->StartTask(m_Session->Process_FriendCardInvenInfo("987654321"));
    ASSERT_TRUE(RunQueue());
    const auto lines = chat->ChatDatas();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->chat, "Faild Request");
    EXPECT_EQ(lines.front()->nick_name, "CommanderBot");
    EXPECT_EQ(lines.front()->master_card_index, 1);
    // Without the console nothing is noted.
    eng::World::DestroyImmediate(NCheatManager::sm_Instance.Get());
    m_Session->StartTask(m_Session->Process_FriendCardInvenInfo("987654321"));
    ASSERT_TRUE(RunQueue());
    // The second refusal adds nothing, so the one line is still the first request's.
    EXPECT_EQ(chat->ChatDatas().size(), 1u);
}

}  // namespace
