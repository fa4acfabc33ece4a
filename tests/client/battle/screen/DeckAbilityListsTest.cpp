// The deck ability dialog's live pages: a stat panel per unit of a side, a numbered damage log of at most 31
// lines per side, and each side's damage total in full.
#include "client/battle/screen/results/NDeckAbilityGui.h"
#include "client/battle/screen/results/NDeckDamageGuiObj.h"
#include "client/battle/screen/results/NDeckDamageLogGui.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/units/UnitFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// The dialog's two stat pages and two damage logs are attached by hand, so the tests can read each
// side on its own. UnitFixture supplies the units. Hits are fed in through OnNotify_Damage, while
// stat panels and totals fill in when a frame runs.
class DeckAbilityListsTest : public testsupport::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("NPanelDeckAbilityGuiDlg");
        m_Dialog = object->AddComponent<NPanelDeckAbilityGuiDlg>();
        m_Dialog->m_DeckAbilityGui =
            eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(*object, "DeckAbility"));
        m_Dialog->m_EnemyAbilityGui =
            eng::Ref<NDeckAbilityGui>(NDeckAbilityGui::AddTo(*object, "EnemyAbility"));
        m_Dialog->m_DeckDamageLogGui =
            eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(*object, "DeckDamageLog"));
        m_Dialog->m_EnemyDamageLogGui =
            eng::Ref<NDeckDamageLogGui>(NDeckDamageLogGui::AddTo(*object, "EnemyDamageLog"));
    }
    // The texts of a log's shown lines, top to bottom.
    static std::vector<std::string> Lines(const NDeckDamageLogGui& log) {
        // Lines are read from the grid's children, so the order here is the order in the grid. A
        // line that is hidden or marked for destruction may still be a child and must not count as
        // shown.
        std::vector<std::string> lines;
        const eng::SceneObject& grid = log.mGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const eng::SceneObject* line = grid.GetChild(i);
            if (line->ActiveSelf() && !line->IsDestroying()) {
                lines.push_back(line->GetComponent<NDeckDamageGuiObj>()->m_Log->Text());
            }
        }
        return lines;
    }
    // The hero sequence numbers of a page's shown panels.
    static std::vector<std::uint64_t> Panels(const NDeckAbilityGui& page) {
        std::vector<std::uint64_t> seqs;
        const eng::SceneObject& grid = page.mGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const eng::SceneObject* row = grid.GetChild(i);
            const auto* panel = row->GetComponent<NUpdateAbilityInfo>();
            // A hidden row is a panel free for reuse, and a row without an ability has no unit to
            // read. Both are skipped before m_Player is followed.
            if (row->ActiveSelf() && panel->Ability()) {
                seqs.push_back(panel->Ability()->m_Player->CardInst()->CardSeq());
            }
        }
        return seqs;
    }

    NPanelDeckAbilityGuiDlg* m_Dialog = nullptr;
};

TEST_F(DeckAbilityListsTest, EachHitGoesToTheLogOfTheHitUnitsSideAsANumberedLine) {
    NPlayer* hero = MakeUnit(1, NTeamFlag::User);
    NPlayer* enemy = MakeUnit(2, NTeamFlag::Enemy);
    // The third argument is the unit that was hit, and its side picks the log. The enemy's hit on
    // the hero goes to the deck log, the hit on the enemy to the enemy log, and the hero's heal of
    // itself becomes the deck log's second line.
    m_Dialog->OnNotify_Damage(enemy, NVitalDealType::FireDamage, hero, 120, nullptr);
    m_Dialog->OnNotify_Damage(nullptr, NVitalDealType::AdDamage, enemy, 40, nullptr);
    m_Dialog->OnNotify_Damage(hero, NVitalDealType::Recover, hero, -15, nullptr);
    EXPECT_EQ(
        Lines(*m_Dialog->m_DeckDamageLogGui),
        (std::vector<std::string>{"1: 120 From: [ff0000]Fire-", "2: +15 From: [00ff00]Healing over time-"}));
    EXPECT_EQ(Lines(*m_Dialog->m_EnemyDamageLogGui),
              (std::vector<std::string>{"1: 40 From: [ffffff]Physical damage-"}))
        << "a hit without attacker or skill leaves both parts empty";
    // Each line's object is named after its number, so the second line of this log is found as
    // "2DamageLog".
    EXPECT_NE(m_Dialog->m_DeckDamageLogGui->mGrid->Owner().FindChild("2DamageLog"), nullptr);
}

TEST(DeckDamageLogAmountTest, AHealReadsAsTheLifeItGivesBackAndDamageAsItIs) {
    struct Case {
        NVitalDealType type;
        int deal;
        const char* shown;
    };
    // A heal arrives as a negative deal and is shown with its sign turned, so -15 reads "+15". The
    // lowest int has no positive counterpart in int, so "+2147483648" needs a wider type for the
    // negation. A heal of zero gets no plus sign.
    const Case cases[] = {
        {NVitalDealType::Recover, -15, "+15"},
        {NVitalDealType::Recover, std::numeric_limits<int>::min(), "+2147483648"},
        {NVitalDealType::Recover, 0, "0"},
        {NVitalDealType::AdDamage, 40, "40"},
        // Only a heal changes its sign: any other deal is written as it came.
        {NVitalDealType::FireDamage, -7, "-7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NDeckDamageLogGui::AmountText(c.type, c.deal), c.shown) << c.deal;
    }
}

TEST_F(DeckAbilityListsTest, TheLogKeepsItsLast31LinesAndNumbersOnWithoutGaps) {
    NPlayer* hero = MakeUnit(1, NTeamFlag::User);
    NDeckDamageLogGui& log = *m_Dialog->m_DeckDamageLogGui;
    for (int hit = 1; hit <= 33; ++hit) {
        m_Dialog->OnNotify_Damage(nullptr, NVitalDealType::AdDamage, hero, hit, nullptr);
    }
    eng::testing::RunFrames(1);
    const std::vector<std::string> lines = Lines(log);
    ASSERT_EQ(lines.size(), 31u) << "the dropped line must not take the new one with it";
    EXPECT_EQ(lines.front(), "3: 3 From: [ffffff]Physical damage-");
    EXPECT_EQ(lines.back(), "33: 33 From: [ffffff]Physical damage-");
    // m_Order holds the number of the next line, so it is 34 after 33 hits.
    EXPECT_EQ(log.m_Order, 34);
    EXPECT_EQ(log.mGrid->Owner().ChildCount(), 31) << "the oldest line is written again";

    log.ClearScrollView();
    m_Dialog->OnNotify_Damage(nullptr, NVitalDealType::AdDamage, hero, 34, nullptr);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"34: 34 From: [ffffff]Physical damage-"}))
        << "a cleared log starts again from its next line";
}

TEST_F(DeckAbilityListsTest, TheStatPagesFollowTheirSidesUnits) {
    // The number given to MakeUnit is the card sequence number that Panels reads back.
    MakeUnit(1, NTeamFlag::User);
    NPlayer* second = MakeUnit(2, NTeamFlag::User);
    MakeUnit(3, NTeamFlag::Enemy);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Panels(*m_Dialog->m_DeckAbilityGui), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(Panels(*m_Dialog->m_EnemyAbilityGui), (std::vector<std::uint64_t>{3}));
    const NUpdateAbilityInfo* panel = m_Dialog->m_DeckAbilityGui->FindAbilityInfoInGrid(2);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Labels(NAbilityRows::Row::Life).total->Text(), "1100/1,100");

    // The first unit leaves the list without being destroyed. Its panel is hidden, and unit 2
    // keeps the panel it had, so the pointer fetched above still shows that unit's life.
    m_Deck->m_PlayerList.erase(m_Deck->m_PlayerList.begin());
    second->m_Ability->SetHp(400);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Panels(*m_Dialog->m_DeckAbilityGui), (std::vector<std::uint64_t>{2}));
    EXPECT_EQ(panel->Labels(NAbilityRows::Row::Life).total->Text(), "400/1,100")
        << "every shown panel is refreshed each frame";
    // Panels come back in grid order. Unit 4 takes over the first panel, which unit 1 left free,
    // and is therefore listed before unit 2.
    MakeUnit(4, NTeamFlag::User);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Panels(*m_Dialog->m_DeckAbilityGui), (std::vector<std::uint64_t>{4, 2}))
        << "a new unit takes the hidden panel";
}

TEST_F(DeckAbilityListsTest, EachSidesTotalDamageIsWrittenInFull) {
    NPlayer* hero = MakeUnit(1, NTeamFlag::User);
    MakeUnit(2, NTeamFlag::User);
    // The two amounts add up to 5,500,000,000, which no 32-bit integer can hold, so the sum has to
    // be made in a wider type. The total is written without the separators that the life label
    // uses.
    Record(hero).m_AttAd = 3'000'000'000;
    Record(hero).m_AttAp = 2'500'000'000;
    // The list may hold an empty entry, which the total has to pass over.
    m_Deck->m_PlayerList.push_back(nullptr);
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Dialog->m_DeckDamageLogGui->m_TotalDamage->Text(), "5500000000");
    EXPECT_EQ(m_Dialog->m_EnemyDamageLogGui->m_TotalDamage->Text(), "0");
}

}  // namespace
