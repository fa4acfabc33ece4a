// The item store's make state: the automatic and manual material choice, the check before a make and the
// makeable queries.
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/AccountFixture.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSword = 5001;
constexpr int kOre = 6001;
constexpr int kMadeSword = 5101;
// Its row has the item type Potential, but a recipe's tab group is set separately. The same item
// can therefore be the result of a Charm recipe and of a Potential one.
constexpr int kCharm = 5201;

// The tests fill this by position, so the order of the fields matters: {2, kSword, 1, 0, 0, true}
// is a locked sword with enhance 0 and amplify 0.
struct Held {
    std::uint64_t seq;
    int index;
    std::uint32_t count;
    std::uint32_t enhance = 0;
    std::uint32_t amp = 0;
    bool locked = false;
    NItemExpireType expire = NItemExpireType::None;
};

struct Row {
    int index;
    int count;
};

// The inventory, the selected recipe and the chosen materials live in the NItemInven singleton,
// not in this fixture. Tests set holdings first and select a recipe second, because selecting is
// what makes the automatic choice from the items held at that moment.
class CombineStateTest : public accountmodel::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NItemData> rows{
            testsupport::ItemRow(kSword, NItemType::Weapon, NItemUseType::Permanent, 1),
            testsupport::ItemRow(kOre, NItemType::Material, NItemUseType::Count, 99),
            testsupport::ItemRow(kMadeSword, NItemType::Weapon, NItemUseType::Permanent, 1),
            testsupport::ItemRow(kCharm, NItemType::Potential, NItemUseType::Permanent, 1)};
        // Every item becomes its own material family, so a family can be looked up by the item's
        // index.
        for (NItemData& row : rows) {
            row.m_MaterialKey = row.m_ItemIndex;
        }
        // This is the made sword, third in the list above. Its grade is what the Hero query finds
        // in the makeable list test. It must be set before the rows are moved into the table.
        rows[2].m_ItemGrade = 4;
        testsupport::SetItemRows(*m_Data, std::move(rows));
        // The singleton outlives a test, so a recipe left selected would break the checks that
        // start with none.
        NItemInven::Instance().m_SelectCombineData.reset();
    }
    void TearDown() override {
        NItemInven::Instance().m_SelectCombineData.reset();
        AccountFixture::TearDown();
    }
    // Replaces the whole inventory instead of adding to it. The selected recipe survives, but its
    // material choice has to be made again by selecting it once more.
    static void Hold(const std::vector<Held>& items) {
        NItemInven::Instance().Clear();
        for (const Held& held : items) {
            auto record = std::make_shared<NItemInfo>();
            record->item_seq = held.seq;
            record->item_index = static_cast<std::uint32_t>(held.index);
            record->item_count = held.count;
            record->item_enhance_point = held.enhance;
            record->item_amp_point = held.amp;
            record->is_lock = held.locked ? 1 : 0;
            record->expire_type = held.expire;
            NItemInven::Instance().AddItemInst(std::make_shared<NItemInstance>(record));
        }
    }
    // Builds an active recipe without putting it in any table. The item rows must already be
    // loaded, since the result and the materials are looked up there.
    std::shared_ptr<const NItemCombineData> Recipe(int id, const std::vector<Row>& rows, int price = 0,
                                                   NItemGroup group = NItemGroup::WeType,
                                                   int made = kMadeSword) {
        auto recipe = std::make_shared<NItemCombineData>();
        recipe->m_ItemCombineIndex = id;
        recipe->m_Activity = true;
        recipe->m_Price = price;
        recipe->m_TabGroup = group;
        recipe->m_ItemData = m_Data->FindItemData(made);
        for (const Row& row : rows) {
            auto material = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
            // This is a plain pointer back to the recipe, good for as long as the recipe lives. A
            // test that keeps a material must keep its recipe too.
            material->m_OwnerData = recipe.get();
            material->m_MaterialItemData = m_Data->FindItemData(row.index);
            material->m_MaterialItemCount = row.count;
            recipe->m_ItemCombineMaterialList.push_back(material);
        }
        return recipe;
    }
    // Keeps the order of choice, so comparing the result checks which stack was taken first as
    // well as how much of it.
    static std::vector<std::pair<std::uint64_t, std::uint32_t>> Chosen() {
        std::vector<std::pair<std::uint64_t, std::uint32_t>> chosen;
        for (const NetUseMaterial& use : NItemInven::Instance().m_SelectCombineMaterial) {
            chosen.emplace_back(use.ItemSeq, use.UseCount);
        }
        return chosen;
    }
    // An empty string stands for no open box, so a test can check that nothing was shown.
    static std::string OkText() {
        eng::testing::RunFrames(1);
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(CombineStateTest, TheAutomaticChoiceTakesFreeWeakStacksOnceEach) {
    using E = NItemExpireType;
    struct Case {
        const char* name;
        std::vector<Held> items;
        std::vector<Row> rows;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> expected;
    };
    // Weaker copies go first: swords at enhance and amplify 0/1, 0/3 and 1/0 are taken in that
    // order. Stacks are used up in turn, so 10 out of 7 and 6 is 7 and then 3. In the case of two
    // ore rows, the first takes 3 of the 9 and the second skips that stack although 6 are left. It
    // gets 2 from the other stack and stays one short.
    const std::vector<Case> cases = {
        {"the free copy at 0 first, then the one at 5; the locked copy is left",
         {{1, kSword, 1, 5}, {2, kSword, 1, 0, 0, true}, {3, kSword, 1, 0}},
         {{kSword, 2}},
         {{3, 1}, {1, 1}}},
        {"enhance, then amplify, decides",
         {{1, kSword, 1, 0, 3}, {2, kSword, 1, 0, 1}, {3, kSword, 1, 1, 0}},
         {{kSword, 3}},
         {{2, 1}, {1, 1}, {3, 1}}},
        {"stacks of 7 and 6 for 10", {{1, kOre, 7}, {2, kOre, 6}}, {{kOre, 10}}, {{1, 7}, {2, 3}}},
        {"a not yet used attendance item is taken, a timed one is not",
         {{1, kOre, 5, 0, 0, false, E::PeriodEnable},
          {2, kOre, 5, 0, 0, false, E::AttendenceNotUse},
          {3, kOre, 5, 0, 0, false, E::AttendenceDisable}},
         {{kOre, 5}},
         {{2, 5}}},
        {"a second row of the same item does not take the first row's stack",
         {{1, kOre, 9}, {2, kOre, 2}},
         {{kOre, 3}, {kOre, 3}},
         {{1, 3}, {2, 2}}},
        {"a short row stays short", {{1, kOre, 2}}, {{kOre, 3}}, {{1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.items);
        // Selecting the recipe replaces the previous case's choice. Hold must come first, as the
        // choice is made from what is owned now.
        NItemInven::Instance().SelectCombineData(Recipe(1, c.rows));
        EXPECT_EQ(Chosen(), c.expected);
    }
}

TEST_F(CombineStateTest, TheChoiceByHandStopsAtWhatTheRecipeNeeds) {
    Hold({{1, kOre, 10}, {2, kOre, 4}, {3, kSword, 1}});
    NItemInven& items = NItemInven::Instance();
    EXPECT_FALSE(items.SelectMaterial(1)) << "no recipe chosen";
    items.SelectCombineData(Recipe(1, {{kOre, 5}}));
    // Selecting the recipe has already chosen 5 from stack 1. Clearing drops that choice but keeps
    // the recipe, so the choice by hand starts from nothing.
    items.ClearSelectCombineMaterial();

    EXPECT_TRUE(items.IsCanSelectMaterial(1));
    EXPECT_TRUE(items.SelectMaterial(1));
    // The use count is cut to the need: 5 of the 10 held.
    EXPECT_EQ(Chosen(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{1, 5}}));
    EXPECT_FALSE(items.IsCanSelectMaterial(2)) << "the 10-stack already covers 5";
    EXPECT_FALSE(items.SelectMaterial(2));
    EXPECT_FALSE(items.SelectMaterial(1)) << "chosen already";
    EXPECT_FALSE(items.SelectMaterial(3)) << "the recipe needs no sword";
    EXPECT_FALSE(items.SelectMaterial(99)) << "not owned";

    int select = 0;
    int total = 0;
    // The selected figure is the size of the chosen stack, 10, and not the 5 pieces that will be
    // used. The total adds the unchosen stack of 4.
    items.CombineMaterialCount(kOre, select, total);
    EXPECT_EQ(select, 10) << "a chosen stack counts in full";
    EXPECT_EQ(total, 14);

    items.UnSelectMaterial(1);
    EXPECT_FALSE(items.IsSelectMaterial(1));
    // The smaller stack goes first this time. It gives 4 of the 5, which leaves room for one piece
    // of stack 1.
    EXPECT_TRUE(items.SelectMaterial(2));
    EXPECT_TRUE(items.SelectMaterial(1)) << "4 chosen of 5";
    EXPECT_EQ(Chosen(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{2, 4}, {1, 1}}));
}

TEST_F(CombineStateTest, TheCheckBeforeAMakeSaysWhatIsMissing) {
    testsupport::TestTerms terms({{"Message_HeroEvo_NeedMaterialErr", "need materials"},
                                  {"Message_ItemForge_ChangeMaterial", "change materials"}});
    NItemInven& items = NItemInven::Instance();
    int index = 0;
    int gold = 10;
    std::vector<NetUseMaterial> list;
    EXPECT_FALSE(items.CombineCheck(index, list, gold));
    EXPECT_EQ(OkText(), "") << "no recipe: no box";

    // Two ores are owned and three needed, so no choice could be enough and the message asks for
    // more materials.
    Hold({{1, kOre, 2}});
    items.SelectCombineData(Recipe(7, {{kOre, 3}}, 400));
    EXPECT_FALSE(items.CombineCheck(index, list, gold));
    EXPECT_EQ(OkText(), "need materials");
    // The box is closed so that the next text read belongs to the next check.
    NOkMessageBox::CloseMessageBox();

    Hold({{1, kOre, 2}, {2, kOre, 2}});
    // Choosing the same recipe again takes 2 from stack 1 and 1 from stack 2. Dropping stack 2
    // leaves 2 of 3 chosen while 4 are owned, so the message is about the choice and not the
    // holdings.
    items.SelectCombineData(items.m_SelectCombineData);
    items.UnSelectMaterial(2);
    EXPECT_FALSE(items.CombineCheck(index, list, gold));
    EXPECT_EQ(OkText(), "change materials") << "the hand-made choice falls short";
    NOkMessageBox::CloseMessageBox();

    items.SelectMaterial(2);
    // Gold goes back to 10 so that the sum below, 10 + 400, does not depend on what the refused
    // checks did to it.
    gold = 10;
    EXPECT_TRUE(items.CombineCheck(index, list, gold));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(gold, 410) << "the price is added to what was counted";
    ASSERT_EQ(list.size(), 2u);
    // Stack 2 was added last, so it is second in the list and pays the one piece still missing.
    EXPECT_EQ(list[1].ItemSeq, 2u);
    EXPECT_EQ(list[1].UseCount, 1u);
}

TEST_F(CombineStateTest, ARecipeOfASwitchedOffContentIsNotSelected) {
    Hold({{1, kOre, 5}});
    NItemInven& items = NItemInven::Instance();
    const auto sword = Recipe(1, {{kOre, 2}});
    items.SelectCombineData(sword);
    // The lock comes after the sword recipe is selected, so there is an earlier selection for the
    // refused one to leave in place.
    m_Data->m_PolicyData = std::make_shared<NPolicyData>();
    m_Data->m_PolicyData->m_LockContent = {{NPlatform::Android, NPolicyLockContent::Charm}};
    m_User->m_UserType = static_cast<UserTypeCode>(3);

    items.SelectCombineData(Recipe(2, {{kOre, 1}}, 0, NItemGroup::Charm, kCharm));
    EXPECT_EQ(items.m_SelectCombineData, sword);
    EXPECT_EQ(Chosen(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{1, 2}}));
    // This recipe makes the same item as the refused one. The tab group alone differs, so the lock
    // goes by group and not by the item made.
    items.SelectCombineData(Recipe(3, {{kOre, 1}}, 0, NItemGroup::Potential, kCharm));
    EXPECT_EQ(items.m_SelectCombineData->m_ItemCombineIndex, 3) << "potential is open";
}

TEST_F(CombineStateTest, TheMakeableListAnswersTheLobbyAndTheTabs) {
    NItemInven& items = NItemInven::Instance();
    EXPECT_FALSE(items.IsItemCombinePossibleLobbyNotify());
    EXPECT_FALSE(items.GetFirstCombinePossibleData());
    const auto sword = Recipe(1, {{kOre, 2}});
    // With both flags set, this entry raises no lobby notice. The second entry, with both clear,
    // does.
    items.ItemCombinePossibleList.push_back({sword, true, true});
    EXPECT_FALSE(items.IsItemCombinePossibleLobbyNotify());
    items.ItemCombinePossibleList.push_back(
        {Recipe(2, {{kOre, 1}}, 0, NItemGroup::Charm, kCharm), false, false});
    EXPECT_TRUE(items.IsItemCombinePossibleLobbyNotify());
    EXPECT_EQ(items.GetFirstCombinePossibleData(), sword);
    EXPECT_TRUE(items.IsPossibleItemCombineCategory(NCombineCategory::Weapons));
    // The grade compared is that of the made item, which SetUp gave to kMadeSword.
    EXPECT_TRUE(items.IsPossibleItemCombineCategory(NCombineCategory::Weapons, NItemGradeName::Hero));
    EXPECT_FALSE(items.IsPossibleItemCombineCategory(NCombineCategory::Weapons, NItemGradeName::Rare));
    EXPECT_FALSE(items.IsPossibleItemCombineCategory(NCombineCategory::Armors));
    EXPECT_FALSE(items.IsPossibleItemCombineCategory(NCombineCategory::Potential))
        << "no tab counts potentials";
    // The list belongs to the singleton, so it is emptied here rather than left for a later test.
    items.ItemCombinePossibleList.clear();
}

TEST_F(CombineStateTest, MaterialFamilyCountsPiecesOfStacksAndOneForOtherItems) {
    // The ore stacks add up to 7 + 3 = 10 pieces, while the two swords count one each. The second
    // argument of the query is the enhance level, and both swords are at 0.
    Hold({{1, kOre, 7}, {2, kOre, 3}, {3, kSword, 1, 0}, {4, kSword, 1, 0}});
    NItemInven& items = NItemInven::Instance();
    EXPECT_EQ(items.GetItemInstCountByMtrl(kOre, 0), 10);
    EXPECT_EQ(items.GetItemInstCountByMtrl(kSword, 0), 2);
    EXPECT_EQ(items.GetItemInstCountByMtrl(kSword, 1), 0) << "none at +1";
    EXPECT_EQ(items.GetItemInstCountByMtrl(kMadeSword, 0), 0);
}

}  // namespace
