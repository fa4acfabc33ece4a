// The paid choice of opponent: the selection panel's rows and own troop, and the detail panel's two troops
// in their formations' layouts.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NPvpRankPointData.h"
#include "client/gui/NYNMessageBox.h"
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// A layout has this many widgets, filled from troop slots 1 to 3. Slot 0 and slot 4 therefore have
// no widget, which the detail panel's test makes use of.
constexpr int kWidgets = 3;

// Five layouts of three hero widgets under the parent.
std::vector<eng::Ref<eng::SceneObject>> Layouts(eng::SceneObject& parent, const std::string& prefix) {
    std::vector<eng::Ref<eng::SceneObject>> decks;
    for (int layout = 0; layout < 5; ++layout) {
        // Names count from 1 while the list counts from 0, so CampDeck1 is layout index 0 in the
        // checks below.
        eng::SceneObject* deck = eng::SceneObject::Create(prefix + std::to_string(layout + 1), &parent);
        for (int slot = 0; slot < kWidgets; ++slot) {
            eng::SceneObject::Create("Slot" + std::to_string(slot + 1), deck)
                ->AddComponent<NUpdateCardInstInfo>();
        }
        decks.emplace_back(deck);
    }
    return decks;
}

// The shown layout's index and the card numbers on its widgets (0 for a hidden widget).
struct Drawn {
    int layout;
    std::vector<std::uint64_t> cards;
    // Lets EXPECT_EQ compare layout and cards in one step.
    bool operator==(const Drawn&) const = default;
};

// Reads back what a panel has drawn. Exactly one layout should be shown; if two were, the later
// index would win and the card list would hold six entries, so a comparison with three would fail.
Drawn DrawnOf(const std::vector<eng::Ref<eng::SceneObject>>& decks) {
    // The layout stays -1 and the card list empty when no layout is shown.
    Drawn drawn{-1, {}};
    for (std::size_t i = 0; i < decks.size(); ++i) {
        if (!decks[i].Get()->ActiveSelf()) {
            continue;
        }
        drawn.layout = static_cast<int>(i);
        // The argument includes hidden widgets, so each keeps its position in the list. Without
        // it, a hidden first widget would shift the later cards forward.
        for (const NUpdateCardInstInfo* widget :
             decks[i].Get()->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
            // The card pointer is tested before its number is read, so a shown widget without a
            // card gives 0 as well.
            drawn.cards.push_back(
                widget->Owner().ActiveSelf() && widget->Card_Inst() ? widget->Card_Inst()->CardSeq() : 0);
        }
    }
    return drawn;
}

eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name) {
    return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiLabel>());
}

// Prepares card and rank tables and the player's own league troop, then offers helpers that fill
// the store with opponents and build either panel by hand.
class LeagueOpponentPanelsTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The heroes drawn in these tests refer to table rows by card index, such as the 1001 of
        // the opponent's heroes, so the rows must exist before a panel is opened.
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001, 1002},
                                  &NCardData::m_CardIndex);
        // The only rank row starts at 2500 points, and each offered opponent has exactly 2500, so
        // they all stand on the cut line as champions.
        NPvpRankPointData champion;
        champion.m_Index = 26;
        champion.m_TierGroup = TierGroup::Champion;
        champion.m_Tier = Tier::Champion;
        champion.m_MMRP_CutLine = 2500;
        testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, {champion},
                                  &NPvpRankPointData::m_Index);
        // Fetches the player's troop through the test server. The panels draw it as their own
        // side, so it must have arrived before one is opened.
        ASSERT_TRUE(Run(m_Session->Process_TroopsInfo(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)));
    }
    // The restore mark is static and would outlive the test, so a mark set by a trip to the deck
    // is cleared here for the next one.
    void TearDown() override {
        NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::None);
        ModeServerTest::TearDown();
    }
    // An offer of the given opponents, as the selection answer leaves it in the store.
    void Offer(std::vector<std::uint64_t> seqs) {
        // Replaces any earlier offer with an empty list, so the cases in a loop do not add to each
        // other.
        m_League->m_SelectMatchList.emplace();
        for (std::uint64_t seq : seqs) {
            // The reference is good only until the next emplace_back, which may move the list; it
            // is used within this turn of the loop alone.
            NChallengeInven::RivalInstance& rival = m_League->m_SelectMatchList->emplace_back();
            rival.net.emplace();
            rival.net->user_seq = seq;
            rival.net->nick_name = "rival" + std::to_string(seq);
            rival.net->battle_point = 12345;
            rival.net->mmr_point = 2500;
        }
    }
    // Builds the selection panel with the given number of rows. Layouts, labels and rows are wired
    // first, because the panel draws itself from them during the two frames at the end.
    NPanelChallengeSelectMatchGui* OpenSelection(int rows) {
        eng::SceneObject* root = eng::SceneObject::Create("NPanelChallengeSelectMatchGui");
        auto* panel = root->AddComponent<NPanelChallengeSelectMatchGui>();
        panel->m_CampDecks = Layouts(*root, "CampDeck");
        panel->m_lbCampName = Label(*root, "lbCampName");
        for (int i = 0; i < rows; ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Match" + std::to_string(i), root);
            auto* row = object->AddComponent<NChallengeSelectMatchObjGui>();
            row->m_NickName = Label(*object, "Nick");
            row->m_PvpPoint = Label(*object, "Point");
            row->m_TireNum = Label(*object, "TierNum");
            // Each row has two faces, one for an opponent and one for an empty place; the panel
            // switches between them.
            row->m_StateExist = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Exist", object));
            row->m_StateNotExist = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("NotExist", object));
            panel->m_MatchObjs.emplace_back(row);
        }
        eng::testing::RunFrames(2);
        return panel;
    }
    // Same approach for the detail panel, with separate layouts for the own and the enemy troop.
    // The chosen opponent and the offer must be in place before the call, as the frame at its end
    // draws them.
    NPanelChallengeSelectMatchDetailGui* OpenDetail() {
        eng::SceneObject* root = eng::SceneObject::Create("NPanelChallengeSelectMatchDetailGui");
        auto* panel = root->AddComponent<NPanelChallengeSelectMatchDetailGui>();
        panel->m_CampDecks = Layouts(*root, "CampDeck");
        panel->m_EnemyCampDecks = Layouts(*root, "EnemyCampDeck");
        panel->m_lbCampName = Label(*root, "lbCampName");
        panel->m_lbNickName = Label(*root, "lbNickName");
        panel->m_lbBattlePower = Label(*root, "lbBattlePower");
        panel->m_lbEnemyCampName = Label(*root, "lbEnemyCampName");
        panel->m_lbEnemyNickName = Label(*root, "lbEnemyNickName");
        panel->m_lbEnemyLP = Label(*root, "lbEnemyLP");
        panel->m_lbEnemyBattlePower = Label(*root, "lbEnemyBattlePower");
        eng::testing::RunFrames(1);
        return panel;
    }
    // Builds the expected formation label, its name followed by the level, for example "Lv.4" at
    // the end for level 4.
    static std::string Camp(NFormationType formation, int level) {
        return NConstants::GetCampName(formation) + " Lv." + std::to_string(level);
    }
};

TEST_F(LeagueOpponentPanelsTest, TheRowsShowTheOfferInOrderAndEmptyRowsPastIt) {
    struct Case {
        std::vector<std::uint64_t> offer;
        std::vector<std::string> shown;  // "-" for an empty row
    } cases[] = {
        {{41}, {"rival41", "-", "-"}},
        {{41, 42, 43, 44}, {"rival41", "rival42", "rival43"}},  // more than rows: the first rows' worth
    };
    for (const Case& c : cases) {
        Offer(c.offer);
        // Three rows meet offers of one and of four: the first leaves two rows empty, and in the
        // second the fourth opponent gets no row.
        NPanelChallengeSelectMatchGui* panel = OpenSelection(3);
        EXPECT_EQ(m_Server->PostCount("PvpSelectMatch"), 0u)
            << "an offer in the store is shown, not bought again";
        std::vector<std::string> shown;
        for (const auto& row : panel->m_MatchObjs) {
            const bool exists = row.Get()->m_StateExist.Get()->ActiveSelf();
            // Exactly one of the two faces may be active, never both and never neither.
            EXPECT_NE(exists, row.Get()->m_StateNotExist.Get()->ActiveSelf());
            shown.push_back(exists ? row.Get()->m_NickName.Get()->Text() : "-");
        }
        EXPECT_EQ(shown, c.shown);
        if (!c.offer.empty()) {
            const NChallengeSelectMatchObjGui* first = panel->m_MatchObjs[0].Get();
            EXPECT_EQ(first->m_PvpPoint.Get()->Text(), "2,500");
            EXPECT_EQ(first->m_TireNum.Get()->Text(), "") << "a champion has no step number";
        }
        // Removed at once, not at the end of a frame, so the next case starts without an earlier
        // panel still in the scene.
        eng::World::DestroyImmediate(&panel->Owner());
    }
    // No offer yet: opening buys one; an empty answer shows every row empty.
    m_League->ClearSelectMatchList();
    // The reply must be set before the panel opens, because opening is what sends the request.
    m_Server->SetReply("PvpSelectMatch", R"({"ret_code":0,"isBot":0,"rival_Info":[]})");
    NPanelChallengeSelectMatchGui* panel = OpenSelection(2);
    // Runs the queued request; the frame after it lets the panel draw the answer.
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    // The count covers the whole test, so it also shows that the panels opened earlier with an
    // offer sent no request.
    EXPECT_EQ(m_Server->PostCount("PvpSelectMatch"), 1u);
    for (const auto& row : panel->m_MatchObjs) {
        EXPECT_FALSE(row.Get()->m_StateExist.Get()->ActiveSelf());
        EXPECT_TRUE(row.Get()->m_StateNotExist.Get()->ActiveSelf());
    }
}

TEST_F(LeagueOpponentPanelsTest, ClosingDropsTheOfferWhileTheTripToTheDeckKeepsIt) {
    Offer({41, 42});
    NPanelChallengeSelectMatchGui* panel = OpenSelection(2);
    // The player's own troop: no formation yet, drawn as the first layout at level 1.
    EXPECT_EQ(panel->m_lbCampName.Get()->Text(), Camp(NFormationType::FormationType_32, 1));
    // The player's one league hero sits in the first widget and the other two are empty.
    EXPECT_EQ(DrawnOf(panel->m_CampDecks), (Drawn{0, {kLeagueHeroSeq, 0, 0}}));

    // Going to change the troop only sets the restore mark that brings the player back to this
    // panel; the opponents must survive the trip.
    panel->OnClick_ChangeTroop();
    EXPECT_EQ(NSceneChallengeRootGui::Restore(), NSceneChallengeRootGui::RestoreGui::SelectMatch);
    EXPECT_EQ(m_League->m_SelectMatchList->size(), 2u) << "the offer waits for the return";

    // Pressing close merely opens the question. The offer is still complete until the answer is
    // yes, as the size check before it shows.
    panel->OnClick_Close();
    NYNMessageBox* box = NYNMessageBox::sm_Instance.Get();
    ASSERT_NE(box, nullptr) << "closing asks first";
    EXPECT_EQ(m_League->m_SelectMatchList->size(), 2u);
    box->OnClick_Yes();
    // The panel's removal and its clean-up happen as frames run, so the instance and the store are
    // checked after them.
    eng::testing::RunFrames(2);
    EXPECT_EQ(NPanelChallengeSelectMatchGui::sm_Instance.Get(), nullptr);
    // Accepts either a missing list or an empty one, as both mean that no offer is left.
    EXPECT_FALSE(m_League->m_SelectMatchList && !m_League->m_SelectMatchList->empty())
        << "a new offer costs the price again";
}

TEST_F(LeagueOpponentPanelsTest, TheDetailDrawsBothTroopsInTheirFormationsLayouts) {
    // Heroes of the opponent's league troop 1 by slot: slot 0 and a slot past the widgets are not shown, and
    // of two heroes on one slot the later stays.
    const auto hero = [](std::uint64_t seq, std::uint8_t slot) {
        NetCardInfo card(1001u);
        card.card_seq = seq;
        // A hero holds its slot per troop type and number, so the position is written for league
        // troop 1, the one the panel draws.
        card.SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, slot);
        return card;
    };
    // A formation of None at level 0 falls back to formation 32 at level 1 and so to layout 0.
    // Formation 41 is drawn in layout 2 with its own level, 4.
    struct Case {
        NFormationType fmt;
        std::uint8_t level;
        int layout;
        NFormationType shownAs;
        int shownLevel;
    } cases[] = {
        {NFormationType::FormationType_None, 0, 0, NFormationType::FormationType_32, 1},
        {NFormationType::FormationType_41, 4, 2, NFormationType::FormationType_41, 4},
    };
    // Traced from the hero list below: 70 in slot 0 and 74 in slot 4 have no widget, 72 replaces
    // 71 in slot 2, and 73 takes slot 3. The first widget, for slot 1, stays empty.
    const std::vector<std::uint64_t> enemyCards = {0, 72, 73};
    for (const Case& c : cases) {
        Offer({41, 42});
        // The second opponent is chosen on purpose, so the panel has to find it by its number and
        // cannot simply take the first.
        NChallengeInven::RivalInstance& rival = (*m_League->m_SelectMatchList)[1];
        rival.dirty = true;
        rival.fmt = c.fmt;
        rival.fmt_lv = c.level;
        rival.rival_card_list = {hero(70, 0), hero(71, 2), hero(72, 2), hero(73, 3), hero(74, 4)};
        // The choice is handed over through a static call and must be made before the panel opens.
        NPanelChallengeSelectMatchDetailGui::SetSelectRivalSeq(42);
        NPanelChallengeSelectMatchDetailGui* panel = OpenDetail();
        const Drawn enemy = DrawnOf(panel->m_EnemyCampDecks);
        EXPECT_EQ(enemy.layout, c.layout);
        EXPECT_EQ(enemy.cards, enemyCards);
        EXPECT_EQ(panel->m_lbEnemyCampName.Get()->Text(), Camp(c.shownAs, c.shownLevel));
        EXPECT_EQ(panel->m_lbEnemyNickName.Get()->Text(), "rival42");
        EXPECT_EQ(panel->m_lbEnemyBattlePower.Get()->Text(),
                  NUtil::Localize("Label_AttackPower") + " : 12,345");
        // The own side is the same in both cases: the opponent's formation must not affect the
        // layout drawn for the player.
        EXPECT_EQ(DrawnOf(panel->m_CampDecks), (Drawn{0, {kLeagueHeroSeq, 0, 0}}));
        // Finding the text at position 0 is a starts-with test: the name and the opening bracket
        // are fixed, while what follows the bracket is left open.
        EXPECT_EQ(panel->m_lbNickName.Get()->Text().rfind(m_User->m_NickName() + "(", 0), 0u);
        eng::World::DestroyImmediate(&panel->Owner());
    }

    // An opponent no longer offered leaves its side as the template shows it; one's own side is drawn.
    Offer({41});
    // The number chosen last was 42 and the offer now holds only 41, so the panel finds no
    // matching opponent.
    NPanelChallengeSelectMatchDetailGui* panel = OpenDetail();
    EXPECT_EQ(panel->m_lbEnemyNickName.Get()->Text(), "");
    EXPECT_TRUE(panel->m_EnemyCards.empty());
    EXPECT_NE(panel->m_lbCampName.Get()->Text(), "");
    panel->OnClick_ChangeTroop();
    // The detail panel leaves its own mark, different from the selection panel's, so the return
    // leads back to the right one of the two.
    EXPECT_EQ(NSceneChallengeRootGui::Restore(), NSceneChallengeRootGui::RestoreGui::SelectMatchDetail);
}

// The chosen opponent's number is kept in the store for the length of a start attempt. Both ways
// of letting it go are checked: a refused start and the closing of the panel.
TEST_F(LeagueOpponentPanelsTest, AStartRefusedOutsideTheSeasonForgetsTheChosenOpponent) {
    Offer({41});
    NPanelChallengeSelectMatchGui* panel = OpenSelection(1);
    panel->m_MatchObjs[0].Get()->OnClick_StartGame();
    // Any start request waiting in the queue would be sent here, so the count of zero below shows
    // that the refusal came before one was made.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpStartGame"), 0u);
    EXPECT_EQ(m_League->TrySelectMatchSeq, 0u) << "held only for the start attempt";
    // The panel's closing forgets a choice still held.
    m_League->TrySelectMatchSeq = 41;
    // The number was set by hand just before, so only the panel's removal can bring it back to 0.
    eng::World::DestroyImmediate(&panel->Owner());
    EXPECT_EQ(m_League->TrySelectMatchSeq, 0u);
}

}  // namespace
