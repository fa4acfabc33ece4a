// The target lines of tactical orders: growth on real time, the ribbon's three points, end markers and
// colours, and the list of lines the tactical mode keeps.
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/screen/tactical/NTargetConnect.h"
#include "client/battle/units/NExplosionAreaSerch.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NSkillData.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/RibbonLine.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/support/DataHooks.h"
#include "tests/support/TableFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks a target line at two levels: alone, where a test builds one from a bare template, starts
// it with InitTargetConnect and reads back its tip, ribbon, marker and dump text; and through the
// tactical mode, where AddTargetConnect picks the kind of end and the marker's size from the unit,
// the target and the skill. Templates, data tables and the session's time scale are shared state,
// so SetUp fills in the templates before a test builds anything and TearDown puts the time scale
// back. Growth needs frames to run, so a test either counts frames, puts the goal on the start or
// calls Arrived.
constexpr const char* kLinePath = "Resources/Test/TacticalLine";
constexpr const char* kMarkerPath = "Resources/Test/TacticalMarker";

class TargetLineTest : public testsupport::TableFixture {
protected:
    // The base fixture goes first, then the data hooks and the templates that tests look up by
    // path. The marker is registered ahead of the line because the line's builder looks it up with
    // Find.
    void SetUp() override {
        TableFixture::SetUp();
        testsupport::InstallDataHooks();
        NObjectTemplate::Register(kMarkerPath, "", [](eng::SceneObject&) {});
        // Builds a bare line: the component, its ribbon, the marker templates and four line
        // colours. The colours are pure green, red, blue and yellow, so a wrong pick shows in
        // LineColor and in the dump's hex text.
        NObjectTemplate::Register(kLinePath, "", [](eng::SceneObject& root) {
            auto* line = root.AddComponent<NTargetConnect>();
            auto* ribbon = root.AddComponent<eng::RibbonLine>();
            // Three points from the outset, matching the start, middle and tip that the growth
            // test reads back by index.
            ribbon->SetPoints({{}, {}, {}});
            line->m_Line = eng::Ref<eng::RibbonLine>(ribbon);
            // One plain template serves the four marker fields, so tests tell markers apart by
            // object identity and not by their look.
            line->m_MoveEndPoint = NObjectTemplate::Find(kMarkerPath);
            line->m_EnemyEndPoint = NObjectTemplate::Find(kMarkerPath);
            line->m_TeamEndPoint = NObjectTemplate::Find(kMarkerPath);
            line->m_SkillEndRect = NObjectTemplate::Find(kMarkerPath);
            line->m_MoveLineColor = eng::Color{0.0f, 1.0f, 0.0f, 1.0f};
            line->m_EnemyLineColor = eng::Color{1.0f, 0.0f, 0.0f, 1.0f};
            line->m_TeamLineColor = eng::Color{0.0f, 0.0f, 1.0f, 1.0f};
            line->m_SkillLineColor = eng::Color{1.0f, 1.0f, 0.0f, 1.0f};
        });
    }
    // The time scale is static and outlives a test. Without this reset, a test that sets it to 0
    // would leave battle time standing still for the tests after it.
    void TearDown() override {
        NSession::SetTimeScale(1.0f);
        TableFixture::TearDown();
    }
    // Makes a new line on every call, with the template's colours and markers but no start or
    // goal; InitTargetConnect has to follow. It relies on SetUp having registered the path.
    NTargetConnect* Line() {
        return NObjectTemplate::Find(kLinePath)->Instantiate()->GetComponent<NTargetConnect>();
    }
    // A unit with just a place and a side: no card, stats or skills. The side matters because an
    // order on a unit of the same side ends in the ally marker, while a base attack on the other
    // side ends in the enemy marker.
    static NPlayer* Unit(const char* name, NTeamFlag team, const eng::Vector3& at) {
        eng::SceneObject* root = eng::SceneObject::Create(name);
        root->SetPosition(at);
        auto* unit = root->AddComponent<NPlayer>();
        unit->SetTeamFlag(team);
        return unit;
    }
};

TEST_F(TargetLineTest, GrowsOnRealTimeWhileTheBattleStandsStill) {
    // With the battle's clock at 0, growth seen here can only come from real time; a line driven
    // by scaled time would stay at 0.05.
    NSession::SetTimeScale(0.0f);
    NTargetConnect* line = Line();
    line->InitTargetConnect({0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {2.0f, 7.0f, 3.0f}, NEndPointType::Move,
                            eng::Vector3(0.0f));
    EXPECT_FLOAT_EQ(line->CurPos().x, 0.05f) << "the tip starts a little out of the unit";
    EXPECT_EQ(line->EndScale(), eng::Vector3(2.0f, 1.0f, 3.0f)) << "the marker is never stretched upwards";
    // 114 frames at 60 a second are 1.9 s, which brings the tip to 0.05 + 9.5 = 9.55, short of 10.
    // The whole way takes 9.95 / 5 = 1.99 s, so the 12 frames added below, 2.1 s in total, carry
    // it to the goal. The margin on both sides keeps the result from hanging on a single frame.
    eng::testing::RunFrames(60 * 19 / 10);
    EXPECT_FALSE(line->IsArrived());
    // The marker is made on arrival, so a growing line has none.
    EXPECT_EQ(line->EndPointdObj(), nullptr);
    eng::testing::RunFrames(12);
    EXPECT_TRUE(line->IsArrived()) << "10 units at 5 a second, less the first 0.05";
    ASSERT_NE(line->EndPointdEff(), nullptr);
    // The ribbon's three points, lifted above the ground: start, middle and tip.
    const auto& points = line->m_Line->Points();
    EXPECT_EQ(points[0].position, eng::Vector3(0.0f, 0.1f, 0.0f));
    // The middle is halfway between start and tip, (0 + 10) / 2 = 5. The tip stands at exactly 10
    // although 2.1 s of growth would reach 10.55, so it is held at the goal.
    EXPECT_EQ(points[1].position, eng::Vector3(5.0f, 0.1f, 0.0f));
    EXPECT_EQ(points[2].position, eng::Vector3(10.0f, 0.1f, 0.0f));
    // Three points with two vertices each, one on either edge of the ribbon.
    EXPECT_EQ(line->m_Line->Vertices().size(), 6u);
}

TEST_F(TargetLineTest, GoalOnTheStartShowsTheMarkerAtOnce) {
    NTargetConnect* line = Line();
    // Start and goal coincide, so there is no length to grow and no direction to derive. Arrival
    // and marker have to come out of InitTargetConnect itself, as no frame runs before the checks.
    line->InitTargetConnect({1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f}, eng::Vector3(1.0f), NEndPointType::Enemy,
                            eng::Vector3(0.0f));
    EXPECT_TRUE(line->IsArrived());
    ASSERT_NE(line->EndPointdObj(), nullptr);
    // The marker stands on the goal itself, without the 0.1 by which the ribbon's points are
    // lifted.
    EXPECT_EQ(line->EndPointdObj()->Position(), eng::Vector3(1.0f, 0.0f, 1.0f));
}

// The screen dump names the order, its ends on the ground, its colour and whether it reached its goal.
TEST_F(TargetLineTest, TheDumpTellsTheOrderItsEndsItsColourAndItsProgress) {
    NSession::SetTimeScale(0.0f);
    NTargetConnect* line = Line();
    // The height of 0.5 does not show up in the dump, which prints x and z with one decimal.
    line->InitTargetConnect({1.0f, 0.5f, -2.0f}, {6.0f, 0.5f, -2.0f}, eng::Vector3(1.0f),
                            NEndPointType::Enemy, eng::Vector3(0.0f));
    std::string growing;
    line->DumpFields(growing);
    EXPECT_EQ(growing, " order=Enemy from=1.0,-2.0 to=6.0,-2.0 colour=ff0000 growing");
    // The way is 5 units, so the tip needs (5 - 0.05) / 5 = 0.99 s; 90 frames give it 1.5 s.
    eng::testing::RunFrames(90);
    std::string arrived;
    line->DumpFields(arrived);
    EXPECT_EQ(arrived, " order=Enemy from=1.0,-2.0 to=6.0,-2.0 colour=ff0000 arrived marker");
    EXPECT_STREQ(line->DumpKind(), "target line");
}

TEST_F(TargetLineTest, ColourAndMarkerFollowTheKindOfEnd) {
    struct Case {
        NEndPointType type;
        eng::Color color;
    };
    // A buff end takes the team colour, and a skill's ring and rectangle share the skill colour.
    // Skill_RectSpot expects white, which is none of the four colours set in the template. It
    // stands last, and the marker check after the loop relies on it being the current kind.
    const Case cases[] = {
        {NEndPointType::Move, {0.0f, 1.0f, 0.0f, 1.0f}},
        {NEndPointType::Enemy, {1.0f, 0.0f, 0.0f, 1.0f}},
        {NEndPointType::buff, {0.0f, 0.0f, 1.0f, 1.0f}},
        {NEndPointType::Skill_Ring, {1.0f, 1.0f, 0.0f, 1.0f}},
        {NEndPointType::Skill_Rect, {1.0f, 1.0f, 0.0f, 1.0f}},
        {NEndPointType::Skill_RectSpot, eng::Color::White()},
    };
    NTargetConnect* line = Line();
    // Start equals goal, so the line has arrived before the loop and UpdateEnd works on a line
    // that is already at its end.
    line->InitTargetConnect({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, eng::Vector3(1.0f), NEndPointType::Move,
                            eng::Vector3(0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.type));
        line->UpdateEnd(c.type);
        EXPECT_EQ(line->LineColor(), c.color);
    }
    // The same kind again keeps its marker.
    const eng::SceneObject* marker = line->EndPointdEff();
    // Compared by pointer: asking for the current kind must not swap the marker for a new one.
    line->UpdateEnd(NEndPointType::Skill_RectSpot);
    EXPECT_EQ(line->EndPointdEff(), marker);
}

TEST_F(TargetLineTest, TheModeKeepsOneLinePerOrderAndClearsTheFirstOfAUnit) {
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    // The mode makes its lines from this template, so it is set before the first AddTargetConnect.
    tactical->m_TargetConnectEff = NObjectTemplate::Find(kLinePath);
    NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
    NPlayer* ally = Unit("Ally", NTeamFlag::User, {3.0f, 0.0f, 0.0f});
    auto skill = std::make_shared<NSkillData>();

    tactical->AddTargetConnect(hero, ally, skill, ally->Owner().Position());
    // No target and no skill make this a plain move to the point. The hero's earlier line to the
    // ally gives way, so the list holds one entry and not two.
    tactical->AddTargetConnect(hero, nullptr, nullptr, {0.0f, 0.0f, 5.0f});
    ASSERT_EQ(tactical->TargetConnectInfoList().size(), 1u) << "a new order replaces the unit's line";
    const NTargetConnect* move =
        tactical->TargetConnectInfoList()[0].m_EffObj->GetComponent<NTargetConnect>();
    EXPECT_EQ(move->EndPointType(), NEndPointType::Move);
    // The ally has no line yet, so its entry is added at index 1, behind the hero's. The skill row
    // is left at its defaults; what counts is that the target is on the same side.
    tactical->AddTargetConnect(ally, hero, skill, hero->Owner().Position());
    EXPECT_EQ(tactical->TargetConnectInfoList()[1].m_EffObj->GetComponent<NTargetConnect>()->EndPointType(),
              NEndPointType::buff)
        << "an order on an ally always ends on the ally marker";

    // The drag control may add a second line of the same unit: clearing the unit removes only the first.
    NTacticalSystemGui::NTargetConnectInfo drag;
    // This entry names a unit but carries no line object, so the final clear of the whole list
    // meets an empty m_EffObj.
    drag.m_Player = eng::Ref<NPlayer>(hero);
    tactical->TargetConnectInfoList().push_back(drag);
    // Taken before the call because the entry is about to leave the list, which goes from hero,
    // ally, hero to ally, hero. After one more frame the Ref must read empty, which shows that the
    // line's object was destroyed along with its entry.
    const eng::Ref<eng::SceneObject> first = tactical->TargetConnectInfoList()[0].m_EffObj;
    tactical->ClearTargetConnectInfoList(hero);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_EQ(tactical->TargetConnectInfoList().size(), 2u);
    EXPECT_EQ(tactical->TargetConnectInfoList()[1].m_Player.Get(), hero);
    tactical->ClearTargetConnectInfoList();
    EXPECT_TRUE(tactical->TargetConnectInfoList().empty());
}

// The marker of a skill order takes the size of the skill's delivery area: twice the explosion's search
// (scaled by a buff that scales its explosion) or the projectile's, a box making it a rectangle that slides
// forward by the distance beyond the attack range.
TEST_F(TargetLineTest, TheMarkerTakesTheSizeOfTheSkillsArea) {
    // The search component sits on a child here and on the root in the box prefab, so the size has
    // to be found in both places. With m_BoxCollider left unset, the area counts as a ring.
    NObjectTemplate::Register("Prefabs/Exp/Ring", "", [](eng::SceneObject& root) {
        eng::SceneObject* child = eng::SceneObject::Create("Collider", &root);
        child->AddComponent<NExplosionAreaSerch>()->m_ColliderScaleTo = {2.0f, 1.0f, 3.5f};
    });
    NObjectTemplate::Register("Prefabs/Exp/Box", "", [](eng::SceneObject& root) {
        auto* area = root.AddComponent<NExplosionAreaSerch>();
        area->m_ColliderScaleTo = {1.0f, 1.0f, 3.0f};
        // The collider reference is what turns the end into a rectangle. The footprint of 1 by 3
        // doubles to 2 by 6.
        area->m_BoxCollider = eng::Ref<eng::BoxCollider>(root.AddComponent<eng::BoxCollider>());
    });
    std::vector<NExplosionData> explosions(2);
    explosions[0].m_ExplosionIndex = 4101;
    explosions[0].m_ExplosionPrefab = "Prefabs/Exp/Ring";
    explosions[1].m_ExplosionIndex = 4102;
    explosions[1].m_ExplosionPrefab = "Prefabs/Exp/Box";
    testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, explosions,
                              &NExplosionData::m_ExplosionIndex);
    std::vector<NProjectileData> projectiles(1);
    projectiles[0].m_ProjectileIndex = 4201;
    // The projectile reuses the ring prefab, so its size comes from the same component: 2 and 3.5
    // doubled give 4 and 7.
    projectiles[0].m_ProjectilePrefab = "Prefabs/Exp/Ring";
    testsupport::SetTableRows(m_Data->m_ProjectileDataLoad, m_Data->m_ProjectileDataMap, projectiles,
                              &NProjectileData::m_ProjectileIndex);
    // A self buff whose type scales its explosion by the buff's value.
    std::vector<NBuffTypeData> types(1);
    types[0].m_BuffTypeIndex = 3501;
    types[0].m_ExpScale = true;
    testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    // Buff 3001 points to type 3501, whose m_ExpScale lets the buff's value reach the explosion.
    // With the grown value of 3, the ring's 4 by 7 becomes 12 by 21, while the height stays 1.
    std::vector<NBuffData> buffs(1);
    buffs[0].m_BuffIndex = 3001;
    buffs[0].m_BuffTypeDataId = 3501;
    buffs[0].m_BuffValue = 1.5f;
    testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, buffs, &NBuffData::m_BuffIndex);

    // An id of 0 means that the skill names no such row. With onEnemy false the target passed is
    // null, but the point is still the enemy's position, so the distance is the same in every
    // case.
    struct Case {
        const char* name;
        NSkillType type;
        NTargetingType targeting;
        int explosion;
        int projectile;
        int selfBuff;
        bool onEnemy;
        eng::Vector3 scale;
        NEndPointType end;
    };
    // A box ends in Skill_RectSpot when the skill is aimed at a spot and in Skill_Rect when it is
    // aimed at an enemy. The base attack names explosion 4101 as well, yet keeps scale 1 and the
    // enemy marker: its skill type keeps the area out of play.
    const Case cases[] = {
        {"ring explosion at a spot",
         NSkillType::Use,
         NTargetingType::ExplosionSpot,
         4101,
         0,
         0,
         false,
         {4.0f, 1.0f, 7.0f},
         NEndPointType::Skill_Ring},
        // The buff's value read with a whole item amplification: 1.5 grown to 3.
        {"a buff scales the explosion",
         NSkillType::Use,
         NTargetingType::ExplosionSpot,
         4101,
         0,
         3001,
         false,
         {12.0f, 1.0f, 21.0f},
         NEndPointType::Skill_Ring},
        {"box explosion at a spot",
         NSkillType::Use,
         NTargetingType::ExplosionSpot,
         4102,
         0,
         0,
         false,
         {2.0f, 1.0f, 6.0f},
         NEndPointType::Skill_RectSpot},
        {"box explosion on an enemy",
         NSkillType::Use,
         NTargetingType::Explosion,
         4102,
         0,
         0,
         true,
         {2.0f, 1.0f, 6.0f},
         NEndPointType::Skill_Rect},
        {"a projectile is not scaled by the buff",
         NSkillType::Use,
         NTargetingType::Projectile,
         0,
         4201,
         3001,
         true,
         {4.0f, 1.0f, 7.0f},
         NEndPointType::Skill_Ring},
        {"a base attack",
         NSkillType::Base,
         NTargetingType::Explosion,
         4101,
         0,
         0,
         true,
         {1.0f, 1.0f, 1.0f},
         NEndPointType::Enemy},
    };
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    tactical->m_TargetConnectEff = NObjectTemplate::Find(kLinePath);
    NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
    NPlayer* enemy = Unit("Enemy", NTeamFlag::Enemy, {0.0f, 0.0f, 10.0f});
    for (const Case& c : cases) {
        auto skill = std::make_shared<NSkillData>();
        skill->m_SkillType = c.type;
        skill->m_TargetingType = c.targeting;
        skill->m_ExplosionDataId = c.explosion;
        skill->m_ProjectileDataId = c.projectile;
        skill->m_SelfBuffDataId = c.selfBuff;
        skill->m_AttackRage = 4.0f;
        // The hero's line from the case before is replaced by this call, so back() is the line of
        // the current case.
        tactical->AddTargetConnect(hero, c.onEnemy ? enemy : nullptr, skill, enemy->Owner().Position());
        auto* line = tactical->TargetConnectInfoList().back().m_EffObj->GetComponent<NTargetConnect>();
        EXPECT_EQ(line->EndScale(), c.scale) << c.name;
        EXPECT_EQ(line->EndPointType(), c.end) << c.name;
        // Arrived is called directly to get the marker in place without running the frames of a
        // 10-unit growth.
        if (c.end == NEndPointType::Skill_Rect) {
            // Half the rectangle (3) plus the 6 of the 10 beyond the attack range of 4, toward the target.
            line->Arrived();
            ASSERT_TRUE(line->EndPointdEff()) << c.name;
            const eng::Vector3 at = line->EndPointdEff()->Position();
            EXPECT_NEAR(at.x, 0.0f, 1e-4f) << c.name;
            // 6 / 2 + (10 - 4) = 9 along z; x stays 0 because hero and enemy differ only in z.
            EXPECT_NEAR(at.z, 9.0f, 1e-4f) << c.name;
        }
    }
}

}  // namespace
