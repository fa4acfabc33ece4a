// The targeted offers of the package store: which offers a trigger passes, which product entry the chance
// draw picks, the stack of waiting offers and the do-not-show-today marks.
#include "client/data/NCRMProductData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetCashProductInfo.h"
#include "engine/core/Random.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"
#include "tests/client/model/AccountFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Type = NCRMProductData::CONDITION_TYPE;
using Params = std::vector<std::string>;
using Stage = NSceneStage;

// ResetCase puts these ids on sale and ClearMarks removes their marks. An offer naming a product
// outside this list has no table row and may keep its mark between cases, so a new product id
// belongs here first.
constexpr int kProducts[] = {601, 602, 603, 604};

// The parameters are positional and read according to the type: {"Adventure", "2", "4"} for
// Lose_Game is the mode, then the lowest and highest stage, while {"Ruby", "Gold"} for
// ShortOfWealth is a list of accepted names.
struct Condition {
    Type type;
    Params params;
};

// By default the offer holds product 601 alone, in group 0 and with no scene list. An empty scene
// list puts no limit on the stage beyond the stages that are refused for all offers, such as the
// title.
std::shared_ptr<NCRMProductData> Offer(int id, std::vector<Condition> conditions,
                                       std::vector<int> products = {601}, int group = 0,
                                       std::vector<Stage> scenes = {}) {
    auto offer = std::make_shared<NCRMProductData>();
    offer->m_DataId = id;
    offer->m_ShowGroupId = group;
    offer->m_ShowSceneState = std::move(scenes);
    // The reference is not const so that the parameters can be moved out. That empties only this
    // function's own copy, because the vector came in by value, and a const case table can be
    // passed again.
    for (Condition& c : conditions) {
        auto condition = std::make_shared<NCRMProductData::CRMCondition>();
        condition->condition = c.type;
        condition->condition_param = std::move(c.params);
        offer->m_ShowConditions.push_back(std::move(condition));
    }
    for (int product : products) {
        auto detail = std::make_shared<NCRMProductData::NCRMProductDetail>();
        detail->m_ProductId = product;
        detail->m_GuiPath = "bundle/gui/shopPackage/NPackageCrmGui.prefab";
        // A chance of 1 keeps the draw from passing over an eligible entry. The tests of
        // eligibility can then expect the first eligible product, and the draw test lowers the
        // value itself.
        detail->m_ShowChance = 1.0f;
        offer->m_Details.push_back(std::move(detail));
    }
    return offer;
}

// The two inventories are singletons, the loaded flag is static and the marks are saved settings,
// so all of them outlive a test. SetUp and TearDown both put them back, or one test's purchases or
// marks would decide the next one's offers.
class PackageOfferTest : public accountmodel::AccountFixture {
protected:
    // The order matters: the data manager has to exist before ResetCase writes product rows into
    // it, and the loaded flag goes up only once those rows are there.
    void SetUp() override {
        AccountFixture::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        // A fatal failure here keeps the test body from running, so the tests can use m_Session
        // without checking it again.
        ASSERT_NE(m_Session, nullptr);
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        ResetCase();
        NDataManager::sm_LoadedComplete = true;
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
        // The hook reads m_Mode when it is called, so a case changes the battle mode by assigning
        // the member and need not install the hook again.
        NBattleStartHooks::sm_GameModeQuery = [this] { return m_Mode; };
        eng::Random::InitState(7);
    }
    // Fresh stores, products 601 to 604 on sale for gold, and no marks.
    void ResetCase() {
        // The singletons are assigned over and not replaced, so a reference to the store taken
        // before the reset still names the live object. The eligibility test depends on this, as
        // it resets between cases.
        NShopPackageInven::Instance() = NShopPackageInven();
        NShopInven::Instance() = NShopInven();
        NShopInven::Instance().DirtyFlag = false;
        std::vector<NProductData> rows;
        for (int index : kProducts) {
            // The reference is good only until the vector grows again, so the row is filled within
            // the same pass.
            NProductData& row = rows.emplace_back();
            row.m_ProductIndex = index;
            row.m_SellingState = NSellingState::Selling;
            row.m_GoldPrice = 10;
        }
        // Rows and index are both set from the new list. This also undoes what an earlier case
        // wrote into a row: after the case that takes 601 and 602 off sale, the next one needs 602
        // on sale again.
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(rows),
                                  &NProductData::m_ProductIndex);
        ClearMarks();
    }
    void TearDown() override {
        ClearMarks();
        NDataManager::sm_LoadedComplete = false;
        NShopPackageInven::Instance() = NShopPackageInven();
        NShopInven::Instance() = NShopInven();
        AccountFixture::TearDown();
    }
    // Marks live in the saved settings and not in the store, so a fresh store alone would still
    // find them. Groups 0 to 9 cover the groups used here; a test with group 10 or more has to
    // widen the loop.
    static void ClearMarks() {
        for (int id = 0; id < 10; ++id) {
            eng::Settings::Main().DeleteKey("CRM_VIEW_TIME_GROUP_" + std::to_string(id));
        }
        for (int product : kProducts) {
            eng::Settings::Main().DeleteKey("CRM_VIEW_TIME_PRODUCT_" + std::to_string(product));
        }
    }
    // Drops the former offers and files the new ones under their ids, then sets the flag of a
    // loaded table. The map shares the offer objects with the caller.
    void SetOffers(std::vector<std::shared_ptr<NCRMProductData>> offers) {
        m_Data->m_CRMProductDataMap.Clear();
        for (auto& offer : offers) {
            m_Data->m_CRMProductDataMap.Insert(offer->m_DataId, offer);
        }
        m_Data->m_CRMProductDataLoad = true;
    }
    // Gives the stage instance the game that was just tried. Lose_Game conditions take their
    // number from here: the stage index for Adventure, the chapter for CrystalDungeon.
    void TriedStage(int index, int chapter) {
        auto row = std::make_shared<NStageData>();
        row->m_StageIndex = index;
        row->m_Chapter = chapter;
        NTryGameData tried;
        tried.SetTryStageData(row);
        m_Stage->SetTryGameData(std::move(tried));
    }
    // The catalogue holds the product bought that many times.
    static void Bought(int product, int count) {
        // Hands over a whole new list in which the other held products are carried along.
        // Bought(601, 1) followed by Bought(604, 1) thus leaves both counted. The product itself
        // is left out of the carried ones, or it would be listed twice with an old and a new
        // count.
        NetShopInfo info;
        info.ProductId = static_cast<std::uint32_t>(product);
        // The count is narrowed to 16 bits, so a value above 65535 would wrap.
        info.BuyCount = static_cast<std::uint16_t>(count);
        std::vector<NetShopInfo> list = {info};
        for (const auto& [index, held] : NShopInven::Instance().ProductInstMap()) {
            if (index != product) {
                list.push_back(held->BaseInfo());
            }
        }
        // The empty second list means no real-money records. A case that needs them has to call
        // ApplyShopInfo itself.
        NShopInven::Instance().ApplyShopInfo(std::move(list), {}, {});
        // A raised flag means a refresh is pending, and no offer stacks while it is up.
        NShopInven::Instance().DirtyFlag = false;
    }
    // Copies the ids in stack order, so a comparison checks the order of arrival as well as which
    // offers wait.
    std::vector<int> Waiting() {
        std::vector<int> ids;
        for (const auto& entry : NShopPackageInven::Instance().OpenDataStack()) {
            ids.push_back(entry.data->m_DataId);
        }
        return ids;
    }

    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NStageInstance* m_Stage = nullptr;
    NGameMode m_Mode = NGameMode::None;
};

// CheckCondition is asked directly here, without the chance draw or the stack, so a failing case
// points at the condition rules alone.
TEST_F(PackageOfferTest, ConditionsPassOrFailByTriggerStageDepthAndMode) {
    // The cases are filled by position. One that sets a late member must also write out those
    // before it, which is why a defeat case gives a depth of 0 ahead of its mode.
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        // None stands for a scene change, other values for something the player did. An offer
        // without conditions passes a scene change but not a ShortOfWealth trigger, and an offer
        // with only a touch condition does not pass a scene change.
        Type trigger;
        // For Touch_Item the first value has two readings. In the condition "1" demands a held
        // item and "0" takes either; in the trigger it tells whether the item is held. So
        // condition "1" with trigger "0" fails, while "0" with "0" passes. The item type must
        // match as well.
        Params params;
        bool expected;
        Stage stage = Stage::SceneStage_Lobby;
        // StageClearIndex reads this depth. With {"3", "8"} both ends are checked and the maximum
        // belongs to the range: 8 passes and 9 fails. With {"10", "5"} the maximum lies below the
        // minimum and does not count, so 40 passes and only 9 fails. A bound that is no number
        // fails the condition.
        int depth = 0;
        // An Enter_Game condition is met by this mode on a scene change, but only on the game
        // stage. With the Enter_Game trigger the mode comes from the parameters instead, so that
        // case passes in the lobby with the mode left at None.
        NGameMode mode = NGameMode::None;
        // Adventure looks at the stage index and not at the chapter: with the range 2 to 4, stage
        // 3 of chapter 9 passes and stage 5 of chapter 3 fails.
        int triedStage = 0;
        // CrystalDungeon looks at the chapter and not at the index: with the same range, stage 99
        // of chapter 2 passes and stage 3 of chapter 1 fails.
        int triedChapter = 0;
        std::vector<Stage> scenes = {};
    };
    const Case cases[] = {
        {"owned-only touch of a held item",
         {{Type::Touch_Item, {"1", "Weapon"}}},
         Type::Touch_Item,
         {"1", "Weapon"},
         true},
        {"owned-only touch of an item not held",
         {{Type::Touch_Item, {"1", "Weapon"}}},
         Type::Touch_Item,
         {"0", "Weapon"},
         false},
        {"any-item touch of an item not held",
         {{Type::Touch_Item, {"0", "Weapon"}}},
         Type::Touch_Item,
         {"0", "Weapon"},
         true},
        {"touch of another item type",
         {{Type::Touch_Item, {"1", "Weapon"}}},
         Type::Touch_Item,
         {"1", "Ring"},
         false},
        {"a maximum below the minimum is ignored",
         {{Type::StageClearIndex, {"10", "5"}}},
         Type::None,
         {},
         true,
         Stage::SceneStage_Lobby,
         40},
        {"below the bare minimum",
         {{Type::StageClearIndex, {"10", "5"}}},
         Type::None,
         {},
         false,
         Stage::SceneStage_Lobby,
         9},
        {"past a counting maximum",
         {{Type::StageClearIndex, {"3", "8"}}},
         Type::None,
         {},
         false,
         Stage::SceneStage_Lobby,
         9},
        {"at a counting maximum",
         {{Type::StageClearIndex, {"3", "8"}}},
         Type::None,
         {},
         true,
         Stage::SceneStage_Lobby,
         8},
        {"a depth that is no number",
         {{Type::StageClearIndex, {"x"}}},
         Type::None,
         {},
         false,
         Stage::SceneStage_Lobby,
         8},
        {"adventure defeat within the stage range",
         {{Type::Lose_Game, {"Adventure", "2", "4"}}},
         Type::Lose_Game,
         {},
         true,
         Stage::SceneStage_Game,
         0,
         NGameMode::Adventure,
         3,
         9},
        {"adventure defeat past the stage range",
         {{Type::Lose_Game, {"Adventure", "2", "4"}}},
         Type::Lose_Game,
         {},
         false,
         Stage::SceneStage_Game,
         0,
         NGameMode::Adventure,
         5,
         3},
        {"crystal dungeon defeat tests the chapter",
         {{Type::Lose_Game, {"CrystalDungeon", "2", "4"}}},
         Type::Lose_Game,
         {},
         true,
         Stage::SceneStage_Game,
         0,
         NGameMode::CrystalDungeon,
         99,
         2},
        {"crystal dungeon defeat below the chapter range",
         {{Type::Lose_Game, {"CrystalDungeon", "2", "4"}}},
         Type::Lose_Game,
         {},
         false,
         Stage::SceneStage_Game,
         0,
         NGameMode::CrystalDungeon,
         3,
         1},
        {"adventure defeat without a tried stage",
         {{Type::Lose_Game, {"Adventure", "2", "4"}}},
         Type::Lose_Game,
         {},
         false,
         Stage::SceneStage_Game,
         0,
         NGameMode::Adventure},
        {"defeat of another mode needs no range",
         {{Type::Lose_Game, {"Raid"}}},
         Type::Lose_Game,
         {},
         true,
         Stage::SceneStage_Game,
         0,
         NGameMode::Raid},
        {"defeat of a mode the offer does not name",
         {{Type::Lose_Game, {"Raid"}}},
         Type::Lose_Game,
         {},
         false,
         Stage::SceneStage_Game,
         0,
         NGameMode::Adventure},
        {"entering the named mode's battle",
         {{Type::Enter_Game, {"Raid"}}},
         Type::None,
         {},
         true,
         Stage::SceneStage_Game,
         0,
         NGameMode::Raid},
        {"a battle condition outside the battle",
         {{Type::Enter_Game, {"Raid"}}},
         Type::None,
         {},
         false,
         Stage::SceneStage_Lobby,
         0,
         NGameMode::Raid},
        {"the mode trigger", {{Type::Enter_Game, {"Raid"}}}, Type::Enter_Game, {"Raid"}, true},
        {"a scene change without conditions", {}, Type::None, {}, true},
        {"a scene change with trigger conditions only", {{Type::Touch_Item, {}}}, Type::None, {}, false},
        {"a trigger the offer has no condition of", {}, Type::ShortOfWealth, {"Ruby"}, false},
        {"the short wealth named",
         {{Type::ShortOfWealth, {"Ruby", "Gold"}}},
         Type::ShortOfWealth,
         {"Gold"},
         true},
        {"another short wealth", {{Type::ShortOfWealth, {"Ruby"}}}, Type::ShortOfWealth, {"Gold"}, false},
        {"a screen condition without parameters",
         {{Type::OpenItemAwaken, {}}},
         Type::OpenItemAwaken,
         {},
         true},
        {"a screen condition with parameters",
         {{Type::OpenAccountSkill, {"x"}}},
         Type::OpenAccountSkill,
         {},
         false},
        {"a refused stage", {}, Type::None, {}, false, Stage::SceneStage_Title},
        {"a stage the offer does not list",
         {},
         Type::None,
         {},
         false,
         Stage::SceneStage_Lobby,
         0,
         NGameMode::None,
         0,
         0,
         {Stage::SceneStage_Shop}},
    };
    NShopPackageInven& store = NShopPackageInven::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Session->SetCurrentStage(c.stage);
        m_User->SetStageDepth(NStageDepth::Adventure, c.depth, false);
        m_Mode = c.mode;
        // Clears the tried game of the case before, so that the defeat without a tried stage
        // really has none.
        m_Stage->SetTryGameData(NTryGameData());
        // Two zeros mean that no stage was tried, so a case cannot express a tried stage 0 of
        // chapter 0.
        if (c.triedStage || c.triedChapter) {
            TriedStage(c.triedStage, c.triedChapter);
        }
        const auto offer = Offer(1, c.conditions, {601}, 0, c.scenes);
        EXPECT_EQ(store.CheckCondition(offer.get(), c.stage, c.trigger, c.params), c.expected);
    }
}

// Passing -1 as the index asks for a draw among the eligible entries; an index within the list
// names the entry directly.
TEST_F(PackageOfferTest, TheDrawPicksByChanceAndFallsBackToTheFirstEligibleEntry) {
    NShopPackageInven& store = NShopPackageInven::Instance();
    auto offer = Offer(1, {}, {601, 602, 603});
    // The chances are tiny but not zero, so the fixed seed from SetUp matters: a lucky roll for
    // 602 or 603 would break the expectation below.
    offer->m_Details[0]->m_ShowChance = 0.0001f;
    offer->m_Details[1]->m_ShowChance = 0.0001f;
    offer->m_Details[2]->m_ShowChance = 0.0001f;
    // Every draw fails: the first eligible entry shows, so the offer shows at all.
    EXPECT_EQ(store.GetDetail(offer.get(), -1)->m_ProductId, 601);
    Bought(601, 1);
    offer->m_Details[0]->m_ShowChance = 1.0f;
    // Products without a limit stay eligible however often bought.
    EXPECT_EQ(store.GetDetail(offer.get(), -1)->m_ProductId, 601);

    // A seeded generator repeats its picks; both middling entries are picked over many draws.
    offer->m_Details[0]->m_ShowChance = 0.5f;
    offer->m_Details[1]->m_ShowChance = 0.5f;
    // For the third product to show, the first two must sometimes lose their roll, so the count
    // below checks that a chance of 0.5 does fail at times.
    offer->m_Details[2]->m_ShowChance = 1.0f;
    // The result is used without a null check, which holds because the three products stay
    // eligible and the fallback then yields an entry even when the rolls fail.
    auto picks = [&] {
        std::vector<int> seen;
        for (int i = 0; i < 40; ++i) {
            seen.push_back(store.GetDetail(offer.get(), -1)->m_ProductId);
        }
        return seen;
    };
    // The seed is set right before both runs. Another random call between seeding and drawing
    // would shift the sequence and make the two lists differ.
    eng::Random::InitState(11);
    const std::vector<int> first = picks();
    eng::Random::InitState(11);
    EXPECT_EQ(picks(), first);
    for (int product : {601, 602, 603}) {
        EXPECT_NE(std::count(first.begin(), first.end(), product), 0) << product;
    }
    // An index in range is returned as it is.
    EXPECT_EQ(store.GetDetail(offer.get(), 2)->m_ProductId, 603);
}

// The offer tested holds 601 and then 602 in group 3, both with chance 1. A result of 602
// therefore means that 601 was ruled out, 601 means that it was not, and 0 means that neither was
// left.
TEST_F(PackageOfferTest, EntriesSoldOutMarkedOrOffSaleAreNotEligible) {
    NShopPackageInven& store = NShopPackageInven::Instance();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int expected;  // 0: none eligible
    };
    const Case cases[] = {
        {"the row's buy limit reached",
         [&] {
             // Writes into the table's own row, since the store looks the product up there. The
             // limit counts as reached at equality: one allowed and one bought is sold out.
             const_cast<NProductData*>(m_Data->FindProductData(601).get())->m_maxBuy = 1;
             Bought(601, 1);
         },
         602},
        {"the real-money limit reached",
         [&] {
             NetCashProductInfo cash;
             cash.shop_index = 601;
             cash.sell_restrict = 1;
             // Two allowed and two bought. The sale window is made very wide so that the limit is
             // the only thing that can rule the product out.
             cash.sell_restrict_cnt = 2;
             cash.start_date = eng::DateTime(2000, 1, 1);
             cash.end_date = eng::DateTime(2999, 1, 1);
             NetShopInfo info;
             info.ProductId = 601;
             info.BuyCount = 2;
             NShopInven::Instance().ApplyShopInfo({info}, {cash}, {});
             NShopInven::Instance().DirtyFlag = false;
         },
         602},
        {"outside the real-money sale window",
         [&] {
             NetCashProductInfo cash;
             cash.shop_index = 601;
             cash.start_date = eng::DateTime(2000, 1, 1);
             // No limit is set here, and the window closed long ago, so the date alone rules 601
             // out.
             cash.end_date = eng::DateTime(2001, 1, 1);
             NShopInven::Instance().ApplyShopInfo({}, {cash}, {});
             NShopInven::Instance().DirtyFlag = false;
         },
         602},
        {"its prerequisite not bought",
         [&] { const_cast<NProductData*>(m_Data->FindProductData(601).get())->m_needProduct = 604; }, 602},
        {"its prerequisite bought",
         [&] {
             // Product 604 is not in the offer, so buying it changes nothing but the prerequisite
             // of 601.
             const_cast<NProductData*>(m_Data->FindProductData(601).get())->m_needProduct = 604;
             Bought(604, 1);
         },
         601},
        {"the row off sale",
         [&] {
             // Both products are taken off sale, in two different states, so no state but Selling
             // will do here and the fallback has nothing to choose from.
             const_cast<NProductData*>(m_Data->FindProductData(601).get())->m_SellingState =
                 NSellingState::SoldOut;
             const_cast<NProductData*>(m_Data->FindProductData(602).get())->m_SellingState =
                 NSellingState::Ready;
         },
         0},
        {"the product marked for today",
         [&] {
             // This offer is in group 0 while the one tested is in group 3. Only the mark on
             // product 601 can carry over, and 602 stays free.
             const auto marked = Offer(9, {});
             store.WriteWatchTodayMarks(*marked, marked->m_Details[0].get(), true);
         },
         602},
        {"the whole group marked for today",
         [&] {
             // The reverse of the case above: product 604 is not in the tested offer, but group 3
             // is shared, so the group mark alone hides both entries.
             auto grouped = Offer(9, {}, {604}, 3);
             store.WriteWatchTodayMarks(*grouped, grouped->m_Details[0].get(), true);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come before the arrangement, or it would wipe out what the case sets
        // up.
        ResetCase();
        c.arrange();
        const auto offer = Offer(1, {}, {601, 602}, 3);
        const auto detail = store.GetDetail(offer.get(), -1);
        // GetDetail gives null when nothing is eligible, which the table writes as 0.
        EXPECT_EQ(detail ? detail->m_ProductId : 0, c.expected);
    }
}

TEST_F(PackageOfferTest, MarksHideTheGroupAndTheProductUntilTheLocalDateChanges) {
    NShopPackageInven& store = NShopPackageInven::Instance();
    // The second offer shares only the group with this one and the third only the product, so the
    // two marks can be seen working apart.
    const auto offer = Offer(1, {}, {601}, 4);
    const auto sameGroup = Offer(2, {}, {602}, 4);
    const auto otherGroup = Offer(3, {}, {601}, 5);
    const auto* detail = offer->m_Details[0].get();
    store.WriteWatchTodayMarks(*offer, detail, true);
    // True from IsNotWatchToday means that no mark of today applies and the offer may show; false
    // means that it is hidden.
    EXPECT_FALSE(store.IsNotWatchToday(*offer, detail));
    EXPECT_FALSE(store.IsNotWatchToday(*sameGroup, sameGroup->m_Details[0].get()));    // by the group
    EXPECT_FALSE(store.IsNotWatchToday(*otherGroup, otherGroup->m_Details[0].get()));  // by the product
    // The marks are the saved settings, in the form the offer table reads back.
    EXPECT_FALSE(offer->IsNotWatchToday(detail));
    EXPECT_FALSE(eng::Settings::Main().GetString("CRM_VIEW_TIME_GROUP_4").empty());
    EXPECT_FALSE(eng::Settings::Main().GetString("CRM_VIEW_TIME_PRODUCT_601").empty());

    // The next local day every mark has ended, read afresh.
    const eng::DateTime tomorrow = eng::DateTime::UtcNow().AddDays(1);
    // The lambda holds its own copy of the time, so the clock stands still one day ahead until it
    // is taken away.
    eng::DateTime::SetClock([tomorrow] { return tomorrow.Ticks(); });
    EXPECT_TRUE(store.IsNotWatchToday(*offer, detail));
    eng::DateTime::SetClock(nullptr);
    // Back on the real date the mark applies again. An ended mark is thus judged when it is read,
    // and the reading does not erase it.
    EXPECT_FALSE(store.IsNotWatchToday(*offer, detail));

    // Closing with the toggle off clears both marks.
    store.WriteWatchTodayMarks(*offer, detail, false);
    EXPECT_TRUE(store.IsNotWatchToday(*offer, detail));
    EXPECT_TRUE(store.IsNotWatchToday(*sameGroup, sameGroup->m_Details[0].get()));
    EXPECT_EQ(eng::Settings::Main().GetString("CRM_VIEW_TIME_GROUP_4"), "");
    EXPECT_TRUE(offer->IsNotWatchToday(detail));
}

TEST_F(PackageOfferTest, TriggersStackEachPassingOfferOnce) {
    // The offers differ in what lets them through: any allowed scene change, a lack of Ruby, the
    // touch of a held weapon, and the shop stage. Their products differ too, so none depends on
    // another's entry.
    SetOffers({Offer(1, {}), Offer(2, {{Type::ShortOfWealth, {"Ruby"}}}, {602}),
               Offer(3, {{Type::Touch_Item, {"1", "Weapon"}}}, {603}),
               Offer(4, {}, {604}, 0, {Stage::SceneStage_Shop})});
    NShopPackageInven& store = NShopPackageInven::Instance();
    // The stage change by itself makes the store test the offers; the test does not call the store
    // for it.
    m_Session->SetCurrentStage(Stage::SceneStage_Lobby);
    EXPECT_EQ(Waiting(), (std::vector<int>{1}));
    // A second scene change and a trigger for a waiting offer add nothing twice.
    m_Session->SetCurrentStage(Stage::SceneStage_Lobby);
    store.Show_CRM_ShortOfWealth(WealthType::Ruby);
    store.Show_CRM_ShortOfWealth(WealthType::Ruby);
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 2}));
    // Offer 1 passes in the shop too but is already waiting, so only offer 4 is added.
    m_Session->SetCurrentStage(Stage::SceneStage_Shop);
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 2, 4}));

    // A touch on an item row without an instance counts as not owned.
    auto weapon = std::make_shared<NItemData>();
    weapon->m_ItemType = NItemType::Weapon;
    store.Show_CRM_Touch_Item(nullptr, weapon.get());
    // The trigger is remembered even though no offer passed it.
    EXPECT_EQ(store.LastCRMTrigger()->params, (Params{"0", "Weapon"}));
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 2, 4}));
    auto record = std::make_shared<NItemInfo>();
    record->item_seq = 77;
    auto held = std::make_shared<NItemInstance>(record);
    held->m_ItemData = weapon;
    // The item enters the inventory before the touch, because offer 3 asks for a held one.
    NItemInven::Instance().AddItemInst(held);
    // With no item row given, the type has to come from the instance, whose m_ItemData was set
    // above. Offer 3 then lands behind offer 4, in order of arrival and not of id.
    store.Show_CRM_Touch_Item(held.get(), nullptr);
    EXPECT_EQ(Waiting(), (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(PackageOfferTest, NothingStacksWhileOffersAreOff) {
    SetOffers({Offer(1, {})});
    NShopPackageInven& store = NShopPackageInven::Instance();
    bool tutorial = false;
    // The query refers to a local variable, so it has to be removed before this test returns.
    NShopPackageInven::sm_TutorialPlayingQuery = [&tutorial] { return tutorial; };
    struct Case {
        const char* name;
        std::function<void()> off;
        std::function<void()> on;
    };
    const Case cases[] = {
        {"popups switched off", [&] { store.SetEnablePopup(false); }, [&] { store.SetEnablePopup(true); }},
        {"a tutorial playing", [&] { tutorial = true; }, [&] { tutorial = false; }},
        {"a catalogue refresh pending", [] { NShopInven::Instance().DirtyFlag = true; },
         [] { NShopInven::Instance().DirtyFlag = false; }},
        {"the tables loading", [] { NDataManager::sm_LoadedComplete = false; },
         [] { NDataManager::sm_LoadedComplete = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Offer 1 is left waiting by the case before and must go, or the check for an empty stack
        // would fail.
        store.OpenDataStack().clear();
        c.off();
        EXPECT_FALSE(store.Effective_CRMDatas(Stage::SceneStage_Lobby, Type::None, {}));
        // The scene change is tried as well as the direct call, since both lead to the stack.
        m_Session->SetCurrentStage(Stage::SceneStage_Lobby);
        EXPECT_TRUE(Waiting().empty());
        c.on();
        // The same scene change now stacks the offer, which shows that the switch alone had held
        // it back.
        m_Session->SetCurrentStage(Stage::SceneStage_Lobby);
        EXPECT_EQ(Waiting(), (std::vector<int>{1}));
    }
    NShopPackageInven::sm_TutorialPlayingQuery = nullptr;
}

}  // namespace
