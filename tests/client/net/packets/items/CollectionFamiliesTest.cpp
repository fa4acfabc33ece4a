// The collection and rune families against the stand-in: the packet each sends, the keys of its body and what
// its answer changes on the client and in the account; a refused, unreadable or lost answer changes nothing,
// shows no notice and leaves no cover; and the collection model asks only for a set it can take.
#include "client/data/NCollectData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/items/books/NBookChoiceDlg.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/social/NPostInven.h"
#include "client/model/NSessionHooks.h"
#include "testing/gameserver/CollectRules.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing_gameserver::Fault;

// The same key is used in the client's collect table and in the server's rules, so a take of set 7
// can pass the checks on both sides.
constexpr int kSet = 7;
constexpr int kHeroRow = 3;
constexpr std::uint32_t kReward = 6007;
// Card seq of the hero that SetUp gives the account. Tests that add heroes count up from it (9004,
// 9008) so that their seqs differ from this one.
constexpr std::uint64_t kHeroSeq = 9003;

// A signed-in player with the collection and post models, who owns hero row 3, which collect set 7 asks for.
class CollectionFamiliesTest : public modestest::ModeServerTest {
public:
    // Runs again inside the tests that loop over cases, after TearDown, so whatever a case depends
    // on has to be set here or after this call. The base SetUp comes first because the lines below
    // use the server, data and user it leaves ready.
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("CollectionStores");
        stores->DontDestroyOnLoad();
        m_Collection = stores->AddComponent<NCollectionInven>();
        m_Post = stores->AddComponent<NPostInven>();
        // Both post flags start false, so a true one after an answer was set by that answer.
        m_Post->PostDirty = false;
        m_Post->NewPostFromServer = false;
        NCollectData row;
        row.m_Index = kSet;
        row.m_CollectType = NCollect::Collect;
        row.m_Cards = {kHeroRow};
        // This fills the client's own table, which the collection model consults. The server's
        // rules are set separately below, so a test can change one side and leave the other.
        testsupport::SetTableRows(m_Data->m_CollectDataLoad, m_Data->m_CollectDataMap, {row},
                                  &NCollectData::m_Index);
        // The library is optional and has to exist before a row can be written into it. With hero
        // row 3 present the client counts set 7 as gathered; the "heroes missing" case clears this
        // map to get the opposite.
        m_User->ExistedCardData.emplace();
        (*m_User->ExistedCardData)[kHeroRow] = NCardLIbraryInfo{};
        // The list starts known and holding another key, so a test can tell adding 7 (giving 2, 7)
        // from replacing the list (giving 7).
        m_Collection->m_TakeList = std::vector<std::uint32_t>{2};
        NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(NTroopsNo::TroopsNo_1));
        // The server judges by its own rows and account: set 7 asks for hero row 3, which the account owns.
        testing_gameserver::CollectRules rules;
        rules.Add(kSet, {NCollect::Collect, {kHeroRow}, {}, kReward});
        m_Server->SetCollectRules(rules);
        // The account's present heroes are copied, extended and handed back, so the heroes from
        // the base fixture stay beside the new one.
        std::vector<NetCardInfo> heroes = m_Server->FindAccount("mode")->heroes;
        NetCardInfo owned(kHeroRow);
        owned.card_seq = kHeroSeq;
        heroes.push_back(owned);
        m_Server->SetHeroes("mode", heroes);
    }
    testing_gameserver::GameServer& Server() { return *m_Server; }
    // What the server has recorded, as opposed to the client's m_TakeList. Key 2 exists on the
    // client alone, so after set 7 is taken the client holds 2, 7 and the account holds 7.
    std::vector<std::uint32_t> AccountTakes() const {
        return m_Server->FindAccount("mode")->modes.collectionTakes;
    }
    // Puts the client state a take can change into one string, to be compared before and after an
    // answer. It reads "2," after SetUp if no reward mark is set; with 7 taken and both post flags
    // raised it begins "2,7,dirtynew". A list not known yet and an empty one give the same text,
    // so tests that care about the difference check m_TakeList itself.
    std::string Snapshot() const {
        std::string text;
        for (std::uint32_t key : m_Collection->m_TakeList.value_or(std::vector<std::uint32_t>{})) {
            text += std::to_string(key) + ",";
        }
        return text + (m_Post->PostDirty ? "dirty" : "") + (m_Post->NewPostFromServer ? "new" : "") +
               (m_Collection->NewReward ? "mark" : "");
    }
    // The number of members in the last posted body of the packet.
    std::size_t Members(const char* packet) const {
        // Each quote followed by a colon counts as one key, so {"a":1,"b":2} gives 2. Keys of
        // nested objects count as well, and the search moves on two characters to get past the
        // match it just found.
        const std::string body = LastPosted(packet);
        std::size_t count = 0;
        for (std::size_t at = body.find("\":"); at != std::string::npos; at = body.find("\":", at + 2)) {
            ++count;
        }
        return count;
    }
    // The baseline for a body without fields of its own. It reads the last CollectionInfo posted,
    // so a test has to send that packet before calling this.
    std::size_t HeaderMembers() const { return Members("CollectionInfo"); }

    // Set anew by each SetUp, so a copy taken before a repeated SetUp still points at the earlier
    // component. Public because tests reach them through a CollectionFamiliesTest reference, which
    // C++ does not allow a derived test class to do with protected members.
    NCollectionInven* m_Collection = nullptr;
    NPostInven* m_Post = nullptr;
};

TEST_F(CollectionFamiliesTest, TakingASetSendsItsKindKeyAndTroopAndFilesItAsTaken) {
    // What the marks read when they are redrawn: the lobby's post mark must already see the reward.
    auto postMarked = std::make_shared<std::vector<bool>>();
    // The callback captures this local pointer and the shared vector instead of the fixture.
    // Sharing the vector keeps it alive for as long as the callback holds it.
    NPostInven* post = m_Post;
    NSessionHooks::OnNewMarksChanged.Add([post, postMarked] { postMarked->push_back(post->NewPostFromServer); });
    ASSERT_TRUE(Run(m_Session->Process_CollectionClear(kSet, NCollect::Collect, NTroopsNo::TroopsNo_2)));
    ExpectBody("CollectionClear", {"collectType", "collectionSeq\":7", "troopNum"}, {});
    ASSERT_TRUE(m_Collection->m_TakeList);
    EXPECT_EQ(*m_Collection->m_TakeList, (std::vector<std::uint32_t>{2, 7}));
    EXPECT_EQ(AccountTakes(), (std::vector<std::uint32_t>{7}));
    EXPECT_TRUE(m_Post->PostDirty) << "the reward waits in the post box";
    EXPECT_TRUE(m_Post->NewPostFromServer);
    // One true entry proves both the count and the order: a redraw before the flag was raised
    // would record false, and a second redraw would add another entry.
    EXPECT_EQ(*postMarked, std::vector<bool>{true}) << "the marks redrawn once, with the post box marked";
    EXPECT_TRUE(NNotice::sm_Instance.Get()) << "the post box notice";
    EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
}

// Calls the model's handler directly, without a request, so the list handling is tested apart from
// the server.
TEST_F(CollectionFamiliesTest, ATakenKeyIsHeldOnceAndAMissingListIsCreated) {
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint32_t>> before;
        std::vector<std::uint32_t> after;
    };
    // In the last case the order 7, 2 has to survive: a key already held is neither added again
    // nor moved to the end.
    const Case cases[] = {
        {"no list known yet", std::nullopt, {7}},
        {"a new key", std::vector<std::uint32_t>{2}, {2, 7}},
        {"a key already taken", std::vector<std::uint32_t>{7, 2}, {7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Collection->m_TakeList = c.before;
        m_Collection->RecvCollectionClear(kSet);
        ASSERT_TRUE(m_Collection->m_TakeList);
        EXPECT_EQ(*m_Collection->m_TakeList, c.after);
    }
}

TEST_F(CollectionFamiliesTest, ARuneRequestCarriesOnlyTheHeader) {
    // Sent first for two reasons: HeaderMembers needs a posted CollectionInfo to count, and
    // whatever its answer changes on the client is then in place before the first snapshot.
    ASSERT_TRUE(Run(m_Session->Process_CollectionInfo()));
    const std::vector<std::pair<const char*, std::function<eng::Task()>>> runes{
        {"RuneChange", [this] { return m_Session->Process_RuneChange(); }},
        {"RuneEquip", [this] { return m_Session->Process_RuneEquip(); }},
        {"RuneRoulett", [this] { return m_Session->Process_RuneRoulett(); }},
    };
    for (const auto& [packet, start] : runes) {
        SCOPED_TRACE(packet);
        // Taken afresh for each packet, so a change is reported under the packet that made it.
        const std::string before = Snapshot();
        ASSERT_TRUE(Run(start()));
        EXPECT_EQ(m_Server->PostCount(packet), 1u);
        EXPECT_EQ(Members(packet), HeaderMembers());
        EXPECT_EQ(Snapshot(), before);
    }
}

// The session is called directly here, so the model's own checks play no part and each request
// reaches the server.
TEST_F(CollectionFamiliesTest, ARefusedUnreadableOrLostTakeChangesNothingAndShowsNoNotice) {
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"refused (taken already on the server)",
         [this] { Server().SetReply("CollectionClear", R"({"ret_code":9})"); }},
        {"no ret_code", [this] { Server().SetFault("CollectionClear", Fault::NoResultCode); }},
        {"lost", [this] { Server().SetFault("CollectionClear", Fault::ErrorStatus); }},
    };
    for (const auto& [name, arrange] : failures) {
        SCOPED_TRACE(name);
        // Each failure gets a fresh client and server, so post counts, replies and faults from the
        // case before do not carry over. The arranging step must follow SetUp, because it acts on
        // the new server; its lambdas look the server up when they run.
        TearDown();
        SetUp();
        arrange();
        eng::testing::LogCapture quiet;
        const std::string before = Snapshot();
        // The task has to run to its end even though the answer is a failure.
        ASSERT_TRUE(Run(m_Session->Process_CollectionClear(kSet, NCollect::Collect, NTroopsNo::TroopsNo_1)));
        // A lower bound, so a request sent more than once after a lost answer still passes.
        EXPECT_GE(m_Server->PostCount("CollectionClear"), 1u);
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(NNotice::sm_Instance.Get());
        EXPECT_FALSE(NPopupMessageBoxScreenCover::sm_PopupMessageBoxScreenCover.Get());
        EXPECT_FALSE(NPopupMessageBox::sm_PopupMessageBox.Get());
    }
}

TEST_F(CollectionFamiliesTest, TheStandInRefusesASetTakenTwice) {
    ASSERT_TRUE(Run(m_Session->Process_CollectionClear(kSet, NCollect::Collect, NTroopsNo::TroopsNo_1)));
    // Emptying the client's list makes the second answer visible: had it been accepted, 7 would be
    // filed here again. The account keeps its single 7 from the first take.
    m_Collection->m_TakeList = std::vector<std::uint32_t>{};
    eng::testing::LogCapture quiet;
    ASSERT_TRUE(Run(m_Session->Process_CollectionClear(kSet, NCollect::Collect, NTroopsNo::TroopsNo_1)));
    EXPECT_TRUE(m_Collection->m_TakeList->empty());
    EXPECT_EQ(AccountTakes(), (std::vector<std::uint32_t>{7}));
}

// Goes through the model, which checks the set before it asks; the tests that call the session
// skip those checks. Key 8 has no row in the client's table, and -1 cannot be a row key.
TEST_F(CollectionFamiliesTest, TheModelAsksOnlyForASetItCanTake) {
    struct Case {
        const char* name;
        // Takes the fixture as a parameter and reads its members when called, which is after SetUp
        // has replaced them.
        std::function<void(CollectionFamiliesTest&)> arrange;
        int key;
        bool sent;
    };
    const Case cases[] = {
        {"a set it can take", [](CollectionFamiliesTest&) {}, kSet, true},
        {"taken already",
         [](CollectionFamiliesTest& t) { t.m_Collection->m_TakeList = std::vector<std::uint32_t>{7}; }, kSet,
         false},
        {"heroes missing", [](CollectionFamiliesTest& t) { t.m_User->ExistedCardData->clear(); }, kSet,
         false},
        {"no collect row", [](CollectionFamiliesTest&) {}, 8, false},
        {"a negative key", [](CollectionFamiliesTest&) {}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        // The return value says whether a request was started. The queue is run before the posts
        // are counted, so a refused key is shown to send nothing later either.
        EXPECT_EQ(m_Collection->Process_CollectionClear(c.key), c.sent);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("CollectionClear"), c.sent ? 1u : 0u);
    }
}

// The stand-in takes a set only when its own collect row says the account has gathered it, and posts the
// reward; any refusal changes nothing on either side.
TEST_F(CollectionFamiliesTest, TheStandInJudgesATakeByItsRowsAndTheAccount) {
    constexpr std::uint32_t kMageRow = 12;
    constexpr int kTroopSet = 9;
    struct Case {
        const char* name;
        // The heroes the server's row for set 7 asks for. With rows 3 and 4 the take is refused,
        // as the account owns row 3 but not row 4; the client's own table still asks for row 3
        // alone.
        std::vector<std::uint32_t> setCards;
        int key;
        NCollect kind;
        // The troop named in the request. The mage stands in base troop 2, so naming troop 2 meets
        // the troop set, while troop 3 or no troop does not.
        NTroopsNo troop;
        bool taken;
    };
    const Case cases[] = {
        {"a gathered collect set", {kHeroRow}, kSet, NCollect::Collect, NTroopsNo::TroopsNo_1, true},
        {"a hero of the set never owned",
         {kHeroRow, 4},
         kSet,
         NCollect::Collect,
         NTroopsNo::TroopsNo_1,
         false},
        {"a set the table does not have", {kHeroRow}, 8, NCollect::Collect, NTroopsNo::TroopsNo_1, false},
        {"another kind than the row's", {kHeroRow}, kSet, NCollect::TroopIn, NTroopsNo::TroopsNo_1, false},
        {"a troop set met in the troop named", {}, kTroopSet, NCollect::TroopIn, NTroopsNo::TroopsNo_2, true},
        {"a troop set not met in another troop",
         {},
         kTroopSet,
         NCollect::TroopIn,
         NTroopsNo::TroopsNo_3,
         false},
        {"a troop set without a troop", {}, kTroopSet, NCollect::TroopIn, NTroopsNo::TroopsNo_None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The collect set rewards gold and a hero, the troop set rubies; each entry becomes one post.
        testing_gameserver::CollectRules rules;
        // Both sets are in the rules for every case, so a refusal comes from the key, kind, troop
        // or heroes of the case and not from a missing row, except for key 8, which is left out on
        // purpose.
        rules.Add(kSet, {NCollect::Collect, c.setCards, {}, kReward});
        // A mage in base troop 2 meets the troop set's one mage.
        rules.Add(kTroopSet, {NCollect::TroopIn, {kMageRow}, {{NJobType::Mage, 1}}, kReward + 2});
        // Keyed by the reward number given in the rules above: 6007 for the collect set, 6009 for
        // the troop set. Two rows under one key have to give two posts.
        std::map<std::uint32_t, std::vector<testing_gameserver::StageReward>> rewardRows;
        rewardRows[kReward] = {{NRewardWay::Clear, NRewardReposit::GoldInven, 0, 150, 100.0f, 150},
                               {NRewardWay::Clear, NRewardReposit::CardInven, 21, 1, 100.0f, 1}};
        rewardRows[kReward + 2] = {{NRewardWay::Clear, NRewardReposit::RubyInven, 0, 30, 100.0f, 30}};
        rules.AttachRewards(rewardRows);
        m_Server->SetCollectRules(rules);
        testing_gameserver::CardGroups groups;
        testing_gameserver::CardGroups::Traits mage;
        mage.job = NJobType::Mage;
        groups.Add(kMageRow, kMageRow);
        groups.SetTraits(kMageRow, mage);
        m_Server->SetCardGroups(groups);
        // This list already holds the row 3 hero from SetUp, so adding the mage leaves set 7
        // gathered.
        std::vector<NetCardInfo> heroes = m_Server->FindAccount("mode")->heroes;
        NetCardInfo placed(kMageRow);
        placed.card_seq = kHeroSeq + 1;
        placed.card_troop_info =
            std::vector<NetCardTroopInfo>{{TroopType::Troop_Base, NTroopsNo::TroopsNo_2, 1}};
        heroes.push_back(placed);
        m_Server->SetHeroes("mode", heroes);
        eng::testing::LogCapture quiet;
        const std::string before = Snapshot();
        // Asks through the session so that the server is the judge. The client's table has no row
        // 9, and the model would be in the way of the cases meant to be refused.
        ASSERT_TRUE(
            Run(m_Session->Process_CollectionClear(static_cast<std::uint32_t>(c.key), c.kind, c.troop)));
        // What the set's take filed in the post box: group, store, index, count and the set named.
        std::vector<std::string> posts;
        const std::vector<NetPostInfo> box = m_Server->FindAccount("mode")->social.posts;
        for (const NetPostInfo& post : box) {
            // Other kinds of post in the box are passed over, and the package is tested before it
            // is read because a post may come without one.
            if (post.type == NPostType::Collection && post.package) {
                posts.push_back(std::to_string(post.postGroup) + ":" +
                                std::string(eng::EnumName(post.package->RewardReposit)) + ":" +
                                std::to_string(post.package->RewardIndex) + "x" +
                                std::to_string(post.package->RewardCount) + " set " +
                                std::to_string(post.arg1));
            }
        }
        if (c.taken) {
            EXPECT_EQ(AccountTakes(), std::vector<std::uint32_t>{static_cast<std::uint32_t>(c.key)});
            // The x separates index and count and does not mark a hex number: "0:GoldInven:0x150
            // set 7" is group 0, gold, index 0, count 150, from set 7. The hero reward reads
            // "5:CardInven:21x1 set 7": group 5, row 21, count 1.
            const std::vector<std::string> filed =
                c.key == kSet ? std::vector<std::string>{"0:GoldInven:0x150 set 7", "5:CardInven:21x1 set 7"}
                              : std::vector<std::string>{"0:RubyInven:0x30 set 9"};
            EXPECT_EQ(posts, filed) << "the reward waits in the post box";
            EXPECT_TRUE(m_Collection->IsTake(c.key));
        } else {
            // The account starts with no takes, so an empty list means the refused set was not
            // recorded.
            EXPECT_TRUE(AccountTakes().empty());
            EXPECT_TRUE(posts.empty());
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

// The library is every hero kind the account has ever owned: a hero gone since stays in it.
TEST_F(CollectionFamiliesTest, TheStandInLibraryKeepsEveryHeroEverOwned) {
    // Asked while the row 3 hero is still owned. The hero is removed after this, so the second
    // answer can show whether its kind was kept.
    ASSERT_TRUE(Run(m_Session->Process_ExistedCardList()));
    ASSERT_TRUE(m_User->ExistedCardData);
    EXPECT_TRUE(m_User->ExistedCardData->contains(kHeroRow));
    std::vector<NetCardInfo> heroes = m_Server->FindAccount("mode")->heroes;
    // Removes by card seq, which singles out the one hero SetUp added, whatever else the account
    // holds.
    std::erase_if(heroes, [](const NetCardInfo& hero) { return hero.card_seq == kHeroSeq; });
    NetCardInfo later(21);
    later.card_seq = kHeroSeq + 5;
    heroes.push_back(later);
    m_Server->SetHeroes("mode", heroes);
    ASSERT_TRUE(Run(m_Session->Process_ExistedCardList()));
    EXPECT_TRUE(m_User->ExistedCardData->contains(kHeroRow)) << "sold or used up, still in the library";
    EXPECT_TRUE(m_User->ExistedCardData->contains(21u));
    // The second answer must also cover each hero held now, including those from the base fixture,
    // and not just the two rows checked by number.
    for (const NetCardInfo& hero : heroes) {
        EXPECT_TRUE(m_User->ExistedCardData->contains(hero.card_index)) << hero.card_index;
    }
}

// A taken-list request that fails leaves the list stale, so the next ordinary call asks again.
TEST_F(CollectionFamiliesTest, AFailedTakenListIsAskedForAgain) {
    const std::vector<std::pair<const char*, std::function<void()>>> failures{
        {"refused", [this] { Server().SetReply("CollectionInfo", R"({"ret_code":9})"); }},
        {"lost", [this] { Server().SetFault("CollectionInfo", Fault::ErrorStatus); }},
    };
    for (const auto& [name, arrange] : failures) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        arrange();
        eng::testing::LogCapture quiet;
        // An ordinary call, with false as its argument, needs a stale list to have a reason to
        // ask. The flag must still be set after the failure, or the next such call would not send.
        m_Collection->m_Dirty = true;
        EXPECT_TRUE(m_Collection->RequestCollectInfo(false));
        ASSERT_TRUE(RunQueue());
        EXPECT_TRUE(m_Collection->m_Dirty);
        // The count so far is the baseline, because a lost request may have been posted more than
        // once. The second call has to raise it, whatever it was.
        const std::size_t asked = m_Server->PostCount("CollectionInfo");
        EXPECT_TRUE(m_Collection->RequestCollectInfo(false));
        ASSERT_TRUE(RunQueue());
        EXPECT_GT(m_Server->PostCount("CollectionInfo"), asked);
    }
}

}  // namespace

// The answers that change the taken sets or the hero library redraw the open book screens (the tests above
// run them with none open).
TEST_F(CollectionFamiliesTest, TheAnswersRedrawTheOpenBookScreens) {
    struct Case {
        const char* name;
        std::function<eng::Task(CollectionFamiliesTest&)> start;
        int collectionRedraws;
        // The set the collection dialog was told to show: 7 after a take, and 0 when the answer
        // names no set.
        std::int32_t focusedKey;
        // Whether the book choice follows this answer. The hero library answer redraws the
        // collection dialog and the book root but leaves the choice alone.
        bool choiceRedrawn;
        int bookRedraws;
    };
    const Case cases[] = {
        // Set 7 is not taken on the stand-in yet, so the choice shows the new-reward mark.
        {"the taken sets", [](CollectionFamiliesTest& t) { return t.m_Session->Process_CollectionInfo(); }, 1,
         0, true, 0},
        {"a set taken",
         [](CollectionFamiliesTest& t) {
             return t.m_Session->Process_CollectionClear(kSet, NCollect::Collect, NTroopsNo::TroopsNo_1);
         },
         1, kSet, true, 0},
        {"the hero library", [](CollectionFamiliesTest& t) { return t.m_Session->Process_ExistedCardList(); },
         1, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The screens are opened after SetUp and before the request, so the redraw counts below
        // come from this one answer.
        auto* collections = eng::SceneObject::Create("Collections")->AddComponent<NCollectionDlg>();
        auto* choice = eng::SceneObject::Create("BookChoice")->AddComponent<NBookChoiceDlg>();
        auto* books = eng::SceneObject::Create("Books")->AddComponent<NGameBooksRootGui>();
        ASSERT_TRUE(Run(c.start(*this)));
        EXPECT_EQ(collections->Redraws(), c.collectionRedraws);
        EXPECT_EQ(collections->FocusedKey(), c.focusedKey);
        EXPECT_EQ(books->Redraws(), c.bookRedraws);
        if (c.choiceRedrawn) {
            // Compared with the model's mark and not with a fixed value, since the mark depends on
            // which sets remain to be taken after each answer.
            EXPECT_EQ(choice->ShowsNewReward(), m_Collection->NewReward);
        } else {
            EXPECT_FALSE(choice->ShowsNewReward());
        }
    }
}
