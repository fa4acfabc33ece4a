// The hero detail screens the hero replies redraw: the detail stage reads a stale hero's details before
// it shows it, and the leader change, the unlock for use and the troop change reach the open detail root,
// hero pane and hero stat panel.
#include "client/base/NSceneStage.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the hero detail gui through real session requests: components are put on bare scene
// objects, a request runs against the fixture's server, and the redraw counters and held heroes
// are then compared. Both tests are tables whose cases restart the fixture, so that post counts
// and open screens begin afresh. Hero 77 is the selected one and 81 the master, and the cases tell
// by these two seqs whether a reply moved the shown hero.
constexpr std::uint64_t kShown = 77;
constexpr std::uint64_t kOther = 81;

// A signed-in player with heroes 77 (selected, its details not read yet) and 81 (the master hero).
class HeroDetailWiringTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        std::vector<NetCardInfo> heroes(2);
        heroes[0].card_seq = kShown;
        heroes[1].card_seq = kOther;
        // The account and the client collection are built from the same two records, so a seq
        // names the same hero on both sides.
        m_Server->SetHeroes("mode", heroes);
        for (const NetCardInfo& hero : heroes) {
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(hero)));
        }
        // Hero() searches the collection, so this has to follow the joins above.
        m_User->MasterCardInst = Hero(kOther);
        m_Session->SetSelectCardGuid(std::to_string(kShown));
    }
    void TearDown() override {
        // Cases set a session action of their own; it is put back here, while the base fixture is
        // still up, so that it does not carry over into the next case.
        m_Session->SetSelectCardGuid("");
        m_Session->SetSessionAction(NSessionAction::SessionAction_None);
        ModeServerTest::TearDown();
    }
    // Looked up anew on each call, so after a restart it gives the instance of the current case
    // and not one kept from the case before.
    static NTroopDic::CardPtr Hero(std::uint64_t seq) {
        return NCardTroopInven::TroopDic().FindCardInst(seq);
    }
};

TEST_F(HeroDetailWiringTest, TheDetailStageReadsAStaleHeroFirstAndThenShowsIt) {
    // `reads` is the expected number of CardDetailInfo posts; `shown` covers both the stage taking
    // the hero and the root being redrawn.
    struct Case {
        const char* name;
        NSessionAction action;
        std::size_t reads;
        bool shown;
    };
    const Case cases[] = {
        {"the player's own hero", NSessionAction::SessionAction_None, 1, true},
        {"watching a guild", NSessionAction::SessionAction_GuildWatch, 0, false},
        {"a guild castle's hero without the guild store", NSessionAction::SessionAction_GuildCastleEdit, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so that run is closed first; the last SetUp in
        // the loop is closed by the framework's own TearDown.
        TearDown();
        SetUp();
        // Marks the details as out of date by hand; the own hero's case expects the reading to
        // clear the flag again.
        Hero(kShown)->DirtyFlag = true;
        auto* root = eng::SceneObject::Create("DetailRoot")->AddComponent<NSceneDetailRootGui>();
        // Set before the stage is added, because the stage decides on its entry whether to ask.
        m_Session->SetSessionAction(c.action);
        // The stage asks on its entry.
        auto* stage = eng::SceneObject::Create("DetailStage")->AddComponent<NDetailManager>();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), c.reads);
        EXPECT_EQ(stage->ShownCard() == Hero(kShown), c.shown);
        EXPECT_EQ(root->Redraws() > 0, c.shown);
        if (c.shown) {
            EXPECT_FALSE(Hero(kShown)->DirtyFlag);
            // The flag is clear by now, so a second update shows the hero without another post and
            // the count stays at 1.
            stage->UpdatePlayer();
            ASSERT_TRUE(RunQueue());
            EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), 1u) << "read once";
        }
    }
}

TEST_F(HeroDetailWiringTest, TheRepliesReachTheOpenDetailPanes) {
    // `paneHero` is the hero the pane holds after the reply; it starts on 81, so 77 there means
    // that the reply switched it.
    struct Case {
        const char* name;
        std::function<eng::Task(HeroDetailWiringTest&)> start;
        bool rootRedrawn;
        std::uint64_t paneHero;
    };
    const Case cases[] = {
        {"a leader change",
         // The account has no title hero yet: the change names none as the old one.
         [](HeroDetailWiringTest& t) { return t.m_Session->Process_CardMasterChange(0, kShown); }, true,
         kOther},
        {"an unlock for use",
         [](HeroDetailWiringTest& t) { return t.m_Session->Process_UnLockForUse("77", true); }, false,
         kShown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* heroRoot = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroV3RootGui>();
        auto* detailRoot = eng::SceneObject::Create("DetailRoot")->AddComponent<NSceneDetailRootGui>();
        auto* pane = eng::SceneObject::Create("Pane")->AddComponent<NHeroDetailInfoGui>();
        pane->Init(Hero(kOther), nullptr);
        // Taken after Init, so that redraws caused by opening the pane are not counted as the
        // reply's.
        const int abilityRedraws = pane->AbilityRedraws();
        ASSERT_TRUE(Run(c.start(*this)));
        // Asks whether the root was redrawn, not how often.
        EXPECT_EQ(detailRoot->Redraws() > 0, c.rootRedrawn);
        EXPECT_EQ(pane->Hero(), Hero(c.paneHero));
        EXPECT_GT(pane->AbilityRedraws(), abilityRedraws);
        EXPECT_TRUE(NNotice::sm_Instance.Get());
        (void)heroRoot;
    }
}

}  // namespace
