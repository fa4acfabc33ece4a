// The battle order widget: both sides' units with a battle AI in skill and ultimate order, framed by side,
// rebuilt whole on each call; and the league deck panel's troop.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NBattleBehaviourAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/modes/challenge/NChallengeDeckInfoGui.h"
#include "client/modes/challenge/NChallengeOrderGui.h"
#include "client/modes/challenge/NChallengeOrderIcon.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds both battle managers by hand, fills their player lists with units, and reads the order
// widget's icons back as short strings such as "2:R". SetUp registers the icon template and wires
// the widget's two grids. A test then adds its units with Unit, calls UpdateOrder and compares
// each grid through Row. The last test stands apart from that setup and asks a bare deck panel for
// its troop type.
constexpr const char* kIconPath = "Resources/Test/NChallengeOrderIcon";

class LeagueOrderTest : public testsupport::FrameTest {
public:
    void SetUp() override {
        FrameTest::SetUp();
        // The template wires the frame and the label, because Row dereferences both on each icon
        // it meets.
        NObjectTemplate::Register(kIconPath, "UI", [](eng::SceneObject& root) {
            auto* icon = root.AddComponent<NChallengeOrderIcon>();
            icon->m_SpFrame = eng::Ref<eng::GuiSprite>(
                eng::SceneObject::Create("Frame", &root)->AddComponent<eng::GuiSprite>());
            icon->m_TxOrder = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Order", &root)->AddComponent<eng::GuiLabel>());
        });
        m_Deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
        m_Enemy = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
        eng::SceneObject* root = eng::SceneObject::Create("Order");
        m_Order = root->AddComponent<NChallengeOrderGui>();
        // The lookup must follow the registration above, since it goes by the same path.
        m_Order->m_ChallengeOrderIconPrefab = NObjectTemplate::Find(kIconPath);
        m_Order->m_GridSkillOrder =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Skill", root)->AddComponent<eng::GuiGrid>());
        m_Order->m_GridUltiOrder =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Ulti", root)->AddComponent<eng::GuiGrid>());
    }
    // A unit of the side; without orders it has no battle AI.
    void Unit(NCardManager& side, NTeamFlag team, std::optional<std::pair<int, int>> orders) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        auto* unit = object->AddComponent<NPlayer>();
        unit->SetTeamFlag(team);
        // An empty optional leaves both the component and m_Ai unset, which is the case the widget
        // has to skip.
        if (orders) {
            auto* ai = object->AddComponent<NBattleBehaviourAi>();
            ai->SetSkillOrder(orders->first);
            ai->SetUltiOrder(orders->second);
            unit->m_Ai = eng::Ref<NAiBase>(ai);
        }
        // The managers list state records rather than units, so each unit is wrapped in one before
        // it joins its side.
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        side.m_PlayerList.push_back(record);
    }
    // Each icon of the row as "order:side" (B for a blue frame, R for red).
    static std::vector<std::string> Row(const eng::Ref<eng::GuiGrid>& grid) {
        std::vector<std::string> icons;
        eng::SceneObject& row = grid.Get()->Owner();
        for (int i = 0; i < row.ChildCount(); ++i) {
            const auto* icon = row.GetChild(i)->GetComponent<NChallengeOrderIcon>();
            // Blue must be exactly 1 and red exactly 0 to read as B; a frame of another colour
            // reads as R.
            const eng::Color frame = icon->m_SpFrame.Get()->GetColor();
            icons.push_back(icon->m_TxOrder.Get()->Text() +
                            (frame.b == 1.0f && frame.r == 0.0f ? ":B" : ":R"));
        }
        return icons;
    }

    NDeckManager* m_Deck = nullptr;
    NEnemyManager* m_Enemy = nullptr;
    NChallengeOrderGui* m_Order = nullptr;
};

TEST_F(LeagueOrderTest, UnitsWithABattleAiAreOrderedByEachOrderAndFramedBySide) {
    // A unit without a battle AI between two that have one: it takes no place and leaves the order sound.
    Unit(*m_Deck, NTeamFlag::User, std::pair{3, 1});
    Unit(*m_Deck, NTeamFlag::User, std::nullopt);
    Unit(*m_Deck, NTeamFlag::User, std::pair{1, 4});
    Unit(*m_Enemy, NTeamFlag::Enemy, std::pair{2, 2});
    Unit(*m_Enemy, NTeamFlag::Enemy, std::nullopt);
    m_Order->UpdateOrder();
    // The skill orders are 3 and 1 on the user's side and 2 on the enemy's, so the sides
    // interleave. No frame has run since UpdateOrder, so the icons must be in place when it
    // returns.
    EXPECT_EQ(Row(m_Order->m_GridSkillOrder), (std::vector<std::string>{"1:B", "2:R", "3:B"}));
    // The ultimate orders are 1, 4 and 2. The last icon reads 4, not 3, so the label carries the
    // unit's own order and not its place in the row.
    EXPECT_EQ(Row(m_Order->m_GridUltiOrder), (std::vector<std::string>{"1:B", "2:R", "4:B"}));

    m_Order->UpdateOrder();
    // Row counts the grid's children, so a frame passes first for icons whose removal only
    // completes with it. Appending instead of rebuilding would give six.
    eng::testing::RunFrames(1);
    EXPECT_EQ(Row(m_Order->m_GridSkillOrder).size(), 3u) << "the old icons are gone";
}

TEST_F(LeagueOrderTest, TheLeagueDeckPanelShowsTheLeagueTroop) {
    // Nothing is wired on this panel, so the troop type must not depend on its widgets.
    auto* panel = eng::SceneObject::Create("Deck")->AddComponent<NChallengeDeckInfoGui>();
    EXPECT_EQ(panel->GetTroopType(), TroopType::Troop_Pvp);
}

}  // namespace
