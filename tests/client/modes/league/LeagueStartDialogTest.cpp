// The league start dialog: the league troop on the chosen formation's layout, its name and level, the
// formation change sent only for another formation, and the start through the battle start's checks.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/modes/challenge/NChallengeDeckManager.h"
#include "client/modes/challenge/NStartChallengeDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// Builds the league start dialog by hand on the mode server fixture, calls its handlers directly
// and reads the result back from layouts, widgets, label, message box and the server's post
// counts. SetUp supplies the hero's table row and the league troop, and Open must come before a
// test touches the dialog. The troop in NCardTroopInven is shared state: LeagueHero gives access
// to the instance the dialog draws, so a slot changed there shows at the next UpdateGui. Posts are
// compared after RunQueue, once queued requests have been delivered. The last test needs no dialog
// and follows the league deck manager's stage bookkeeping instead.
class LeagueStartDialogTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The row goes in before the troop is requested, so card 1001 can already be looked up
        // when the answer is processed.
        testsupport::SetTableKeys(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {1001},
                                  &NCardData::m_CardIndex);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on without
        // the troop that LeagueHero reads.
        ASSERT_TRUE(Run(m_Session->Process_TroopsInfo(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)));
    }
    // Hero slots count from 1, so this is also the last slot with a widget and kWidgets + 1 is the
    // first one past the layout.
    static constexpr int kWidgets = 3;
    // The dialog with four layouts of three hero widgets each.
    NStartChallengeDlg* Open() {
        eng::SceneObject* root = eng::SceneObject::Create("NStartChallengeDlg");
        auto* dialog = root->AddComponent<NStartChallengeDlg>();
        dialog->m_lbCampName = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("lbCampName", root)->AddComponent<eng::GuiLabel>());
        // The order of m_CampDecks matters: formation number n shows entry n - 1, so CampDeck3 at
        // index 2 belongs to formation number 3.
        for (int layout = 0; layout < 4; ++layout) {
            eng::SceneObject* deck = eng::SceneObject::Create("CampDeck" + std::to_string(layout + 1), root);
            for (int slot = 0; slot < kWidgets; ++slot) {
                // The widgets are only placed under their layout here. The dialog itself collects
                // those of the shown layout into m_CardInfos.
                eng::SceneObject::Create("Slot" + std::to_string(slot + 1), deck)
                    ->AddComponent<NUpdateCardInstInfo>();
            }
            dialog->m_CampDecks.emplace_back(deck);
        }
        return dialog;
    }
    static std::vector<bool> LayoutsShown(const NStartChallengeDlg& dialog) {
        std::vector<bool> shown;
        for (const auto& deck : dialog.m_CampDecks) {
            shown.push_back(deck.Get()->ActiveSelf());
        }
        return shown;
    }
    // The card numbers on the shown layout's widgets, 0 for a hidden widget.
    static std::vector<std::uint64_t> Widgets(const NStartChallengeDlg& dialog) {
        std::vector<std::uint64_t> seqs;
        for (const auto& widget : dialog.m_CardInfos) {
            const NUpdateCardInstInfo* live = widget.Get();
            // Both conditions count: a hidden widget may still hold the card of an earlier draw
            // and has to read as 0.
            seqs.push_back(live->Owner().ActiveSelf() && live->Card_Inst() ? live->Card_Inst()->CardSeq()
                                                                           : 0);
        }
        return seqs;
    }
    static NCardInstance& LeagueHero() {
        return *NCardTroopInven::TroopDic()
                    .GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1)
                    .at(0);
    }
};

TEST_F(LeagueStartDialogTest, TheTroopStandsOnTheChosenFormationsLayout) {
    ASSERT_EQ(LeagueHero().CardSeq(), kLeagueHeroSeq);
    NStartChallengeDlg* dialog = Open();
    struct Case {
        NFormationType formation;
        std::vector<bool> shown;
    } cases[] = {
        {NFormationType::FormationType_41, {false, false, true, false}},
        {NFormationType::FormationType_14, {false, false, false, true}},
        {NFormationType::FormationType_None, {true, false, false, false}},  // outside 1..4: the first
        {static_cast<NFormationType>(9), {true, false, false, false}},
    };
    // One dialog serves all cases, so each also checks that the layout of the case before is
    // switched off again.
    for (const Case& c : cases) {
        dialog->UpdateGui(c.formation);
        EXPECT_EQ(LayoutsShown(*dialog), c.shown) << static_cast<int>(c.formation);
        EXPECT_EQ(Widgets(*dialog), (std::vector<std::uint64_t>{kLeagueHeroSeq, 0, 0}));
        EXPECT_EQ(dialog->m_lbCampName.Get()->Text(), NConstants::GetCampName(c.formation) + " Lv.1")
            << "the level is at least 1";
    }

    // A hero whose slot is past the layout's widgets is not shown; without heroes every widget is hidden.
    LeagueHero().BaseInfo().SetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, kWidgets + 1);
    // Slot 4 on three widgets: the hero is left out, neither moved to the last widget nor looked
    // up past the end.
    dialog->UpdateGui(NFormationType::FormationType_32);
    EXPECT_EQ(Widgets(*dialog), (std::vector<std::uint64_t>{0, 0, 0}));
}

TEST_F(LeagueStartDialogTest, OnlyAnotherFormationIsSentAndTheAnswerRedrawsTheDialog) {
    NStartChallengeDlg* dialog = Open();
    const NFormationType current = NStartChallengeDlg::CurrentFormation();
    // A formation below 1 would give a negative index. The floor turns it into 0, so the other
    // formation below becomes index 1.
    const int currentIndex = std::max(static_cast<int>(current) - 1, 0);
    const std::size_t before = m_Server->PostCount("TroopsFormationChange");
    // -1 and 4 lie just outside the indexes 0 to 3, and the last entry is the formation already
    // chosen.
    for (int index : {-1, 4, static_cast<int>(current) - 1}) {
        dialog->OnClick_ChangeFormation(index);
        ASSERT_TRUE(RunQueue());
    }
    EXPECT_EQ(m_Server->PostCount("TroopsFormationChange"), before) << "nothing sent";

    // The remainder keeps the index in range: from 3 the next is 0, from 1 it is 2.
    const int other = (currentIndex + 1) % 4;
    dialog->OnClick_ChangeFormation(other);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("TroopsFormationChange"), before + 1);
    // The request carries the formation number, not the index: index 2 is sent as 3.
    ExpectBody("TroopsFormationChange", {"troops_fmt\":" + std::to_string(other + 1)}, {});
    // The test never calls UpdateGui here, so the new layout can only come from the dialog's own
    // handling of the change.
    EXPECT_TRUE(dialog->m_CampDecks[static_cast<std::size_t>(other)].Get()->ActiveSelf());
}

// The press goes through the battle start's checks: before a league record says the season runs, the
// season notice and no start.
TEST_F(LeagueStartDialogTest, TheStartGoesThroughTheBattleStartsChecks) {
    NStartChallengeDlg* dialog = Open();
    dialog->OnClick_StartChallengeGame();
    ASSERT_TRUE(RunQueue());
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_EQ(NOkMessageBox::sm_ContentText.Get()->Text(), NUtil::Localize("TagChallengeCalculateSeason"));
    EXPECT_EQ(m_Server->PostCount("PvpStartGame"), 0u);
}

// The deck scene edits the league troop and records its own stage for the way back.
TEST_F(LeagueStartDialogTest, TheLeagueDeckEditsTheLeagueTroopAndRecordsItsOwnStage) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Challenge);
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NChallengeDeckManager>();
    EXPECT_EQ(NChallengeDeckManager::sm_ChallengeDeckInst.Get(), deck);
    EXPECT_EQ(deck->GetTroopType(), TroopType::Troop_Pvp);
    // The Hero stage passed in is not the one recorded: the manager puts SceneStage_ChallengeDeck
    // in its place, and the Challenge stage set above stays the way back.
    deck->SetCurrentStage(NSceneStage::SceneStage_Hero);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_ChallengeDeck);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Challenge);
    EXPECT_EQ(m_Session->SceneStageStack().back(), NSceneStage::SceneStage_ChallengeDeck);
}

}  // namespace
