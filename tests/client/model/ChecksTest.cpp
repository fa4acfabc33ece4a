#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NItemInven.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/shop/NShopInven.h"
#include "client/shop/NShopPackageInven.h"
#include "client/shop/SkullInfo.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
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
    int GetCount(CountType) const override { return count; }
    NRewardData::ItemRows GetItems() const override { return items; }
};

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

class ChecksTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        NItemInven::Instance().Clear();
        NItemInven::Instance().Dirty = false;
        NCardTroopInven::Clear();
        NShopPackageInven::Instance() = NShopPackageInven();
    }
    void TearDown() override {
        NItemInven::Instance().Clear();
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    static std::string OkText() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
    void AddItems(int count) {
        for (int i = 0; i < count; ++i) {
            auto item = std::make_shared<NItemInstance>(std::to_string(100 + i));
            NItemInven::Instance().AddItemInst(item);
        }
    }

    NUserInstance* m_User = nullptr;
};

TEST_F(ChecksTest, BalanceNamesTheShortageAndTheShopPage) {
    testsupport::TestTerms terms({{"Message_Common_NotEnoughGoldCount", "{0} gold short"},
                                  {"Message_Common_NotEnoughGold_Name", "Gold"},
                                  {"Message_Goods_LackErr", "Not enough {0}"},
                                  {"Item_NS_Gold", "gold coins"},
                                  {"Message_Common_NotEnoughtJewelCount", "{0} rubies short"},
                                  {"Message_GoToShop", "Visit the shop"}});
    m_User->SetGold(40);
    m_User->SetRuby(7);
    m_User->SetHonor(10);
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
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Gcrystal, 0));
    EXPECT_EQ(NShopPackageInven::Instance().ShortOfWealth(), WealthType::Gcrystal);

    testsupport::TestTerms terms({{"Message_Common_NotEnoughDagger", "No daggers left"}});
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Dagger, 1, 1));
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "No daggers left");
    EXPECT_EQ(NShopPackageInven::Instance().ShortOfWealth(), WealthType::Dagger);
    // The remembered page leads the shop there.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_None;
    m_User->GoShop();
    EXPECT_EQ(NShopInven::Instance().TryShopPage, NShopPage::ShopPage_Ticket);
    EXPECT_EQ(NSession::sm_Session()->ToSceneStage(), NSceneStage::SceneStage_Shop);
}

TEST_F(ChecksTest, BalanceWithoutTheAccountFails) {
    eng::World::DestroyImmediate(&m_User->Owner());
    std::int64_t shortage = 5;
    EXPECT_FALSE(NUserInstance::CheckWealthBalance(WealthType::Gold, 0, shortage));
    EXPECT_EQ(shortage, 0);
}

TEST_F(ChecksTest, RepositorySpaceIsSignedRoomUnderTheCap) {
    m_User->BaseInfo().item_inven_max_count = 3;
    m_User->BaseInfo().card_inven_max_count = 2;
    AddItems(2);
    NCardTroopInven::TroopDic().TroopJoin(std::make_shared<NCardInstance>("1"));
    m_User->SetSkulStamina(3);
    m_User->SetHonor(10005);  // over its cap of 10000, as a server grant may leave it
    m_User->SetGold(999999998);
    struct Case {
        R reposit;
        std::int64_t count;
        Code code;
    };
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
    // An item list that must be fetched again is not counted.
    NItemInven::Instance().Dirty = true;
    EXPECT_EQ(NUserInstance::CheckRepositAvailableSpace(R::ItemInven, 50), Code::OK);
}

TEST_F(ChecksTest, MessageFormNamesTheFullStorage) {
    testsupport::TestTerms terms({{"Message_Goods_FullErr_Mail", "{0} storage is full"},
                                  {"Item_NS_Skull", "Skull"},
                                  {"ERROR_NOT_ENOUGH_ITEM_INVENTORY", "Bag full"}});
    m_User->SetSkulStamina(5);
    struct Case {
        R reposit;
        std::int64_t count;
        bool room;
        std::string text;
    };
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
    m_User->BaseInfo().card_inven_max_count = 0;
    // One stack of potions with room for 2 more; the item storage is full.
    auto potion = ItemRow(5001, NItemType::Material, NItemUseType::Count, 1, 10);
    auto stack = std::make_shared<NItemInstance>(potion);
    stack->m_ItemGuid = "1";
    stack->m_ItemCount = 8;
    NItemInven::Instance().AddItemInst(stack);
    auto reward = [](R reposit, int count, NRewardData::ItemRows items) {
        auto entry = std::make_shared<CaseReward>();
        entry->reposit = reposit;
        entry->count = count;
        entry->items = std::move(items);
        NRewardData row;
        row.AddReward(entry);
        return row;
    };
    struct Case {
        const char* name;
        NRewardData row;
        Code code;
    };
    auto bigPotion = ItemRow(5001, NItemType::Material, NItemUseType::Count, 3, 10);
    auto ticket = ItemRow(5002, NItemType::HighCardLottery);
    auto sword = ItemRow(5003, NItemType::Weapon);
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
    EXPECT_EQ(NUserInstance::RewardItemInvenCheckSumCount(*cases[0].row.m_Rewards[0]), 0);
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
    data->m_PolicyData->m_LockContent = {
        {NPlatform::Android, C::Arena}, {NPlatform::Android, C::Coupon}, {NPlatform::IOS, C::StoryMode}};
    struct Case {
        C content;
        int userType;
        bool locked;
        bool box;
    };
    const std::vector<Case> cases = {
        {C::Coupon, 3, true, false},       {C::Arena, 3, true, true},   {C::Arena, 4, true, true},
        {C::Arena, 5, false, false},       {C::Arena, 6, false, false}, {C::StoryMode, 3, false, false},
        {C::DeathTemple, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.content) + " " + std::to_string(c.userType));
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
    EXPECT_TRUE(NUserInstance::IsLockContent(C::Arena, false));
    eng::testing::RunFrames(1);
    EXPECT_EQ(OkText(), "");
}

}  // namespace
