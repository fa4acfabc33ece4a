// A row of the league's reward table: the ranks, share or tier that earn it, and the amounts shown only
// where they are given.
#include "client/base/NUtil.h"
#include "client/data/NPvpRankPointData.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardPvpData.h"
#include "client/modes/challenge/NChallengeRewardNoticeGui.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "client/modes/challenge/NPanelChallengeRewardTableDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture with a tier table small enough to reason about, plus the builders its tests share. It
// holds two tiers, one starting at 0 points and the champion starting at 2500, so a row asking for
// 2600 points resolves to the champion.
class LeagueRewardRowTest : public testsupport::TableFixture {
public:
    void SetUp() override {
        // The base set-up runs first, because the lines after it already write into m_Data.
        TableFixture::SetUp();
        std::vector<NPvpRankPointData> tiers(2);
        tiers[0] = {1, TierGroup::Brons, Tier::Brons_5, 0};
        tiers[1] = {2, TierGroup::Champion, Tier::Champion, 2500};
        testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, tiers,
                                  &NPvpRankPointData::m_Index);
    }
    // Builds one reward row in memory. The type decides which arguments matter: types 1 and 4 are
    // earned by the rank bounds, types 2 and 3 by pointMin, and the tests pass 0 for what a type
    // does not use.
    static std::shared_ptr<NRewardPvpData> Row(int type, std::uint32_t rankMin, std::uint32_t rankMax,
                                               std::uint32_t pointMin, int rubies, int trophies) {
        auto reward = std::make_shared<NRewardData>();
        // Diamonds go into every row at a fixed 5, so the texts that name only rubies and trophies
        // are checked with a further reward present.
        for (auto [reposit, count] :
             {std::pair{NRewardReposit::RubyInven, rubies}, std::pair{NRewardReposit::TrophyInven, trophies},
              std::pair{NRewardReposit::DiamondInven, 5}}) {
            // An amount of 0 leaves the entry out altogether instead of adding one with a count of
            // 0. That is how a case says the amount is not given.
            if (count == 0) {
                continue;
            }
            auto entry = std::make_shared<NRewardData::NRewardAmountInfo>();
            entry->m_Reposit = reposit;
            // A chance of 1 and equal minimum and maximum make the amount fixed, so the tests can
            // expect exact texts.
            entry->m_ObtainChance = 1.0f;
            entry->m_CountMin = count;
            entry->m_CountMax = count;
            reward->m_Rewards.push_back(entry);
        }
        auto row = std::make_shared<NRewardPvpData>();
        row->m_RewardType = type;
        row->m_RankMin = rankMin;
        row->m_RankMax = rankMax;
        row->m_PointMin = pointMin;
        row->m_RewardData = reward;
        return row;
    }
    // Returns a reference to the component, not to the new child that carries it; the tests reach
    // the child through Owner().
    template <class W>
    static eng::Ref<W> Add(eng::SceneObject& root, const char* name) {
        return eng::Ref<W>(eng::SceneObject::Create(name, &root)->AddComponent<W>());
    }
};

// One row object serves all cases in turn, so each case also checks that what the case before it
// showed is hidden again: the trophies appear in the second case, the rubies go in the third, and
// the emblem replaces the rank in the fourth.
TEST_F(LeagueRewardRowTest, TheRowShowsWhatEarnsItAndOnlyTheAmountsGiven) {
    eng::SceneObject* root = eng::SceneObject::Create("Row");
    auto* gui = root->AddComponent<NChallengeRewardObjectGui>();
    gui->m_RankNum = Add<eng::GuiLabel>(*root, "RankNum");
    gui->m_TireNum = Add<eng::GuiLabel>(*root, "TireNum");
    gui->m_RewardRuby = Add<eng::GuiLabel>(*root, "Ruby");
    gui->m_RewardItem = Add<eng::GuiLabel>(*root, "Item");
    gui->m_GroupEmblem = Add<eng::GuiSprite>(*root, "Emblem");
    gui->m_RewardRubyObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("RubyObj", root));
    gui->m_RewardTrophyObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TrophyObj", root));
    // Type 1 writes its bounds as "4 ~ 10", or as a single "1" when both are equal. Type 4 writes
    // only the upper bound, as "10%". Type 2 hides the rank and shows the emblem of the tier that
    // 2600 points reach.
    struct Case {
        std::shared_ptr<NRewardPvpData> row;
        bool rankShown;
        std::string rank;
        bool emblemShown;
        std::string emblem;
        bool rubyShown, trophyShown;
    } cases[] = {
        {Row(1, 4, 10, 0, 1200, 0), true, "4 ~ 10", false, "", true, false},
        {Row(1, 1, 1, 0, 100, 3), true, "1", false, "", true, true},
        {Row(4, 0, 10, 0, 0, 3), true, "10%", false, "", false, true},
        {Row(2, 0, 0, 2600, 50, 0), false, "", true, "challenge_challenge", true, false},
    };
    for (const Case& c : cases) {
        gui->SetRewardData(c.row);
        EXPECT_EQ(gui->m_RankNum.Get()->Owner().ActiveSelf(), c.rankShown);
        // The text is compared only while the label is shown; a case says nothing about the text
        // of a hidden label.
        if (c.rankShown) {
            EXPECT_EQ(gui->m_RankNum.Get()->Text(), c.rank);
        }
        EXPECT_EQ(gui->m_GroupEmblem.Get()->Owner().ActiveSelf(), c.emblemShown);
        if (c.emblemShown) {
            EXPECT_EQ(gui->m_GroupEmblem.Get()->SpriteName(), c.emblem);
            EXPECT_EQ(gui->m_TireNum.Get()->Text(), "") << "the champion has no step number";
        }
        EXPECT_EQ(gui->m_RewardRubyObj.Get()->ActiveSelf(), c.rubyShown);
        EXPECT_EQ(gui->m_RewardTrophyObj.Get()->ActiveSelf(), c.trophyShown);
        EXPECT_FALSE(gui->m_RewardItem.Get()->Owner().ActiveSelf()) << "no representative item";
    }
    // The label still holds the last case's 50 rubies. Drawing the first case's row again replaces
    // them and shows the thousands separator, 1200 becoming "1,200".
    EXPECT_EQ(gui->m_RewardRuby.Get()->Text(), "50");
    gui->SetRewardData(Row(1, 4, 10, 0, 1200, 0));
    EXPECT_EQ(gui->m_RewardRuby.Get()->Text(), "1,200");
}

}  // namespace

namespace {

// The notice's sentence: the rank text, the tier text, and the key with the 02 suffix only with trophies.
TEST_F(LeagueRewardRowTest, TheNoticeNamesTheRankOrTierAndTakesTheTrophyFormOnlyWithTrophies) {
    // The expected sentences are put together from the same string keys, so the test pins the
    // choice of key and the order of the arguments, not the wording.
    const std::string ruby = NUtil::Localize("Item_NS_Ruby");
    const std::string trophy = NUtil::Localize("Item_NS_Trophy");
    const std::string champion = NUtil::Localize("TierGroup_Champion");
    // The notice writes a range without spaces, "4~10", unlike the table row. For a share the
    // sentence takes the bare number 10, while RankText gives "10%". Type 3 appends the step to
    // the tier's name, where type 2 uses the group's name alone. A type with no sentence, such as
    // 9, gives an empty string.
    struct Case {
        std::shared_ptr<NRewardPvpData> row;
        std::string rank;
        std::string sentence;
    } cases[] = {
        {Row(1, 1, 1, 0, 100, 0), "1",
         eng::TextFormat::Format(NUtil::Localize("Format_RankRewardNotice"), "1", ruby, 100)},
        {Row(1, 4, 10, 0, 100, 3), "4~10",
         eng::TextFormat::Format(NUtil::Localize("Format_RankRewardNotice02"), "4~10", ruby, 100, trophy, 3)},
        {Row(4, 0, 10, 0, 20, 0), "10%",
         eng::TextFormat::Format(NUtil::Localize("Format_RankPerRewardNotice01"), 10, ruby, 20)},
        {Row(2, 0, 0, 2600, 50, 0), "",
         eng::TextFormat::Format(NUtil::Localize("Format_GradeRewardNotice"), champion, ruby, 50)},
        {Row(3, 0, 0, 2600, 50, 0), "",
         eng::TextFormat::Format(NUtil::Localize("Format_FirstGradeRewardNotice"), champion + "1", ruby, 50)},
        {Row(9, 0, 0, 0, 50, 0), "", ""},
    };
    for (const Case& c : cases) {
        // An empty rank in a case means that RankText is not checked for it, not that it must
        // return nothing.
        if (!c.rank.empty()) {
            EXPECT_EQ(NChallengeRewardNoticeGui::RankText(*c.row), c.rank);
        }
        EXPECT_EQ(NChallengeRewardNoticeGui::Sentence(*c.row), c.sentence) << c.row->m_RewardType;
    }
}

}  // namespace

namespace {

// The reward table: the groups' entry points, and each tab filled on its toggle with its kinds of rows.
TEST_F(LeagueRewardRowTest, TheRewardTableListsEachTabsKindsAndTheGroupsEntryPoints) {
    // The ids and types differ on purpose in places: id 3 has type 4 and id 4 has type 3, so a
    // mix-up of the two would show. Type 9 belongs to no tab and must appear in none.
    std::vector<NRewardPvpData> rows;
    for (auto [id, type] :
         {std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 4}, std::pair{4, 3}, std::pair{5, 9}}) {
        // The row is copied into the vector, and its index is set on the copy because Row leaves
        // it alone. The reference is used only within this pass, as the next emplace_back may move
        // the elements.
        NRewardPvpData& row = rows.emplace_back(*Row(type, 1, 2, 0, 10, 0));
        row.m_Index = id;
    }
    testsupport::SetTableRows(m_Data->m_RewardPvpDataLoad, m_Data->m_RewardPvpDataMap, rows,
                              &NRewardPvpData::m_Index);
    NObjectTemplate::Register("Resources/Test/RewardRow", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NChallengeRewardObjectGui>(); });
    eng::SceneObject* root = eng::SceneObject::Create("Table");
    // The table is wired while its root is off and switched on only when the grids, prefabs,
    // toggles and labels are all in place.
    root->SetActive(false);
    auto* table = root->AddComponent<NPanelChallengeRewardTableDlg>();
    // The three lists are filled side by side, one entry for each tab; the same tab number later
    // picks the toggle and the grid.
    for (int tab = 0; tab < 3; ++tab) {
        table->m_Grids.emplace_back(eng::SceneObject::Create("Grid", root)->AddComponent<eng::GuiGrid>());
        table->m_ChildPrefabs.push_back(NObjectTemplate::Find("Resources/Test/RewardRow"));
        table->m_Toggles.emplace_back(eng::SceneObject::Create("Tab", root)->AddComponent<eng::GuiToggle>());
    }
    table->m_PointLabels = {Add<eng::GuiLabel>(*root, "Champion"), Add<eng::GuiLabel>(*root, "Diamond")};
    root->SetActive(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(table->m_PointLabels[0].Get()->Text(),
              eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), 2500));

    // Collects the reward types of the rows on show, in child order. Inactive children are
    // skipped, since a pooled row may stay in the grid without being part of the current list.
    const auto rowsOf = [&](int tab) {
        std::vector<int> types;
        eng::SceneObject& grid = table->m_Grids[static_cast<std::size_t>(tab)].Get()->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (grid.GetChild(i)->ActiveSelf()) {
                types.push_back(
                    grid.GetChild(i)->GetComponent<NChallengeRewardObjectGui>()->RewardData()->m_RewardType);
            }
        }
        return types;
    };
    table->OnChange_Toggle(0);  // off: nothing
    eng::testing::RunFrames(1);
    EXPECT_TRUE(rowsOf(0).empty());
    // The first tab lists types 1 and 4 together, the other two one type each. Coming back to the
    // first tab at the end fills its grid a second time.
    struct Case {
        int tab;
        std::vector<int> types;
    } cases[] = {{0, {1, 4}}, {1, {2}}, {2, {3}}, {0, {1, 4}}};
    for (const Case& c : cases) {
        // The toggle has to be on before the handler runs, because the handler fills nothing for a
        // toggle that is off.
        table->m_Toggles[static_cast<std::size_t>(c.tab)].Get()->Set(true);
        table->OnChange_Toggle(c.tab);
        eng::testing::RunFrames(1);
        EXPECT_EQ(rowsOf(c.tab), c.types) << c.tab;
    }
    // Two rows after two fills; rows made anew each time would leave four.
    EXPECT_EQ(table->m_Grids[0].Get()->Owner().ChildCount(), 2) << "the rows are reused";
}

}  // namespace
