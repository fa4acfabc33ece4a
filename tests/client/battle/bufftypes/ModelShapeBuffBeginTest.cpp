// How the model, shape, fade and line kinds begin: a polymorph borrows another hero's model, a
// transformation another hero's card row on a battle copy of the card, a shrink keeps what it changed for
// the end, and the whip chains only what it can find.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayerModelInfo.h"
#include "client/battle/units/trails/NGroundPlanInfo.h"
#include "client/battle/units/trails/NGroundPlanRenderer.h"
#include "client/data/NConstants.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/effects/LightningBolt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using buffs::BuffRow;

// An ability whose life maximum follows the hero's card row, so that a transformation changes it.
class RowLifeAbility : public NRealTurnAbility {
    ENG_CLASS(RowLifeAbility, NRealTurnAbility)
public:
    // The row is read afresh on every call, so swapping the unit's card changes the maximum at
    // once. Without a unit, a card or card data the row is 0, which falls through to 10000, as
    // does the fixture's own hero.
    std::int64_t GetTotalLifeMax(const BuffList* /*except*/) const override {
        const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
        const int row = card && card->CardData() ? card->CardData()->m_CardIndex : 0;
        return row == kBigRow ? 12000 : row == kSmallRow ? 8000 : 10000;
    }
    // CardRows puts both numbers into the card table. A row used here but missing there could not
    // be borrowed by a transformation.
    static constexpr int kBigRow = 4200;
    static constexpr int kSmallRow = 4201;
};

ENG_OPERATIONS(RowLifeAbility)

// A deck card that counts how often it was built for a unit.
class CountingDeckInfo : public NDeckInfoGui {
    ENG_CLASS(CountingDeckInfo, NDeckInfoGui)
public:
    // Sets the followed unit directly, without an init, so the counter still stands at 0 when a
    // test starts to watch it.
    void Follow(NPlayer* unit) { m_AttachPlayer = unit; }
    // An init for the followed unit adds 1 and one for another unit, or for none, adds 100. A
    // total of 2 therefore proves two inits for the right unit, while one right and one wrong init
    // give 101.
    void InitDeckInfoGui(NPlayer* deckPlayer) override {
        m_Inits += deckPlayer == m_AttachPlayer.Get() ? 1 : 100;
    }
    int m_Inits = 0;
};

ENG_OPERATIONS(CountingDeckInfo)

class ModelShapeBuffBeginTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        // The body has a single child, so GetChild(0) on a spawned body is "Bip001". The ground
        // plan check in the last test relies on that.
        NObjectTemplate::Register("Resources/Test/ShapeBody.prefab", "",
                                  [](eng::SceneObject& body) { eng::SceneObject::Create("Bip001", &body); });
        // The whip's prefab carries both the line component and the bolt it drives. The pointer
        // between them is set here because the tests read the bolt through the line.
        NObjectTemplate::Register("bundle/effect/WhipLine.prefab", "", [](eng::SceneObject& effect) {
            auto* line = effect.AddComponent<NBuffLine>();
            line->m_LightningBolt = effect.AddComponent<eng::LightningBolt>();
        });
        // Buff and card rows name their prefabs by these string ids: 701 is the whip line, 703 the
        // registered body and 702 a path that climbs out with "../". No template is registered for
        // 702.
        m_Data->m_StringDataMap.Insert(701, std::make_shared<std::string>("bundle/effect/WhipLine.prefab"));
        m_Data->m_StringDataMap.Insert(702, std::make_shared<std::string>("../../outside/Body.prefab"));
        m_Data->m_StringDataMap.Insert(703, std::make_shared<std::string>("Resources/Test/ShapeBody.prefab"));
        m_Data->m_StringDataLoad = true;
    }

    // The fixture's hero and the rows a kind may turn it into.
    void CardRows(int ownGrade = 3, float ownScale = 0.0f) {
        std::vector<NCardData> rows;
        // The hero's row is copied by value before the table is set again further down. Since the
        // row is put back under the same index, a test can call this once per case and change just
        // the grade and the scale.
        NCardData own = *m_Data->FindCardData(static_cast<int>(kCard));
        own.m_InitGrade = ownGrade;
        own.m_Scale = ownScale;
        rows.push_back(own);
        // These rows share grade 5 and the registered body, so a test that sets another grade on
        // the hero can tell whether a value came from its own row or from the borrowed one.
        for (int index : {RowLifeAbility::kBigRow, RowLifeAbility::kSmallRow, 5000, 5001, 5002}) {
            NCardData row;
            row.m_CardIndex = index;
            row.m_InitGrade = 5;
            row.m_ModelPath = 703;
            rows.push_back(row);
        }
        NCardData unsafe;
        unsafe.m_CardIndex = 4300;
        unsafe.m_ModelPath = 702;
        rows.push_back(unsafe);
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, rows,
                                  &NCardData::m_CardIndex);
    }

    // A unit of the user's side whose life follows its card row, at 10 000 of 10 000 hit points.
    NPlayer* Hero() {
        NPlayer* unit = FighterOf<NPlayer, RowLifeAbility>(NTeamFlag::User);
        unit->m_Ability->SetHp(10000);
        return unit;
    }

    // A body of that card on the unit.
    static eng::SceneObject* Body(NPlayer* unit, int cardIndex) {
        // AppendModel gets its own copy of the registered template. The lookup is dereferenced
        // unchecked, so the prefab must have been registered in SetUp.
        return unit->AppendModel(std::make_shared<const NObjectTemplate>(
                                     *NObjectTemplate::Find("Resources/Test/ShapeBody.prefab")),
                                 cardIndex, false);
    }
};

TEST_F(ModelShapeBuffBeginTest, MakeChildShrinksFromTheCardsScaleAndKeepsTheScaleItFound) {
    struct Case {
        float cardScale;
        float persent;
        float scale;
    };
    // The scale is the card's size less the percentage, raised to 0.2 and then held at the card's
    // size. The order of the two limits matters for the small card: 0.1 less 10 % is 0.09, the
    // floor makes it 0.2, and the card's size brings it back to 0.1.
    const Case cases[] = {
        {1.0f, 90.0f, 0.2f},   // never below a fifth
        {1.0f, 50.0f, 0.5f},   //
        {1.5f, 20.0f, 1.2f},   // from the card's own size
        {1.0f, -50.0f, 1.0f},  // never above the card's size
        {0.1f, 10.0f, 0.1f},   // a card smaller than a fifth keeps its size
        {0.0f, 90.0f, 0.2f},   // a row without a scale counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cardScale << " at " << c.persent << "%");
        // Each case defines row 1 again with another percentage, so the types and rows of the case
        // before are dropped first.
        m_Types.clear();
        m_Rows.clear();
        Row({.id = 1, .type = NBuffType::MakeChild, .persent = c.persent, .time = 5.0f});
        Commit();
        CardRows(3, c.cardScale);
        NPlayer* unit = Fighter(NTeamFlag::User);
        // 0.7 is none of the expected scales. A saved or restored 0.7 can therefore come just from
        // the unit itself, not from the card's size or the shrunken one.
        unit->Owner().SetLocalScale(eng::Vector3{0.7f});
        const std::shared_ptr<NBuffInstance> buff = Add(unit, 1, false, unit);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(unit->Owner().LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(unit->Owner().LocalScale().z, c.scale);
        ASSERT_TRUE(Real(buff).m_SavedScale);
        EXPECT_FLOAT_EQ(Real(buff).m_SavedScale->y, 0.7f) << "the scale before the shrink";
        EXPECT_TRUE(unit->m_Ai->LockUltimate());
        EXPECT_TRUE(Banners().empty());
        // Clearing and flushing belong together here: the restored scale and the released ultimate
        // are checked after both calls.
        unit->m_Ability->ClearBuffInstALL();
        unit->m_Ability->FlushBuffInst();
        EXPECT_FLOAT_EQ(unit->Owner().LocalScale().x, 0.7f);
        EXPECT_FALSE(unit->m_Ai->LockUltimate());
    }
}

TEST_F(ModelShapeBuffBeginTest, ATransformationSwapsTheRowOnABattleCopyAndRaisesLifeByWhatTheMaximumGrew) {
    struct Case {
        const char* what;
        int row;
        std::int64_t hpAfter;
    };
    // Life rises by the growth of the maximum: 10000 + (12000 - 10000) = 12000. With the smaller
    // maximum the difference is -2000 and nothing is taken away, so the unit keeps 10000 hit
    // points above its new maximum of 8000.
    const Case cases[] = {{"a larger maximum", RowLifeAbility::kBigRow, 12000},
                          {"a smaller maximum", RowLifeAbility::kSmallRow, 10000}};
    Row({.id = 1,
         .type = NBuffType::SaberTiger,
         .value = static_cast<float>(RowLifeAbility::kBigRow),
         .time = 5.0f});
    Row({.id = 2,
         .type = NBuffType::SaberTiger,
         .value = static_cast<float>(RowLifeAbility::kSmallRow),
         .time = 5.0f});
    // An ordinary buff that is already on the unit when the transformation begins, to show that
    // the transformation does not sweep it away.
    Row({.id = 3, .type = NBuffType::AD, .time = 5.0f});
    Commit();
    CardRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* unit = Hero();
        // Holding the original card keeps it alive after the unit has changed to its battle copy,
        // so its row can still be read and compared.
        const std::shared_ptr<const NCardInstance> card = unit->CardInstPtr();
        const std::shared_ptr<NBuffInstance> good = Add(unit, 3, false, unit);
        const std::shared_ptr<NBuffInstance> buff =
            Add(unit, c.row == RowLifeAbility::kBigRow ? 1 : 2, false, unit);
        ASSERT_TRUE(buff);
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, c.row);
        EXPECT_EQ(card->CardData()->m_CardIndex, static_cast<int>(kCard))
            << "the card it came with is unchanged";
        EXPECT_EQ(unit->m_Ability->Hp(), c.hpAfter);
        // While the transformation lasts, the first value holds the borrowed row and the second
        // the row to go back to.
        EXPECT_FLOAT_EQ(buff->m_BuffValue, static_cast<float>(c.row));
        EXPECT_FLOAT_EQ(buff->m_BuffValue1, static_cast<float>(kCard))
            << "a unit without bodies goes back to its row";
        EXPECT_EQ(buff->BuffPhase(), 2);
        EXPECT_FALSE(unit->RenderModel());
        const NAbilityBase::BuffList& list = unit->m_Ability->BuffInstList();
        EXPECT_NE(std::find(list.begin(), list.end(), good), list.end()) << "the good buff stays";
        EXPECT_TRUE(Banners().empty());
        unit->m_Ability->ClearBuffInstALL();
        unit->m_Ability->FlushBuffInst();
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard));
    }
}

// The hero keeps its potential level through a transformation: the points are the level's on the borrowed
// row's grade while it lasts and on its own row's grade after, the level read on the row the points were
// counted on.
TEST_F(ModelShapeBuffBeginTest, ATransformationKeepsTheHerosPotentialLevelOnEachRowsGrade) {
    struct Case {
        int ownGrade;
        std::uint32_t ownPoints;
        std::uint32_t borrowedPoints;
    };
    // Potential points are level x grade x 1000; the borrowed rows are of grade 5.
    const Case cases[] = {{4, 8000, 10000}, {6, 18000, 15000}};
    // With grade 4, 8000 points are level 2, which is 2 x 5 x 1000 = 10000 on the borrowed row.
    // With grade 6, 18000 points are level 3 and become 15000.
    Row({.id = 1,
         .type = NBuffType::SaberTiger,
         .value = static_cast<float>(RowLifeAbility::kBigRow),
         .time = 5.0f});
    Commit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownGrade);
        CardRows(c.ownGrade);
        NPlayer* unit = Hero();
        // The unit hands out its card as const, so the points are set on a copy, which then
        // replaces the card before the transformation begins.
        auto card = std::make_shared<NCardInstance>(*unit->CardInst());
        card->SetCardTranscendence(2);
        card->SetPotentialTotalPoint(c.ownPoints);
        unit->SetCardInst(card);
        const std::shared_ptr<NBuffInstance> buff = Add(unit, 1, false, unit);
        ASSERT_TRUE(buff);
        ASSERT_EQ(unit->CardInst()->CardData()->m_CardIndex, RowLifeAbility::kBigRow);
        EXPECT_EQ(unit->CardInst()->PotentialTotalPoint(), c.borrowedPoints);
        unit->m_Ability->ClearBuffInstALL();
        unit->m_Ability->FlushBuffInst();
        ASSERT_EQ(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard));
        // The way back reads the level on the borrowed grade: 10000 / 5000 = 2, then 2 x 4 x 1000
        // = 8000. Read on the own grade of 4, the same 10000 points would give 2.5 levels and miss
        // the starting amount.
        EXPECT_EQ(unit->CardInst()->PotentialTotalPoint(), c.ownPoints);
    }
}

TEST_F(ModelShapeBuffBeginTest, TheCollaborationHeroTakesTheRowOfItsGrade) {
    struct Case {
        int grade;
        int row;
    };
    // The buff's value names the first of three neighbouring rows and the hero's own grade picks
    // the offset: 3 and 4 take 5000 + 0, 5 takes 5000 + 1 and 7 takes 5000 + 2. The borrowed rows
    // are all of grade 5, so reading the grade there would give the same row in every case.
    const Case cases[] = {{3, 5000}, {4, 5000}, {5, 5001}, {7, 5002}};
    Row({.id = 1, .type = NBuffType::CollabHeroAUltimate, .value = 5000.0f, .time = 5.0f});
    Commit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        CardRows(c.grade);
        NPlayer* unit = Hero();
        ASSERT_TRUE(Add(unit, 1, true, unit));
        EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, c.row);
    }
}

TEST_F(ModelShapeBuffBeginTest, TheShownModelIsTheFirstActiveOneThatNamesItsCard) {
    Row({.id = 1, .type = NBuffType::Polymorph, .value = 5000.0f, .time = 5.0f});
    Row({.id = 2, .type = NBuffType::ArmorOfGod, .value = 5000.0f, .time = 5.0f});
    Commit();
    CardRows();
    struct Case {
        const char* what;
        int row;
        float shownBefore;
    };
    // The first active body names no card: the polymorph keeps what it had, the transformation looks on.
    const Case cases[] = {{"polymorph", 1, 0.0f}, {"transformation", 2, 4444.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NPlayer* unit = Hero();
        // Three bodies in search order: an inactive one that both kinds pass over, an active one
        // stripped of the component that names its card, and an active one that names 4444. The
        // polymorph stops at the second and records 0, while the transformation goes on to the
        // third.
        Body(unit, 1111)->SetActive(false);
        eng::World::DestroyImmediate(Body(unit, 2222)->GetComponent<NPlayerModelInfo>());
        Body(unit, 4444);
        const std::shared_ptr<NBuffInstance> buff = Add(unit, c.row, false, unit);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->m_BuffValue1, c.shownBefore);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, 5000.0f);
        EXPECT_TRUE(Real(buff).m_Coroutine.IsRunning()) << "the borrowed model is loading";
        // The borrowed body comes from a coroutine, so it is looked for after some frames and not
        // right after the buff is added.
        eng::testing::RunFrames(2);
        EXPECT_TRUE(unit->FindModel(5000)) << "the borrowed model came";
    }
}

TEST_F(ModelShapeBuffBeginTest, APolymorphSwapsTheModelOnceAndAModelPathOutsideTheBundlesIsRefused) {
    // Row 4300 carries the path that climbs out of the bundles. The buff itself still begins, with
    // its value and banner; what fails to arrive is the body.
    Row({.id = 1, .type = NBuffType::Polymorph, .value = 4300.0f, .time = 5.0f}).m_BuffDescNs = "Buff_Poly";
    Commit();
    CardRows();
    NPlayer* unit = Hero();
    // Puts the unit in the middle of a fade, so that the polymorph has something to cancel.
    unit->FadeModelStep = 2.0f;
    unit->SetSkipRecoverShader(true);
    const std::shared_ptr<NBuffInstance> buff = Add(unit, 1, true, unit, unit);
    ASSERT_TRUE(buff);
    EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 2.0f);
    EXPECT_FALSE(unit->SkipRecoverShader()) << "a running fade is given up";
    EXPECT_FALSE(unit->RenderModel());
    EXPECT_FLOAT_EQ(buff->m_BuffValue, 4300.0f);
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff_Poly"});
    eng::testing::RunFrames(3);
    // The unit was given no body of its own, so a body found here could just be one loaded from
    // the refused path. The wait is one frame longer than the one in which a valid model arrives
    // in the test before.
    EXPECT_FALSE(unit->ExistModel()) << "\"../\" never leaves the bundles";
    unit->m_Ability->ClearBuffInstALL();
    unit->m_Ability->FlushBuffInst();
    EXPECT_TRUE(unit->RenderModel());
}

TEST_F(ModelShapeBuffBeginTest, ArmorOfGodTurnsItsCompanionsActiveAndItsEndTurnsThemBack) {
    Row({.id = 1, .type = NBuffType::ArmorOfGod, .value = 5000.0f, .time = 5.0f});
    Row({.id = 2, .type = NBuffType::SpeedSword86, .time = 5.0f});
    NBuffTypeData& antiMagic = Row({.id = 3, .type = NBuffType::AntiMagic86, .time = 5.0f});
    // The begin path and the active path name the same body, so the shields have something to
    // spawn in either state and their number can be compared across the switch.
    antiMagic.m_BeginBuffPath = 703;
    antiMagic.m_ActBuffPath = 703;
    Commit();
    CardRows();
    NPlayer* unit = Hero();
    const std::shared_ptr<NBuffInstance> sword = Add(unit, 2, false, unit);
    const std::shared_ptr<NBuffInstance> shields = Add(unit, 3, false, unit);
    ASSERT_TRUE(sword);
    ASSERT_TRUE(shields);
    // Effects spawned when the buff was added are dropped, which leaves exactly the two shields
    // placed by hand at known angles.
    shields->ClearInitEffect();
    for (float yaw : {30.0f, 150.0f}) {
        eng::SceneObject* shield = eng::SceneObject::Create("Shield");
        shield->SetRotation(eng::Quaternion::AngleAxis(yaw, eng::Vectors::Up));
        shields->m_InitEffectList.emplace_back(shield);
    }
    // A copy of the references, kept to tell a newly spawned shield from one that merely stayed
    // where it was.
    const std::vector<eng::Ref<eng::SceneObject>> before = shields->m_InitEffectList;
    // Angles are rounded because the way through a quaternion can leave 30 slightly off. A
    // destroyed effect gives -1, which matches neither shield, so a lost object shows up as a
    // wrong angle instead of a null access.
    auto yawsOf = [](const NBuffInstance& buff) {
        std::vector<float> yaws;
        for (const eng::Ref<eng::SceneObject>& effect : buff.m_InitEffectList) {
            yaws.push_back(effect ? std::round(effect->EulerAngles().y) : -1.0f);
        }
        return yaws;
    };

    const std::shared_ptr<NBuffInstance> buff = Add(unit, 1, true, unit);
    ASSERT_TRUE(buff);
    EXPECT_TRUE(sword->BuffActivate());
    EXPECT_TRUE(shields->BuffActivate());
    // The new shields take over the angles of the old ones: 30 and 150 come back in the same order
    // although the objects differ.
    EXPECT_EQ(yawsOf(*shields), (std::vector<float>{30.0f, 150.0f}));
    EXPECT_NE(shields->m_InitEffectList.front(), before.front()) << "spawned again";

    // Just this buff is taken off and ended. Clearing the whole list would end the sword and the
    // shields too, and their return to the inactive state is what is checked next.
    unit->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
    buff->EndBuff();
    EXPECT_FALSE(sword->BuffActivate());
    EXPECT_FALSE(shields->BuffActivate());
    EXPECT_EQ(yawsOf(*shields), (std::vector<float>{30.0f, 150.0f}));
    EXPECT_EQ(unit->CardInst()->CardData()->m_CardIndex, static_cast<int>(kCard));
}

TEST_F(ModelShapeBuffBeginTest, FadesNeedTheRuleConstantsAndHideCriticalStopsTheBaseAttack) {
    Row({.id = 1, .type = NBuffType::Projection, .time = 5.0f}).m_BuffDescNs = "Buff_Projection";
    Row({.id = 2, .type = NBuffType::HideCritical, .time = 5.0f}).m_DeBuffDescNs = "DeBuff_Hide";
    Commit();
    // This unit has to get its fade before the constants object is created below; afterwards the
    // case without constants could no longer be shown.
    NPlayer* bare = Fighter(NTeamFlag::User);
    ASSERT_TRUE(Add(bare, 1, false, nullptr));
    EXPECT_FALSE(bare->SkipRecoverShader()) << "no constants, no fade";
    EXPECT_EQ(Banners(), std::vector<std::string>{"Buff_Projection"}) << "always dealt as a buff";

    eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    // Without this the banner of the first unit would still be in the list and the exact
    // comparison at the end would fail.
    ClearBanners();
    NPlayer* unit = Fighter(NTeamFlag::User);
    ASSERT_TRUE(Add(unit, 2, false, nullptr));
    EXPECT_TRUE(unit->SkipRecoverShader());
    EXPECT_TRUE(unit->m_Ai->LockBaseAttack());
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff_Hide"}) << "no caster: the generic debuff banner";
}

TEST_F(ModelShapeBuffBeginTest, TheWhipWithoutACasterOrAnotherUnitDrawsNoLine) {
    Row({.id = 1, .type = NBuffType::WhipOfPain, .time = 5.0f}).m_BeginBuffPath = 701;
    Commit();
    NPlayer* enemy = Fighter(NTeamFlag::Enemy);
    NPlayer* caster = Fighter(NTeamFlag::User);
    // The cast gives both list entries the type NPlayer*. A bare nullptr beside a pointer would
    // leave the list's element type impossible to deduce.
    for (NPlayer* whoCasts : {static_cast<NPlayer*>(nullptr), caster}) {
        SCOPED_TRACE(whoCasts ? "a caster without an enemy side" : "no caster");
        const std::shared_ptr<NBuffInstance> buff = Add(enemy, 1, false, whoCasts);
        ASSERT_TRUE(buff);
        NBuffLine* line = Real(buff).BuffLine();
        // The line exists even though nothing is chained, so callers have to look at its unit
        // list, not at the pointer, to know whether a whip is drawn.
        ASSERT_TRUE(line) << "the line object is kept";
        EXPECT_FLOAT_EQ(line->Owner().LocalScale().x, 1.0f);
        EXPECT_TRUE(line->m_AttachPlayerList.empty());
        EXPECT_TRUE(Banners().empty());
        // The whip is taken off before the second pass, so that each caster is tried on a carrier
        // without an earlier line.
        enemy->m_Ability->ClearBuffInstALL();
        enemy->m_Ability->FlushBuffInst();
    }
}

TEST_F(ModelShapeBuffBeginTest, TheWhipChainsTheCarrierToTheCastersLivingEnemiesNearestFirst) {
    Row({.id = 1, .type = NBuffType::WhipOfPain, .time = 5.0f}).m_BeginBuffPath = 701;
    Commit();
    auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
    NPlayer* carrier = Fighter(NTeamFlag::Enemy);
    NPlayer* far = Fighter(NTeamFlag::Enemy);
    NPlayer* near = Fighter(NTeamFlag::Enemy);
    NPlayer* fallen = Fighter(NTeamFlag::Enemy);
    // The carrier is given no position. The fallen unit stands closer to the start of the axis
    // than the other two, so it would come right after the carrier if the dead were not left out.
    far->Owner().SetPosition({6.0f, 0.0f, 0.0f});
    near->Owner().SetPosition({2.0f, 0.0f, 0.0f});
    fallen->Owner().SetPosition({1.0f, 0.0f, 0.0f});
    fallen->m_PlayerState = NPlayer::NPlayerState::Disable;
    // The far unit is listed before the near one on purpose: a chain in list order would give far,
    // near, and the expected order can come just from sorting by distance.
    for (NPlayer* unit : {carrier, far, near, fallen}) {
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        record->m_Death = unit == fallen;
        enemies->m_PlayerList.push_back(record);
    }
    NPlayer* caster = Fighter(NTeamFlag::User);
    // Without the cinematic settings there is no root to draw under: no chain.
    const std::shared_ptr<NBuffInstance> unrooted = Add(carrier, 1, false, caster);
    ASSERT_TRUE(Real(unrooted).BuffLine());
    EXPECT_TRUE(Real(unrooted).BuffLine()->m_AttachPlayerList.empty());
    // The unrooted whip has to go first, so that the next one begins anew with the spawn root in
    // place.
    carrier->m_Ability->ClearBuffInstALL();
    carrier->m_Ability->FlushBuffInst();

    auto* cine = eng::SceneObject::Create("Cine")->AddComponent<NCineConfig>();
    cine->m_SpawnRoot = eng::SceneObject::Create("SpawnRoot");
    const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, false, caster);
    NBuffLine* line = Real(buff).BuffLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->m_LightningBolt->Enabled());
    std::vector<NPlayer*> chained;
    for (const eng::Ref<NPlayer>& unit : line->m_AttachPlayerList) {
        chained.push_back(unit.Get());
    }
    // The carrier leads the chain and appears once, although it is also in the list of enemies.
    // The near unit at 2 comes before the far one at 6, and the fallen one is missing.
    EXPECT_EQ(chained, (std::vector<NPlayer*>{carrier, near, far}));
}

TEST_F(ModelShapeBuffBeginTest, ATransformationsEndHangsTheGaugeGroundPlanAndDeckCardOnTheOwnModelAgain) {
    Row({.id = 1, .type = NBuffType::SaberTiger, .value = 5000.0f, .time = 5.0f});
    Commit();
    CardRows();
    // The renderer is created before the body is appended, and the assertion after that confirms
    // that the unit has a ground plan to move about.
    eng::SceneObject::Create("GroundPlan")->AddComponent<NGroundPlanRenderer>();
    auto* deck = eng::SceneObject::Create("Deck")->AddComponent<NDeckManager>();
    auto* screen = eng::SceneObject::Create("Screen")->AddComponent<NSceneGameRootGui>();
    NPlayer* unit = Hero();
    eng::SceneObject* own = Body(unit, static_cast<int>(kCard));
    ASSERT_TRUE(unit->GroundPlanInfo());
    // The transformation's end reaches the gauge through this record in the deck manager and the
    // deck card through the screen's list, so both have to be filled before the buff is added.
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = unit;
    auto* gauge = eng::SceneObject::Create("Gauge")->AddComponent<NVitalGauge>();
    eng::SceneObject* borrowedNode = eng::SceneObject::Create("BorrowedNode");
    gauge->SetAttachNode(borrowedNode);
    record->m_VitalGauge = gauge;
    deck->m_PlayerList.push_back(record);
    auto* card = eng::SceneObject::Create("DeckCard")->AddComponent<CountingDeckInfo>();
    card->Follow(unit);
    screen->m_DeckInfoGuiList.emplace_back(card);

    const std::shared_ptr<NBuffInstance> buff = Add(unit, 1, true, unit);
    ASSERT_TRUE(buff);
    EXPECT_EQ(card->m_Inits, 1) << "the card shows the borrowed hero";
    // The ground plan is hung on the foreign node and hidden by hand, so that the checks below
    // pass just if the buff's end sets both back.
    unit->GroundPlanInfo()->m_AttachNode = borrowedNode;
    unit->GroundPlanInfo()->SetRender(false);
    unit->m_Ability->RemoveBuffInstance(NAbilityBase::BuffList{buff});
    buff->EndBuff();

    EXPECT_EQ(gauge->AttachNode(), nullptr) << "the gauge searches its node afresh";
    ASSERT_TRUE(unit->GroundPlanInfo());
    // The first child of the own body is the bone created by the test prefab, not the body object
    // itself.
    EXPECT_EQ(unit->GroundPlanInfo()->m_AttachNode.Get(), own->GetChild(0)) << "on the own model's root bone";
    EXPECT_TRUE(unit->GroundPlanInfo()->Render());
    // One init at the beginning and one at the end, both for the followed unit, make 2.
    EXPECT_EQ(card->m_Inits, 2) << "and the card the own hero again";
}

}  // namespace
