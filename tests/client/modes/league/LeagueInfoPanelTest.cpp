// The league screen's standing panel: win rate, ranks, record, emblems, step number, the reward mark and the
// season's share left.
#include "client/modes/challenge/NChallengeInfoGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cmath>

namespace {

// Unlike the run summary's rate, this one keeps a decimal: 2 of 3 gives "66.7%" and 3 of 3 gives
// "100.0%". No wins, with or without battles played, gives a bare "0%".
TEST(LeagueInfoPanelTest, TheWinRateIsTheShareOfWinsWithOneDecimal) {
    struct Case {
        std::uint32_t wins, total;
        const char* text;
    } cases[] = {{0, 0, "0%"}, {0, 5, "0%"}, {2, 3, "66.7%"}, {3, 3, "100.0%"}, {1, 8, "12.5%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NChallengeInfoGui::WinningRateText(c.wins, c.total), c.text) << c.wins << "/" << c.total;
    }
}

// The share is the time left divided by the season's length. The season here lasts ten days, so on
// 6 June five of ten remain and the share is 0.5. On 1 July, twenty days past the end, the plain
// quotient would be -2, and the result must stay at 0.
TEST(LeagueInfoPanelTest, TheSeasonShareLeftRunsFromOneToZeroAndASeasonWithoutLengthHasNone) {
    const eng::DateTime start(2026, 6, 1, 0, 0, 0);
    const eng::DateTime end(2026, 6, 11, 0, 0, 0);
    struct Case {
        eng::DateTime s, e, now;
        float share;
    } cases[] = {
        {start, end, start, 1.0f},   {start, end, eng::DateTime(2026, 6, 6, 0, 0, 0), 0.5f},
        {start, end, end, 0.0f},     {start, end, eng::DateTime(2026, 7, 1, 0, 0, 0), 0.0f},
        {start, start, start, 0.0f},  // no length: never a division by nothing
    };
    for (const Case& c : cases) {
        const float share = NChallengeInfoGui::RemainingShare(c.s, c.e, c.now);
        // Asked separately so that a zero length divided by itself shows up by name, not just as a
        // failed comparison.
        EXPECT_FALSE(std::isnan(share));
        EXPECT_FLOAT_EQ(share, c.share);
    }
}

class LeagueInfoPanelScreenTest : public modestest::ModeServerTest {
public:
    // Creates a named child with one widget of the given type and returns the reference that a
    // panel field takes.
    template <class W>
    eng::Ref<W> Add(eng::SceneObject& root, const char* name) {
        return eng::Ref<W>(eng::SceneObject::Create(name, &root)->AddComponent<W>());
    }
};

// Draws one panel in two states of the same record: first an untouched one, for which only the
// reward number varies, then a ranked champion's.
TEST_F(LeagueInfoPanelScreenTest, ThePanelDrawsTheRecordWithTheRewardMarkOnlyForAWaitingReward) {
    eng::SceneObject* root = eng::SceneObject::Create("Info");
    auto* panel = root->AddComponent<NChallengeInfoGui>();
    panel->m_txOverallRankings = Add<eng::GuiLabel>(*root, "Overall");
    panel->m_txWinningRate = Add<eng::GuiLabel>(*root, "Rate");
    panel->m_txWinLose = Add<eng::GuiLabel>(*root, "WinLose");
    panel->m_TireNum = Add<eng::GuiLabel>(*root, "TierNum");
    panel->m_GroupEmblem = Add<eng::GuiSprite>(*root, "Group");
    panel->m_TierEmblem = Add<eng::GuiSprite>(*root, "Tier");
    panel->m_SliderTime = Add<eng::GuiProgressBar>(*root, "Slider");
    panel->m_NewRewardMark = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Mark", root));
    // A reference to the store's own record, so each change below is what the panel reads at its
    // next UpdateGui.
    NPvpInfo& info = m_League->m_PvpInfo;
    struct Case {
        std::uint32_t rewardId;
        // Reward numbers 0 and 1 both leave the mark hidden; of the values tried, only 2 shows it.
        // A plain test for non-zero would wrongly mark 1.
        bool mark;
    } cases[] = {{0, false}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        info.m_SeasonRewardId = c.rewardId;
        panel->UpdateGui();
        EXPECT_EQ(panel->m_NewRewardMark.Get()->ActiveSelf(), c.mark) << c.rewardId;
    }
    // From here on the record still has no rank, battles or tier, so these texts are the panel's
    // wording for a player who has not yet played.
    EXPECT_EQ(panel->m_txOverallRankings.Get()->Text(), "Unranked");
    EXPECT_EQ(panel->m_txWinningRate.Get()->Text(), "0%");
    EXPECT_EQ(panel->m_txWinLose.Get()->Text(), "0W 0L");
    EXPECT_FALSE(panel->m_TireNum.Get()->Owner().ActiveSelf()) << "no tier, no number";

    // The same panel is drawn again with a filled record, so the earlier texts must be replaced.
    // Two wins and one loss make three battles and a rate of 66.7 percent.
    info.m_PvpOverallRank = 4;
    info.m_WinCount = 2;
    info.m_LoseCount = 1;
    info.SetPvpTier(Tier::Champion);
    info.SetPvpTierGroup(TierGroup::Champion);
    panel->UpdateGui();
    EXPECT_EQ(panel->m_txOverallRankings.Get()->Text(), "Rank 4");
    EXPECT_EQ(panel->m_txWinningRate.Get()->Text(), "66.7%");
    EXPECT_EQ(panel->m_GroupEmblem.Get()->SpriteName(), "challenge_challenge");
    // The champion tier has no steps: the group emblem alone carries the rank, while the step
    // emblem and the step number stay empty.
    EXPECT_EQ(panel->m_TierEmblem.Get()->SpriteName(), "");
    EXPECT_EQ(panel->m_TireNum.Get()->Text(), "");
}

}  // namespace
