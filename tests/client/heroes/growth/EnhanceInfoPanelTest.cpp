// The enhance info panel: the target and the material heroes chosen through their card widgets (by card
// guid, bounded by the constants' material count), and the gold, chance and level step of the choice.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/growth/NPanelEnhanceInfoGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Row 101 (grade 1); the target is hero 1, the panel has two material icons.
class EnhanceInfoPanelTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{101, 1, 1}});
        m_Target = File(1, 101);
        Target(m_Target);
        eng::SceneObject* object = eng::SceneObject::Create("NPanelEnhanceInfoGui");
        m_Panel = object->AddComponent<NPanelEnhanceInfoGui>();
        m_Panel->m_CharCardGuiBase = eng::Ref<NUpdateCardInstInfo>(Card(nullptr));
        for (int i = 0; i < 2; ++i) {
            m_Panel->m_CharCardGuiMaterialList.emplace_back(Card(nullptr));
        }
        const auto label = [&](const char* name) {
            return eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create(name, object)->AddComponent<eng::GuiLabel>());
        };
        // The labels and icons have to be in place before the frame below, in which the panel
        // fills them.
        m_Panel->m_txGoldPrice = label("txGoldPrice");
        m_Panel->m_txEnhaceChance = label("txEnhaceChance");
        m_Panel->m_txEnhace = label("txEnhace");
        m_Panel->m_txAddLife = label("txAddLife");
        // A leftover text, so that the start test can tell a cleared label from one never written.
        m_Panel->m_txAddLife->SetText("old");
        eng::testing::RunFrames(1);
    }
    // A card widget showing the hero (a collection hero of that level and enhance when given numbers).
    NUpdateCardInstInfo* Card(std::shared_ptr<NCardInstance> hero) {
        auto* card = eng::SceneObject::Create("Card")->AddComponent<NUpdateCardInstInfo>();
        card->SetCard_Inst(std::move(hero));
        return card;
    }
    // Materials share the target's row, so only seq tells the heroes apart; it must differ from
    // the target's 1.
    NUpdateCardInstInfo* Material(std::uint64_t seq, int level, int enhance) {
        auto hero = File(seq, 101);
        hero->SetLevel(level);
        hero->SetEnchance(enhance);
        return Card(hero);
    }
    // Gold, chance and level step, in the order the expected lists use.
    std::vector<std::string> Figures() const {
        return {m_Panel->m_txGoldPrice->Text(), m_Panel->m_txEnhaceChance->Text(),
                m_Panel->m_txEnhace->Text()};
    }
    // False while no message box text exists. It stays true as long as that message is up, so a
    // check for no message has to come before the step that raises it.
    static bool Refused() {
        return NOkMessageBox::sm_ContentText &&
               NOkMessageBox::sm_ContentText->Text() == NUtil::Localize("Message_Hero_SellSelectErr");
    }

    std::shared_ptr<NCardInstance> m_Target;
    NPanelEnhanceInfoGui* m_Panel = nullptr;
};

TEST_F(EnhanceInfoPanelTest, TheStartShowsTheTargetAndTheFiguresOfAnEmptyChoice) {
    EXPECT_EQ(NPanelEnhanceInfoGui::sm_Instance.Get(), m_Panel);
    EXPECT_EQ(m_Panel->m_CardInst, m_Target);
    EXPECT_EQ(m_Panel->m_CharCardGuiBase->Card_Inst(), m_Target);
    // The step reads +1 even with nothing chosen: it follows the target's enhance level, not the
    // materials.
    EXPECT_EQ(Figures(), (std::vector<std::string>{"0", "0%", "+1"}));
    EXPECT_EQ(m_Panel->m_txAddLife->Text(), "");
    for (const auto& icon : m_Panel->m_CharCardGuiMaterialList) {
        EXPECT_FALSE(icon->Owner().ActiveSelf());
    }
}

TEST_F(EnhanceInfoPanelTest, TheFiguresFollowTheChosenHeroesLevelsAndEnhanceLevels) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> materials;  // level, enhance
        int targetEnhance;
        std::vector<std::string> figures;
    };
    // Two equal heroes at 81600 make 40800 each, which is 4800 more than 30 times the 1200 of a
    // level-1 hero at +0. Their chances of 33% each add up before the 60% limit applies.
    const Case cases[] = {
        {"one level-1 hero at +0", {{1, 0}}, 0, {"1200", "1%", "+1"}},
        {"two level-30 heroes at +2: 66% held to 60%", {{30, 2}, {30, 2}}, 0, {"81600", "60%", "+1"}},
        {"a target at +5 takes no step", {{1, 0}}, 5, {"1200", "1%", "+0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The limit is 1 by default, which would refuse the second hero of the two-hero case.
        m_Constants->Card_Enhance_Mat_Max = 2;
        // Set before the adds, because the panel's start has already written +1 for a target at
        // +0. No frame runs afterwards, so adding a hero must itself refresh the figures.
        m_Target->SetEnchance(c.targetEnhance);
        std::uint64_t seq = 10;
        for (const auto& [level, enhance] : c.materials) {
            ASSERT_TRUE(m_Panel->AddSelectCardGui(Material(seq++, level, enhance)));
        }
        EXPECT_EQ(Figures(), c.figures);
        // Icons fill from the front in the order of choice and the spare ones stay hidden: with
        // one material, icon 0 shows and icon 1 does not.
        for (std::size_t i = 0; i < m_Panel->m_CharCardGuiMaterialList.size(); ++i) {
            const NUpdateCardInstInfo& icon = *m_Panel->m_CharCardGuiMaterialList[i];
            EXPECT_EQ(icon.Owner().ActiveSelf(), i < c.materials.size()) << i;
            // The list of chosen cards is no longer than the materials, so a spare icon has no
            // entry to compare with.
            if (i < c.materials.size()) {
                EXPECT_EQ(icon.Card_Inst(), m_Panel->m_SelectedCardGuiList[i]->Card_Inst());
            }
        }
    }
}

TEST_F(EnhanceInfoPanelTest, TheChoiceGoesByCardGuidLeavesTheTargetOutAndHoldsToTheMaterialCount) {
    // The refusal of the second hero below depends on this limit.
    ASSERT_EQ(m_Constants->Card_Enhance_Mat_Max, 1);
    // A new widget, not the panel's own target card, so the refusal has to go by the hero it
    // carries.
    EXPECT_FALSE(m_Panel->AddSelectCardGui(Card(m_Target))) << "the target itself";
    EXPECT_FALSE(m_Panel->SetSelectCardGui(Card(m_Target)));
    EXPECT_FALSE(Refused()) << "refused without a message";
    EXPECT_FALSE(m_Panel->AddSelectCardGui(nullptr));

    NUpdateCardInstInfo* first = Material(10, 1, 0);
    ASSERT_TRUE(m_Panel->AddSelectCardGui(first));
    EXPECT_TRUE(first->Selected());
    // Accepted although the choice is already full, so a hero chosen before is recognised ahead of
    // the count check; the list does not grow.
    EXPECT_TRUE(m_Panel->AddSelectCardGui(Card(first->Card_Inst()))) << "the same hero on another widget";
    EXPECT_EQ(m_Panel->m_SelectedCardGuiList.size(), 1u);

    NUpdateCardInstInfo* second = Material(11, 2, 0);
    // A refused add leaves the earlier choice as it was.
    EXPECT_FALSE(m_Panel->AddSelectCardGui(second));
    EXPECT_TRUE(Refused());
    EXPECT_EQ(m_Panel->m_SelectedCardGuiList.size(), 1u);

    // Works with the list full, where the add was refused, and takes the selected mark off the
    // replaced widget.
    EXPECT_TRUE(m_Panel->SetSelectCardGui(second)) << "a single choice replaces the one before";
    EXPECT_FALSE(first->Selected());
    ASSERT_EQ(m_Panel->m_SelectedCardGuiList.size(), 1u);
    EXPECT_EQ(m_Panel->m_SelectedCardGuiList[0].Get(), second);
    // The price is now that of the level-2 hero alone; 3600 would mean the first was still
    // counted.
    EXPECT_EQ(m_Panel->m_txGoldPrice->Text(), "2400");

    EXPECT_FALSE(m_Panel->RemoveSelectCardGui(first)) << "not chosen";
    // This third widget was never added itself; removal matches the hero and brings the figures
    // back to those of an empty choice.
    EXPECT_TRUE(m_Panel->RemoveSelectCardGui(Card(second->Card_Inst()))) << "found by its hero";
    EXPECT_TRUE(m_Panel->m_SelectedCardGuiList.empty());
    EXPECT_EQ(Figures(), (std::vector<std::string>{"0", "0%", "+1"}));
}

}  // namespace
