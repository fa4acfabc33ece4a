// The lobby's refreshes of the other stores and the top menu's and guild dialog's wallet requests against
// the stand-in: the packet each sends, the keys of its body and what its answer changes; and when the stores
// decide to ask at all.
#include "client/base/NConfigManager.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/shop/screens/NPanelCheckRubbyDlg.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Fixture for the store tests. The base fixture supplies the server, session, account and data
// tables; this one adds the collection, achievement, guild and visit stores, which the answers
// write into and which the tests read through the raw pointers below.
class LobbyFamiliesTest : public modestest::ModeServerTest {
public:
    // The base SetUp has to run first, because the item row goes into m_Data, which it provides.
    // Tests that need product or attendance rows set those themselves.
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("LobbyStores");
        // Keeps the object, and so the four store pointers, alive if a test loads another scene.
        stores->DontDestroyOnLoad();
        m_Collection = stores->AddComponent<NCollectionInven>();
        m_Achievements = stores->AddComponent<NAchieveInven>();
        m_Guild = stores->AddComponent<NGuildInven>();
        m_Visit = stores->AddComponent<NVisitInven>();
        // Gives item index 501 a row, so records with that index can be kept, while an answer
        // naming an index such as 999 finds no row.
        NItemData sword;
        sword.m_ItemIndex = 501;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {sword},
                                  &NItemData::m_ItemIndex);
    }
    // The item and package stores and the notice flag are process-wide, so they outlive the
    // fixture. Without these resets, items, seven-day flags or a shown notice button would leak
    // into the next test. They are put back before the base takes its own objects down.
    void TearDown() override {
        NItemInven::Instance().Clear();
        NShopPackageInven::Instance() = NShopPackageInven();
        NSession::SetNoticeEventflag(false);
        ModeServerTest::TearDown();
    }
    // A running total for the whole test, not for one step. A test that sends the same packet
    // several times has to compare it with an earlier reading or with the expected sum.
    std::size_t Posts(const char* packet) const { return m_Server->PostCount(packet); }

    NCollectionInven* m_Collection = nullptr;
    NAchieveInven* m_Achievements = nullptr;
    NGuildInven* m_Guild = nullptr;
    NVisitInven* m_Visit = nullptr;
};

// One request and its answer. The loop at the end of the test scripts the reply, runs the task,
// checks the body and then the stores.
struct Case {
    const char* name;
    // A scripted answer for the packet; empty: the stand-in's own.
    std::string reply;
    // Prepares what the stores hold beforehand and returns the request's task. It is called after
    // the reply is scripted and the posts are counted, so its set-up belongs to its own case only.
    std::function<eng::Task(LobbyFamiliesTest&)> start;
    const char* packet;
    // Pieces expected in the request body. A piece may be a bare key, or a key with its value,
    // such as skillSeq":7, when the value matters too.
    std::vector<std::string> sent;
    std::vector<std::string> absent;
    // Checks what the answer changed. Null when the case is about the request alone.
    std::function<void(LobbyFamiliesTest&)> applied;
};

// The cases share one fixture and run in order, so state carries over. Two rely on that: the
// answer without taken sets has to clear the 5 and 6 of the case before, and the event display
// without its record has to keep the flag that the previous case raised.
TEST_F(LobbyFamiliesTest, EachFamilySendsItsPacketAndBodyAndAppliesItsAnswer) {
    const Case cases[] = {
        {"the item list keeps the new marks and drops items without a row",
         R"({"ret_code":0,"item_inven_list":[{"item_seq":7,"item_index":501,"item_count":1},)"
         R"({"item_seq":8,"item_index":501,"item_count":2},{"item_seq":9,"item_index":999}]})",
         [](LobbyFamiliesTest& t) {
             // Item 7 is held and marked as new before the request. The answer lists it again, so
             // the mark survives only if the rebuild carries it over from the old instance.
             NItemInfo held;
             held.item_seq = 7;
             held.item_index = 501;
             auto item = std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(held));
             item->SetNewItem(true);
             NItemInven::Instance().AddItemInst(item);
             return t.m_Session->Process_ItemListAll();
         },
         "ItemListAll",
         {"session_key"},
         {},
         [](LobbyFamiliesTest&) {
             NItemInven& items = NItemInven::Instance();
             // The answer ends the store's need to refresh. Of the three records, 7 and 8 remain;
             // 9 is dropped because index 999 has no row.
             EXPECT_FALSE(items.Dirty);
             EXPECT_EQ(items.ItemCount(), 2u);
             // ASSERT rather than EXPECT, because the next line dereferences the result.
             ASSERT_TRUE(items.FindItemInst("7"));
             EXPECT_TRUE(items.FindItemInst("7")->newItem());
             ASSERT_TRUE(items.FindItemInst("8"));
             EXPECT_FALSE(items.FindItemInst("8")->newItem()) << "a new arrival gets no mark here";
             EXPECT_FALSE(items.FindItemInst("9"));
         }},
        {"the tutorial list counts cleared tutorials below 9000",
         R"({"ret_code":0,"tutolist":[{"TutorialIndex":45,"TutorialState":6},)"
         R"({"TutorialIndex":9001,"TutorialState":4},{"TutorialIndex":50,"TutorialState":2}]})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_TutorialList(); },
         "TutorialList",
         {"session_key"},
         {},
         [](LobbyFamiliesTest& t) {
             ASSERT_TRUE(t.m_User->m_Tutolist);
             // All three records are stored, yet only 45 counts as the last one cleared: 9001 lies
             // above the limit, and 50, although higher than 45, is in state 2, which does not
             // count as cleared.
             EXPECT_EQ(t.m_User->m_Tutolist->size(), 3u);
             EXPECT_EQ(t.m_User->GetLastTutorialIndex(), 45);
             // The same number is also written to the saved configuration, not just to the
             // account.
             EXPECT_EQ(NConfigManager::LastClearTutorialIndex(), 45);
             EXPECT_FALSE(t.m_User->IsForceTutorial());
         }},
        {"the taken collection sets",
         R"({"ret_code":0,"collectionSeqList":[5,6]})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_CollectionInfo(); },
         "CollectionInfo",
         {},
         {},
         [](LobbyFamiliesTest& t) {
             // The list is absent until an answer carries one, so its presence is checked before
             // it is dereferenced.
             ASSERT_TRUE(t.m_Collection->m_TakeList);
             EXPECT_EQ(*t.m_Collection->m_TakeList, (std::vector<std::uint32_t>{5, 6}));
         }},
        {"an answer without taken sets leaves none",
         R"({"ret_code":0})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_CollectionInfo(); },
         "CollectionInfo",
         {},
         {},
         [](LobbyFamiliesTest& t) { EXPECT_FALSE(t.m_Collection->m_TakeList); }},
        {"the skill macros load once",
         "",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_SkillMacroInfo(); },
         "SkillMacroInfo",
         {"session_key"},
         {},
         [](LobbyFamiliesTest& t) { EXPECT_FALSE(t.m_User->DirtySkillMacro()); }},
        {"the shop catalogue",
         R"({"ret_code":0,"shopInfo":[{"ProductId":10101,"BuyCount":1},{"ProductId":99999}],"mileage":33})",
         [](LobbyFamiliesTest& t) {
             // A record whose product has no row is dropped.
             NProductData free;
             // Gives product 10101 a row. Product 99999 gets none, so one of the two records in
             // the answer is kept.
             free.m_ProductIndex = 10101;
             testsupport::SetTableRows(t.m_Data->m_ProductDataLoad, t.m_Data->m_ProductDataMap, {free},
                                       &NProductData::m_ProductIndex);
             // Raised by hand so that the false checked afterwards can come only from the answer.
             NShopInven::Instance().DirtyFlag = true;
             return t.m_Session->Process_ShopInfo();
         },
         "ShopProductInfo",
         {},
         {},
         [](LobbyFamiliesTest& t) {
             EXPECT_FALSE(NShopInven::Instance().DirtyFlag);
             ASSERT_EQ(NShopInven::Instance().m_ProductInstMap.size(), 1u);
             // The surviving entry is the product with a row; the mileage of 33 in the same answer
             // goes to the account, not to the shop store.
             EXPECT_EQ(NShopInven::Instance().m_ProductInstMap.begin()->second->BaseInfo().ProductId, 10101u);
             EXPECT_EQ(t.m_User->Mileage(), 33u);
         }},
        {"the achievement list is the headers alone",
         "",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_AchieveList(false); },
         "AchievementList",
         {"session_key"},
         {},
         nullptr},
        {"the reply header's achievement changes reach the store: removals, then the progress records",
         R"({"ret_code":0,"achievement":{"deleteList":[5],"updateRawData":"7:2:1:30:4,6|bad|9:1"}})",
         [](LobbyFamiliesTest& t) {
             // Puts achievement 5 in the store first, so that deleteList has something to remove.
             // Without it the null check below would pass even if removals were ignored.
             AchievementParser::Achievement::Unit old;
             old.id = 5;
             t.m_Achievements->Recv_AchieveList({old});
             return t.m_Session->Process_AchieveList(false);
         },
         "AchievementList",
         {},
         {},
         [](LobbyFamiliesTest& t) {
             EXPECT_EQ(t.m_Achievements->FindAchieveInstances(5), nullptr);
             const NAchieveInven::AchieveInstance* seven = t.m_Achievements->FindAchieveInstances(7);
             ASSERT_NE(seven, nullptr);
             // Traces the record 7:2:1:30:4,6. The step is 2, the count is 30, and the
             // comma-separated tail 4,6 gives a list count of two.
             EXPECT_EQ(seven->Step(), 2);
             EXPECT_EQ(seven->Count(), 30u);
             EXPECT_EQ(seven->ListCount(), 2);
             EXPECT_EQ(seven->Unit->state, NAchieveState::Complete);
             // Record 9 follows the unreadable "bad" and has just two fields, 9:1. It still has to
             // be stored, so a short record is accepted and a broken one is skipped without ending
             // the parse.
             EXPECT_NE(t.m_Achievements->FindAchieveInstances(9), nullptr)
                 << "an unreadable record loses no other";
         }},
        {"the event display shows the notice-event button",
         R"({"ret_code":0,"display":{"IsEventDisplay":true}})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_EventDisplay(); },
         "EventDisplay",
         {},
         {},
         [](LobbyFamiliesTest&) { EXPECT_TRUE(NSession::NoticeEventflag()); }},
        {"an event display without its record keeps the flag",
         R"({"ret_code":0})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_EventDisplay(); },
         "EventDisplay",
         {},
         {},
         [](LobbyFamiliesTest&) { EXPECT_TRUE(NSession::NoticeEventflag()); }},
        {"the seven-day check list ends the buttons' wait and adds only the days not held",
         R"({"ret_code":0,"check_list":[{"AttendenceIndex":6,"Day":1},{"AttendenceIndex":6,"Day":2}]})",
         [](LobbyFamiliesTest& t) {
             // Starts from a new package store, so the two flags checked below are not left over
             // from an earlier case.
             NShopPackageInven::Instance() = NShopPackageInven();
             NetAttendenceCheckInfo held;
             // Day 1 of board 6 is already held, and the answer repeats it next to day 2.
             held.AttendenceIndex = 6;
             held.Day = 1;
             t.m_User->m_AttendenceCheckList = {held};
             return t.m_Session->Process_AttendenceCheckList({6});
         },
         "AttendenceCheckList",
         {"session_key", R"(attendence_index_list":[6])"},
         {},
         [](LobbyFamiliesTest& t) {
             // Both flags fall although the request named board 6 alone: one answer ends the wait
             // of the event button and of the ruby button.
             EXPECT_FALSE(NShopPackageInven::Instance().Dirty7DayEvent);
             EXPECT_FALSE(NShopPackageInven::Instance().Dirty7DayRuby);
             // Two entries, not three: the repeated day 1 is not added again, and day 2 is
             // appended after the held one.
             ASSERT_EQ(t.m_User->m_AttendenceCheckList.size(), 2u);
             EXPECT_EQ(t.m_User->m_AttendenceCheckList[1].Day, 2);
         }},
        {"the ruby check opens the balance dialog with the stand-in's free ruby",
         "",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_CheckRuby(); },
         "CheckRuby",
         {"session_key"},
         {},
         [](LobbyFamiliesTest&) {
             // The test never opens the dialog itself, so an instance here means that the answer
             // opened it.
             NPanelCheckRubbyDlg* dialog = NPanelCheckRubbyDlg::sm_Instance.Get();
             ASSERT_NE(dialog, nullptr);
             EXPECT_EQ(dialog->m_lbFreeRuby->Text(), "500");
             EXPECT_EQ(dialog->m_lbPayRuby->Text(), "0");
         }},
        {"the support gold sets the gold the answer gives",
         R"({"ret_code":0,"after_gold":2000})",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_GuildSupportGold(); },
         "GuildSupportGold",
         {"session_key"},
         {},
         [](LobbyFamiliesTest& t) {
             // The gold becomes the 2000 of after_gold; it is a new balance, not an amount to add.
             EXPECT_EQ(t.m_User->Gold(), 2000);
             // The answer also records when the support was taken: the time is no longer a default
             // DateTime.
             EXPECT_NE(t.m_User->m_SupportGoldTime(), eng::DateTime());
         }},
        {"the guild skills merge by skill",
         R"({"ret_code":0,"guildSkillInfoList":[{"skillSeq":7,"skillLevel":2},{"skillSeq":9,"skillLevel":1}]})",
         [](LobbyFamiliesTest& t) {
             // The store holds skill 7 at level 1 and skill 3 at level 4; the answer brings 7 at
             // level 2 and 9 at level 1. Merging gives 7, 3, 9 in that order: an update in place,
             // an untouched record and an appended one.
             NetGuildSkillInfo held;
             held.skillSeq = 7;
             held.skillLevel = 1;
             NetGuildSkillInfo other;
             other.skillSeq = 3;
             other.skillLevel = 4;
             t.m_Guild->SetGuildSkillInfo({held, other});
             return t.m_Session->Process_GuildSkillInfo(7);
         },
         "GuildSkillInfo",
         {"skillSeq\":7"},
         {},
         [](LobbyFamiliesTest& t) {
             const auto& skills = t.m_Guild->GuildSkillInfo;
             ASSERT_EQ(skills.size(), 3u);
             EXPECT_EQ(skills[0].skillLevel, 2) << "the held record takes the answer's level";
             EXPECT_EQ(skills[1].skillSeq, 3u) << "a record absent from the answer stays";
             EXPECT_EQ(skills[2].skillSeq, 9u);
         }},
        {"a hall-of-fame player's troop goes to the visit store before the visit",
         R"({"ret_code":0,"user_exp":900,"state":1,"pvp_deck":[{"card_seq":31,"card_index":10001,)"
         R"("card_troop_info":[{"troop_type":2,"troop_no":1,"troop_slot":1}]}]})",
         [](LobbyFamiliesTest& t) {
             // The ranking row supplies what the answer lacks: the player's number, name and
             // master card go to the visit store, and the season and rank go into the request. The
             // answer adds the experience and the deck.
             NetHallOfFameInfo row;
             row.user_seq = 4242;
             row.nick_name = "Vega";
             row.master_card_index = 10003;
             row.season_number = 3;
             row.rank = 70000;
             return t.m_Session->Process_PvpHallOfFameRankUserInfo(std::make_shared<NPvpHofRankInfo>(row));
         },
         "PvpHallOfFameRankUserInfo",
         {"SeasonNumber\":3", "Rank\":70000"},
         {},
         [](LobbyFamiliesTest& t) {
             const NVisitInven& visit = *t.m_Visit;
             EXPECT_EQ(visit.FromMode, NVisitInven::From::PvpHOF);
             // The ranking row holds the player's number as an integer, while the visit store
             // keeps it as text.
             EXPECT_EQ(visit.m_FriendInfo.user_seq, "4242");
             EXPECT_EQ(visit.m_FriendInfo.nick_name, "Vega");
             EXPECT_EQ(visit.m_FriendInfo.master_card_index, 10003u);
             EXPECT_EQ(visit.m_FriendInfo.user_exp, 900u);
             EXPECT_EQ(visit.GetTroopType(), TroopType::Troop_Pvp);
             // The card's troop_type 2 and troop_no 1 file it under the first PvP troop, which is
             // where a visited lobby looks for heroes.
             const auto deck = visit.TroopDic().GetDeckCardList(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1);
             ASSERT_EQ(deck.size(), 1u);
             EXPECT_EQ(deck[0]->CardSeq(), 31u);
             // The action is set once the store is filled, so the scene that reads it finds the
             // troop ready.
             EXPECT_EQ(t.m_Session->SessionAction(), NSessionAction::SessionAction_Visit);
             // Takes the visit back, so that the cases after this one do not run with a visit
             // pending.
             t.m_Session->SetSessionAction(NSessionAction::SessionAction_None);
         }},
        {"no finished skill sends no key",
         "",
         [](LobbyFamiliesTest& t) { return t.m_Session->Process_GuildSkillInfo(0); },
         "GuildSkillInfo",
         {},
         {"skillSeq"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty reply leaves the server's default answer in force.
        if (!c.reply.empty()) {
            m_Server->SetReply(c.packet, c.reply);
        }
        // Several cases send the same packet, so the check is for one more post than before, not
        // for a fixed total.
        const std::size_t before = Posts(c.packet);
        ASSERT_TRUE(Run(c.start(*this)));
        ASSERT_EQ(Posts(c.packet), before + 1);
        ExpectBody(c.packet, c.sent, c.absent);
        // Calling an empty std::function would throw, so cases without checks are skipped. A
        // failed ASSERT inside applied leaves that lambda only; the loop still goes on to the next
        // case.
        if (c.applied) {
            c.applied(*this);
        }
        // Scripted answers are removed after each case. Otherwise the last case, which scripts
        // nothing, would get the guild skills set for an earlier one.
        m_Server->ClearReply(c.packet);
    }
}

// Follows the chain from the display answer to the check-list request. The answer only queues that
// request, so each Run is followed by RunQueue to send it.
TEST_F(LobbyFamiliesTest, TheDisplayAnswerAsksOnceForTheSevenDayBoardsClaimedDays) {
    // A new store still waits for its claimed days, which is what makes the first display ask.
    NShopPackageInven::Instance() = NShopPackageInven();
    // No seven-day event board to claim on: only the ruby board is asked for.
    ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(Posts("AttendenceCheckList"), 1u);
    ExpectBody("AttendenceCheckList", {R"(attendence_index_list":[6])"}, {});
    EXPECT_FALSE(NShopPackageInven::Instance().Dirty7DayRuby);
    // Once the days have arrived, the next display asks no more.
    ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
    ASSERT_TRUE(RunQueue());
    // The total is still 1: the first answer cleared the flag, so the second display queued
    // nothing.
    EXPECT_EQ(Posts("AttendenceCheckList"), 1u);
    NShopPackageInven::Instance() = NShopPackageInven();
}

TEST_F(LobbyFamiliesTest, TheDisplayAnswerSwitchesTheTargetedOffers) {
    NShopPackageInven::Instance() = NShopPackageInven();
    // Off comes before on, so the second pass has to change the value that the first one left.
    for (const bool shown : {false, true}) {
        m_Server->SetReply("NotifyDisplay", shown ? R"({"ret_code":0,"display":{"IsCRMDisplay":true}})"
                                                  : R"({"ret_code":0,"display":{"IsCRMDisplay":false}})");
        ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
        EXPECT_EQ(NShopPackageInven::Instance().EnablePopup(), shown);
    }
    m_Server->ClearReply("NotifyDisplay");
    // The stand-in's own answer, for an account with offers on.
    NShopPackageInven::Instance().SetEnablePopup(false);
    // The popup was switched off just above, so the true that follows can come only from this
    // answer.
    ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
    EXPECT_TRUE(NShopPackageInven::Instance().EnablePopup());
    NShopPackageInven::Instance() = NShopPackageInven();
}

// The event list is replaced, not merged as the guild skills are: an event that the answer leaves
// out is gone.
TEST_F(LobbyFamiliesTest, TheDisplayAnswerReplacesTheWholeEventList) {
    // A dice event held beforehand. The answer does not mention it, so finding it afterwards would
    // mean the old list had survived.
    NetEventInfo gone;
    gone.eventType = NEventType::DiceGame;
    m_Events->SetEventInfoList({gone});
    m_Server->SetReply("NotifyDisplay", R"({"ret_code":0,"eventInfoList":[{"eventType":1009,"eventNum":2},)"
                                        R"({"eventType":1007,"eventNum":1,"Data1":30}]})");
    ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
    m_Server->ClearReply("NotifyDisplay");
    ASSERT_EQ(m_Events->m_EventInfoList.size(), 2u);
    // Type 1009 reads as the roulette event and stands first, so the order of the answer is kept.
    // The second entry shows that its Data1 of 30 arrives as well.
    EXPECT_EQ(m_Events->m_EventInfoList[0].eventType, NEventType::RouletteGame);
    EXPECT_EQ(m_Events->m_EventInfoList[1].Data1, 30);
    EXPECT_EQ(m_Events->FindEventInfo(NEventType::DiceGame), nullptr);
}

// Shows that an answer redraws a lobby that is already open. The guild mark changes with the
// display answer itself; the ruby button needs a second answer, the claimed days that the display
// asked for.
TEST_F(LobbyFamiliesTest, TheAnswersRedrawTheOpenLobbysMarksAndSevenDayRubyButton) {
    // The seven-day ruby package, not bought, on its board.
    NProductData product;
    product.m_ProductIndex = 506;
    product.m_ShopPage = NShopPage::ShopPage_Daily;
    product.m_SellingState = NSellingState::Selling;
    // Ties the product to the attendance board that is set up next under the same index; the
    // button depends on the pair.
    product.m_Attendence = static_cast<int>(NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX);
    testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, {product},
                              &NProductData::m_ProductIndex);
    NAttendanceData board;
    board.m_DataIndex = NShopPackageInven::SEVEN_DAY_RUBY_ATTEN_INDEX;
    board.m_AttendanceType = NAttendanceData::NAttendanceType::PackageDay7;
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {board},
                              &NAttendanceData::m_DataIndex);
    NShopPackageInven::Instance() = NShopPackageInven();
    auto* lobby =
        NObjectTemplate::Find(NSceneLobbyRootGui::kPath)->Instantiate()->GetComponent<NSceneLobbyRootGui>();
    // One frame lets the screen start and fill its marks before it is disabled.
    eng::testing::RunFrames(1);
    // The screen's own once-a-second check held still: only an answer redraws it.
    lobby->SetEnabled(false);
    eng::SceneObject* guildMark =
        (*lobby->m_NewMarks)[static_cast<std::size_t>(NSceneLobbyRootGui::NewMarkType::Guild)].Get();
    // Both objects have to be hidden at first, or the checks after the answers would prove
    // nothing.
    ASSERT_NE(guildMark, nullptr);
    ASSERT_FALSE(guildMark->ActiveSelf());
    ASSERT_FALSE(lobby->m_BtnPackage7DayRuby->ActiveSelf());

    m_Server->SetReply("NotifyDisplay", R"({"ret_code":0,"is_guild_new_mark":true})");
    ASSERT_TRUE(Run(m_Session->Process_NotifyDisplay()));
    m_Server->ClearReply("NotifyDisplay");
    EXPECT_TRUE(guildMark->ActiveSelf());
    // The display's answer asked for the board's claimed days; their answer shows the button.
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(Posts("AttendenceCheckList"), 1u);
    EXPECT_TRUE(lobby->m_BtnPackage7DayRuby->ActiveSelf());
}

// Each step builds on the state left by the one before, so the order of the table matters. A
// store's ask returns whether it queued a request, and the totals at the end confirm that those
// requests were really sent.
TEST_F(LobbyFamiliesTest, TheStoresAskOnlyWhenStaleForcedOrOnANewDay) {
    struct Step {
        const char* name;
        std::function<bool(LobbyFamiliesTest&)> ask;
        bool sends;
    };
    const Step steps[] = {
        {"achievements at first",
         [](LobbyFamiliesTest& t) { return t.m_Achievements->Request_AchieveList(false); }, true},
        {"achievements again the same day",
         [](LobbyFamiliesTest& t) { return t.m_Achievements->Request_AchieveList(false); }, false},
        {"achievements on the next server day",
         [](LobbyFamiliesTest& t) {
             // Moves the server clock a day ahead, which makes the stored list outdated without a
             // forced request. The clock stays there for the remaining steps.
             t.m_Session->SetServerTimeNow(eng::DateTime::Now().AddDays(1));
             return t.m_Achievements->Request_AchieveList(false);
         },
         true},
        {"collections at first",
         [](LobbyFamiliesTest& t) { return t.m_Collection->RequestCollectInfo(false); }, true},
        {"collections again", [](LobbyFamiliesTest& t) { return t.m_Collection->RequestCollectInfo(false); },
         false},
        {"collections forced", [](LobbyFamiliesTest& t) { return t.m_Collection->RequestCollectInfo(true); },
         true},
        {"guild skills at first",
         [](LobbyFamiliesTest& t) { return t.m_Guild->Request_GuildSkillInfo(false, 0); }, true},
        {"guild skills within 10 s",
         [](LobbyFamiliesTest& t) { return t.m_Guild->Request_GuildSkillInfo(false, 0); }, false},
        {"guild skills forced",
         [](LobbyFamiliesTest& t) { return t.m_Guild->Request_GuildSkillInfo(true, 0); }, true},
        {"guild skills after 10 s",
         [](LobbyFamiliesTest& t) {
             // Moves the last request 11 seconds into the past instead of waiting, just beyond the
             // 10-second limit.
             t.m_Guild->LastGuildSkillInfoTime = t.m_Guild->LastGuildSkillInfoTime.AddSeconds(-11);
             return t.m_Guild->Request_GuildSkillInfo(false, 0);
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(step.ask(*this), step.sends);
        // Sends what was queued and applies the answer before the next step; the "again" steps
        // depend on the store having been refreshed.
        ASSERT_TRUE(RunQueue());
    }
    // The sums of the steps marked true: two for achievements, two for collections and three for
    // guild skills.
    EXPECT_EQ(Posts("AchievementList"), 2u);
    EXPECT_EQ(Posts("CollectionInfo"), 2u);
    EXPECT_EQ(Posts("GuildSkillInfo"), 3u);
}

}  // namespace
