// The league battle's intro panel: both troops' order sums in one signed format, the battle order for staff
// accounts only, and the clear panel's hand-over to the reward.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeOrderGui.h"
#include "client/modes/challenge/NPanelChallengeClearGui.h"
#include "client/modes/challenge/NPanelChallengeIntroGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A unit whose attack-speed bonus, the skill order's share, is set by the test.
class SetOrderAbility : public NAbilityBase {
    ENG_CLASS(SetOrderAbility, NAbilityBase)
public:
    float m_AttSecAdd = 0.0f;
    // Adds the test's bonus to whatever start value the caller passes and ignores the buff list,
    // so a unit's share of the skill order is exactly the number given to it.
    float GetAttSecAdd(const BuffList* /*exceptBuffInst*/, float initValue) const override {
        return initValue + m_AttSecAdd;
    }
};

}  // namespace

// Placed between the two unnamed namespaces, the first being closed for it and another opened
// after it; it names the same class as ENG_CLASS above.
ENG_OPERATIONS(SetOrderAbility)

namespace {

// The sign is always shown, once: a negative sum neither loses it nor gets a second one.
TEST(LeagueIntroPanelTest, OrderSumsShowTheirSignOnceWithTwoDigits) {
    // Two digits are a minimum, not a limit: -123 keeps all three. The sum is rounded before it is
    // written, so 4.6 becomes "+05", and zero takes the plus sign.
    struct Case {
        double sum;
        const char* text;
    } cases[] = {{5, "+05"}, {-5, "-05"}, {0, "+00"}, {12, "+12"}, {-123, "-123"}, {4.6, "+05"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelChallengeIntroGui::SignedOrderText(c.sum), c.text) << c.sum;
    }
}

class LeagueIntroPanelScreenTest : public testsupport::FrameTest {
public:
    // Puts a unit with a known attack-speed bonus into a side's player list. It takes the type
    // shared by the deck and enemy managers, so one helper fills both troops.
    static void Unit(NCardManager& side, float attSecAdd) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        auto* unit = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<SetOrderAbility>();
        ability->m_AttSecAdd = attSecAdd;
        // The unit's ability is wired by hand to the test's own, so the order sums read the bonus
        // chosen here.
        unit->m_Ability = eng::Ref<NAbilityBase>(ability);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        side.m_PlayerList.push_back(record);
    }
    static eng::Ref<eng::GuiLabel> Label(eng::SceneObject& root, const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiLabel>());
    }
};

// The player's two units have -3 and -2, which sum to -5 and read "-05"; the enemy's single unit
// gives "+07". Different sums on each side would expose a label fed from the wrong troop.
TEST_F(LeagueIntroPanelScreenTest, TheOrderLabelsSumEachTroopAndTheOrderIsForStaffOnly) {
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    auto* enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    Unit(*deck, -3.0f);
    Unit(*deck, -2.0f);
    Unit(*enemy, 7.0f);
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    eng::SceneObject* root = eng::SceneObject::Create("Intro");
    root->SetActive(false);  // wired before it starts, as its template is
    auto* panel = root->AddComponent<NPanelChallengeIntroGui>();
    panel->m_My.SkillOrder = Label(*root, "MySkillOrder");
    panel->m_My.UltiOrder = Label(*root, "MyUltiOrder");
    // The enemy's ultimate-order label is left unwired, so UpdateSkillOrder also has to get
    // through a missing label.
    panel->m_Enemy.SkillOrder = Label(*root, "EnemySkillOrder");
    panel->m_ChallengeOrderGui = eng::Ref<NChallengeOrderGui>(
        eng::SceneObject::Create("Order", root)->AddComponent<NChallengeOrderGui>());

    // Only the normal account hides the battle order; the QA and bot accounts both see it.
    struct Case {
        UserTypeCode type;
        bool orderShown;
    } cases[] = {{UserTypeCode::Normal, false}, {UserTypeCode::QA, true}, {UserTypeCode::Bot, true}};
    for (const Case& c : cases) {
        // The account type is changed between drawings of one panel, so UpdateSkillOrder must read
        // it afresh at each call.
        user->m_UserType = c.type;
        // Called directly while the intro object is still inactive, so the presentation does not
        // run. The check below reads the order panel's own active flag, which does not depend on
        // its parent.
        panel->UpdateSkillOrder();
        EXPECT_EQ(panel->m_My.SkillOrder.Get()->Text(), "-05");
        // Nothing in this test gives a unit an ultimate-order share, so the sum is zero and is
        // still written with its sign.
        EXPECT_EQ(panel->m_My.UltiOrder.Get()->Text(), "+00");
        EXPECT_EQ(panel->m_Enemy.SkillOrder.Get()->Text(), "+07");
        EXPECT_EQ(panel->m_ChallengeOrderGui.Get()->Owner().ActiveSelf(), c.orderShown)
            << static_cast<int>(c.type);
    }
}

TEST_F(LeagueIntroPanelScreenTest, TheClearPanelsEndMovesTheBattleToItsReward) {
    auto* battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
    // The battle is disabled so that the state read below comes from the clear panel's end and not
    // from updates of the battle itself.
    battle->SetEnabled(false);
    eng::SceneObject* panel = eng::SceneObject::Create("Clear");
    panel->AddComponent<NPanelChallengeClearGui>()->DestroySelf();
    // The removal takes effect as the frame runs, so both the state and the panel's absence are
    // checked after it.
    eng::testing::RunFrames(1);
    EXPECT_EQ(battle->m_GameState, NGameState::NGameState_GameReward);
    EXPECT_TRUE(eng::World::Get().FindObjectsOfType<NPanelChallengeClearGui>().empty());
}

}  // namespace

namespace {

// Uses the server fixture because the presentation reads the league store and the account that it
// sets up.
class LeagueIntroPresentationTest : public modestest::ModeServerTest {};

// Without leader displays the intro wait is skipped: the labels are drawn and the close wait alone passes
// before the panel removes itself.
TEST_F(LeagueIntroPresentationTest, WithoutLeaderDisplaysOnlyTheCloseWaitRuns) {
    // The opponent's record must be in the store before the panel is activated, since the
    // presentation takes the name and points from it.
    m_League->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    m_League->m_PvpEnemyInfo->m_NickName = "[ff0000]Orin";
    m_League->m_PvpEnemyInfo->m_PvpPoint = 560;
    eng::SceneObject* root = eng::SceneObject::Create("Intro");
    // Kept inactive while the waits and labels are set; activating it further down starts the
    // presentation with everything in place.
    root->SetActive(false);
    auto* panel = root->AddComponent<NPanelChallengeIntroGui>();
    // Far longer than the frames run below can cover. If this wait were not skipped, the panel
    // would still be there at the last check.
    panel->m_IntroWaitTime = 60.0f;
    panel->m_CloseWaitTime = 0.5f;
    panel->m_Enemy.UserName =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("EnemyName", root)->AddComponent<eng::GuiLabel>());
    panel->m_Enemy.ChallengePoint =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("EnemyPoint", root)->AddComponent<eng::GuiLabel>());
    root->SetActive(true);
    // A few frames are enough to draw the labels but not to use up the close wait of half a
    // second, so the panel can still be read.
    eng::testing::RunFrames(3);
    ASSERT_TRUE(NPanelChallengeIntroGui::sm_Instance);
    // The opponent's name is player text, so its colour tag must be shown escaped.
    EXPECT_EQ(panel->m_Enemy.UserName.Get()->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Orin"));
    EXPECT_EQ(panel->m_Enemy.ChallengePoint.Get()->Text(), "560");
    eng::testing::RunFrames(60);
    EXPECT_FALSE(NPanelChallengeIntroGui::sm_Instance) << "the intro wait of 60 s was skipped";
}

// Both title heroes are handed to the posing by reference counts that the presentation gives back whole: the
// player's title hero and the opponent's stay held by their owners alone once it has run.
TEST_F(LeagueIntroPresentationTest, ThePresentationLeavesTheTitleHeroesOwnedAsBefore) {
    // Both sides need a title hero here, or the presentation would have nothing to hand to the
    // posing and the counts would prove nothing.
    m_User->MasterCardInst = std::make_shared<NCardInstance>();
    m_League->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    m_League->m_PvpEnemyInfo->m_MasterCardInst = std::make_shared<NCardInstance>();
    // These copies are the test's own share of each hero. With the owner's share, the count is 2
    // before the presentation starts.
    const std::shared_ptr<NCardInstance> mine = m_User->MasterCardInst;
    const std::shared_ptr<NCardInstance> theirs = m_League->m_PvpEnemyInfo->m_MasterCardInst;
    eng::SceneObject* root = eng::SceneObject::Create("Intro");
    root->SetActive(false);
    auto* panel = root->AddComponent<NPanelChallengeIntroGui>();
    panel->m_CloseWaitTime = 0.5f;
    root->SetActive(true);
    eng::testing::RunFrames(60);
    // The counts mean something only once the panel is gone, so the test stops here if the
    // presentation is still running.
    ASSERT_FALSE(NPanelChallengeIntroGui::sm_Instance);
    // A count above 2 would mean the presentation kept a share, and a count below 2 that an owner
    // had lost its own.
    EXPECT_EQ(mine.use_count(), 2) << "the account and the test hold the player's title hero";
    EXPECT_EQ(theirs.use_count(), 2) << "the opponent's record and the test hold its title hero";
}

}  // namespace
