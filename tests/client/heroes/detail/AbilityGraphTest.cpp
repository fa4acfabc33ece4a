// The stat graph: each axis's point against the cap of the hero's grade, its number, its marker and its
// mesh corner, and the grow-in on every redraw.
#include "client/heroes/detail/NAbilityGraph.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweenScale.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshFilter.h"
#include "tests/client/heroes/detail/StatAbility.h"
#include "tests/support/ClientTest.h"
#include "tests/support/FrameTest.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using detailtest::Stat;
using detailtest::StatAbility;

// A graph whose axes all end at (0, 100, 0), with a cap of 1,000 (critical: 50) for grade 1, seven mesh
// vertices (the last one a centre that the graph leaves alone) and a grow-in tween.
class AbilityGraphTest : public testsupport::FrameTest {
protected:
    // Builds the graph by hand: every field it reads is filled here, with no screen template. Each
    // cap list gets a single entry, and the unit made at the end has no hero linked to it, so the
    // expected heights rest on that first entry.
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("AbilityGraph");
        m_Graph = object->AddComponent<NAbilityGraph>();
        for (std::vector<float>* caps :
             {&m_Graph->valueMaxAbilityAD, &m_Graph->valueMaxAbilityAP, &m_Graph->valueMaxAbilityLife,
              &m_Graph->valueMaxAbilityMagicRegist, &m_Graph->valueMaxAbilityAttackRegist}) {
            *caps = {1000.0f};
        }
        m_Graph->valueMaxAbilityCritical = {50.0f};
        // Fills the three fields of one axis by reference. All the axes share one end with y =
        // 100, so a corner's y reads as per cent of the cap: 250 against 1,000 stands at 25.
        const auto axis = [object](eng::Ref<eng::SceneObject>& end, eng::Ref<eng::SceneObject>& marker,
                                   eng::Ref<eng::GuiLabel>& label) {
            end = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Max", object));
            end->SetLocalPosition({0.0f, 100.0f, 0.0f});
            marker = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("User", object));
            label = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Label", object)->AddComponent<eng::GuiLabel>());
        };
        NAbilityGraph& g = *m_Graph;
        axis(g.maxAttackDamage, g.userAttackDamage, g.labelAbilityAD);
        axis(g.maxMagicDamage, g.userMagicDamage, g.labelAbilityAP);
        axis(g.maxLife, g.userLife, g.labelAbilityLife);
        axis(g.maxCritical, g.userCritical, g.labelAbilityCritical);
        axis(g.maxMagicRegist, g.userMagicRegist, g.labelAbilityMagicRegist);
        axis(g.maxAttackRegist, g.userAttackRegist, g.labelAbilityAttackRegist);
        eng::SceneObject* mesh = eng::SceneObject::Create("GraphMesh", object);
        m_Mesh = std::make_shared<eng::Mesh>();
        // The starting 9 is a height that no case expects of a drawn corner, so a vertex the graph
        // has not written can be told from one it has. The valid indices are 0 to 6.
        m_Mesh->SetVertices(std::vector<eng::Vector3>(7, eng::Vector3{9.0f}));
        // The fixture and the filter hold the same mesh, so Height() sees what the graph writes. A
        // graph that drew into a copy would leave these vertices at 9.
        mesh->AddComponent<eng::MeshFilter>()->SetSharedMesh(m_Mesh);
        // The tween sits on the mesh object itself. The graph is handed no other reference to it
        // and has to find it through graphMesh.
        m_Tween = mesh->AddComponent<eng::GuiTweenScale>();
        g.graphMesh = eng::Ref<eng::SceneObject>(mesh);
        // The unit is an object apart from the graph, so switching the graph off leaves the unit
        // active.
        m_Ability = eng::SceneObject::Create("Unit")->AddComponent<StatAbility>();
    }

    // Reading y alone is enough, as the axes run straight up from the centre. The index must lie
    // within the seven vertices.
    float Height(int vertex) const { return m_Mesh->Vertices()[static_cast<std::size_t>(vertex)].y; }

    // The raw pointers own nothing: the components belong to their scene objects. Only the mesh is
    // held jointly with the filter.
    NAbilityGraph* m_Graph = nullptr;
    std::shared_ptr<eng::Mesh> m_Mesh;
    eng::GuiTweenScale* m_Tween = nullptr;
    StatAbility* m_Ability = nullptr;
};

TEST_F(AbilityGraphTest, EachAxisStandsAtItsValueAgainstTheCapOfTheGrade) {
    struct Case {
        const char* name;
        Stat stat;
        double max;
        double add;
        int vertex;
        float height;
        const char* text;
    };
    // The height is (max + add) / cap, held between 0 and 1, times 100: (200 + 50) / 1,000 gives
    // 25. Life at 5,000 is five times its cap and stops at 100, and -3 stops at the centre, yet
    // the labels keep the raw 5000 and -3%.
    const Case cases[] = {
        {"attack at a quarter", Stat::Ad, 200, 50, NAbilityGraph::kVertexAttack, 25.0f, "250"},
        {"magic power at the cap", Stat::Ap, 1000, 0, NAbilityGraph::kVertexMagicPower, 100.0f, "1000"},
        {"life past the cap", Stat::Life, 5000, 0, NAbilityGraph::kVertexLife, 100.0f, "5000"},
        {"armour of nought: the centre", Stat::Armor, 0, 0, NAbilityGraph::kVertexArmor, 0.0f, "0"},
        // The chance is a percentage already: 5% is a tenth of a cap of 50.
        {"critical chance", Stat::FatalChance, 5, 0, NAbilityGraph::kVertexCritical, 10.0f, "5%"},
        {"critical below nought: the centre", Stat::FatalChance, -3, 0, NAbilityGraph::kVertexCritical, 0.0f,
         "-3%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same unit serves every case, so its stats are cleared first. Otherwise the 250
        // attack of the first case would stay on the graph in all that follow.
        m_Ability->m_Stats = {};
        m_Ability->Set(c.stat, c.max, 1.0, c.add);
        // The tween is put at its end beforehand, so the 0 checked below can only come from a
        // restart by SetAbility.
        m_Tween->SetTweenFactor(1.0f);
        m_Graph->SetAbility(m_Ability);
        EXPECT_FLOAT_EQ(Height(c.vertex), c.height);
        EXPECT_EQ(Height(6), 9.0f) << "the centre is the template's";
        EXPECT_EQ(m_Tween->TweenFactor(), 0.0f) << "grows in again";
        EXPECT_TRUE(m_Tween->Enabled());
    }
    EXPECT_FLOAT_EQ(m_Graph->userCritical->LocalPosition().y, 0.0f);
    EXPECT_EQ(m_Graph->labelAbilityCritical->Text(), "-3%");
    // Each redraw writes the other axes too: the last case sets only critical chance, and the
    // attack label has gone back from 250 to 0.
    EXPECT_EQ(m_Graph->labelAbilityAD->Text(), "0");
}

TEST_F(AbilityGraphTest, AGradeWithoutCapsOrAnInactiveGraphKeepsTheShape) {
    m_Ability->Set(Stat::Ad, 500);
    // Only the magic power list is emptied while attack keeps its cap, yet attack must not be
    // drawn either: the lists are checked before anything is written.
    m_Graph->valueMaxAbilityAP.clear();
    m_Graph->SetAbility(m_Ability);
    EXPECT_EQ(Height(NAbilityGraph::kVertexAttack), 9.0f) << "one cap list too short: nothing moves";
    EXPECT_EQ(m_Graph->labelAbilityAD->Text(), "");

    // With the list restored, the inactive graph is the only thing left that can stop the drawing.
    m_Graph->valueMaxAbilityAP = {1000.0f};
    m_Graph->Owner().SetActive(false);
    m_Graph->SetAbility(m_Ability);
    m_Graph->Owner().SetActive(true);
    EXPECT_EQ(Height(NAbilityGraph::kVertexAttack), 9.0f) << "stored only";
    // Switching the graph on again does not draw by itself. This call takes no unit and draws the
    // stored one: 500 of 1,000 puts the corner at 50.
    m_Graph->UpdateAbilityGraph();
    EXPECT_FLOAT_EQ(Height(NAbilityGraph::kVertexAttack), 50.0f);
}

// A cap of 0 fills its axis for every value of 0 or more.
TEST_F(AbilityGraphTest, ACapOfNoughtFillsTheAxis) {
    // The unit has no attack set, so a plain division would be 0 / 0, which is not a number. The
    // corner must still land on the full 100.
    m_Graph->valueMaxAbilityAD = {0.0f};
    m_Graph->SetAbility(m_Ability);
    EXPECT_FLOAT_EQ(Height(NAbilityGraph::kVertexAttack), 100.0f);
}

// The graphs the sample screens carry: each template fills the caps, the axis ends and the mesh, so a unit
// handed to the graph moves its markers and corners (a graph without them returns at once).
class ScreenGraphTest : public testsupport::ClientTest {};

TEST_F(ScreenGraphTest, EachScreensGraphDrawsTheUnitItIsGiven) {
    const char* const screens[] = {"bundle/gui/hero/NSceneDetailRootGui.prefab",
                                   NSceneBooksDetailRootGui::kPath};
    for (const char* path : screens) {
        SCOPED_TRACE(path);
        const auto made = NObjectTemplate::Find(path);
        ASSERT_TRUE(made);
        eng::SceneObject* screen = made->Instantiate();
        NAbilityGraph* graph = screen->GetComponentInChildren<NAbilityGraph>(true);
        ASSERT_TRUE(graph);
        // These guards come before the uses below: element 0 of an empty list and an unset
        // reference must not be read. A failed ASSERT ends the whole test, so later screens are
        // not tried.
        ASSERT_FALSE(graph->valueMaxAbilityAD.empty());
        ASSERT_TRUE(graph->maxAttackDamage && graph->userAttackDamage && graph->graphMesh);
        auto* unit = eng::SceneObject::Create("Unit")->AddComponent<StatAbility>();
        // Half the grade's cap: the marker and the corner stand halfway along the axis.
        unit->Set(Stat::Ad, graph->valueMaxAbilityAD[0] / 2.0f);
        graph->SetAbility(unit);
        // SetAbility on an inactive graph only stores the unit, so the explicit update draws it
        // whatever state the template leaves the graph in.
        graph->UpdateAbilityGraph();
        // The expected point comes from the template's own axis end, so the test holds for any cap
        // or axis length. Halving is exact in binary floating point, which allows the plain
        // equality below.
        const eng::Vector3 half = graph->maxAttackDamage->LocalPosition() * 0.5f;
        // With an end at the origin, half of it would be the origin too, and a marker that never
        // moved would pass.
        EXPECT_NE(graph->maxAttackDamage->LocalPosition(), eng::Vector3{0.0f}) << "the axis has an end";
        EXPECT_EQ(graph->userAttackDamage->LocalPosition(), half);
        auto* filter = graph->graphMesh->GetComponent<eng::MeshFilter>();
        ASSERT_TRUE(filter && filter->SharedMesh());
        EXPECT_EQ(filter->SharedMesh()->Vertices()[NAbilityGraph::kVertexAttack], half);
        EXPECT_EQ(graph->labelAbilityAD->Text(),
                  std::to_string(static_cast<int>(graph->valueMaxAbilityAD[0] / 2)));
        eng::World::DestroyImmediate(screen);
        // The unit is not a child of the screen, so it has to be destroyed separately before the
        // next pass.
        eng::World::DestroyImmediate(&unit->Owner());
    }
}

}  // namespace
