// The second hero book screen: every list groups the hero table by hero line and sorts by the chosen key
// and direction; the category tabs build a list per title in the category's range; the place outlives a
// visit to the detail and the back button forgets it. Also the relation card's markers.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NAbilityData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/books/NBookCardListGui.h"
#include "client/items/books/NBookRelationCardGui.h"
#include "client/items/books/NGameBooksRootGuiV2.h"
#include "client/items/books/NItemBookListGui.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace herobookv2 {

using Indexes = std::vector<int>;

// Line 1: heroes 11 (grade 3, attack 50) and 12 (grade 5, attack 10); line 2: 21 (grade 4, attack 30);
// line 3: 31 (grade 2, attack 90). The library holds 12 and 31.
class HeroBookV2Test : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // Category, scroll, direction and sort key are static and outlive the screen, so each test
        // has to begin from the same values.
        NGameBooksRootGuiV2::sm_SelectIndex = 1;
        NGameBooksRootGuiV2::sm_LastSelectVertical = 0.0f;
        // Despite the name, true lists the highest first, as the expected orders in the tests
        // below show.
        NBookCardListGui::m_IsLow = true;
        NBookCardListGui::m_SelectAbility = GameSort::SortType::Grade;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        struct Hero {
            int index, grade, group, attack;
        };
        const Hero heroes[] = {{11, 3, 1, 50}, {12, 5, 1, 10}, {21, 4, 2, 30}, {31, 2, 3, 90}};
        std::vector<NCardData> cards;
        std::vector<NAbilityData> abilities;
        std::vector<NCardFactorData> factors;
        for (const Hero& h : heroes) {
            NCardData card;
            card.m_CardIndex = h.index;
            card.m_InitGrade = h.grade;
            card.m_CardGroup = h.group;
            // Ability and factor rows use the hero's own index as their id, so each hero has an
            // attack value of its own.
            card.m_AbilityDataId = h.index;
            card.m_CardFactorId = h.index;
            cards.push_back(card);
            NAbilityData ability;
            ability.m_AbilityIndex = h.index;
            ability.m_InitAD = h.attack;
            abilities.push_back(ability);
            NCardFactorData factor;
            factor.m_FactorIndex = h.index;
            // The factor is the same for every hero, so the attack order that the tests expect
            // follows from m_InitAD alone.
            factor.m_FactorAD = 1.0f;
            factors.push_back(factor);
        }
        // The vectors are moved into the tables, so they must be complete by now and are not to be
        // used afterwards.
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        testsupport::SetTableRows(m_Data->m_AbilityDataLoad, m_Data->m_AbilityDataMap, std::move(abilities),
                                  &NAbilityData::m_AbilityIndex);
        testsupport::SetTableRows(m_Data->m_CardFactorDataLoad, m_Data->m_CardFactorDataMap,
                                  std::move(factors), &NCardFactorData::m_FactorIndex);
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // Heroes 12 and 31 are owned, so 11 and 21 are the ones that carry a dash in the lists.
        user->ExistedCardData.emplace()[12] = NCardLIbraryInfo{};
        (*user->ExistedCardData)[31] = NCardLIbraryInfo{};
    }

    // The frames let the screen build its lists before a test reads them. Tests that change tab or
    // order later run frames again for the same reason.
    NGameBooksRootGuiV2* Open() {
        eng::SceneObject* object = NObjectTemplate::Find(NGameBooksRootGuiV2::kPath)->Instantiate();
        eng::testing::RunFrames(4);
        return object->GetComponent<NGameBooksRootGuiV2>();
    }

    // The lists' names with their active cards as "index" ("-" for not owned).
    static std::vector<std::string> Lists(const NGameBooksRootGuiV2& screen) {
        std::vector<std::string> out;
        eng::SceneObject& table = screen.m_Table->Owner();
        for (int i = 0; i < table.ChildCount(); ++i) {
            const auto* list = table.GetChild(i)->GetComponent<NBookCardListGui>();
            std::string text = table.GetChild(i)->Name() + ":";
            eng::SceneObject& cards = list->m_Grid->Owner();
            for (int c = 0; c < cards.ChildCount(); ++c) {
                // A grid can hold inactive cards that the player does not see; they are passed
                // over so that only the visible order is compared.
                if (!cards.GetChild(c)->ActiveSelf()) {
                    continue;
                }
                const auto* card = cards.GetChild(c)->GetComponent<NUpdateCardInstInfo>();
                text += " " + std::to_string(card->Card_Data()->m_CardIndex) +
                        (card->m_spNotExistCard->Owner().ActiveSelf() ? "-" : "");
            }
            out.push_back(text);
        }
        return out;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(HeroBookV2Test, ListsGroupByLineAndSortByTheKeyAndDirection) {
    // Collects the rows by hero line, the form that SortLines takes. The test then checks the
    // sorting alone, without any screen.
    std::map<int, std::vector<std::shared_ptr<const NCardData>>> groups;
    for (const auto& [index, row] : m_Data->DATA_CARD_MAP()) {
        groups[row->m_CardGroup].push_back(row);
    }
    struct Case {
        GameSort::SortType key;
        bool high;
        Indexes order;
    };
    using S = GameSort::SortType;
    // Heroes are sorted within their line first, and the lines then go by their leading hero. For
    // attack with the highest first, the leaders are 31 (90), 11 (50) and 21 (30), so 12 with 10
    // still comes before 21 because it follows 11.
    const Case cases[] = {
        {S::Grade, true, {12, 11, 21, 31}},
        {S::Grade, false, {31, 11, 12, 21}},
        {S::Attack, true, {31, 11, 12, 21}},
        {S::Attack, false, {12, 11, 21, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.key) + (c.high ? " high" : " low"));
        Indexes order;
        for (const auto& line : NBookCardListGui::SortLines(groups, c.key, c.high)) {
            for (const auto& row : line) {
                order.push_back(row->m_CardIndex);
            }
        }
        // The lines are laid end to end, so one comparison covers the order of the lines and the
        // order within each.
        EXPECT_EQ(order, c.order);
    }
}

// Both comparisons tell the order by sign: below zero puts the first argument first. Passing the
// higher grade first makes "below zero" mean the highest comes first.
TEST_F(HeroBookV2Test, TheTwoBooksReadTheirDirectionFlagsOppositeWays) {
    // The same flag set to true: the item book lists low first, the hero book high first.
    NItemData low, high;
    low.m_ItemGrade = 2;
    high.m_ItemGrade = 5;
    struct Case {
        bool flag;
        bool itemHighFirst;
        bool heroHighFirst;
    };
    // These are plain pointers taken from temporary results, so they rely on the data manager
    // keeping the rows for the whole test.
    const NCardData* grade5 = m_Data->FindCardData(12).get();
    const NCardData* grade3 = m_Data->FindCardData(11).get();
    for (const Case& c : {Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(c.flag);
        EXPECT_EQ(NItemBookListGui::Compare(high, low, c.flag) < 0, c.itemHighFirst);
        EXPECT_EQ(GameSort::SortTool::CardAbilitySort(grade5, grade3, GameSort::SortType::Grade, c.flag) < 0,
                  c.heroHighFirst);
    }
}

TEST_F(HeroBookV2Test, TheCategoryBuildsAListPerTitleAndTheSortRefreshesThemInPlace) {
    NGameBooksRootGuiV2* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->UpdateFalg());
    EXPECT_FALSE(screen->m_btnEpicCategory->ActiveSelf());
    EXPECT_TRUE(screen->m_ToggleHeroCategory[1]->Value());
    // Both titles of category 1 list all the heroes. Each list name is the category followed by
    // the title, so 12 is the second title of category 1 and not hero 12.
    EXPECT_EQ(Lists(*screen), (std::vector<std::string>{"11: 12 11- 21- 31", "12: 12 11- 21- 31"}));
    // The count matches the two lists shown, and a category that is not there gives 0.
    EXPECT_EQ(screen->GetIdxCount(1), 2);
    EXPECT_EQ(screen->GetIdxCount(9), 0);

    // Lower first: the same lists, re-sorted.
    eng::SceneObject* firstList = screen->m_Table->Owner().GetChild(0);
    screen->m_ToggleHighLow->Set(false);
    eng::testing::RunFrames(2);
    EXPECT_EQ(screen->m_Table->Owner().GetChild(0), firstList);
    EXPECT_EQ(Lists(*screen)[0], "11: 31 11- 12 21-");

    // Tab changes: the category already shown, a tab switched off and a new category.
    struct Case {
        const char* name;
        int tab;
        bool on;
        int category;
    };
    // The cases run one after another on the same screen, so their order matters: the first two
    // must leave category 1 in place before the third moves on.
    const Case cases[] = {
        {"the tab already shown", 1, true, 1},
        {"a tab switched off", 3, false, 1},
        {"a new category", 3, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.on) {
            screen->m_ToggleHeroCategory[static_cast<std::size_t>(c.tab)]->Set(true);
        } else {
            // Calls the handler while tab 3 is off, as happens to the tab being left when another
            // is chosen. It must not select its category then.
            screen->OnClick_Category(c.tab);
        }
        eng::testing::RunFrames(3);
        EXPECT_EQ(NGameBooksRootGuiV2::sm_SelectIndex, c.category);
    }
    EXPECT_EQ(Lists(*screen).front().substr(0, 3), "31:");
}

TEST_F(HeroBookV2Test, ACategoryPastTheRangesShowsAnEmptyTable) {
    // A category with no range entry: the table is emptied and stays empty (its range was read past the
    // list's end).
    NGameBooksRootGuiV2* screen = Open();
    ASSERT_EQ(Lists(*screen).size(), 2u);
    // Leaves entries 0 and 1, so category 2 is the first without a range.
    screen->m_SelectIndexMinMax.resize(2);  // the memory of entry 2 still holds its range
    screen->m_ToggleHeroCategory[2]->Set(true);
    eng::testing::RunFrames(3);
    // The choice itself is still accepted; only the lists stay away.
    EXPECT_EQ(NGameBooksRootGuiV2::sm_SelectIndex, 2);
    EXPECT_TRUE(Lists(*screen).empty());
}

TEST_F(HeroBookV2Test, ThePlaceOutlivesTheDetailVisitAndTheBackButtonForgetsIt) {
    NGameBooksRootGuiV2* screen = Open();
    screen->m_ToggleHeroCategory[4]->Set(true);
    screen->m_PopupSort->SetValue(screen->m_PopupSort->Items()[4]);  // attack
    screen->m_ToggleHighLow->Set(false);
    // The frames let the new lists be built before the scroll bar is moved, so the place set next
    // is the one kept.
    eng::testing::RunFrames(3);
    screen->m_ScrollBar->SetValue(0.5f);
    eng::World::Destroy(&screen->Owner());
    // Destroy takes effect with a later frame, unlike DestroyImmediate, so one frame must pass
    // before the stored place can be read.
    eng::testing::RunFrames(1);
    EXPECT_EQ(NGameBooksRootGuiV2::sm_SelectIndex, 4);
    EXPECT_FLOAT_EQ(NGameBooksRootGuiV2::sm_LastSelectVertical, 0.5f);
    EXPECT_EQ(NBookCardListGui::m_SelectAbility, GameSort::SortType::Attack);

    // The new screen takes tab, direction and sort key from the statics, so its controls must show
    // them as well as its lists.
    screen = Open();
    EXPECT_TRUE(screen->m_ToggleHeroCategory[4]->Value());
    EXPECT_FALSE(screen->m_ToggleHighLow->Value());
    EXPECT_EQ(screen->m_PopupSort->Value(), screen->m_PopupSort->Items()[4]);
    EXPECT_EQ(Lists(*screen).front(), "41: 12 11- 21- 31");
    screen->OnClick_PrepStage();
    eng::World::Destroy(&screen->Owner());
    eng::testing::RunFrames(1);
    // The back button returns every kept value to its start, direction and sort key included,
    // while the first hero book keeps its grade order.
    EXPECT_EQ(NGameBooksRootGuiV2::sm_SelectIndex, 1);
    EXPECT_FLOAT_EQ(NGameBooksRootGuiV2::sm_LastSelectVertical, 0.0f);
    EXPECT_TRUE(NBookCardListGui::m_IsLow);
    EXPECT_EQ(NBookCardListGui::m_SelectAbility, GameSort::SortType::Grade);
}

TEST_F(HeroBookV2Test, ARelationCardShowsItsHeroAndColoursEachKindOfMarker) {
    eng::SceneObject* object = eng::SceneObject::Create("Relation");
    auto* relation = object->AddComponent<NBookRelationCardGui>();
    // The index is set before the first frame, because the card is filled from it once frames run.
    relation->m_CardIndex = 21;
    relation->m_UpdateCardInstInfo = eng::Ref<NUpdateCardInstInfo>(
        eng::SceneObject::Create("Card", object)->AddComponent<NUpdateCardInstInfo>());
    eng::SceneObject* marker = eng::SceneObject::Create("Enemy", object);
    relation->m_EnemyList.emplace_back(marker->AddComponent<eng::GuiSprite>());
    // A second sprite below the marker is needed because the enemy colour is expected on the inner
    // one.
    auto* beneath = eng::SceneObject::Create("Inner", marker)->AddComponent<eng::GuiSprite>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(relation->m_UpdateCardInstInfo->Card_Data()->m_CardIndex, 21);
    EXPECT_FLOAT_EQ(beneath->GetColor().r, 0.75f);
    EXPECT_FLOAT_EQ(beneath->GetColor().g, 0.0f);
    // The marker's own sprite must stay fully opaque.
    EXPECT_FLOAT_EQ(relation->m_EnemyList[0]->GetColor().a, 1.0f);
}

}  // namespace herobookv2
