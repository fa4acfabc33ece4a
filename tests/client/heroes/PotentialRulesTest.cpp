// The potential rules every screen asks before the potential stage: the gate with its messages in their
// order, what each material is worth and what awakening and enhancing cost.
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPotentialRulesGroup = 30;
// Added to a grade, this gives the item index: the grade 5 row is 905. SetUp and Item both rely on
// that sum.
constexpr int kPotentialRulesItem = 900;

// Rows by grade: 3, 4 without a potential skill, then 4, 5 and 6 with one (all of hero group 30), and
// potential material heroes of group 2801 of grades 3, 5 and 6; potential items of grades 4, 5 and 6.
class PotentialRulesTest : public testsupport::ClientTest {
protected:
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        std::vector<NCardData> cards;
        // The reference from emplace_back holds until the vector next grows, so each row is filled
        // completely before the following call.
        const auto add = [&cards](int index, int grade, int group, int potentialSkill) {
            NCardData& row = cards.emplace_back();
            row.m_CardIndex = index;
            row.m_InitGrade = grade;
            row.m_CardGroup = group;
            row.m_PotentialSkillDataId = potentialSkill;
        };
        // This row has a potential skill, so its refusal in the gate test comes from grade 3
        // alone. Row 40 is the reverse: grade 4 is enough, but the skill is 0. For the other
        // heroes of this group the index equals the grade.
        add(3, 3, kPotentialRulesGroup, 2006);
        add(40, 4, kPotentialRulesGroup, 0);
        add(4, 4, kPotentialRulesGroup, 2006);
        add(5, 5, kPotentialRulesGroup, 2006);
        add(6, 6, kPotentialRulesGroup, 2006);
        add(2803, 3, 2801, 0);
        add(2805, 5, 2801, 0);
        add(2806, 6, 2801, 0);
        // A hero of neither the owners' group nor 2801, for the case of a material that is worth
        // nothing.
        add(1005, 5, 31, 0);
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::move(cards),
                                  &NCardData::m_CardIndex);
        std::vector<NItemData> items;
        for (int grade : {4, 5, 6}) {
            NItemData row = testsupport::ItemRow(kPotentialRulesItem + grade, NItemType::Potential,
                                                 NItemUseType::Count, 99);
            row.m_ItemGrade = static_cast<std::uint8_t>(grade);
            items.push_back(row);
        }
        testsupport::SetItemRows(*m_Data, std::move(items));
    }

    // The defaults describe a hero ready to awaken: level 30 is the lowest level the gate cases
    // let through, and 0 points means not yet awakened. Each call makes a separate instance, but
    // the sequence follows from the index, so two calls with 5 both give 105.
    std::shared_ptr<NCardInstance> Hero(int index, int level = 30, int transcendence = 0,
                                        std::uint32_t points = 0) const {
        NetCardInfo record;
        record.card_seq = 100 + static_cast<std::uint64_t>(index);
        record.card_index = static_cast<std::uint32_t>(index);
        record.card_transcendence = static_cast<std::uint8_t>(transcendence);
        record.potential_point = points;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        hero->SetCardData(m_Data->FindCardData(index));
        hero->SetLevel(level);
        return hero;
    }
    // A boundGroup of 0 leaves the item unbound. Two items of one grade are different objects with
    // the same sequence, for example 705, and the repeated selection below depends on that.
    std::shared_ptr<NItemInstance> Item(int grade, int boundGroup) const {
        auto item = std::make_shared<NItemInstance>(m_Data->FindItemData(kPotentialRulesItem + grade));
        item->BaseInfo().item_seq = 700 + static_cast<std::uint64_t>(grade);
        item->SetExclusiveCard(static_cast<std::uint32_t>(boundGroup));
        return item;
    }
    // The text of the open one-button box, or nothing; the box is closed for the next case.
    static std::string TakeBoxText() {
        // Copied before the box is closed, so the result does not depend on the label afterwards.
        // With no box the text is empty, which lets a case demand silence.
        const std::string text = NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : "";
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        return text;
    }
};

// Pins the order of the questions: whether the hero has a potential, then its level, then its cap.
// Several heroes fail more than one of them, and the expected message shows which is asked first:
// the grade 3 hero is also only level 1, yet hears that it has no potential.
TEST_F(PotentialRulesTest, TheGateAsksInOrderAndNamesWhyAHeroCannotRise) {
    struct Case {
        const char* name;
        std::shared_ptr<NCardInstance> hero;
        bool allowed;
        const char* key;
    };
    // The cap is transcendence plus one, but no more than the grade's own limit of 2, 3 or 6 for
    // grades 4, 5 and 6. One level takes 1000 points per grade. A grade 5 hero transcended 1 with
    // 10000 points is thus at 2 of 2 and needs a transcendence; transcended 2 with 15000 it is at
    // 3 of 3, which no transcendence raises.
    const Case cases[] = {
        {"grade 3: no potential, whatever its level", Hero(3, 1), false, "Potential_War_NotExistPoten"},
        {"grade 4 without a potential skill", Hero(40), false, "Potential_War_NotExistPoten"},
        {"level 29: the level is asked before the transcendence", Hero(5, 29), false,
         "ERROR_CARD_POTENTIAL_ENHANCE_CARD_LEVEL"},
        {"level 29 at its cap still hears of the level", Hero(6, 29, 5, 36000), false,
         "ERROR_CARD_POTENTIAL_ENHANCE_CARD_LEVEL"},
        {"grade 4 at 1 of 1: a transcendence raises the cap", Hero(4, 30, 0, 4000), false,
         "Potential_War_NeedTrans"},
        {"grade 4 transcended 3 at its grade's cap 2", Hero(4, 30, 3, 8000), false,
         "Potential_War_MaxEnhance"},
        {"grade 5 transcended 2 at its grade's cap 3", Hero(5, 30, 2, 15000), false,
         "Potential_War_MaxEnhance"},
        {"grade 5 transcended 1 at 2 of 2", Hero(5, 30, 1, 10000), false, "Potential_War_NeedTrans"},
        {"grade 6 transcended 4 at 5 of 5", Hero(6, 30, 4, 30000), false, "Potential_War_NeedTrans"},
        {"grade 6 transcended 5 at 6 of 6", Hero(6, 30, 5, 36000), false, "Potential_War_MaxEnhance"},
        {"grade 5 at level 30 may awaken", Hero(5, 30), true, ""},
        {"grade 6 at 4 of 6 may rise on", Hero(6, 40, 5, 24000), true, ""},
        {"no hero", nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NCardPotentialManager::CheckPossiblePotential(c.hero.get()), c.allowed);
        // An empty key expects no box, both for a hero that may rise and for no hero. Taking the
        // text in each round also keeps one case's message from being read in the next.
        EXPECT_EQ(TakeBoxText(), c.key[0] ? NUtil::Localize(c.key) : "");
    }
}

TEST_F(PotentialRulesTest, ALockedPotentialRefusesEveryHeroWithOnlyTheUpdateMessage) {
    m_User->m_UserType = static_cast<UserTypeCode>(3);
    m_Data->m_PolicyData = std::make_shared<NPolicyData>();
    // Both platforms are listed, so the result does not hinge on which of the two the client
    // reports.
    m_Data->m_PolicyData->m_LockContent = {{NPlatform::Android, NPolicyLockContent::Potential},
                                           {NPlatform::IOS, NPolicyLockContent::Potential}};
    // Without the lock these three would be allowed, refused for lacking a potential, and refused
    // silently. The same message for all shows that the lock is asked before the hero, even before
    // whether there is one.
    for (const std::shared_ptr<NCardInstance>& hero :
         {Hero(5, 30), Hero(3, 1), std::shared_ptr<NCardInstance>()}) {
        EXPECT_FALSE(NCardPotentialManager::CheckPossiblePotential(hero.get()));
        EXPECT_EQ(TakeBoxText(), NUtil::Localize("Message_Plase_To_Update"));
    }
}

TEST_F(PotentialRulesTest, EachMaterialIsWorthItsRulesPointsForAGradeFiveOwner) {
    const auto owner = Hero(5);
    struct Case {
        const char* name;
        int points;
        int expected;
    };
    // The points are computed while the table is built, when the temporaries behind get() are
    // still alive; raw pointers kept for the loop would dangle. A bound item or a 2801 hero gives
    // 1000 per grade from the owner's grade up and 50 per grade below it, so grade 3 gives 150. An
    // item not bound to the owner's group gives its grade squared. The selection skips null
    // entries: 5000 + 5000 + 150 = 10150.
    const Case cases[] = {
        {"bound item of grade 5",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Item(5, 30).get()), 5000},
        {"bound item of grade 6",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Item(6, 30).get()), 6000},
        {"bound item below the owner",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Item(4, 30).get()), 200},
        {"unbound item: its grade squared",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Item(5, 0).get()), 25},
        {"item bound to another group",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Item(6, 31).get()), 36},
        {"group 2801 hero of the owner's grade",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Hero(2805).get()), 5000},
        {"group 2801 hero below the owner",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Hero(2803).get()), 150},
        {"a hero outside group 2801",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), Hero(1005).get()), 0},
        {"no owner", NCardPotentialManager::GetHeroPotentialPoint(nullptr, Item(5, 30).get()), 0},
        {"a selection counts a repeat twice",
         NCardPotentialManager::GetHeroPotentialPoint(owner.get(), {Item(5, 30), Item(5, 30), nullptr},
                                                      {Hero(2803), nullptr}),
         10150},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points, c.expected) << c.name;
    }
}

// Only the points that still fit below the cap are paid for.
TEST_F(PotentialRulesTest, TheGoldCountsOnlyThePointsBelowTheCap) {
    // Both are bound to group 30 and above a grade 5 owner, so each is worth 6000.
    const std::vector<std::shared_ptr<NItemInstance>> twelveThousand{Item(6, 30), Item(6, 30)};
    struct Case {
        const char* name;
        std::shared_ptr<NCardInstance> owner;
        std::vector<std::shared_ptr<NItemInstance>> items;
        int enhanceGold;
        int awakeGold;
    };
    // Each point that fits costs 250 gold. A grade 5 hero transcended 2 has a cap of 3 x 5000 =
    // 15000, so at 5000 points there is room for 10000, which makes 2500000. The grade 6 hero has
    // a cap of 6000, exactly one item's worth, hence 1500000.
    const Case cases[] = {
        {"grade 5, transcended 2, at 5000: 12000 worth, 10000 room", Hero(5, 30, 2, 5000), twelveThousand,
         2500000, 500000},
        {"grade 5 within the room", Hero(5, 30, 2, 0), {Item(6, 30)}, 1500000, 500000},
        {"already at the cap", Hero(5, 30, 2, 15000), twelveThousand, 0, 500000},
        {"grade 4 awakening: the materials do not count", Hero(4), {}, 0, 400000},
        {"grade 6 awakening", Hero(6), {Item(6, 30)}, 1500000, 600000},
        {"no owner", nullptr, twelveThousand, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NCardPotentialManager::GetHeroPotentialEnhanceNeedGold(c.owner.get(), c.items, {}),
                  c.enhanceGold);
        // Awakening costs 100000 per grade and takes no materials into account, so the price is
        // quoted even for a hero already at its cap.
        EXPECT_EQ(NCardPotentialManager::GetHeroPotentialAwakeNeedGold(c.owner.get()), c.awakeGold);
    }
}

}  // namespace
