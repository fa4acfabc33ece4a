// Special compose: material slots counted in pieces, the wealth and soul slots, the screen's two forms
// and its price.
#include "client/base/NSceneStage.h"
#include "client/app/NSceneStageRow.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCardSpecialRebirth.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/grade/NHeroSealPresentManager.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using SpecialMatType = NUpdateSpecialComposeInfo::COMPOSE_MAT_TYPE;
// The three indexes tie the tests together: SetUp registers a row for each, Hold builds stacks
// from those rows, and the recipes and slots name the same numbers. A new material needs its own
// row in SetUp before Hold or a recipe can use it.
constexpr std::uint32_t kSpecialOre = 902;
constexpr std::uint32_t kSpecialSoul = 903;
constexpr std::uint32_t kSpecialRubyRow = 904;

// Base for the special compose tests: a session on the compose stage, a data manager with three
// item rows, a user and an empty inventory. Card and recipe tables are not filled here; a test
// that needs them sets its own rows first.
class SpecialComposeTest : public testsupport::ClientTest {
protected:
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        m_Session->SetCurrentStage(NSceneStage::SceneStage_SpecialCompose);
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        testsupport::SetItemRows(
            *m_Data, {testsupport::ItemRow(kSpecialOre, NItemType::Material, NItemUseType::Count, 99),
                      testsupport::ItemRow(kSpecialSoul, NItemType::RebornMaterial, NItemUseType::Count, 99),
                      testsupport::ItemRow(kSpecialRubyRow, NItemType::Ruby, NItemUseType::Count)});
        // The inventory is reached through Instance() and is not owned by the fixture, so it is
        // emptied on both sides of a test. A stack left over would count as owned and change the
        // piece counts.
        NItemInven::Instance().Clear();
    }
    void TearDown() override {
        NItemInven::Instance().Clear();
        ClientTest::TearDown();
    }
    // Puts a stack of count pieces into the inventory and returns the same shared instance, so
    // that a test can also hand it to a picker entry. The index must have a row in the data
    // manager, and seq should differ between the stacks of one test, since the chosen pieces are
    // told apart by it.
    std::shared_ptr<NItemInstance> Hold(std::uint64_t seq, std::uint32_t index, int count) {
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(static_cast<int>(index)));
        // The seq, index and count are filled in before the stack is added, so the inventory never
        // receives a half-made item.
        item->BaseInfo().item_seq = seq;
        item->BaseInfo().item_index = index;
        item->SetItemCount(count);
        NItemInven::Instance().AddItemInst(item);
        return item;
    }
    // Builds a slot by hand instead of from a template, binding the count label, cover and
    // completion mark that the tests read. The slot has no need yet: a test calls Init on it, or
    // gives it to the screen, which fills it.
    static NUpdateSpecialComposeInfo* MatSlot() {
        eng::SceneObject* object = eng::SceneObject::Create("MatSlot");
        auto* slot = object->AddComponent<NUpdateSpecialComposeInfo>();
        slot->m_lbCount =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Count", object)->AddComponent<eng::GuiLabel>());
        slot->m_objCover = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Cover", object));
        slot->m_objCompleteCheck = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Complete", object));
        return slot;
    }
};

// An item need is paid in pieces: one stack of 5 pays a need of 3, and the request names it once a piece;
// two stacks of 2 pay 2 and 1; a full slot takes no further stack.
TEST_F(SpecialComposeTest, ItemSlotsCountPiecesNotStacks) {
    struct Case {
        const char* name;
        std::vector<int> stacks;  // picked in order, seqs 1, 2, ...
        // Runs parallel to stacks: entry i is the expected answer for stack i, so both lists must
        // have the same length.
        std::vector<bool> taken;
        bool complete;
        // One entry for each piece, not for each stack, in the order picked. Its length is also
        // the number expected on the count label.
        std::vector<std::uint64_t> sent;
    };
    const Case cases[] = {
        {"one stack of 5 for 3", {5}, {true}, true, {1, 1, 1}},
        {"stacks of 2 and 2 for 3", {2, 2}, {true, true}, true, {1, 1, 2}},
        {"a third stack once paid", {2, 2, 4}, {true, true, false}, true, {1, 1, 2}},
        {"one piece of 3", {1}, {true}, false, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case numbers its stacks from 1 again and counts what is owned. Without this, the
        // stacks of 2 and 4 from the third case would still be there in the last one, and its
        // single piece would no longer fall short of 3.
        NItemInven::Instance().Clear();
        std::vector<std::shared_ptr<NItemInstance>> held;
        for (std::size_t i = 0; i < c.stacks.size(); ++i) {
            held.push_back(Hold(i + 1, kSpecialOre, c.stacks[i]));
        }
        NCardSpecialRebirth recipe;
        // The same need of 3 is given to the slot's Init below, so the recipe list's mark and the
        // slot are tested against one number.
        recipe.m_MatItemList = {{static_cast<int>(kSpecialOre), 3}};
        const int owned = [&] {
            int sum = 0;
            for (int s : c.stacks) sum += s;
            return sum;
        }();
        // MakeCheck gets nothing but the recipe, so it is asked while the stacks are in the
        // inventory and before any is picked. Sums of 5, 4 and 8 pass; the single piece does not.
        EXPECT_EQ(NHeroSpecialComposeInvenGui::MakeCheck(recipe), owned >= 3) << "the mark counts pieces too";

        NUpdateSpecialComposeInfo* slot = MatSlot();
        slot->Init(static_cast<int>(kSpecialOre), 3, SpecialMatType::CMT_ITEM);
        auto* picker = eng::SceneObject::Create("Picker")->AddComponent<NSpecialComposeUseMaterialGui>();
        // The picker puts its picks into the slot it is bound to here, so this comes before the
        // first SetRegistInfo; the checks after the loop then read the slot, not the picker.
        picker->m_MatInfo = eng::Ref<NUpdateSpecialComposeInfo>(slot);
        for (std::size_t i = 0; i < held.size(); ++i) {
            auto* entry = eng::SceneObject::Create("Entry")->AddComponent<NUpdateItemInfo>();
            entry->SetItem_Inst(held[i]);
            // The cast gives the comparison a plain bool instead of whatever reference type
            // vector<bool> returns. For stacks 2, 2 and 4 the answers are true, true, false: after
            // 2 + 1 pieces nothing is left to pay.
            EXPECT_EQ(picker->SetRegistInfo(entry), static_cast<bool>(c.taken[i])) << "stack " << i + 1;
        }
        EXPECT_EQ(slot->MatComplete(), c.complete);
        EXPECT_EQ(slot->ChosenItemSeqs(), c.sent);
        EXPECT_EQ(slot->m_lbCount->Text(), std::to_string(c.sent.size()) + " / 3");
        // The picker holds a reference to the slot, so it goes first. Both are removed at once, so
        // the next case starts with neither alive.
        eng::World::DestroyImmediate(&picker->Owner());
        eng::World::DestroyImmediate(&slot->Owner());
    }
}

// Wealth and soul slots count what is owned, up to the need.
TEST_F(SpecialComposeTest, WealthAndSoulSlotsShowWhatIsOwnedUpToTheNeed) {
    NUpdateSpecialComposeInfo* rubies = MatSlot();
    // The owned amount is set before Init, because the checks follow with no refresh in between.
    // The same holds for the souls below.
    m_User->SetRuby(0);
    rubies->Init(static_cast<int>(kSpecialRubyRow), 50, SpecialMatType::CMT_WEALTH);
    EXPECT_TRUE(rubies->m_objCover->ActiveSelf());
    EXPECT_FALSE(rubies->MatComplete());
    EXPECT_EQ(rubies->m_lbCount->Text(), "0 / 50");

    // Two more than the need, so the label shows the cap: 12 owned against 10 reads "10 / 10", not
    // "12 / 10".
    Hold(7, kSpecialSoul, 12);
    NUpdateSpecialComposeInfo* souls = MatSlot();
    souls->Init(static_cast<int>(kSpecialSoul), 10, SpecialMatType::CMT_SOUL);
    EXPECT_TRUE(souls->MatComplete());
    EXPECT_TRUE(souls->m_objCompleteCheck->ActiveSelf());
    EXPECT_FALSE(souls->m_objCover->ActiveSelf());
    EXPECT_EQ(souls->m_lbCount->Text(), "10 / 10");
}

// The screen starts in the soul form; the switch lays the heroes, items and goods into the slots in that
// order; the price follows the target's grade.
TEST_F(SpecialComposeTest, TheScreenFillsItsSlotsByFormAndPricesByGrade) {
    std::vector<NCardData> cards(2);
    cards[0].m_CardIndex = 30;
    cards[0].m_InitGrade = 5;
    cards[1].m_CardIndex = 31;
    cards[1].m_InitGrade = 1;
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    std::vector<NCardSpecialRebirth> recipes(2);
    recipes[0].m_Index = 30;
    // Each pair is an index and a count, as the checks on m_matIndex and m_matCount below show.
    // Cards 1 and 2 have no row in the card table set above; the test looks at the slots' type,
    // index and count alone.
    recipes[0].m_MatCardList = {{1, 1}, {2, 1}};
    recipes[0].m_MatItemList = {{static_cast<int>(kSpecialOre), 2}};
    recipes[0].m_MatGoodsList = {{static_cast<int>(kSpecialRubyRow), 10}};
    recipes[0].m_MatSoulList = {{static_cast<int>(kSpecialSoul), 20}};
    // This recipe has no materials at all; card 31 serves the price check at the end.
    recipes[1].m_Index = 31;
    testsupport::SetTableRows(m_Data->m_xmlCardSpecialRebirthDataLoad, m_Data->m_CardSpecialRebirthDataMap,
                              std::move(recipes), &NCardSpecialRebirth::m_Index);
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneHeroSpecialComposeGui>();
    root->m_lbComposeGold =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Gold")->AddComponent<eng::GuiLabel>());
    // One slot more than the recipe ever fills: the material form takes 2 cards + 1 item + 1 goods
    // = 4, the soul form 1. The rest must read CMT_NONE.
    for (int i = 0; i < 5; ++i) {
        root->m_matInfos.emplace_back(MatSlot());
    }
    // The expectations below depend on the starting form, so a different start stops the test
    // here.
    ASSERT_TRUE(root->m_useSoulMaterial);
    // The target is stored first, since the next call is given what SelectCardData returns.
    root->SetSelectCardData(m_Data->FindCardData(30));
    root->SetSelectCard(root->SelectCardData());
    // Reads the slots anew at each call, so it serves both before and after the switch.
    const auto types = [&] {
        std::vector<SpecialMatType> seen;
        for (const auto& slot : root->m_matInfos) {
            seen.push_back(slot->m_ComposeType);
        }
        return seen;
    };
    using V = std::vector<SpecialMatType>;
    EXPECT_EQ(types(), (V{SpecialMatType::CMT_SOUL, SpecialMatType::CMT_NONE, SpecialMatType::CMT_NONE,
                          SpecialMatType::CMT_NONE, SpecialMatType::CMT_NONE}));
    EXPECT_EQ(root->m_lbComposeGold->Text(), "340,000");
    // The switch must also retype slot 0, which held the soul. Cards 1 and 2 go to slots 0 and 1,
    // the ore to slot 2, the rubies to slot 3, and slot 4 stays empty.
    root->OnClick_ChangeMaterial();
    EXPECT_EQ(types(), (V{SpecialMatType::CMT_CARD, SpecialMatType::CMT_CARD, SpecialMatType::CMT_ITEM,
                          SpecialMatType::CMT_WEALTH, SpecialMatType::CMT_NONE}));
    EXPECT_EQ(root->m_matInfos[1]->m_matIndex, 2);
    EXPECT_EQ(root->m_matInfos[2]->m_matCount, 2u);

    // The same screen is reused, so the label has to change from "340,000"; a price kept from the
    // previous target would fail.
    root->SetSelectCardData(m_Data->FindCardData(31));
    root->SetSelectCard(root->SelectCardData());
    EXPECT_EQ(root->m_lbComposeGold->Text(), "0") << "grade 1 costs nothing";
}

// The picker's entry for a held stack shows the stack: its picture, name and count, and the mark once it is
// chosen (it stood as a blank box).
TEST_F(SpecialComposeTest, ThePickersItemEntryShowsTheStackItHolds) {
    const auto entryTemplate = NObjectTemplate::Find("bundle/gui/herograde/NSpecialComposeItemEntry.prefab");
    ASSERT_TRUE(entryTemplate);
    auto* entry = entryTemplate->Instantiate()->GetComponent<NUpdateItemInfo>();
    ASSERT_NE(entry, nullptr);
    // These parts are bound by the template, not by the test, so a missing binding stops the test
    // before the count label and the mark are dereferenced.
    ASSERT_TRUE(entry->SpIcon && entry->m_TxName && entry->TxCount && entry->m_objSelect);
    entry->SetItem_Inst(Hold(1, kSpecialOre, 5));
    eng::testing::RunFrames(1);
    EXPECT_EQ(entry->TxCount->Text(), "x5");
    EXPECT_FALSE(entry->m_objSelect->ActiveSelf());
    entry->SetSelected(true);
    EXPECT_TRUE(entry->m_objSelect->ActiveSelf());
}

// The stages' sample scenes are registered, listed in the bundles, and the special compose screen's
// template holds its five slots, the recipe list with its two pages and the picker.
TEST_F(SpecialComposeTest, TheSpecialComposeAndSealScenesAreRegisteredAndListed) {
    // Counts whole-line matches, so the expected 1 rejects both a missing entry and a double one.
    // A list that cannot be opened gives 0. The list paths are relative, so the test depends on
    // the working directory.
    const auto listed = [](const char* list, const std::string& path) {
        std::ifstream in(list);
        int count = 0;
        for (std::string line; std::getline(in, line);) {
            count += line == path ? 1 : 0;
        }
        return count;
    };
    // The scene manager, the stage's row and the bundle list each have to know the same path.
    for (const auto& [stage, path] :
         {std::pair{NSceneStage::SceneStage_SpecialCompose, NHeroSpecialComposeManager::kScenePath},
          std::pair{NSceneStage::SceneStage_SealPresent, NHeroSealPresentManager::kScenePath}}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(eng::SceneManager::Has(path));
        EXPECT_EQ(NSceneStageRow::Of(stage).path, path);
        EXPECT_EQ(listed("samples/bundle/scene/inlobby/bundle.templates", path), 1);
    }
    // Names are compared exactly as written, and one of them carries no .prefab ending, so its
    // line in the list must have none either.
    for (const char* gui : {"bundle/gui/herograde/NSceneHeroSpecialComposeGui.prefab",
                            "bundle/gui/herograde/NHeroSpecialComposeInvenGui.prefab",
                            "bundle/gui/herograde/NSpecialComposeItemEntry.prefab",
                            NUpdateSpecialComposeInfo::kPickerPath, "bundle/gui/hero/NUpdateHeroSkillInfoDlg",
                            "bundle/gui/herograde/NSceneHeroSealPresentRootGui.prefab"}) {
        SCOPED_TRACE(gui);
        EXPECT_EQ(listed("samples/bundle/gui/bundle.templates", gui), 1);
        EXPECT_TRUE(NObjectTemplate::Find(gui));
    }
    const auto root = NObjectTemplate::Find("bundle/gui/herograde/NSceneHeroSpecialComposeGui.prefab");
    ASSERT_TRUE(root);
    eng::SceneObject* made = root->Instantiate();
    auto* screen = made->GetComponent<NSceneHeroSpecialComposeGui>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->m_matInfos.size(), 5u);
    auto* list = made->GetComponentInChildren<NHeroSpecialComposeInvenGui>(true);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->m_ToggleSort.size(), 2u);
    EXPECT_TRUE(list->mChildPrefab);
}

// The recipe list's page toggles turn its page: the one turned on is the page shown (they turned nothing).
TEST_F(SpecialComposeTest, ThePageToggleTurnedOnIsThePageTheListShows) {
    const auto listTemplate = NObjectTemplate::Find("bundle/gui/herograde/NHeroSpecialComposeInvenGui.prefab");
    ASSERT_TRUE(listTemplate);
    auto* list = listTemplate->Instantiate()->GetComponent<NHeroSpecialComposeInvenGui>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_ToggleSort.size(), 2u);
    EXPECT_EQ(list->m_SelectToggleIndex, 0);
    list->m_ToggleSort[1]->Set(true);
    EXPECT_EQ(list->m_SelectToggleIndex, 1);
    // Going back to the first page shows that the index follows whichever toggle is turned on, and
    // does not merely move forward once.
    list->m_ToggleSort[0]->Set(true);
    EXPECT_EQ(list->m_SelectToggleIndex, 0);
}

}  // namespace
