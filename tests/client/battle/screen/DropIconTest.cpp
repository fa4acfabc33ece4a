/*
 * Sends battle drops through SpawnDropGuiCo and watches the icons it puts in a grid row and the
 * flights that light them. SetUp registers a plain icon and a plain flight, then wires a root by
 * hand with the row, the icon template and the list of icon names. Drop starts one coroutine per
 * drop, the tests step frames by a fixed time, and Icons reads the result back from the row's
 * children. An icon counts as lit when its sprite is enabled.
 */
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NProjectileGui.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;
using Kind = NPlayerStateInfo::NDeathSpawnType;

constexpr const char* kIconPath = "Resources/Test/DropIcon";
constexpr const char* kFlightPath = NSceneGameRootGui::kDropFlightPath;

class DropIconTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        NObjectTemplate::Register(kIconPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<eng::GuiSprite>(); });
        // Start and top speed are equal, so flight time follows distance. The life of 60 outlasts
        // the longest the first test can run: 62 + 400 + 400 frames of 0.05 make 43.1.
        NObjectTemplate::Register(kFlightPath, "UI", [](eng::SceneObject& root) {
            auto* flight = root.AddComponent<NProjectileGui>();
            flight->m_StartSpeed = 100.0f;
            flight->m_SpeedMax = 100.0f;
            flight->m_Chase = true;
            flight->m_HeadingDegree = 3600.0f;
            flight->m_LifeTime = 60.0f;
        });
        MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
        m_Root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
        eng::SceneObject* row = eng::SceneObject::Create("Grid_DropIcon", &m_Root->Owner());
        m_Root->m_Grid_DropIcon = eng::Ref<eng::GuiGrid>(row->AddComponent<eng::GuiGrid>());
        m_Root->m_DropIconPrefab = NObjectTemplate::Find(kIconPath);
        // The drop's kind picks its name here: Gold gets "gold", while NorItem, the fifth kind,
        // finds no entry among four. A fifth name would break the first test's count of two icons.
        m_Root->m_DropIconNameList = {"gold", "high_card", "card", "high_item"};
        eng::testing::RunFrames(1, 0.0f);
    }
    // Icons come in child order, which the first test relies on when it takes icons[0] for a gold
    // drop.
    std::vector<eng::GuiSprite*> Icons() const {
        std::vector<eng::GuiSprite*> icons;
        const eng::SceneObject& row = m_Root->m_Grid_DropIcon->Owner();
        for (int at = 0; at < row.ChildCount(); ++at) {
            icons.push_back(row.GetChild(at)->GetComponent<eng::GuiSprite>());
        }
        return icons;
    }
    void Drop(Kind kind, const eng::Vector3& at) {
        eng::SceneObject* drop = eng::SceneObject::Create("Drop");
        drop->SetPosition(at);
        m_Root->StartTask(m_Root->SpawnDropGuiCo(3.0f, drop, kind));
    }
    NSceneGameRootGui* m_Root = nullptr;
};

// Each flight lights the icon made for it: of two gold drops in the air, the first landing lights one icon,
// the second landing the other.
TEST_F(DropIconTest, EachLandingLightsItsOwnIconAndAKindWithoutANameMakesNone) {
    Drop(Kind::Gold, eng::Vector3{0.0f, 0.0f, 0.0f});
    // Starting 40 further off keeps the two landings on different frames, so a moment with exactly
    // one lit icon exists.
    Drop(Kind::Gold, eng::Vector3{0.0f, 0.0f, 40.0f});
    Drop(Kind::NorItem, eng::Vector3{0.0f, 0.0f, 0.0f});
    // 62 frames of 0.05 make 3.1, just past the 3.0 that Drop passes on.
    eng::testing::RunFrames(62, 0.05f);
    std::vector<eng::GuiSprite*> icons = Icons();
    ASSERT_EQ(icons.size(), 2u) << "no name for the fifth kind: no icon, no flight";
    EXPECT_EQ(icons[0]->SpriteName(), "gold");
    const auto lit = [&] {
        return static_cast<int>(
            std::count_if(icons.begin(), icons.end(), [](auto* icon) { return icon->Enabled(); }));
    };
    ASSERT_TRUE(eng::testing::RunUntil([&] { return lit() > 0; }, 400, 0.05f));
    EXPECT_EQ(lit(), 1) << "the first landing lights only its own icon";
    ASSERT_TRUE(eng::testing::RunUntil([&] { return lit() == 2; }, 400, 0.05f));
}

// The pack's own loot icon flies to its icon and lights it within a second, and takes nothing from the
// battle's generator on the way: the fight draws the same numbers whether its drops fly or not.
TEST_F(DropIconTest, ThePacksLootIconLandsAndLeavesTheBattlesDrawsAlone) {
    NSceneGameRootGui::RegisterTemplate();
    // Seeding with 5, drawing once and seeding with 5 again puts the generator back before that
    // draw. The last check then gets the same number only if nothing drew in between.
    eng::Random::InitState(5);
    const float next = eng::Random::Value();
    eng::Random::InitState(5);
    Drop(Kind::Gold, eng::Vector3{0.0f, 0.0f, 0.0f});
    eng::testing::RunFrames(62, 0.05f);
    ASSERT_EQ(Icons().size(), 1u);
    // 20 frames of 0.05 are the one second allowed for the landing.
    ASSERT_TRUE(eng::testing::RunUntil([&] { return Icons().front()->Enabled(); }, 20, 0.05f));
    EXPECT_EQ(eng::Random::Value(), next);
}

}  // namespace
