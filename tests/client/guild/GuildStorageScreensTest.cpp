// The guild storage screens against the stand-in: the grid's order (items without a record or a row last),
// the item dialog's count, purse bound and price, and the put-in and hand-out checks before a request.
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NGuildStorageOpnerDlg.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"
#include "tests/client/guild/GuildServerFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/WidgetLayout.h"

#include <string>
#include <vector>

namespace {

using Mode = NGuildStorageDlg::NGuildStorageMode;
using Inven = NConstantsCS::GuildInven;

constexpr std::uint32_t kBlade = 501;
constexpr std::uint32_t kOre = 601;
constexpr std::uint32_t kShield = 502;

class GuildStorageScreensTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        NItemData blade = testsupport::ItemRow(kBlade, NItemType::Weapon, NItemUseType::Permanent);
        // The grades 3 and 1 are what puts the blade before the shield in the grid's order.
        blade.m_ItemGrade = 3;
        NItemData shield = testsupport::ItemRow(kShield, NItemType::Armor, NItemUseType::Permanent);
        shield.m_ItemGrade = 1;
        testsupport::SetItemRows(
            *m_Data,
            {blade, shield, testsupport::ItemRow(kOre, NItemType::Material, NItemUseType::Count, 99)});
        // The put-in test looks the blade up by its record number 11, once the item list has been
        // fetched.
        m_Server->SetItems("mode",
                           {testsupport::ItemRecord(11, kBlade, 1), testsupport::ItemRecord(12, kOre, 5)});
        // The gold covers the founding of the guild and ten put-ins on top. It is set before the
        // login, which brings it to the client.
        m_Server->SetUserInfo("mode", [] {
            NetUserInfo rich;
            rich.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE + 10 * Inven::TO_MEMBER_GOLD;
            return rich;
        }());
        Login();
        // The item list and the guild both need the login first, and m_Me is read last, when the
        // user is known.
        ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
        ASSERT_TRUE(Run(m_Session->Process_GuildCreate("Hearth", "", 0, true, {1, 2}, 0, 0)));
        ASSERT_NE(m_Guild->MyGuildInst(), nullptr);
        m_Me = NUserInstance::sm_Instance->UserSeq();
    }
    void TearDown() override {
        // The item inventory is a singleton, so its records would reach the next test if they were
        // not cleared.
        NItemInven::Instance().Clear();
        GuildServerTest::TearDown();
    }
    // Builds an item that neither the inventory nor the server holds. An index without a row, such
    // as 999, gives an item without data.
    static std::shared_ptr<NItemInstance> Item(std::uint64_t seq, std::uint32_t index, int count) {
        NItemInfo record;
        record.item_seq = seq;
        record.item_index = index;
        record.item_count = static_cast<std::uint32_t>(count);
        return std::make_shared<NItemInstance>(std::make_shared<NItemInfo>(record));
    }
    // Gives the text of the open message box, or an empty text when no box is open, so a missing
    // refusal fails the comparison instead of crashing.
    static std::string Notice() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    NGuildStorageDlg* OpenStorage(Mode mode, std::uint64_t receiver) {
        // The receiver is the member who gets the item in Out mode; a put-in passes 0. The queue
        // is run afterwards so that requests sent by the opening are answered before a test looks
        // at the dialog.
        NGuildStorageDlg::OpenStorage(mode, receiver);
        RunPaced([] { return false; }, 2);
        RunQueue();
        return NGuildStorageDlg::sm_Instance.Get();
    }
    NPanelGuildStorageItemInfoDlg* ItemDialog(std::shared_ptr<NItemInstance> item) {
        eng::SceneObject* object = NObjectTemplate::Find(NPanelGuildStorageItemInfoDlg::kPath)->Instantiate();
        // The dialog gets a frame to start before it is handed the item.
        eng::testing::RunFrames(1);
        auto* dialog = object->GetComponent<NPanelGuildStorageItemInfoDlg>();
        dialog->UpdatePanelItemInfoDlg(std::move(item));
        return dialog;
    }
    // The player's own member record in the own guild, as the member list would bring it.
    NetGuildMemberInfo& Me() {
        // Finds the player's record or adds one as master if the list has none yet. The reference
        // points into the guild's member list, so it is fetched anew for each case rather than
        // kept across requests.
        NGuildInstance* own = m_Guild->MyGuildInst();
        if (NetGuildMemberInfo* member = own->FindMember(m_Me)) {
            return *member;
        }
        NetGuildMemberInfo& member = own->m_MemberList.emplace_back();
        member.user_seq = m_Me;
        member.guild_member_grade = NGuildGrade::Master;
        return member;
    }

    std::uint64_t m_Me = 0;
};

// Highest grade first, then the next keys; an item without a record or a data row goes last, so the
// comparison stays a strict order and the items with rows are not left out of order around them.
TEST_F(GuildStorageScreensTest, TheGridListsTheBestFirstAndItemsWithoutRowsLast) {
    const auto blade = Item(1, kBlade, 1);
    const auto shield = Item(2, kShield, 1);
    const auto rowless = Item(3, 999, 1);
    struct Case {
        const char* what;
        const NItemInstance* a;
        const NItemInstance* b;
        int order;
    };
    // A negative result puts the first item ahead. Blade against shield is tried both ways round,
    // and a missing item and an item without a row count as equal, whichever of the two is
    // lacking.
    const Case cases[] = {
        {"higher grade first", blade.get(), shield.get(), -1},
        {"lower grade after", shield.get(), blade.get(), 1},
        {"equal keys", blade.get(), blade.get(), 0},
        {"no record after one", nullptr, blade.get(), 1},
        {"one before no record", blade.get(), nullptr, -1},
        {"no row after one", rowless.get(), shield.get(), 1},
        {"two without", nullptr, rowless.get(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelGuildStorageInvenGui::ItemSort(c.a, c.b), c.order) << c.what;
    }

    // The list starts as shield, empty, blade, rowless and must end as blade, shield, empty,
    // rowless. The flag is cleared so that the storage counts as current and these entries are the
    // ones sorted.
    m_Guild->m_StorageItemMap = {shield, nullptr, blade, rowless};
    m_Guild->m_Dirty_StorageInven = false;
    auto* grid = OpenStorage(Mode::In, 0)->m_GuildStorageInven.Get();
    ASSERT_NE(grid, nullptr);
    // The grid sorts the guild store's own list in place, so the order is read there.
    const auto& sorted = m_Guild->m_StorageItemMap;
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0], blade);
    EXPECT_EQ(sorted[1], shield);
    EXPECT_EQ(sorted[2], nullptr) << "the two without keep their order";
    EXPECT_EQ(sorted[3], rowless);
    EXPECT_EQ(grid->m_UpdateItemInfoList.size(), 3u) << "one slot per item, none for the empty entry";
    // The label counts entries, the empty one included, so it says 4 while only three slots are
    // drawn.
    EXPECT_EQ(grid->m_lbCount->Text(), "4 / 30");
}

// The count stays within 1 and what the mode's purse pays for; a purse short of one unit shows red; the
// price of a large count does not wrap.
TEST_F(GuildStorageScreensTest, TheItemDialogBoundsTheCountByThePurseAndPricesIn64Bits) {
    // The item dialog is not told a mode itself, so the storage is opened for handing out first;
    // that makes the guild's purse the one that pays.
    NGuildStorageDlg* storage = OpenStorage(Mode::Out, m_Me);
    ASSERT_NE(storage, nullptr);
    NGuildInstance* own = m_Guild->MyGuildInst();
    struct Case {
        const char* what;
        std::uint64_t guildGold;
        int stack;
        int asked;
        const char* count;
        const char* price;
    };
    // One unit costs 50,000. A purse of 49,999 pays for none, yet the count stays at 1, in red
    // over 0. A purse of 150,000 pays for 3 of the 5, and one of 500,000 would pay for 10, so the
    // stack of 5 is the bound. The last price, 90,000 times 50,000, is 4,500,000,000, more than 32
    // bits hold.
    const Case cases[] = {
        {"a purse short of one unit", Inven::TO_GUILD_GOLD - 1, 5, 3, "[ff0000]1[ffffff] / 0", "-50,000"},
        {"Max takes the purse's count", 3ull * Inven::TO_GUILD_GOLD, 5, 99, "3 / 3", "-150,000"},
        {"Max takes the whole stack", 10ull * Inven::TO_GUILD_GOLD, 5, 99, "5 / 5", "-250,000"},
        {"below 1 is 1", 10ull * Inven::TO_GUILD_GOLD, 5, 0, "1 / 5", "-50,000"},
        {"past 32 bits", 100000ull * Inven::TO_GUILD_GOLD, 90000, 90000, "90000 / 90000", "-4,500,000,000"},
    };
    for (const Case& c : cases) {
        // The purse is filled before the dialog gets its item, so the bound is worked out from
        // this case's gold.
        own->SetGold(c.guildGold);
        NPanelGuildStorageItemInfoDlg* dialog = ItemDialog(Item(900, kOre, c.stack));
        EXPECT_FALSE(dialog->IsMyItem()) << c.what;
        dialog->SetCount(c.asked);
        EXPECT_EQ(dialog->m_lbItemSendCount->Text(), c.count) << c.what;
        EXPECT_EQ(dialog->m_lbItemSendPrice->Text(), c.price) << c.what;
        EXPECT_TRUE(dialog->m_GuildGoldIcon->ActiveSelf()) << c.what;
        // Each case closes its dialog and runs a frame, so the next one starts with a new dialog.
        dialog->OnClick_Close();
        eng::testing::RunFrames(1);
    }
}

// No two buttons of the item dialog lie over each other: a tap on Min reached the step down beside it.
TEST_F(GuildStorageScreensTest, NoButtonOfTheItemDialogLiesOverAnother) {
    // The layout is measured as the template gives it, with no item set and no storage open.
    eng::SceneObject* dialog = NObjectTemplate::Find(NPanelGuildStorageItemInfoDlg::kPath)->Instantiate();
    ASSERT_NE(dialog, nullptr);
    eng::testing::RunFrames(1);
    testsupport::ExpectNoButtonOverlaps(*dialog, 6);
}

// Each refusal is told before any request; a member's two hand-outs count per server day, so yesterday's two
// leave today's both (the stand-in's answer to that hand-out is its own business here).
TEST_F(GuildStorageScreensTest, PutInsAndHandOutsAreCheckedBeforeTheyGo) {
    NGuildInstance* own = m_Guild->MyGuildInst();
    // The put-in needs an item the server knows as well, so it takes the fetched blade and not one
    // built by the test.
    const auto blade = NItemInven::Instance().FindItemInst(std::uint64_t{11});
    ASSERT_NE(blade, nullptr);
    const eng::DateTime now = NSession::ServerNow();
    const std::string ok;
    struct Case {
        const char* what;
        Mode mode;
        NGuildGrade grade;
        std::int64_t playerGold;
        std::uint64_t guildGold;
        std::uint8_t received;
        eng::DateTime receivedAt;
        std::string notice;
        const char* packet;
    };
    // Each refused case breaks one rule only, so its notice tells which check stopped it. Gold
    // equal to the price is enough; 700 or 5 short, the notice names just that shortfall.
    // Hand-outs run with no player gold, since the guild pays. The last two cases both have a
    // count of 2 and differ only in the day, so the count holds only together with its date.
    const Case cases[] = {
        {"put in", Mode::In, NGuildGrade::Normal, Inven::TO_MEMBER_GOLD, 0, 0, {}, ok, "GuildItemAdd"},
        {"put in without the gold",
         Mode::In,
         NGuildGrade::Normal,
         Inven::TO_MEMBER_GOLD - 700,
         0,
         0,
         {},
         eng::TextFormat::Format(NUtil::Localize("Message_Common_NotEnoughGoldCount"), 700),
         nullptr},
        {"hand out without the right",
         Mode::Out,
         NGuildGrade::Normal,
         0,
         10ull * Inven::TO_GUILD_GOLD,
         0,
         {},
         NUtil::Localize("ERROR_GUILD_PERMISSION"),
         nullptr},
        {"hand out without the guild's gold",
         Mode::Out,
         NGuildGrade::Master,
         0,
         Inven::TO_GUILD_GOLD - 5,
         0,
         {},
         eng::TextFormat::Format(NUtil::Localize("Guild_ShotGold"), 5),
         nullptr},
        {"a third hand-out today", Mode::Out, NGuildGrade::Master, 0, 10ull * Inven::TO_GUILD_GOLD, 2, now,
         NUtil::Localize("ERROR_GUILD_INVEN_RECV_ITEM_CNT"), nullptr},
        {"two yesterday", Mode::Out, NGuildGrade::Master, 0, 10ull * Inven::TO_GUILD_GOLD, 2, now.AddDays(-1),
         ok, "GuildItemOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A box left from the case before would be read as this one's notice.
        NOkMessageBox::CloseMessageBox();
        m_Guild->SetGuildGrade(c.grade);
        NUserInstance::sm_Instance->SetGold(c.playerGold);
        own->SetGold(c.guildGold);
        NetGuildMemberInfo& me = Me();
        me.item_recv_cnt = c.received;
        me.item_recv_dt = c.receivedAt;
        NGuildStorageDlg* storage = OpenStorage(c.mode, c.mode == Mode::Out ? m_Me : 0);
        ASSERT_NE(storage, nullptr);
        // The counts are taken after the storage has opened, so that only what SendItem causes is
        // measured.
        const std::size_t adds = m_Server->PostCount("GuildItemAdd");
        const std::size_t outs = m_Server->PostCount("GuildItemOut");
        storage->SendItem(c.mode == Mode::In ? *blade : *Item(900000, kBlade, 1), 1);
        RunQueue();
        // The notice is compared only for refusals; after a sent request, the server's answer may
        // open a box of its own.
        if (!c.packet) {
            EXPECT_EQ(Notice(), c.notice);
        }
        // A refused case matches neither name, so both counts must stay. An accepted one raises
        // its own count by exactly one and leaves the other.
        const std::string packet = c.packet ? c.packet : "";
        EXPECT_EQ(m_Server->PostCount("GuildItemAdd"), adds + (packet == "GuildItemAdd" ? 1 : 0));
        EXPECT_EQ(m_Server->PostCount("GuildItemOut"), outs + (packet == "GuildItemOut" ? 1 : 0));
    }
    // The put-in went through: the blade left the player's items.
    EXPECT_EQ(NItemInven::Instance().FindItemInst(std::uint64_t{11}), nullptr);
}

// Pull needs the gold right (the opener stays); Put opens the storage for putting in.
TEST_F(GuildStorageScreensTest, TheOpenerPutsInForAnyoneAndPullsForTheGoldRight) {
    // The founder is the master, so the grade is lowered here to have the pull refused.
    m_Guild->SetGuildGrade(NGuildGrade::Normal);
    NGuildStorageOpnerDlg* opener = Open<NGuildStorageOpnerDlg>(NGuildStorageOpnerDlg::kPath);
    ASSERT_NE(opener, nullptr);
    opener->OnClick_Pull();
    eng::testing::RunFrames(1);
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_GUILD_PERMISSION"));
    EXPECT_TRUE(NGuildStorageOpnerDlg::sm_Instance) << "a refused pull leaves the opener open";
    NOkMessageBox::CloseMessageBox();
    opener->OnClick_Put();
    // The opener does not vanish at once, so its static instance is watched for up to 300 frames.
    // The opener pointer must not be used after this.
    EXPECT_TRUE(RunPaced([] { return !NGuildStorageOpnerDlg::sm_Instance; }, 300)) << "the opener closes";
    ASSERT_TRUE(NGuildStorageDlg::sm_Instance);
    EXPECT_EQ(NGuildStorageDlg::sm_Instance->GetMode(), Mode::In);
    // Part 0 belongs to putting in and part 1 to handing out; only the current mode's part is
    // shown.
    EXPECT_TRUE(NGuildStorageDlg::sm_Instance->m_ModeGui[0]->ActiveSelf());
    EXPECT_FALSE(NGuildStorageDlg::sm_Instance->m_ModeGui[1]->ActiveSelf());
}

}  // namespace
