/*
 * Exercises the account's checks: whether a balance covers a price, a storage has room, a wealth
 * would reach its cap, or content is locked by policy, stage or account level. The tests set
 * counters, inventories and table rows directly, call a check, and compare its result with the
 * message, shop page or popup it leaves behind. A short balance stores a shop page that GoShop
 * reads later, so those two calls depend on their order. Popup texts are read after a frame has
 * run. Much of the state sits behind static accessors, so fixtures and cases reset what they rely
 * on.
 */
#include "client/battle/screen/NYSPriceDlg.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/shop/SkullInfo.h"
#include "client/shop/screens/NMessageBoxGoShop.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/model/AccountFixture.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using R = NRewardReposit;
using Code = WebResultCode;

// A reward entry with the repository, count and item rows a case needs.
struct CaseReward : NRewardData::NRewardBase {
    R reposit = R::None;
    int count = 0;
    NRewardData::ItemRows items;
    R Reposit() const override { return reposit; }
    // The count type is ignored, so a case gets the same number whichever kind the check asks for.
    int GetCount(CountType) const override { return count; }
    NRewardData::ItemRows GetItems() const override { return items; }
};

// The rows are taken by value and moved in, so callers can pass temporaries. Leaving them out
// gives an entry with a count and no items, which is what the counter rewards use.
std::shared_ptr<CaseReward> RewardEntry(R reposit, int count, NRewardData::ItemRows items = {}) {
    auto entry = std::make_shared<CaseReward>();
    entry->reposit = reposit;
    entry->count = count;
    entry->items = std::move(items);
    return entry;
}

// count is what one grant brings and countMax is the limit of a stack. The row is returned as
// const because several cases share it.
std::shared_ptr<const NItemData> ItemRow(int index, NItemType type, NItemUseType use = NItemUseType::None,
                                         int count = 1, int countMax = 0) {
    auto row = std::make_shared<NItemData>();
    row->m_ItemIndex = index;
    row->m_ItemType = type;
    row->m_ItemUseType = use;
    row->m_ItemCount = count;
    row->m_ItemCountMax = countMax;
    return row;
}

class ChecksTest : public accountmodel::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        MakeScreen();
        // A dirty item list still has to be fetched and is not counted by the space check, so it
        // is marked clean here for the items added by a test to matter.
        NItemInven::Instance().Dirty = false;
        // This shared inventory remembers the last wealth found short; a fresh one keeps a
        // shortage from an earlier test out of the expectations.
        NShopPackageInven::Instance() = NShopPackageInven();
    }
    // Tests both handles before reading, so it can be called while no popup is open and then
    // yields no text.
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    // Sequence numbers run upward from 100, which keeps the items of one call distinct. A second
    // call in the same test would start at 100 again and repeat them.
    void AddItems(int count) {
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<NItemInfo>();
            record->item_seq = static_cast<std::uint64_t>(100 + i);
            NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
        }
    }
};

TEST_F(ChecksTest, BalanceNamesTheShortageAndTheShopPage) {
    // Terms left out on purpose show up as their own key: crystal has no entry here, so its case
    // expects the key as the message.
    testsupport::TestTerms terms({{"Message_Common_NotEnoughGoldCount", "{0} gold short"},
                                  {"Message_Common_NotEnoughGold_Name", "Gold"},
                                  {"Message_Goods_LackErr", "Not enough {0}"},
                                  {"Item_NS_Gold", "gold coins"},
                                  {"Message_Common_NotEnoughtJewelCount", "{0} rubies short"},
                                  {"Message_GoToShop", "Visit the shop"}});
    m_User->SetGold(40);
    m_User->SetRuby(7);
    m_User->SetHonor(10);
    // popup also selects the wording. For gold that is 60 short, 0 gives the amount and 2 names
    // the goods, while for rubies 2 adds a line about the shop.
    struct Case {
        WealthType type;
        std::int64_t need;
        int popup;
        bool enough;
        std::int64_t shortage;
        NShopPage page;
        std::string error;
    };
    using P = NShopPage;
    // The shortage is the need minus the balance and is not cut off at zero: a need of -5 with 7
    // rubies gives -12, which is enough. The message and the page are filled in even when the
    // balance suffices. The last two types have no balance that could cover a price, so they fail
    // for a need of 0.
    const std::vector<Case> cases = {
        {WealthType::Gold, 100, 0, false, 60, P::ShopPage_Gold, "60 gold short"},
        {WealthType::Gold, 100, 2, false, 60, P::ShopPage_Gold, "Not enough gold coins"},
        {WealthType::Gold, 40, 0, true, 0, P::ShopPage_Gold, "0 gold short"},
        {WealthType::Ruby, -5, 0, true, -12, P::ShopPage_Exchange, "-12 rubies short"},
        {WealthType::Ruby, 8, 2, false, 1, P::ShopPage_Exchange, "1 rubies short\nVisit the shop"},
        {WealthType::Crystal, 1, 0, false, 1, P::ShopPage_Ticket, "Message_Common_NotEnoughCristal"},
        {WealthType::Honor, 10, 0, true, 0, P::ShopPage_None, "Message_Common_NotEnoughtHonorCount"},
        {WealthType::Gcrystal, 0, 0, false, 0, P::ShopPage_None, ""},
        {WealthType::Portal, 0, 0, false, 0, P::ShopPage_None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.type) + " " + std::to_string(c.need));
        // The outputs and the page start with values that no case expects, so one left unwritten
        // shows up as a failure.
        std::string name = "stale";
        std::string error = "stale";
        std::int64_t shortage = 99;
        m_User->m_NSopPage = NShopPage::ShopPage_Costume;
        EXPECT_EQ(NUserInstance::CheckWealthBalance(c.type, c.need, name, error, shortage, c.popup),
                  c.enough);
        EXPECT_EQ(shortage, c.shortage);
        EXPECT_EQ(m_User->m_NSopPage, c.page);
        EXPECT_EQ(error, c.error);
    }
    // The checks read and never write the counters.
    EXPECT_EQ(m_User->Gold(), 40);
    EXPECT_EQ(m_User->Ruby(), 7u);
}

TEST_F(ChecksTest, ShortBalanceTellsThePackageOfferAndTheOkPopupOpens) {
    // The short form of the check fails for this type even with a need of 0, and that failure too
    // is recorded as a shortage.
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Gcrystal, 0));
    EXPECT_EQ(NShopPackageInven::Instance().ShortOfWealth(), WealthType::Gcrystal);

    testsupport::TestTerms terms({{"Message_Common_NotEnoughDagger", "No daggers left"}});
    // Popup kind 1 opens the plain OK box; its text is read one frame later.
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Dagger, 1, 1));
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "No daggers left");
    EXPECT_EQ(NShopPackageInven::Instance().ShortOfWealth(), WealthType::Dagger);
    // The remembered page leads the shop there.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
    // GoShop works from the page that the failed dagger check stored, so it has to come after that
    // check. Here it also requests the change to the shop scene.
    m_User->GoShop();
    EXPECT_EQ(NShopInven::Instance().TryShopPage, NShopPage::ShopPage_Ticket);
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_Shop);
}

TEST_F(ChecksTest, ShortBalanceOpensThePriceBoxWhoseYesLeadsToTheShop) {
    testsupport::TestTerms terms({{"Message_Common_NotEnoughGold_Name", "Gold"},
                                  {"Message_Goods_LackErr", "Not enough {0}"},
                                  {"Item_NS_Gold", "gold coins"},
                                  {"Label_Yes", "Yes"}});
    m_User->SetGold(40);
    // 40 of 40 is enough, and a passed check opens no box even though kind 2 asks for one.
    EXPECT_TRUE(NUserInstance::CheckWealthBalance(WealthType::Gold, 40, 2));
    EXPECT_FALSE(NYSPriceDlg::sm_YNMessageBox);

    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
    // The box shows what is missing, not the price: 1234 - 40 = 1194, printed with a thousands
    // separator.
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Gold, 1234, 2));
    eng::testing::RunFrames(1);
    eng::SceneObject* box = NYSPriceDlg::sm_YNMessageBox.Get();
    ASSERT_TRUE(box);
    NYSPriceDlg* dialog = box->GetComponent<NYSPriceDlg>();
    // The substitute text keeps a label that is missing apart from one that is empty.
    auto text = [&](std::string_view child) {
        eng::GuiLabel* label = NMessageBoxSlots::FindLabel(*box, child);
        return label ? label->Text() : std::string("(none)");
    };
    EXPECT_EQ(text("spCaptionText"), "Gold");
    EXPECT_EQ(text("spContentText"), "Not enough gold coins");
    EXPECT_EQ(text("txPrice"), "1,194");
    EXPECT_EQ(text("Label_Yes"), "Yes");
    // The icons are indexed by the value of WealthType, so the gold value is the one index that
    // may be active.
    for (std::size_t i = 0; i < dialog->m_WealthIcons.size(); ++i) {
        EXPECT_EQ(dialog->m_WealthIcons[i]->ActiveSelf(), i == static_cast<std::size_t>(WealthType::Gold))
            << i;
    }
    // Nothing moves before the answer; Yes opens the gold page of the shop.
    EXPECT_EQ(NShopInven::Instance().TryShopPage, NShopPage::ShopPage_None);
    // The tap goes through the widget's path, which takes in the button's wiring as well as the
    // handler behind it.
    ASSERT_TRUE(eng::testing::TapWidget(box->Path() + "/Btn_Yes"));
    EXPECT_EQ(NShopInven::Instance().TryShopPage, NShopPage::ShopPage_Gold);
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_Shop);
}

TEST_F(ChecksTest, GoingToTheShopWhileItIsShownTurnsItsTab) {
    auto* shop = eng::SceneObject::Create("Shop")->AddComponent<NSceneShopRootGui>();
    NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Shop);
    // Cleared so that a scene request would be noticed: with the shop as the current stage, GoShop
    // turns the tab of the open shop and must leave this at None.
    NSession::sm_Session()->SetToSceneStage(NSceneStage::SceneStage_None);
    // This failure stores the ticket page, which GoShop then hands to the open shop.
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Crystal, 1));
    m_User->GoShop();
    EXPECT_EQ(shop->m_ShopPage, NShopPage::ShopPage_Ticket);
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_None);
}

// The go-to-shop box: its shop button opens the ticket page, by a scene change or on the shown shop, and
// runs no close callback; its close runs the callback once; a new box replaces the open one.
TEST_F(ChecksTest, TheGoToShopBoxLeadsToTheTicketPageAndItsCloseRunsTheCallbackOnce) {
    // The box is built from a registered template, so this comes before the first
    // OpenMessagGoShop.
    NMessageBoxGoShop::RegisterTemplate();
    struct Case {
        const char* name;
        bool inShop;
        bool goShop;
    };
    const Case cases[] = {
        {"shop button on the shown shop", true, true},
        {"close", false, false},
        // Last: the scene change it starts leaves the screen covered.
        {"shop button outside the shop", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A shop root object in the world stands for a shop on show in this test; the loop does
        // not set the current stage.
        eng::SceneObject* shopObject = c.inShop ? eng::SceneObject::Create("Shop") : nullptr;
        NSceneShopRootGui* shop = shopObject ? shopObject->AddComponent<NSceneShopRootGui>() : nullptr;
        // Both destinations are cleared for each case, since the previous one may have set them
        // and the close case expects them untouched.
        NSession::sm_Session()->SetToSceneStage(NSceneStage::SceneStage_None);
        NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
        int closed = 0;
        NMessageBoxGoShop* box = NMessageBoxGoShop::OpenMessagGoShop(
            "Not enough rubies", NEventDelegate(NEventDelegate::Callback([&closed] { ++closed; })));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(NMessageBoxGoShop::sm_Instance.Get(), box);
        EXPECT_EQ(box->MESSAGE(), "Not enough rubies");
        // The path is copied while the box is alive, because the tap finds the button by path.
        const std::string path = box->Owner().Path();
        eng::testing::RunFrames(1);
        ASSERT_TRUE(eng::testing::TapWidget(path + (c.goShop ? "/Btn_GoShop" : "/Btn_Close")));
        EXPECT_EQ(NSession::sm_Session()->ToSceneStage(),
                  c.goShop && !c.inShop ? NSceneStage::SceneStage_Shop : NSceneStage::SceneStage_None);
        EXPECT_EQ(NShopInven::Instance().TryShopPage,
                  c.goShop ? NShopPage::ShopPage_Ticket : NShopPage::ShopPage_None);
        // Gives the box time to close and be destroyed. From here box may point to a dead object,
        // so the checks go through the static handle.
        eng::testing::RunFrames(30);
        EXPECT_FALSE(NMessageBoxGoShop::sm_Instance) << "the box closed";
        EXPECT_EQ(closed, c.goShop ? 0 : 1);
        if (shop) {
            EXPECT_EQ(shop->m_ShopPage, NShopPage::ShopPage_Ticket) << "the shown shop turns its tab";
            // Destroyed at once, so that the next case does not find a shop on show and turn its
            // tab instead of changing the scene.
            eng::World::DestroyImmediate(shopObject);
        }
    }
    // The second box is opened before a frame has run, so the replacement has to work on a box
    // that was only just created. Passing no callback is allowed too.
    NMessageBoxGoShop* first = NMessageBoxGoShop::OpenMessagGoShop("first", std::nullopt);
    NMessageBoxGoShop* second = NMessageBoxGoShop::OpenMessagGoShop("second", std::nullopt);
    ASSERT_TRUE(first && second);
    eng::testing::RunFrames(1);
    EXPECT_EQ(NMessageBoxGoShop::sm_Instance.Get(), second);
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NMessageBoxGoShop>().size(), 1u)
        << "the newer box replaced the open one";
    second->CloseMessageBox();
}

TEST_F(ChecksTest, BalanceWithoutTheAccountFails) {
    // The check is static and has to notice by itself that the account is gone. It then fails even
    // for a need of 0 and overwrites the shortage, here 5, with 0. The test must not use m_User
    // after this line.
    eng::World::DestroyImmediate(&m_User->Owner());
    std::int64_t shortage = 5;
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Gold, 0, shortage));
    EXPECT_EQ(shortage, 0);
}

TEST_F(ChecksTest, RepositorySpaceIsSignedRoomUnderTheCap) {
    m_User->BaseInfo().item_inven_max_count = 3;
    m_User->BaseInfo().card_inven_max_count = 2;
    // Two of three item places and one of two hero places are taken, which leaves room for exactly
    // one more of either.
    AddItems(2);
    NCardTroopInven::TroopDic().TroopJoin(std::make_shared<NCardInstance>("1"));
    NCardTroopInven::SetDirtyFlag(false);  // the whole hero list has come
    // Three are held, and the cases put the limit at 5: two more fit, a third does not.
    m_User->SetSkulStamina(3);
    m_User->SetHonor(10005);  // over its cap of 10000, as a server grant may leave it
    m_User->SetGold(999999998);
    struct Case {
        R reposit;
        std::int64_t count;
        Code code;
    };
    // Room is the cap minus what is held, and it may be negative. Honor has 10000 - 10005 = -5, so
    // even a count of 0 does not fit. Gold has room for 1, so 1 passes and 2 fails. Repositories
    // without a cap accept whatever count the cases give.
    const std::vector<Case> cases = {
        {R::SkullInven, 2, Code::OK},
        {R::SkullInven, 3, Code::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
        {R::HonorInven, 0, Code::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
        {R::GoldInven, 1, Code::OK},
        {R::GoldInven, 2, Code::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
        {R::ItemInven, 1, Code::OK},
        {R::ItemInven, 2, Code::ERROR_NOT_ENOUGH_ITEM_INVENTORY},
        {R::CardInven, 1, Code::OK},
        {R::CardInven, 2, Code::ERROR_NOT_ENOUGH_CARD_INVENTORY},
        {R::MileageInven, 1000, Code::OK},
        {R::None, 5, Code::OK},
        {R::Max, 5, Code::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.reposit) + " " + std::to_string(c.count));
        EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(c.reposit, c.count), c.code);
    }
    // An item or hero list that must still be fetched whole is not counted.
    NItemInven::Instance().Dirty = true;
    EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(R::ItemInven, 50), Code::OK);
    NCardTroopInven::SetDirtyFlag(true);
    EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(R::CardInven, 50), Code::OK);
    // The form with a message clears the old text when there is room, so a caller can show the
    // string without sorting out leftovers.
    std::string text = "stale";
    EXPECT_TRUE(NUserInstance::CheckRepositAvailableSpace(text, R::CardInven, 50));
    EXPECT_EQ(text, "");
}

TEST_F(ChecksTest, MessageFormNamesTheFullStorage) {
    testsupport::TestTerms terms({{"Message_Goods_FullErr_Mail", "{0} storage is full"},
                                  {"Item_NS_Skull", "Skull"},
                                  {"ERROR_NOT_ENOUGH_ITEM_INVENTORY", "Bag full"}});
    // Fills the skull storage to its limit of 5, so that one more is refused while 0 still passes.
    m_User->SetSkulStamina(5);
    struct Case {
        R reposit;
        std::int64_t count;
        bool room;
        std::string text;
    };
    // A full wealth storage is named through the shared mail term with the goods' name put in,
    // while the item storage uses the term of its error code. Mileage is refused for a count of 1
    // without a text.
    const std::vector<Case> cases = {
        {R::SkullInven, 1, false, "Skull storage is full"},
        {R::SkullInven, 0, true, ""},
        {R::ItemInven, 1, false, "Bag full"},
        {R::MileageInven, 1, false, ""},
        {R::MileageInven, 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.reposit) + " " + std::to_string(c.count));
        std::string text = "stale";
        EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(text, c.reposit, c.count), c.room);
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(ChecksTest, RewardRowsCheckTheStorageEachEntryLandsIn) {
    m_User->BaseInfo().item_inven_max_count = 1;
    // There is no hero place, and the single item place goes to the potion stack below. A reward
    // therefore passes only if it merges into that stack or is a counter with room.
    m_User->BaseInfo().card_inven_max_count = 0;
    // One stack of potions with room for 2 more; the item storage is full.
    auto potion = ItemRow(5001, NItemType::Material, NItemUseType::Count, 1, 10);
    auto stack = std::make_shared<NItemInstance>(potion);
    stack->BaseInfo().item_seq = 1;
    // Eight of ten leave room for two more potions, so a grant of one fits and a grant of three
    // would make 11.
    stack->SetItemCount(8);
    NItemInven::Instance().AddItemInst(stack);
    // Wraps a single entry in a row, so that a case's result comes from that entry alone.
    auto reward = [](R reposit, int count, NRewardData::ItemRows items) {
        NRewardData row;
        row.AddReward(RewardEntry(reposit, count, std::move(items)));
        return row;
    };
    struct Case {
        const char* name;
        NRewardData row;
        Code code;
    };
    // Shares the index of the held stack, so it is matched against it, but one grant brings three.
    auto bigPotion = ItemRow(5001, NItemType::Material, NItemUseType::Count, 3, 10);
    // A ticket of this type is counted against the hero storage, not the item storage. When the
    // sword comes first in the same entry, the item storage is reported instead.
    auto ticket = ItemRow(5002, NItemType::HighCardLottery);
    auto sword = ItemRow(5003, NItemType::Weapon);
    // Without this the hero list would count as not yet fetched, and the ticket case would pass
    // without being counted.
    NCardTroopInven::SetDirtyFlag(false);
    const std::vector<Case> cases = {
        {"fits the stack", reward(R::ItemInven, 1, {potion}), Code::OK},
        {"overflows the stack", reward(R::ItemInven, 1, {bigPotion}), Code::ERROR_NOT_ENOUGH_ITEM_INVENTORY},
        {"hero ticket", reward(R::ItemInven, 1, {ticket}), Code::ERROR_NOT_ENOUGH_CARD_INVENTORY},
        {"new item", reward(R::ItemInven, 1, {sword}), Code::ERROR_NOT_ENOUGH_ITEM_INVENTORY},
        {"two new items", reward(R::ItemInven, 1, {sword, ticket}), Code::ERROR_NOT_ENOUGH_ITEM_INVENTORY},
        {"skull count", reward(R::SkullInven, 6, {}), Code::ERROR_NOT_ENOUGH_WEALTH_INVENTORY},
        {"gold count", reward(R::GoldInven, 6, {}), Code::OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(&c.row), c.code);
    }
    // The potion fits into the held stack and so needs no new place, which makes its share of the
    // sum 0.
    EXPECT_EQ(NUserInstance::RewardItemInvenCheckSumCount(*cases[0].row.m_Rewards[0]), 0);
    // The two forms treat a null row differently: this one returns OK, the one with a message
    // returns false.
    EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(nullptr), Code::OK);
    std::string text;
    EXPECT_FALSE(NUserInstance::CheckRepositAvailableSpace(text, nullptr));
}

TEST_F(ChecksTest, ContentLockFollowsThePolicyTableAndSparesStaffAccounts) {
    testsupport::TestTerms terms({{"Message_Plase_To_Update", "Please update"}});
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    using C = NPolicyLockContent;
    EXPECT_FALSE(NUserInstance::IsLockContent(C::Arena, true));  // no policy table
    data->m_PolicyData = std::make_shared<NPolicyData>();
    // Locks are listed per platform. The check runs here as Android, so the story mode entry for
    // IOS leaves that content open.
    data->m_PolicyData->m_LockContent = {
        {NPlatform::Android, C::Arena}, {NPlatform::Android, C::Coupon}, {NPlatform::IOS, C::StoryMode}};
    struct Case {
        C content;
        int userType;
        bool locked;
        bool box;
    };
    // User types 3 and 4 meet the lock, 5 and 6 are spared. The coupon is locked as well but opens
    // no box, although the call asks for one.
    const std::vector<Case> cases = {
        {C::Coupon, 3, true, false},       {C::Arena, 3, true, true},   {C::Arena, 4, true, true},
        {C::Arena, 5, false, false},       {C::Arena, 6, false, false}, {C::StoryMode, 3, false, false},
        {C::DeathTemple, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.content) + " " + std::to_string(c.userType));
        // Closes the previous case's popup and lets a frame pass, so that its text is not read as
        // the result of this case.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        m_User->m_UserType = static_cast<UserTypeCode>(c.userType);
        EXPECT_EQ(NUserInstance::IsLockContent(c.content, true), c.locked);
        eng::testing::RunFrames(1);
        EXPECT_EQ(OkText() == "Please update", c.box);
    }
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
    m_User->m_UserType = static_cast<UserTypeCode>(3);
    // With false as the second argument the lock is reported just the same, but no box opens.
    EXPECT_TRUE(NUserInstance::IsLockContent(C::Arena, false));
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "");
}

// Caps from the item table: gold 1000, ruby 100, honor 10000; trophy has no row and so no cap.
class RewardCapTest : public ChecksTest {
protected:
    void SetUp() override {
        ChecksTest::SetUp();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NItemData> rows;
        // Index, type and cap of a row. The cap goes into m_ItemCountMax, the same field that
        // limits a stack of items.
        for (auto [index, type, cap] :
             {std::tuple{27, NItemType::Gold, 1000}, std::tuple{28, NItemType::Ruby, 100},
              std::tuple{35, NItemType::Honor, 10000}}) {
            NItemData row;
            row.m_ItemIndex = index;
            row.m_ItemType = type;
            row.m_ItemCountMax = cap;
            rows.push_back(row);
        }
        testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, rows, &NItemData::m_ItemIndex);
        // Gold stands one below its cap, ruby exactly at it and honor four below, so that small
        // additions fall on both sides of the limit.
        m_User->SetGold(999);
        m_User->SetRuby(100);
        m_User->SetHonor(9996);
        m_User->SetTrophy(999999);
        // Scales have no row in the table above, so even this high count meets no cap there.
        m_User->SetScales(999999999);
        m_Terms.emplace(std::initializer_list<std::pair<std::string_view, std::string_view>>{
            {"Item_NS_Gold", "Gold"},
            {"Item_NS_Ruby", "Ruby"},
            {"Item_NS_Honor", "Honor"},
            {"Item_NS_Trophy", "Trophy"}});
    }
    void TearDown() override {
        // The terms are released before the base class tears down, in the reverse order of SetUp.
        // The optional makes it possible to end their life at this point.
        m_Terms.reset();
        ChecksTest::TearDown();
    }
    std::optional<testsupport::TestTerms> m_Terms;
};

TEST_F(RewardCapTest, AWealthIsCappedWhenItWouldReachTheItemTablesCount) {
    using W = WealthType;
    struct Case {
        W type;
        int add;
        std::string name;
    };
    // A wealth is capped once the held count plus the addition reaches the table's count, not just
    // when it passes it. Gold at 999 + 0 passes, but 999 + 1 = 1000 is named. Honor at 9996 + 3 =
    // 9999 passes and + 4 does not. Ruby is full already, so adding 0 is enough to name it.
    const std::vector<Case> cases = {
        {W::Gold, 0, ""},       {W::Gold, 1, "Gold"}, {W::Ruby, 0, "Ruby"},      {W::Honor, 3, ""},
        {W::Honor, 4, "Honor"}, {W::Trophy, 10, ""},  {W::DragonScales, 10, ""}, {W::Crystal, 99999, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.type) + " " + std::to_string(c.add));
        EXPECT_EQ(NUserInstance::CheckItemData(c.type, NGameMode::Adventure, c.add), c.name);
    }
}

TEST_F(RewardCapTest, AModesRewardsNameEveryCappedWealthAndAWonPvpBattleBringsHonor) {
    using W = WealthType;
    struct Case {
        std::vector<W> types;
        NGameMode mode;
        bool pass;
        std::string message;
    };
    // No amount is passed in, so the mode decides it. With 9996 of 10000 honor, Challenge has to
    // add at least 4 to reach the cap, while Arena stays below it. In the mixed list trophy has no
    // cap and is skipped, and the two capped names are joined with a comma.
    const std::vector<Case> cases = {
        {{W::Honor}, NGameMode::Challenge, false, "Honor"},
        {{W::Honor}, NGameMode::Arena, true, ""},
        {{W::Ruby, W::Trophy, W::Honor}, NGameMode::Challenge, false, "Ruby, Honor"},
        {{}, NGameMode::Challenge, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + " " + eng::EnumToString(c.mode));
        std::string message = "stale";
        EXPECT_EQ(NUserInstance::CheckWealthType(&c.types, c.mode, message), c.pass);
        EXPECT_EQ(message, c.message);
    }
    std::string message = "stale";
    // The cast picks the overload, since a bare nullptr would fit the list of types as well as the
    // reward row. A null list passes and clears the message.
    EXPECT_TRUE(NUserInstance::CheckWealthType(static_cast<const std::vector<WealthType>*>(nullptr),
                                               NGameMode::Challenge, message));
    EXPECT_EQ(message, "");
}

TEST_F(RewardCapTest, ARewardRowStopsAtItsFirstCappedCounter) {
    // Builds a row from pairs of repository and count. The entries keep their order, which decides
    // the name that is reported.
    auto row = [](std::vector<std::pair<R, int>> entries) {
        NRewardData data;
        for (auto [reposit, count] : entries) {
            data.AddReward(RewardEntry(reposit, count));
        }
        return data;
    };
    struct Case {
        const char* name;
        NRewardData data;
        bool pass;
        std::string message;
    };
    // In the second case honor at 9999 passes and ruby is full, so the check ends there. Gold
    // would reach 1004 but is not named, unlike in the form that takes a list of types. The 99
    // heroes in the last case do not matter, as this check looks at wealth and not at storage
    // places.
    const std::vector<Case> cases = {
        {"below every cap", row({{R::GoldInven, 0}, {R::HonorInven, 3}}), true, ""},
        {"first capped wins", row({{R::HonorInven, 3}, {R::RubyInven, 0}, {R::GoldInven, 5}}), false, "Ruby"},
        {"scales have no table cap", row({{R::ScalesInven, 10}, {R::CardInven, 99}}), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message = "stale";
        EXPECT_EQ(NUserInstance::CheckWealthType(&c.data, NGameMode::Adventure, message), c.pass);
        EXPECT_EQ(message, c.message);
    }
    std::string message = "stale";
    // The null row passes and clears the message, as the null list does; the cast again selects
    // the overload.
    EXPECT_TRUE(
        NUserInstance::CheckWealthType(static_cast<const NRewardData*>(nullptr), NGameMode::None, message));
    EXPECT_EQ(message, "");
}

TEST_F(ChecksTest, AStageLockedContentSaysWhichStageOpensIt) {
    testsupport::TestTerms terms(
        {{"Format_ShotClearStageByContent", "{0} opens after {1}"}, {"Label_Chapter_1", "Easy"}});
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    NStageData cleared;
    cleared.m_StageIndex = 30;
    NStageData stage;
    stage.m_StageIndex = 40;
    stage.m_Chapter = 4;
    stage.m_Slot = 10;
    testsupport::SetTableRows(data->m_StageDataLoad, data->m_StageDataMap, {cleared, stage},
                              &NStageData::m_StageIndex);
    // Stage 30 is marked as cleared, so content that needs 30 is open and content that needs 40 is
    // not.
    m_User->SetStageDepth(NStageDepth::Adventure, 30, true);
    struct Case {
        int stage;
        bool locked;
        std::string box;
    };
    // The box is put together from the stage's row: the chapter label in brackets, then chapter 4
    // and slot 10 as 4-10. Stage 50 has no row.
    const std::vector<Case> cases = {
        {30, false, ""},
        {40, true, "Raid opens after [Easy]4-10"},
        {50, true, ""},  // no row to name: locked without a box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // Clears the popup of the previous case first; otherwise the last case, which expects no
        // box, would read the text of stage 40.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_User->UserLevelMessage("Raid", c.stage), c.locked);
        eng::testing::RunFrames(1);
        EXPECT_EQ(OkText(), c.box);
    }
    NOkMessageBox::CloseMessageBox();
    eng::testing::RunFrames(1);
}

TEST_F(ChecksTest, AnAccountSkillOpensAtItsRequiredAccountLevel) {
    // Asked before the table manager exists, the check answers no instead of failing, so this line
    // has to stay above its creation.
    EXPECT_FALSE(m_User->IsActivePossibleASkill(1));  // no table manager
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    NAccountSkillData skill;
    skill.m_Index = 1;
    NAccountSkillData::NAccountSkillInfo info;
    // The skill needs level 3, and the cases take one level below, the level itself and one above.
    info.m_RequestLevel = 3;
    skill.SetInfo(info);
    testsupport::SetTableRows(data->m_xmlAccountSkillDataLoad, data->m_AccountSkillDataMap, {skill},
                              &NAccountSkillData::m_Index);
    struct Case {
        int index;
        int level;
        bool active;
    };
    // Index 9 has no row in the table, so it stays inactive even at level 4.
    for (const Case& c : {Case{1, 2, false}, Case{1, 3, true}, Case{1, 4, true}, Case{9, 4, false}}) {
        SCOPED_TRACE(std::to_string(c.index) + " at level " + std::to_string(c.level));
        // The level follows from the experience, so the case sets the amount that the table gives
        // for its level. The assertion after it makes sure that the level was reached before the
        // skill is judged.
        m_User->SetUserExp(static_cast<std::uint32_t>(NDataManager::GetUserLevelExp(c.level)));
        ASSERT_EQ(m_User->UserLevel(), c.level);
        EXPECT_EQ(m_User->IsActivePossibleASkill(c.index), c.active);
    }
}

}  // namespace
