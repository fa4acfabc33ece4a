/*
 * Builds units from the battle's template, from cards or from bare components, and checks what the
 * actor itself decides: its side, its size, its state changes, its lifetime and the card it fights
 * with. State changes go through SetPlayerState, and their effects are read from the side's record
 * of what it was told, the collider and the buff list. Some effects are there at once and others
 * after a frame, so where RunFrames stands in a test matters. The collection of heroes is reached
 * through a static call and has to be emptied by the test that fills it.
 */
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/realtime/units/NRealTurnPlayer.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/units/UnitFixture.h"

namespace {

using State = NPlayer::NPlayerState;

// An ability whose buffs have turned the unit against its own side.
class TurnedAbility : public NAbilityBase {
    ENG_CLASS(TurnedAbility, NAbilityBase)
public:
    // False is the answer that makes a unit count for the other side, so the test needs no real
    // buffs to turn one.
    bool GetTeamEnableState() const override { return false; }
};

class UnitActorTest : public testsupport::UnitFixture {};

}  // namespace

ENG_OPERATIONS(TurnedAbility)

namespace {

TEST_F(UnitActorTest, TheBattlesUnitTemplateMakesTheBattleActorAndItDealsNothingWithoutASkill) {
    NPlayer* unit = MakeUnit(1);
    EXPECT_NE(dynamic_cast<NRealTurnPlayer*>(unit), nullptr);
    // The sums start at -1 so that a 0 afterwards shows the call wrote them, even with no skill
    // and no target.
    int ad = -1;
    int ap = -1;
    NVitalDealType type = NVitalDealType::Max;
    unit->GetTotalSkillDamage(nullptr, nullptr, ad, ap, type, nullptr, nullptr, 0, true);
    EXPECT_EQ(ad, 0);
    EXPECT_EQ(ap, 0);
}

TEST_F(UnitActorTest, ATurnedUnitFightsForTheOtherSideWhileItKeepsTheSideItWasGiven) {
    struct Case {
        NTeamFlag given;
        NTeamFlag effective;
    };
    // Only the two fighting sides have an opposite; Npc and None stay what they are even when
    // turned.
    const Case cases[] = {{NTeamFlag::User, NTeamFlag::Enemy},
                          {NTeamFlag::Enemy, NTeamFlag::User},
                          {NTeamFlag::Npc, NTeamFlag::Npc},
                          {NTeamFlag::None, NTeamFlag::None}};
    for (const Case& c : cases) {
        eng::SceneObject* object = eng::SceneObject::Create("Turned");
        NPlayer* unit = object->AddComponent<NPlayer>();
        // The ability is attached by hand because the effective side is worked out from it, while
        // the given side is stored on the unit.
        unit->m_Ability = object->AddComponent<TurnedAbility>();
        unit->SetTeamFlag(c.given);
        EXPECT_EQ(unit->GetTeamFlag(), c.effective) << eng::EnumName(c.given);
        EXPECT_EQ(unit->TeamFlag(), c.given);
    }
    // The counter-check: with the ordinary ability the same question returns the side given.
    EXPECT_EQ(MakeUnit(2, NTeamFlag::User)->GetTeamFlag(), NTeamFlag::User) << "an unturned unit";
}

TEST_F(UnitActorTest, BuildingFromACardWithoutRowClearsTheModelsAndLeavesABareStandingUnit) {
    NObjectTemplate::Register("Resources/Test/Body.prefab", "", [](eng::SceneObject&) {});
    NPlayer* unit = MakeUnit(1);
    unit->BuildModel(
        std::make_shared<const NObjectTemplate>(*NObjectTemplate::Find("Resources/Test/Body.prefab")), 0,
        false);
    // One model has to be there first, or the empty lists at the end would prove nothing about
    // clearing.
    ASSERT_EQ(unit->ModelObjList().size(), 1u);
    // The unit is disabled beforehand so that finding it enabled later shows that building it,
    // even from a card without a row, puts it back on its feet with its collider on.
    unit->SetPlayerState(State::Disable);
    unit->BuildPlayer(std::make_shared<NCardInstance>(9999), false, nullptr, false);
    eng::testing::RunFrames(1);
    EXPECT_EQ(unit->m_PlayerState, State::Enable);
    EXPECT_TRUE(unit->m_Ai->m_Navi->m_BoxCollider->Enabled());
    EXPECT_TRUE(unit->ModelObjList().empty());
    EXPECT_TRUE(unit->RendererList().empty());
    EXPECT_FALSE(unit->RenderCheck());
    EXPECT_EQ(unit->GetTotalStar(), 0);
}

TEST_F(UnitActorTest, GeometryComesFromTheScaledRowOrFixedSizesWithoutOne) {
    // Both rows are copies taken before the table is refilled, so neither depends on storage that
    // is being replaced. The big one differs from row 1001 only in the fields set here.
    NCardData big = *m_Data->FindCardData(1001);
    big.m_CardIndex = 1002;
    big.m_Scale = 2.0f;
    big.m_HitHeight = 1.0f;
    big.m_ViewHeight = 1.5f;
    big.m_InitGrade = 6;
    NCardData plain = *m_Data->FindCardData(1001);
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {plain, big},
                              &NCardData::m_CardIndex);
    eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
    NPlayer* scaled = object->GetComponent<NPlayer>();
    scaled->BuildPlayer(std::make_shared<NCardInstance>(1002), false, nullptr, false);
    NPlayer* bare = eng::SceneObject::Create("Bare")->AddComponent<NPlayer>();
    // Both stand away from the origin, so the expected points also show that the unit's own
    // position is added: x and z remain 1 and the heights come on top.
    object->SetPosition({1, 0, 1});
    bare->Owner().SetPosition({1, 0, 1});
    struct Case {
        const char* name;
        NPlayer* unit;
        float radius, height, hit, view;
        eng::Vector3 centre, hitAt, viewAt;
        int star;
    };
    // The scale of 2 doubles the hit height 1 to 2 and the view height 1.5 to 3, and the centre is
    // at half the height, 4 / 2 = 2. Without a card the hit and view heights read 0, yet the hit
    // and view points still stand at 1.3 and 1.5, so the points cannot be derived from those
    // heights.
    const Case cases[] = {
        {"a doubled hero", scaled, 1.0f, 4.0f, 2.0f, 3.0f, {1, 2, 1}, {1, 2, 1}, {1, 3, 1}, 6},
        {"a unit without card", bare, 0.5f, 2.0f, 0.0f, 0.0f, {1, 1, 1}, {1, 1.3f, 1}, {1, 1.5f, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.unit->GetRadius(), c.radius);
        EXPECT_FLOAT_EQ(c.unit->GetHeight(), c.height);
        EXPECT_EQ(c.unit->GetSize(), (eng::Vector3{c.radius, c.height, c.radius}));
        EXPECT_FLOAT_EQ(c.unit->GetHitHeight(), c.hit);
        EXPECT_FLOAT_EQ(c.unit->GetViewHeight(), c.view);
        // World points are compared by distance, with a small allowance for rounding in the float
        // sums.
        EXPECT_LT(eng::Distance(c.unit->GetCenterInWorld(), c.centre), 1e-5f);
        EXPECT_LT(eng::Distance(c.unit->GetHitPosition(), c.hitAt), 1e-5f);
        EXPECT_LT(eng::Distance(c.unit->GetViewPosition(), c.viewAt), 1e-5f);
        EXPECT_EQ(c.unit->GetTotalStar(), c.star);
    }
    EXPECT_FLOAT_EQ(scaled->GetMaxSpeed(), 300.0f);
    EXPECT_EQ(bare->GetMaxSpeed(), 0.0f);
    EXPECT_EQ(bare->GetTotalLevel(), 0);
    EXPECT_EQ(bare->GetDeckSlotIdx(), 0);
}

TEST_F(UnitActorTest, TheSameStateTellsNobodyAndAFallenNpcClearsItselfWithoutASide) {
    NPlayer* unit = MakeUnit(1);
    // The unit is enabled already, so this changes nothing and its side must not hear of it.
    unit->SetPlayerState(State::Enable);
    EXPECT_TRUE(m_Deck->m_Told.empty());
    EXPECT_TRUE(unit->m_Ai->m_Navi->m_BoxCollider->Enabled());

    NPlayer* npc = MakeUnit(2, NTeamFlag::Npc);
    // An Npc has no side to tell, but the fall must still switch off its collider and drop its
    // buffs; that clean-up cannot be left to the side.
    npc->SetPlayerState(State::Disable);
    EXPECT_TRUE(m_Deck->m_Told.empty());
    EXPECT_TRUE(m_Enemies->m_Told.empty());
    EXPECT_FALSE(npc->m_Ai->m_Navi->m_BoxCollider->Enabled());
    EXPECT_TRUE(npc->m_Ability->BuffInstList().empty());
    npc->SetPlayerState(State::Enable);
    EXPECT_TRUE(npc->m_Ai->m_Navi->m_BoxCollider->Enabled()) << "a revived unit can be hit again";
}

TEST_F(UnitActorTest, TheLifeTimerRunsOnlyInTheFightAndSparesAFallenUnit) {
    struct Case {
        const char* name;
        NGameState state;
        bool tutorial;
        State before;
        bool destroyed;
    };
    const Case cases[] = {
        {"the fight", NGameState::NGameState_BattleBegin, false, State::Enable, true},
        {"a wave's intro", NGameState::NGameState_IntroWave, false, State::Enable, false},
        {"a tutorial", NGameState::NGameState_BattleBegin, true, State::Enable, false},
        {"a fallen unit", NGameState::NGameState_BattleBegin, false, State::Disable, false},
    };
    NGameManager* battle = Battle();
    NTutorialManagerGui* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle->m_GameState = c.state;
        tutorial->m_TutorialIndex = c.tutorial ? 1 : 0;
        NPlayer* summon = MakeUnit(10, NTeamFlag::Enemy);
        // The reference turns null when the object is destroyed, which a plain pointer could not
        // show.
        eng::Ref<NPlayer> ref = summon;
        // The state is written directly, not through SetPlayerState, so that a fallen unit starts
        // the case without the effects of falling.
        summon->m_PlayerState = c.before;
        summon->SetLifeTime(0.5f);
        // About 0.6 s run against a lifetime of 0.5 s. The cast drops a part frame, and the spare
        // 0.1 s keeps the end of the timer well inside the run.
        eng::testing::RunFrames(static_cast<std::int64_t>(0.6f / eng::testing::kDefaultStep));
        EXPECT_EQ(!ref, c.destroyed);
        if (ref) {
            EXPECT_EQ(summon->m_PlayerState, c.before);
            // A survivor is destroyed by hand and the side's list emptied, so the next case starts
            // without units from this one.
            eng::World::DestroyImmediate(&summon->Owner());
        }
        m_Enemies->m_PlayerList.clear();
    }
}

TEST_F(UnitActorTest, ABattleFightsWithACopyOfACollectionHeroAndItsItems) {
    auto hero = Hero(4242);
    auto ring = std::make_shared<NItemInfo>();
    ring->item_seq = 77;
    ring->item_enhance_point = 3;
    // The item list is optional and has to be created before the first push; the equipment is
    // built once the ring is in it.
    hero->BaseInfo().equip_items.emplace();
    hero->BaseInfo().equip_items->push_back(ring);
    hero->BuildEquipItem();
    // Joining the collection is what sets this hero apart: building a unit from it makes a copy,
    // with the same sequence number but another address.
    NCardTroopInven::TroopDic().TroopJoin(hero);
    Battle();
    eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
    NPlayer* unit = object->GetComponent<NPlayer>();
    unit->BuildPlayer(hero, false, nullptr, false);
    ASSERT_NE(unit->CardInst(), nullptr);
    EXPECT_NE(unit->CardInst(), hero.get());
    EXPECT_EQ(unit->CardInst()->CardSeq(), 4242u);
    ASSERT_TRUE(unit->CardInst()->BaseInfo().equip_items);
    const std::shared_ptr<NItemInfo>& copied = unit->CardInst()->BaseInfo().equip_items->front();
    EXPECT_NE(copied.get(), ring.get());
    // Changing the copied item and finding the original still at 3 shows that the items are copied
    // too, not shared through their pointers.
    copied->item_enhance_point = 9;
    EXPECT_EQ(ring->item_enhance_point, 3u) << "the battle's item is its own";

    // This card is a copy that was not put in the collection, so the unit takes the very object
    // and makes no second copy.
    auto sideCopy = std::make_shared<NCardInstance>(*hero);
    unit->BuildPlayer(sideCopy, false, nullptr, false);
    EXPECT_EQ(unit->CardInst(), sideCopy.get()) << "a side's own copy is fought with as it is";
    // The collection outlives the test, so the hero is taken out again before other tests look
    // into it.
    NCardTroopInven::TroopDic().Clear();
}

TEST_F(UnitActorTest, TheZeroTimeUpdaterPutsTheUnitOnRealTimeAndBackToGameTime) {
    NPlayer* unit = MakeUnit(1);
    // The animators are looked up after a frame has run; the assertion below guards the calls to
    // front().
    eng::testing::RunFrames(1);
    ASSERT_FALSE(unit->m_Ai->m_Animators.empty());
    unit->StartZeroTimeUpdater();
    EXPECT_FALSE(unit->m_UseTimeScale);
    EXPECT_EQ(unit->m_Ai->m_Animators.front()->UpdateMode(), eng::AnimatorUpdateMode::UnscaledTime);
    unit->ClearZeroTimeUpdater();
    // The second call is deliberate: clearing when nothing is running must change nothing and
    // leave the unit on game time.
    unit->ClearZeroTimeUpdater();
    EXPECT_TRUE(unit->m_UseTimeScale);
    EXPECT_EQ(unit->m_Ai->m_Animators.front()->UpdateMode(), eng::AnimatorUpdateMode::Normal);
}

}  // namespace

namespace {

TEST_F(UnitActorTest, ARemovedUnitLeavesItsDepartureEffectOnTheBattlesSpawnRootAndGoes) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    NObjectTemplate::Register("bundle/shape/effect/sceneEff/fxSpawnMercenary.prefab", "",
                              [](eng::SceneObject&) {});
    Battle();
    eng::SceneObject* root = eng::SceneObject::Create("SpawnRoot");
    eng::SceneObject::Create("Cine")->AddComponent<NCineConfig>()->m_SpawnRoot =
        eng::Ref<eng::SceneObject>(root);
    // A place away from the origin makes the comparison below meaningful, as the root stands
    // elsewhere and the effect has to take the unit's position.
    NPlayer* mercenary = MakeUnit(5, NTeamFlag::User, {3, 0, 2});
    eng::Ref<NPlayer> ref = mercenary;
    mercenary->SetPlayerState(State::Destroy);
    // No frame has run yet: the effect, the word to the side and the switched-off collider all
    // come within the state change itself. The root began empty, so its one child is the effect.
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_LT(eng::Distance(root->GetChild(0)->Position(), mercenary->Owner().Position()), 1e-4f);
    ASSERT_EQ(m_Deck->m_Told.size(), 1u);
    EXPECT_FALSE(mercenary->m_Ai->m_Navi->m_BoxCollider->Enabled());
    // The object itself goes with the next frame, so code that runs right after the state change
    // can still read the unit.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(ref);
}

}  // namespace
