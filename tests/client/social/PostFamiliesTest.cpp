// The post families and the post box: posts received (expired ones and ones held skipped, 1 January 1900 no
// expiry), paging while the box is open (a full page only, never past the box's most, never a page that
// brought nothing new), takes against the stand-in (once each, a refused take changing nothing, a letter
// delete's count) and the card sell-all in batches.
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NChanceTableDataInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/WebPacketPostCardSell.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostObjectGui.h"
#include "engine/codec/JsonCodec.h"
#include "engine/gui/GuiLabel.h"
#include "testing/gameserver/PostHandlers.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <algorithm>

#include <string>
#include <vector>

namespace {

NetPostInfo Post(std::uint64_t seq, POST_GROUP group = POST_GROUP::GIFT) {
    NetPostInfo post;
    post.postSeq = seq;
    post.postGroup = static_cast<std::uint8_t>(group);
    return post;
}

// Builds a list reply whose posts carry nothing but consecutive numbers: PageReply(1, 3) lists 1,
// 2 and 3. The comma goes before each entry but the first, so a count of 0 still gives valid JSON
// with an empty list.
std::string PageReply(std::uint64_t first, std::size_t count) {
    std::string json = R"({"ret_code":0,"postList":[)";
    for (std::size_t i = 0; i < count; ++i) {
        json += (i ? "," : "") + std::string(R"({"postSeq":)") + std::to_string(first + i) + "}";
    }
    return json + "]}";
}

class PostFamiliesTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* stores = eng::SceneObject::Create("PostStores");
        // The store is kept over scene changes, because m_Post is a plain pointer that the tests
        // go on using after logging in.
        stores->DontDestroyOnLoad();
        m_Post = stores->AddComponent<NPostInven>();
    }
    // Pushes the dialog and then lets it work: the predicate is never true, so the paced run goes
    // to its limit, and the queue carries out what the opening asked for, such as the list of
    // posts. The result is null when nothing was pushed, so callers check it before use.
    NPostBoxGui* OpenBox() {
        eng::SceneObject* object = NManagerBase::sm_BaseInstance->PushDialog(
            NPostBoxGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
        RunPaced([] { return false; }, 2);
        RunQueue();
        return object ? object->GetComponent<NPostBoxGui>() : nullptr;
    }
    // A new account of the stand-in whose post box holds those posts.
    void LoginWithPosts(const std::string& user, std::vector<NetPostInfo> posts) {
        // The start posts must be set before the login, since the account gets them when it is
        // made. Clearing the store afterwards means that what a test sees in it came from its own
        // list request.
        m_Server->SetStartPosts(std::move(posts));
        Login(user);
        m_Post->Clear();
    }

    // The number of card posts each sale request sent, in order.
    std::vector<std::size_t> SellBatches() const {
        std::vector<std::size_t> batches;
        for (const auto& request : m_Server->Requests()) {
            WebPacket::PostCardSellRecords::Request sent;
            // The name is compared first, so only sales are decoded; the decoded list is what was
            // really sent, not what the box meant to send.
            if (request.packet == "PostCardSell" && eng::JsonCodec::Decode(request.json, sent)) {
                batches.push_back(sent.postSeqList.size());
            }
        }
        return batches;
    }

    // A choice box: items[0] becomes the box row `box` of that kind, whose chance table offers those rows of
    // the store; the item table holds `items`.
    void ChoiceBox(std::vector<NItemData>& items, int box, NItemType type, NRewardReposit reposit,
                   const std::vector<int>& offered) {
        // Links three tables by derived numbers. For box 9100 the item row points to chance table
        // 9101, whose single entry points to the chance rows 9102, and those list the items or
        // heroes on offer. A wrong number in this chain would leave the choice without anything to
        // show.
        const int chance = box + 1;
        // Changes the caller's first row in place, so the vector must not be empty, and a caller
        // that needs the finished rows has to read them after this call.
        items[0].m_ItemIndex = box;
        items[0].m_ItemType = type;
        items[0].m_ChanceId = chance;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        NChanceTableData rows;
        rows.m_Index = chance + 1;
        for (int row : offered) {
            rows.m_DataList.push_back(
                std::make_shared<NChanceTableDataInfo>(NChanceTableDataInfo{row, 1, 1}));
        }
        testsupport::SetTableRows(m_Data->m_ChanceTableDataLoad, m_Data->m_ChanceTableDataMap, {rows},
                                  &NChanceTableData::m_Index);
        NChanceTable table;
        table.m_Index = chance;
        table.m_RewardReposit = reposit;
        // The info entry has to exist before the next statement reaches into element 0. Its one
        // row has the full rate of 100, so there is nothing else the table could lead to.
        table.m_ChanceInfoList.push_back(std::make_shared<NChanceTable::NChanceInfo>());
        table.m_ChanceInfoList[0]->m_ChanceInfoData.push_back(std::make_shared<NChanceTable::NChanceInfoData>(
            NChanceTable::NChanceInfoData{chance + 1, 100.0f, false}));
        testsupport::SetTableRows(m_Data->m_ChanceTableLoad, m_Data->m_ChanceTableMap, {table},
                                  &NChanceTable::m_Index);
    }

    // A lottery post carrying one box of that item row, whose choices are those two rows.
    static NetPostInfo BoxPost(std::uint32_t box, std::uint64_t first, std::uint64_t second) {
        NetPostInfo post = Post(0, POST_GROUP::LOTTERY);
        // The package is optional and empty at first; it has to be given a value before its fields
        // can be set.
        post.package = NetRewardData{};
        post.package->RewardReposit = NRewardReposit::ItemInven;
        post.package->RewardIndex = box;
        post.package->RewardCount = 1;
        post.arg1 = first;
        post.arg2 = second;
        return post;
    }

    NPostInven* m_Post = nullptr;
};

// The posts are numbered 11 to 15 in the order of the cases. 11, 12 and 14 are kept, 13 and 15 are
// dropped as expired, which is why the last number is 14 and not 15.
TEST_F(PostFamiliesTest, ReceiveSkipsExpiredAndHeldPosts) {
    // Read once from the server's clock, which the expiry is compared with; a minute and an hour
    // either way leave enough room for the time the test takes.
    const eng::DateTime now = NSession::ServerNow();
    struct Case {
        const char* name;
        eng::DateTime expire;
        bool kept;
    };
    const Case cases[] = {
        {"no expiry", eng::DateTime::MinValue(), true},
        {"1 January 1900 is no expiry", eng::DateTime(1900, 1, 1), true},
        {"expired a minute ago", now.AddSeconds(-60), false},
        {"expires in an hour", now.AddSeconds(3600), true},
        {"expired just after 1900", eng::DateTime(1900, 1, 2), false},
    };
    std::uint64_t seq = 10;
    for (const Case& c : cases) {
        NetPostInfo post = Post(++seq);
        post.expireTime = c.expire;
        m_Post->OnRecvPostAllRequest_PostInven({post});
        EXPECT_EQ(m_Post->FindPostInst(seq) != nullptr, c.kept) << c.name;
    }
    // A post held already keeps its first record.
    NetPostInfo again = Post(11);
    again.message = "again";
    // Set by hand so that the check below proves the receipt clears it, and does not just find it
    // in its first state.
    m_Post->PostDirty = true;
    m_Post->OnRecvPostAllRequest_PostInven({again, Post(0), Post(40, POST_GROUP::CARD)});
    EXPECT_EQ(m_Post->FindPostInst(11)->m_NetPost.message, "");
    EXPECT_EQ(m_Post->FindPostInst(0), nullptr) << "no post has number 0";
    EXPECT_EQ(m_Post->FindPostInst(40), nullptr) << "card posts come with the card list";
    EXPECT_FALSE(m_Post->PostDirty);
    // Neither the refused card post 40 nor the expired 15 may move this number.
    EXPECT_EQ(m_Post->LastPostSeq(), 14u);
}

// A further page is asked for when the page was full, the box is open, the store is below its most
// and the page brought something new. Each later case breaks one of the first three conditions and
// expects a single request; the first case stops after two because the repeated page adds nothing.
TEST_F(PostFamiliesTest, AFullPageWhileTheBoxIsOpenAsksForTheNextOne) {
    struct Case {
        const char* name;
        std::size_t listed;
        bool boxOpen;
        std::size_t held;
        std::size_t requests;
    };
    const std::size_t page = NConstantsCS::Restriction::ReadPostCount;
    const Case cases[] = {
        {"a full page", page, true, 0, 2},
        {"one short of a page", page - 1, true, 0, 1},
        {"a full page with the box closed", page, false, 0, 1},
        {"a full page with the box at its most", page, true, NConstantsCS::Restriction::PostMaxCnt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Post->Clear();
        for (std::size_t i = 0; i < c.held; ++i) {
            // Numbered from 1000 so that these posts are told apart from those of the scripted
            // page, which start at 1.
            m_Post->OnRecvPostAllRequest_PostInven({Post(1000 + i)});
        }
        NPostBoxGui* box = c.boxOpen ? OpenBox() : nullptr;
        // The scripted server answers every page alike: the second page brings nothing new and ends the
        // paging.
        m_Server->SetReply("GetPostList", PageReply(1, c.listed));
        // Read after the box has opened, so that a list request made by the opening itself is left
        // out of the difference.
        const std::size_t before = m_Server->PostCount("GetPostList");
        Run(m_Session->Process_PostAllRequest(false));
        RunQueue();
        EXPECT_EQ(m_Server->PostCount("GetPostList") - before, c.requests);
        if (box) {
            // The box has to be gone at once and not at the end of a frame, or the case that
            // follows with the box closed would still find it open.
            eng::World::DestroyImmediate(&box->Owner());
        }
    }
}

// Follows one account through its takes. The store holds both posts from the start, but the box
// shows one tab at a time, and taking all covers the tab on show: the first click takes the gold
// and leaves the letter, the second takes the letter.
TEST_F(PostFamiliesTest, TakesGrantOnceAndARefusedTakeChangesNothing) {
    NetPostInfo gold = Post(0);
    gold.package = NetRewardData{};
    gold.package->RewardReposit = NRewardReposit::GoldInven;
    gold.package->RewardIndex = 5004;
    gold.package->RewardCount = 250;
    NetPostInfo letter = Post(0, POST_GROUP::LETTER);
    letter.senderNickname = "[ff0000]Mallory[-]";
    letter.message = "<b>hello</b>";
    LoginWithPosts("poster", {gold, letter});
    NPostBoxGui* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(m_Post->PostCount(), 2u);
    ASSERT_EQ(box->Rows().size(), 1u) << "the gift tab shows the gift";

    // Nothing to take sends nothing.
    EXPECT_FALSE(m_Post->SendPacket_TakePost({}));
    // An empty take still ends well for its caller, but no packet is sent.
    ASSERT_TRUE(Run(m_Session->Process_PostTake({}, false, false)));
    EXPECT_EQ(m_Server->PostCount("PostTake"), 0u);

    // Compared as a difference, so the gold a new account starts with does not matter.
    const std::int64_t goldBefore = m_User->Gold();
    box->OnClick_TakeAll();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_User->Gold(), goldBefore + 250);
    EXPECT_EQ(m_Post->PostCount(), 1u);
    EXPECT_TRUE(box->Rows().empty());
    EXPECT_TRUE(NAchieveRewardResultDlg::Push() != nullptr);

    // The same post again: refused whole, nothing granted, the store as it was.
    ASSERT_TRUE(Run(m_Session->Process_PostTake({1}, false, false)));
    EXPECT_EQ(m_User->Gold(), goldBefore + 250);
    EXPECT_EQ(m_Post->PostCount(), 1u);

    // The letter: another player's text is shown as it was written, never as markup.
    box->SelectTab(NPostBoxGui::NPOST_TAB_GROUP::LETTER);
    ASSERT_EQ(box->Rows().size(), 1u);
    EXPECT_EQ(box->Rows()[0]->m_TxSender->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Mallory[-]"));
    // Guards the check before it: if EscapeMarkup returned its input unchanged, the two texts
    // would be equal and that check would prove nothing.
    EXPECT_NE(box->Rows()[0]->m_TxSender->Text(), "[ff0000]Mallory[-]");
    box->OnClick_TakeAll();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Post->PostCount(), 0u);
    EXPECT_FALSE(m_Post->IsUnreadPost());
}

// Forty card posts do not fit one request, so the sale goes on by itself after each answer until
// none is left: 15, 15 and 10. The gold is checked for all forty, which shows that no batch was
// lost or paid twice.
TEST_F(PostFamiliesTest, SellAllSendsTheCardPostsInBatches) {
    std::vector<NetPostInfo> cards;
    for (int i = 0; i < 40; ++i) {
        NetPostInfo card = Post(0, POST_GROUP::CARD);
        card.package = NetRewardData{};
        card.package->RewardReposit = NRewardReposit::CardInven;
        card.package->RewardIndex = 1001;
        card.package->RewardCount = 1;
        cards.push_back(card);
    }
    LoginWithPosts("seller", cards);
    NPostBoxGui* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(m_Post->CardPostCount(), 40u);
    const std::int64_t gold = m_User->Gold();
    box->OnClick_SellAll();
    RunPaced(
        [&] { return m_Post->CardPostCount() == 0 && !box->IsHeroPostSelling() && !NSession::IsWait2S(); },
        4000);
    const std::vector<std::size_t> batches = SellBatches();
    EXPECT_EQ(batches, (std::vector<std::size_t>{15, 15, 10}));
    EXPECT_EQ(m_User->Gold(), gold + 40 * testing_gameserver::PostHandlers::kCardSellGold);
    EXPECT_EQ(m_Post->CardPostCount(), 0u);
}

// A sale by grade: a grade nobody holds is told, a grade held is asked first and then sells only its card
// posts, in batches; the others stay.
TEST_F(PostFamiliesTest, ASaleByGradeSellsOnlyTheMatchingCardPosts) {
    std::vector<NetPostInfo> cards;
    for (int i = 0; i < 25; ++i) {
        NetPostInfo card = Post(0, POST_GROUP::CARD);
        card.package = NetRewardData{};
        card.package->RewardReposit = NRewardReposit::CardInven;
        // Posts 0 to 19 carry hero 1001 and the five after them 1002, so the two grades differ in
        // number and a sale of the wrong one would show in the batches.
        card.package->RewardIndex = i < 20 ? 1001 : 1002;  // grades 3 and 4
        card.package->RewardCount = 1;
        cards.push_back(card);
    }
    std::vector<NCardData> rows(2);
    rows[0].m_CardIndex = 1001;
    rows[0].m_InitGrade = 3;
    rows[1].m_CardIndex = 1002;
    rows[1].m_InitGrade = 4;
    // A card post names only its hero; the grade comes from this table, so the rows must be there
    // before a grade is selected.
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, rows, &NCardData::m_CardIndex);
    LoginWithPosts("grader", cards);
    NPostBoxGui* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(m_Post->CardPostCount(), 25u);

    // The flags count from grade 1, so the sixth is grade 6, which none of the posts has. The
    // player gets a plain message, and no question follows.
    box->HeroGradeSelect({false, false, false, false, false, true}, false, false, false, false);
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Post_Sell_Hero_NotExist"));
    EXPECT_FALSE(NYNMessageBox::sm_YNMessageBox);

    // The third flag is grade 3 and matches the twenty posts of hero 1001. Selecting only gathers
    // them and asks; nothing is sent until StartHeroGradePostSell, which the test calls in place
    // of an answer to the question.
    box->HeroGradeSelect({false, false, true, false, false, false}, false, false, false, false);
    EXPECT_EQ(box->GradeSellPosts().size(), 20u);
    ASSERT_TRUE(NYNMessageBox::sm_YNMessageBox) << "the player is asked first";
    EXPECT_EQ(m_Server->PostCount("PostCardSell"), 0u);
    box->StartHeroGradePostSell();
    // Unlike in the sale of all cards, the count cannot be waited for here, because five card
    // posts are meant to stay.
    RunPaced([&] { return !box->IsHeroPostSelling() && !NSession::IsWait2S(); }, 4000);
    const std::vector<std::size_t> batches = SellBatches();
    EXPECT_EQ(batches, (std::vector<std::size_t>{15, 5}));
    EXPECT_EQ(m_Post->CardPostCount(), 5u) << "the grade-4 card posts stay";
    EXPECT_TRUE(box->GradeSellPosts().empty());
}

// A tutorial lists the posts carrying its item type first; the rest keep their order, newest first.
TEST_F(PostFamiliesTest, TheTutorialSortListsItsItemTypeFirst) {
    std::vector<NetPostInfo> posts;
    // The posts arrive as 5001, 5015, 5001, 5015 and are shown newest first, so the list reads in
    // reverse. Alternating the two types means that a sort which did nothing could not pass.
    for (std::uint32_t item : {5001u, 5015u, 5001u, 5015u}) {
        NetPostInfo post = Post(0, POST_GROUP::GIFT);
        post.package = NetRewardData{};
        post.package->RewardReposit = NRewardReposit::ItemInven;
        post.package->RewardIndex = item;
        post.package->RewardCount = 1;
        posts.push_back(post);
    }
    std::vector<NItemData> rows(2);
    rows[0].m_ItemIndex = 5001;
    rows[0].m_ItemType = NItemType::Weapon;
    rows[1].m_ItemIndex = 5015;
    rows[1].m_ItemType = NItemType::AdvClearTicket;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, rows, &NItemData::m_ItemIndex);
    LoginWithPosts("tutored", posts);
    NPostBoxGui* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Rows().size(), 4u);
    // Reads the rows anew at each call, so the same function serves before and after the sort. A
    // row without a post or package gives 0, which matches neither item and fails the comparison
    // without a crash.
    const auto items = [box] {
        std::vector<std::uint32_t> shown;
        for (const auto& row : box->Rows()) {
            const NPostInstance* post = row->Post().get();
            shown.push_back(post && post->m_NetPost.package ? post->m_NetPost.package->RewardIndex : 0);
        }
        return shown;
    };
    EXPECT_EQ(items(), (std::vector<std::uint32_t>{5015, 5001, 5015, 5001}));
    // The sort relies on each row finding its item type through the item table, so this is checked
    // before the sort is tried.
    ASSERT_EQ(box->Rows()[1]->GetPostItemType(), NItemType::Weapon);
    box->Tutorial_Sort(NItemType::Weapon);
    EXPECT_EQ(items(), (std::vector<std::uint32_t>{5001, 5001, 5015, 5015}));
}

}  // namespace

#include "client/social/post/NPostHeroChoiceGui.h"

namespace {

// Uses the dialog without the box: the test names the post through m_PostInstanace and the picked
// row through m_SelectIdx, the two values of the store that the dialog sends from. Without a pick
// the button does nothing; with one, the answer removes the post, closes the dialog, resumes the
// tutorial and puts m_SelectIdx back to -1.
TEST_F(PostFamiliesTest, AChoiceDialogSendsTheChosenRowAndTheAnswerClosesIt) {
    NetPostInfo lottery = Post(0, POST_GROUP::LOTTERY);
    lottery.package = NetRewardData{};
    lottery.package->RewardReposit = NRewardReposit::CardInven;
    lottery.package->RewardCount = 1;
    lottery.arg1 = 1001;
    lottery.arg2 = 1002;
    LoginWithPosts("chooser", {lottery});
    m_Post->Request_GetPostList(true);
    RunQueue();
    ASSERT_EQ(m_Post->PostCount(), 1u);
    // The account has a single post, so the last number is its number.
    const std::uint64_t seq = m_Post->LastPostSeq();

    eng::SceneObject* object = eng::SceneObject::Create("NPostHeroChoiceGui");
    NPostHeroChoiceGui* dialog = object->AddComponent<NPostHeroChoiceGui>();
    m_Post->m_PostInstanace = m_Post->FindPostInst(seq);
    // Counts the requests of all kinds, so any packet sent by the early click would be noticed.
    const std::size_t before = m_Server->Requests().size();
    dialog->OnClick_Choice();
    RunQueue();
    EXPECT_EQ(m_Server->Requests().size(), before) << "nothing is chosen yet";

    // A tutorial that ended in the post box waits for this answer to go on.
    m_User->m_ContinueTuto = true;
    m_Post->m_SelectIdx = 1002;
    dialog->OnClick_Choice();
    RunQueue();
    // Closing the dialog takes effect over frames, so a few are run before its instance is
    // checked.
    RunPaced([] { return false; }, 2);
    EXPECT_EQ(LastPosted("PostTakeLottery").find("\"selectIndex\":1002") != std::string::npos, true)
        << LastPosted("PostTakeLottery");
    EXPECT_FALSE(m_User->m_ContinueTuto) << "the answer resumes the tutorial";
    EXPECT_EQ(m_Post->FindPostInst(seq), nullptr);
    EXPECT_FALSE(NPostHeroChoiceGui::sm_Instance.Get()) << "the answer closes the dialog";
    EXPECT_EQ(m_Post->m_SelectIdx, -1);
}

}  // namespace

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/social/NChatManager.h"
#include "client/social/post/NPostItemChoiceGui.h"

namespace {

// A box of items to choose from opens the item choice on its chance table's items instead of a random
// opening; the touched slot's item is what the choice sends.
TEST_F(PostFamiliesTest, AnItemChoicePostOpensItsChoiceAndSendsThePickedItem) {
    // Row 0 is left blank here because ChoiceBox turns it into the box itself; rows 1 and 2 are
    // the items it offers.
    std::vector<NItemData> items(3);
    items[1].m_ItemIndex = 5001;
    items[2].m_ItemIndex = 5002;
    // The picked item is equipment of the broadcast grade: announced as a lottery's gain, pick or not.
    items[2].m_ItemType = NItemType::Weapon;
    items[2].m_ItemGrade = NConstantsCS::Chat::BROADCAST_ITEM_GRADE;
    ChoiceBox(items, 9100, NItemType::ChoiceItemLottery, NRewardReposit::ItemInven, {5001, 5002});
    std::vector<tsChatData> announced;
    // The listener writes into a local vector by reference, so it must be removed before that
    // vector goes out of scope.
    const int listener = NChatManager::AddGainListener([&](const tsChatData& line) { announced.push_back(line); });

    const NetPostInfo box = BoxPost(9100, 5001, 5002);
    LoginWithPosts("picker", {box});
    NPostBoxGui* postBox = OpenBox();
    ASSERT_NE(postBox, nullptr);
    ASSERT_EQ(postBox->Rows().size(), 1u);
    const std::uint64_t seq = postBox->Rows()[0]->PostGuid();
    const std::size_t before = m_Server->PostCount("PostTakeLottery");
    // Taking a choice box differs from taking other posts: the click records the post in
    // m_PostInstanace and opens the dialog, and no packet goes out yet.
    postBox->Rows()[0]->OnClick_Take();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("PostTakeLottery"), before) << "nothing opens before the pick";
    NPostItemChoiceGui* choice = NPostItemChoiceGui::sm_Instance.Get();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->m_Slots.size(), 2u);
    ASSERT_TRUE(m_Post->m_PostInstanace);
    EXPECT_EQ(m_Post->m_PostInstanace->m_PostGuid, seq);

    // The slots follow the order of the chance rows, so slot 1 is item 5002. Picking the second
    // one shows that the touch counts and not a default to the first.
    choice->m_Slots[1]->OnClick_ItemDetail();
    EXPECT_EQ(m_Post->m_SelectIdx, 5002);
    choice->OnClick_Choice();
    RunQueue();
    RunPaced([] { return false; }, 2);
    EXPECT_NE(LastPosted("PostTakeLottery").find("\"selectIndex\":5002"), std::string::npos)
        << LastPosted("PostTakeLottery");
    EXPECT_EQ(m_Post->FindPostInst(seq), nullptr);
    EXPECT_FALSE(NPostItemChoiceGui::sm_Instance.Get()) << "the answer closes the choice";
    NChatManager::RemoveGainListener(listener);
    // A single line is expected for the single gain, and it names the picked item and not the box
    // 9100. The text "LotteryItem" is the one for items; the hero choice further down uses
    // another.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].chat_type, static_cast<std::uint8_t>(NChatType::GainItem));
    EXPECT_EQ(announced[0].chat, "LotteryItem");
    EXPECT_EQ(announced[0].index, 5002);
}

}  // namespace

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/social/post/NPostHeroChoiceGui.h"

namespace {

// A box of heroes to choose from opens the hero choice on its chance table's heroes; a tap on a card makes it
// the choice (a second tap on it opens its book page instead), and the select button asks before sending it.
TEST_F(PostFamiliesTest, AHeroChoicePostOpensItsChoiceAndATappedCardIsSent) {
    // These rows serve two ends: the dialog's cards are built from them, and the grade decides
    // whether the gain is announced. Only 1002 has the broadcast grade, so a mix-up with 1001
    // would leave the chat empty.
    std::vector<NCardData> heroes(2);
    heroes[0].m_CardIndex = 1001;
    heroes[1].m_CardIndex = 1002;
    // The chosen hero is of the broadcast grade: its gain is announced in chat as a pick.
    heroes[1].m_InitGrade = NConstantsCS::Chat::BROADCAST_HERO_GRADE;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(heroes),
                              &NCardData::m_CardIndex);
    std::vector<tsChatData> announced;
    const int listener = NChatManager::AddGainListener([&](const tsChatData& line) { announced.push_back(line); });
    std::vector<NItemData> items(1);
    ChoiceBox(items, 9200, NItemType::AttendChoiceCardLottery, NRewardReposit::CardInven, {1001, 1002});
    m_Server->SetItemKinds(testsupport::ServerKinds(items));

    const NetPostInfo box = BoxPost(9200, 1001, 1002);
    LoginWithPosts("heropicker", {box});
    NPostBoxGui* postBox = OpenBox();
    ASSERT_NE(postBox, nullptr);
    ASSERT_EQ(postBox->Rows().size(), 1u);
    const std::uint64_t seq = postBox->Rows()[0]->PostGuid();
    const std::size_t before = m_Server->PostCount("PostTakeLottery");
    postBox->Rows()[0]->OnClick_Take();
    RunQueue();
    NPostHeroChoiceGui* choice = NPostHeroChoiceGui::sm_Instance.Get();
    ASSERT_NE(choice, nullptr);
    ASSERT_EQ(choice->m_CardList.size(), 2u);
    ASSERT_TRUE(m_Post->m_PostInstanace);
    EXPECT_EQ(m_Post->m_PostInstanace->m_PostGuid, seq);

    // With no card chosen the button must not even ask, because a yes would have no row to send.
    choice->OnClick_Select();
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance.Get()) << "nothing is asked before a choice";
    // The card's own tap, as the player touches it, reaches the choice.
    NUpdateCardInstInfo* second = choice->m_CardList[1].Get();
    ASSERT_NE(second, nullptr);
    // The tap goes through the card and not through the dialog, which checks that the two are
    // wired together. The choice is kept in three places that must agree: m_SelectIdx,
    // m_SelectCard and the mark on the card, with the other card left unmarked.
    second->OnClick();
    EXPECT_EQ(m_Post->m_SelectIdx, 1002);
    EXPECT_EQ(choice->m_SelectCard.Get(), second);
    EXPECT_TRUE(second->Selected());
    EXPECT_FALSE(choice->m_CardList[0]->Selected());
    EXPECT_EQ(m_Server->PostCount("PostTakeLottery"), before) << "nothing goes out before the question";

    choice->OnClick_Select();
    NMessageBoxYesNo* ask = NMessageBoxYesNo::sm_Instance.Get();
    ASSERT_NE(ask, nullptr);
    // The yes is what sends the packet; up to here the count of PostTakeLottery requests has not
    // changed.
    ask->OnClick_Yes();
    RunQueue();
    RunPaced([] { return false; }, 2);
    EXPECT_NE(LastPosted("PostTakeLottery").find("\"selectIndex\":1002"), std::string::npos)
        << LastPosted("PostTakeLottery");
    EXPECT_EQ(m_Post->FindPostInst(seq), nullptr);
    EXPECT_FALSE(NPostHeroChoiceGui::sm_Instance.Get()) << "the answer closes the choice";
    // Back to no choice, so that the next dialog does not start with hero 1002 already picked.
    EXPECT_EQ(m_Post->m_SelectIdx, -1);
    NChatManager::RemoveGainListener(listener);
    ASSERT_EQ(announced.size(), 1u) << "the picked hero's gain is announced once";
    EXPECT_EQ(announced[0].chat_type, static_cast<std::uint8_t>(NChatType::GainCard));
    // A picked hero is announced as "SelectItem" and as a card gain, in contrast to the item
    // choice above with "LotteryItem".
    EXPECT_EQ(announced[0].chat, "SelectItem");
    EXPECT_EQ(announced[0].index, 1002);
}

}  // namespace

#include "client/net/packets/social/WebPacketPostCardTake.h"

namespace {

// The card families send only held card posts that name a hero, each once; with none, nothing goes out.
TEST_F(PostFamiliesTest, TheCardFamiliesSendOnlyHeldHeroPostsOnce) {
    NetPostInfo hero = Post(0, POST_GROUP::CARD);
    hero.package = NetRewardData{};
    hero.package->RewardReposit = NRewardReposit::CardInven;
    hero.package->RewardIndex = 1001;
    hero.package->RewardCount = 1;
    const NetPostInfo empty = Post(0, POST_GROUP::CARD);
    // Three card posts and a gift: the store keeps the two kinds apart, so the counts below are 3
    // and 1. The third card post has no package and so names no hero.
    LoginWithPosts("cards", {hero, hero, empty, Post(0)});
    ASSERT_NE(OpenBox(), nullptr);
    ASSERT_EQ(m_Post->CardPostCount(), 3u);
    ASSERT_EQ(m_Post->PostCount(), 1u);
    std::vector<std::uint64_t> heroes;
    std::uint64_t none = 0;
    for (const auto& [guid, post] : m_Post->m_PostCardInstDic) {
        if (post->m_NetPost.package) {
            heroes.push_back(guid);
        } else {
            none = guid;
        }
    }
    const std::uint64_t gift = m_Post->m_PostInstDic.begin()->first;
    ASSERT_EQ(heroes.size(), 2u);

    struct Case {
        bool sell;
        std::vector<std::uint64_t> asked;
        std::vector<std::uint64_t> sent;  // empty: nothing goes out
    };
    // The cases build on each other and must run in this order. The first asks for one hero post
    // twice along with an empty post, a gift and an unknown number, and sends one number; the last
    // asks for that same post again, which the store no longer holds.
    const Case cases[] = {
        {false, {heroes[0], heroes[0], none, gift, 999}, {heroes[0]}},
        {true, {none, gift}, {}},
        {true, {heroes[1], none}, {heroes[1]}},
        {false, {heroes[0]}, {}},  // taken already
    };
    for (const Case& c : cases) {
        const char* packet = c.sell ? "PostCardSell" : "PostCardTake";
        const std::size_t before = m_Server->PostCount(packet);
        const bool sent = c.sell ? m_Post->SendPacket_SellPost(c.asked, false)
                                 : m_Post->SendPacket_TakePostHero(c.asked, false);
        // The return value tells whether anything was left to send after the filter, so it must
        // agree with the packet count below.
        EXPECT_EQ(sent, !c.sent.empty()) << packet;
        ASSERT_TRUE(RunQueue());
        RunPaced([] { return false; }, 2);
        ASSERT_EQ(m_Server->PostCount(packet), before + (c.sent.empty() ? 0 : 1)) << packet;
        if (!c.sent.empty()) {
            // One request type decodes both packets, as both carry their numbers in postSeqList.
            WebPacket::PostCardTakeRecords::Request request;
            ASSERT_TRUE(eng::JsonCodec::Decode(LastPosted(packet), request)) << LastPosted(packet);
            EXPECT_EQ(request.postSeqList, c.sent) << packet;
        }
    }
    // Of three card posts one was taken and one sold; the empty one was asked for three times and
    // passed over each time.
    EXPECT_EQ(m_Post->CardPostCount(), 1u) << "the empty card post stays";
}

}  // namespace

namespace {

// A box opens on the tab the lobby asked for and tells once its list is drawn; each row keeps its take
// button's sprite for the tutorial's pointer.
TEST_F(PostFamiliesTest, TheBoxOpensOnTheAskedTab) {
    NetPostInfo letter = Post(0, POST_GROUP::LETTER);
    letter.message = "hello";
    LoginWithPosts("tabs", {Post(0), letter});
    // The asked tab is static and is read when the box opens. It is put back right after the
    // opening and before the first check, so a failing check cannot leave the letter tab set for
    // the tests that follow.
    NPostBoxGui::TRY_GROUP = NPostBoxGui::NPOST_TAB_GROUP::LETTER;
    NPostBoxGui* box = OpenBox();
    NPostBoxGui::TRY_GROUP = NPostBoxGui::NPOST_TAB_GROUP::GIFT;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Tab, NPostBoxGui::NPOST_TAB_GROUP::LETTER);
    EXPECT_TRUE(box->m_InitPost);
    // The account also has a gift, so a single row that is a letter shows that the list was drawn
    // for the asked tab and not for the default one.
    ASSERT_EQ(box->Rows().size(), 1u);
    EXPECT_TRUE(box->Rows()[0]->Post()->IsLetter());
    EXPECT_TRUE(box->Rows()[0]->m_btnTake);
}

}  // namespace

#include "client/model/shop/NShopInven.h"
#include "client/net/packets/social/WebPacketPostTakeLottery.h"
#include "client/net/session/NSession.h"

namespace {

// A random lottery goes to the lottery scene with the items it gave; a gain the answer names by no sequence
// (the gold that came with it) is applied but not presented as a drawn item.
TEST_F(PostFamiliesTest, ARandomLotteryPresentsOnlyTheGainsItNamesBySequence) {
    // All three rows are needed: the type of 9300 makes the post a random box, and the gold and
    // the weapon have to be known for their gains to be applied.
    std::vector<NItemData> items(3);
    items[0].m_ItemIndex = 9300;
    items[0].m_ItemType = NItemType::NorItemLottery;
    items[1].m_ItemIndex = 5004;
    items[1].m_ItemType = NItemType::Gold;
    items[1].m_ItemUseType = NItemUseType::Count;
    items[2].m_ItemIndex = 5001;
    items[2].m_ItemType = NItemType::Weapon;
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items, &NItemData::m_ItemIndex);
    NetPostInfo box = Post(0, POST_GROUP::LOTTERY);
    box.package = NetRewardData{};
    box.package->RewardReposit = NRewardReposit::ItemInven;
    box.package->RewardIndex = 9300;
    box.package->RewardCount = 1;
    LoginWithPosts("randombox", {box});
    NPostBoxGui* postBox = OpenBox();
    ASSERT_NE(postBox, nullptr);
    ASSERT_EQ(postBox->Rows().size(), 1u);
    // A shared pointer keeps the post alive through the task, even when the answer removes it from
    // the store.
    const std::shared_ptr<NPostInstance> post = m_Post->FindPostInst(postBox->Rows()[0]->PostGuid());
    ASSERT_TRUE(post);

    WebPacket::PostTakeLotteryRecords::Response reply;
    // The first entry is filled completely before the second is added, because growing a vector
    // may move its elements and leave this reference dangling. It is given no RewardGuid, and that
    // is what sets it apart from the weapon below.
    NetRewardData& gold = reply.packages.emplace_back();
    gold.RewardReposit = NRewardReposit::GoldInven;
    gold.RewardIndex = 5004;
    gold.RewardCount = 100;
    gold.FinalCount = 100;
    NetRewardData& sword = reply.packages.emplace_back();
    sword.RewardReposit = NRewardReposit::ItemInven;
    sword.RewardIndex = 5001;
    sword.RewardCount = 1;
    sword.FinalCount = 1;
    sword.RewardGuid = 880001;
    m_Server->SetReply("PostTakeLottery", eng::JsonCodec::Encode(reply));
    NShopInven& shop = NShopInven::Instance();
    // The shop store is a shared instance. It is emptied before the draw so that the count is this
    // draw's alone, and again at the end so that nothing is passed on.
    shop.ClearDummy();
    // The -1 stands for no pick, the same value m_SelectIdx returns to after a choice, so the box
    // is opened as a random one.
    NSession::sm_Session()->StartTask(NSession::sm_Session()->Process_PostTakelottery(post, -1, false));
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(shop.m_TryShopItems.size(), 1u) << "the gold is no drawn item";
    EXPECT_EQ(shop.m_TryShopItems[0]->m_ItemIndex(), 5001);
    shop.ClearDummy();
}

}  // namespace
