// The heroes' signature kinds as they begin: freezes and fears take hold of the carrier, the sacred
// equipment raises the worn items of the battle only, the dragon comes onto the field under a battle number
// and its summoner's buffs, and the dragon's commands and growth reach it.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/begin/NHeroSkillBegin.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/units/NExplosion.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NConstants.h"
#include "client/data/NExplosionData.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// Side() registers the dragon's unit template under this path and looks it up again by the same
// path, so both uses must keep to this constant.
constexpr const char* kDragonUnit = "Resources/Test/DragonUnit";
// String row 701 resolves to this path, and the die test registers its faces there. If the two
// differed, the buff would find no template to build.
constexpr const char* kDieFx = "bundle/effect/DieFx.prefab";
// The index the dragon is expected to get: the 5000 in the CallDragon row's value plus the 2 that
// a summoner of grade 3 adds. Changing the summoner's grade in SetUp or the 5000 in the rows means
// changing this too.
constexpr int kDragonCard = 5002;

// Gives each test a two-row card table, the die's string row and one fighter on each side. The
// side that can spawn units is not part of SetUp: tests that call the dragon must call Side()
// themselves before they add the CallDragon buff.
class HeroSkillBeginTest : public bufftypes::BuffKindTest {
protected:
    // The base set-up comes first, because the data tables and the fighters used below are its
    // work.
    void SetUp() override {
        BuffKindTest::SetUp();
        // The summoner's hero (grade 3) and the dragon's row: the buff names 5000, the grade adds 2.
        std::vector<NCardData> cards(2);
        // The index must be the fixture's kCard, since that is the card the summoner's grade is
        // looked up by.
        cards[0].m_CardIndex = static_cast<int>(kCard);
        cards[0].m_InitGrade = 3;
        cards[1].m_CardIndex = kDragonCard;
        cards[1].m_InitGrade = 5;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
        // The table is filled by hand, so its loaded flag is set by hand as well. The id 701 is
        // the one the die test writes into m_BeginBuffPath.
        m_Data->m_StringDataMap.Insert(701, std::make_shared<std::string>(kDieFx));
        m_Data->m_StringDataLoad = true;
        m_Carrier = Fighter(NTeamFlag::User);
        m_Enemy = Fighter(NTeamFlag::Enemy);
    }

    // A side that spawns battle units (the unit, the battle's ability and an AI of the real-time battle).
    NDeckManager& Side() {
        // The builder runs for each unit made from the template. It has to tie the three
        // components together in both directions, unit to ability and AI and each of them back to
        // the unit, because adding a component sets none of these links here.
        NObjectTemplate::Register(kDragonUnit, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<NRealTurnAbility>();
            auto* ai = root.AddComponent<NRealTurnAi>();
            unit->m_Ability = ability;
            unit->m_Ai = ai;
            ability->m_Player = unit;
            ai->m_Player = unit;
        });
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        // Find must come after the Register above, and the prefab is set before the side is
        // created, so the side has a unit to build from as soon as it exists.
        constants->NPlayerPrefab = NObjectTemplate::Find(kDragonUnit);
        auto* side = eng::SceneObject::Create("Side")->AddComponent<NDeckManager>();
        side->PrepareSpawnList(0, false, TroopType::Troop_Base, NFormationType::FormationType_32);
        return *side;
    }

    // On the user's side: it carries the buffs in most tests and is the dragon's summoner.
    NPlayer* m_Carrier = nullptr;
    // On the opposing side: it serves as caster of the hostile buffs, as the target whose radius
    // is read and as the unit the dragon is sent against.
    NPlayer* m_Enemy = nullptr;
};

// Each kind is added twice to one carrier, first plain and then activated, with the plain buff
// still in place. The plain form must change neither banners nor animation; the activated one must
// halt the unit, set its speed and timer, and undo the speed when it ends.
TEST_F(HeroSkillBeginTest, FreezesAndFearsHoldTheActivatedCarrierAndLeaveThePlainOneAlone) {
    struct Case {
        NBuffType kind;
        float animation;  // the carrier's animation speed once activated
        float firstTick;  // its per-second timer
    };
    // The three ice kinds stop the animation (0) and tick each second. The two fear kinds also
    // halt the unit but leave its animation at 1 and tick after 2 s.
    const Case cases[] = {
        {NBuffType::GraceOfIce, 0.0f, 1.0f},      {NBuffType::ColdFrost, 0.0f, 1.0f},
        {NBuffType::IS_NorthGlacier, 0.0f, 1.0f}, {NBuffType::ShoutOfOppression, 1.0f, 2.0f},
        {NBuffType::IA_Fear, 1.0f, 2.0f},
    };
    int id = 0;
    for (const Case& c : cases) {
        // Rows are numbered from 1 in the order of the cases. The second loop counts again from 0
        // in the same order, so case n always meets row n.
        Row({.id = ++id, .type = c.kind, .time = 5.0f, .actTime = 5.0f}).m_DeBuffDescNs = "DeBuff_Freeze";
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ++id;
        NPlayer* carrier = Fighter(NTeamFlag::User);
        // The model's animator joins the AI's list by hand, so that a freeze has an animation to
        // stop.
        carrier->m_Ai->m_Animators.emplace_back(
            eng::SceneObject::Create("Model", &carrier->Owner())->AddComponent<eng::Animator>());
        // Banners of the case before would otherwise still be counted, and the emptiness check
        // below would fail from the second case on.
        ClearBanners();
        const std::shared_ptr<NBuffInstance> plain = Add(carrier, id, false, m_Enemy, carrier);
        ASSERT_TRUE(plain);
        EXPECT_TRUE(Banners().empty()) << "the plain form only waits";
        EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), 1.0f);
        // The unit is set moving between the two buffs, so the AiState_None expected below can
        // come only from the activated one.
        carrier->m_Ai->SetAiState_Move(eng::Vector3{1.0f, 0.0f, 0.0f});
        const std::shared_ptr<NBuffInstance> active = Add(carrier, id, true, m_Enemy, carrier);
        ASSERT_TRUE(active);
        EXPECT_EQ(Banners().size(), 1u);
        EXPECT_EQ(carrier->m_Ai->AiState(), NAiState::AiState_None) << "halted";
        EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), c.animation);
        EXPECT_FLOAT_EQ(active->ProcTimeSec(), c.firstTick);
        // The speed is read after both calls, once the ends of the plain and the activated buff
        // have run.
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
        EXPECT_FLOAT_EQ(carrier->m_Ai->GetAniSacle(), 1.0f) << "the end lets go";
    }
}

// The worn items of the battle's hero share their records with the collection's hero, as a side's copy of
// a hero does; the raise must reach the battle's items only and be taken back exactly.
TEST_F(HeroSkillBeginTest, SacredEquipmentRaisesTheBattlesItemsOnlyAndTakesBackExactlyWhatItAdded) {
    struct Case {
        const char* what;
        std::int16_t amp;
        float persent;
        std::int16_t raised;
    };
    // The percent is added as points: 20 + 30 = 50. The sum stops at the 16-bit maximum, so 32000
    // + 1000 gives 32767, a raise of 767. Taking back the row's 1000 there would leave 31767, so
    // the end must use what was really added. From -100 to 32767 the amount is 32867, which does
    // not fit in 16 bits itself.
    const Case cases[] = {
        {"an ordinary raise", 20, 30.0f, 50},
        {"held at the top instead of wrapping", 32000, 1000.0f, 32767},
        {"from below zero to the top", -100, 40000.0f, 32767},
        {"a percent past 16 bits raises by the most", 0, 100000.0f, 32767},
    };
    int id = 0;
    for (const Case& c : cases) {
        Row({.id = ++id,
             .type = NBuffType::SacredEquipment,
             .persent = c.persent,
             .time = 5.0f,
             .actTime = 5.0f});
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        NetCardInfo record(kCard);
        // Each case gets its own card number, 901 to 904.
        record.card_seq = 900 + static_cast<std::uint64_t>(id);
        auto collection = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        auto info = std::make_shared<NItemInfo>();
        info->item_seq = 77;
        info->item_rand_amp = c.amp;
        // The list is optional and starts without a value; it must be emplaced before the push
        // below may reach through it.
        collection->BaseInfo().equip_items.emplace();
        collection->BaseInfo().equip_items->push_back(info);
        // Builds the worn items that EquipList returns from the records, so it has to follow the
        // push.
        collection->BuildEquipItem();
        NPlayer* carrier = Fighter(NTeamFlag::User);
        // The battle's card is copied from the collection's after the items are built. Both then
        // start from the same record, which is what lets a careless raise leak into the
        // collection.
        carrier->SetCardInst(std::make_shared<NCardInstance>(*collection));
        // Fetched before the buff begins, so the checks demand that this same instance shows the
        // raise while info, the record it started with, keeps its amplification.
        const std::shared_ptr<NItemInstance> worn = carrier->CardInst()->EquipList().at(0);

        const std::shared_ptr<NBuffInstance> buff = Add(carrier, id, true, carrier, carrier);
        ASSERT_TRUE(buff);
        EXPECT_EQ(worn->BaseInfo().item_rand_amp, c.raised);
        EXPECT_EQ(info->item_rand_amp, c.amp) << "the collection's item is untouched";
        EXPECT_EQ(collection->EquipList().at(0)->BaseInfo().item_rand_amp, c.amp);
        carrier->m_Ability->ClearBuffInstALL();
        carrier->m_Ability->FlushBuffInst();
        EXPECT_EQ(worn->BaseInfo().item_rand_amp, c.amp) << "the amplification is as it was";
        EXPECT_EQ(info->item_rand_amp, c.amp);
    }
}

// The die shows the face it rolled; a list too short for that face shows none.
TEST_F(HeroSkillBeginTest, TheDieShowsExactlyTheRolledFace) {
    // The kind stores its roll in m_BuffValue and lights the matching object of the effect spawned
    // from m_BeginBuffPath. The path must be set before Commit.
    NBuffTypeData& type = Row({.id = 1, .type = NBuffType::Interview, .time = 5.0f, .actTime = 5.0f});
    type.m_BeginBuffPath = 701;
    Commit();
    // Static, so the builder below can read it without a capture. It is read when an effect is
    // built, not when the template is registered, so changing it affects the effects that follow.
    static std::size_t faceCount = 7;
    NObjectTemplate::Register(kDieFx, "", [](eng::SceneObject& root) {
        auto* faces = root.AddComponent<NGameObjList>();
        for (std::size_t i = 0; i < faceCount; ++i) {
            faces->m_GameObjs.emplace_back(eng::SceneObject::Create("Face", &root));
        }
    });
    // Seven faces cover each possible roll. With three, the rolls 4 to 7 have no face to show.
    for (const std::size_t count : {std::size_t{7}, std::size_t{3}}) {
        faceCount = count;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::to_string(count) + " faces, seed " + std::to_string(seed));
            // Seeding before each buff makes its roll repeatable. Eight seeds sample the die; they
            // do not promise that each face turns up.
            eng::Random::InitState(seed);
            NPlayer* carrier = Fighter(NTeamFlag::User);
            const std::shared_ptr<NBuffInstance> buff = Add(carrier, 1, true, carrier, carrier);
            ASSERT_TRUE(buff && buff->m_InitEffect);
            // The roll counts from 1 and the list from 0: a roll of 3 lights index 2.
            const int face = static_cast<int>(buff->m_BuffValue);
            ASSERT_GE(face, 1);
            ASSERT_LE(face, 7);
            const auto* faces = buff->m_InitEffect->GetComponent<NGameObjList>();
            ASSERT_TRUE(faces);
            for (std::size_t i = 0; i < count; ++i) {
                // With three faces and a roll of 5 the index sought is 4, which no i reaches, so
                // each face must be inactive.
                EXPECT_EQ(faces->m_GameObjs[i]->ActiveSelf(), static_cast<int>(i) == face - 1) << i;
            }
        }
    }
}

// The Ignition cast by the enemy is what forbids healing. SwiftBattle must then leave the life as
// it is and announce the refusal in place of its own banner.
TEST_F(HeroSkillBeginTest, SwiftBattleOnACarrierThatMayNotBeHealedShowsTheBlockedBanner) {
    Row({.id = 1, .type = NBuffType::Ignition, .time = 5.0f});
    Row({.id = 2, .type = NBuffType::SwiftBattle, .time = 5.0f, .actTime = 5.0f, .condition = 10.0f})
        .m_BuffDescNs = "Buff_Swift";
    Commit();
    ASSERT_TRUE(Add(m_Carrier, 1, false, m_Enemy, m_Carrier));
    ClearBanners();
    // Read after the Ignition is on, so whatever that buff does as it begins is not counted
    // against SwiftBattle.
    const std::int64_t hp = m_Carrier->m_Ability->Hp();
    ASSERT_TRUE(Add(m_Carrier, 2, true, m_Carrier, m_Carrier));
    // The whole list is compared, so a Buff_Swift banner beside the refusal would fail as well.
    // The text goes through Localize, which keeps the check independent of the wording.
    EXPECT_EQ(Banners(), std::vector<std::string>{NUtil::Localize("Bf_NotRecover")});
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), hp);
}

TEST_F(HeroSkillBeginTest, ValueKindsPrepareWhatTheirUpdateReads) {
    Row({.id = 1, .type = NBuffType::TransmigrationOfSouls, .persent = 50.0f, .time = 5.0f, .actTime = 4.0f});
    Row({.id = 2, .type = NBuffType::BloodContract, .time = 5.0f});
    Row({.id = 3, .type = NBuffType::LinaSkill3, .time = 5.0f});
    Commit();
    // A count above zero makes the reset at the buff's begin visible.
    m_Carrier->m_ReviveCount = 2;
    const std::shared_ptr<NBuffInstance> souls = Add(m_Carrier, 1, true, m_Carrier, m_Carrier);
    ASSERT_TRUE(souls);
    EXPECT_EQ(m_Carrier->m_ReviveCount, 0);
    // Half the life over four seconds, but never past the row's maximum (0 here).
    EXPECT_FLOAT_EQ(souls->m_BuffValue1, 0.0f);

    const std::shared_ptr<NBuffInstance> contract = Add(m_Carrier, 2, false, m_Carrier, m_Carrier);
    ASSERT_TRUE(contract);
    EXPECT_FLOAT_EQ(contract->m_BuffValue, static_cast<float>(m_Carrier->m_Ability->GetTotalApMax()));

    const std::shared_ptr<NBuffInstance> lina = Add(m_Carrier, 3, false, m_Carrier, m_Enemy);
    ASSERT_TRUE(lina);
    // The distance comes from the target, its radius plus 0.1, and the buff then drops that
    // target. The begin therefore has to read the radius before it lets go.
    EXPECT_FLOAT_EQ(lina->m_BuffValue, m_Enemy->GetRadius() + 0.1f);
    EXPECT_FALSE(lina->TargetPlayer()) << "the target is let go";
}

// Checks the link from buff to dragon, the dragon's own card and number, its place on the side and
// beside the summoner, and that a second begin spawns nothing more.
TEST_F(HeroSkillBeginTest, TheDragonComesUnderABattleNumberBesideItsSummonerAndOnlyOnce) {
    Row({.id = 1, .type = NBuffType::CallDragon, .use = NBuffUse::Permanent, .value = 5000.0f});
    Commit();
    NDeckManager& side = Side();
    // The target is passed as null; the begin fills it with the dragon, and TargetPlayer is how
    // the tests reach the unit.
    const std::shared_ptr<NBuffInstance> call = Add(m_Carrier, 1, false, m_Carrier, nullptr);
    ASSERT_TRUE(call);
    NPlayer* dragon = call->TargetPlayer();
    ASSERT_TRUE(dragon);
    EXPECT_EQ(NHeroSkillBegin::SummonedDragon(*m_Carrier), dragon);
    ASSERT_TRUE(dragon->CardInst());
    EXPECT_EQ(dragon->CardInst()->CardData()->m_CardIndex, kDragonCard);
    EXPECT_TRUE(NCardManager::IsBattleSeq(dragon->CardInst()->CardSeq()))
        << "a number no real hero can have, so the side never confuses the two";
    EXPECT_NE(side.FindPlayerStateInfo(dragon->CardInst()->CardSeq()), nullptr);
    // The summoner was made by Fighter and not by the side, so the side must know only the
    // dragon's number. A dragon registered under its summoner's number would be found here.
    EXPECT_EQ(side.FindPlayerStateInfo(m_Carrier->CardInst()->CardSeq()), nullptr);
    EXPECT_EQ(dragon->m_OwnerPlayer.Get(), m_Carrier);
    EXPECT_TRUE(dragon->m_Ai->LockControl());
    // The cast holds because the template in Side() gives its units an NRealTurnAi.
    EXPECT_FLOAT_EQ(static_cast<NRealTurnAi&>(*dragon->m_Ai).TurnQueueProcRatio(), 0.0f);
    EXPECT_TRUE(dragon->m_Ability->ForceTargetLock());
    EXPECT_TRUE(dragon->m_Ability->SharesBuffList());
    // The place is 1.2 along the summoner's own right, so it turns with the summoner. Height is
    // not compared.
    const eng::Vector3 expected = m_Carrier->Owner().Position() + m_Carrier->Owner().Right() * 1.2f;
    EXPECT_NEAR(dragon->Owner().Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(dragon->Owner().Position().z, expected.z, 1e-4f);

    // The same buff begun again already has its dragon.
    const std::size_t units = side.GetEnablePlayerList(nullptr).size();
    // BuffBegin is called directly on the running instance; adding the row again might make
    // another buff instead of repeating this one.
    static_cast<NRealTurnBuffInstance&>(*call).BuffBegin();
    EXPECT_EQ(side.GetEnablePlayerList(nullptr).size(), units);
    EXPECT_EQ(call->TargetPlayer(), dragon);
}

// The dragon carries its summoner's very list; with both units updating every frame, a buff's clock must
// still advance once a frame.
TEST_F(HeroSkillBeginTest, TheSharedBuffListIsUpdatedOncePerFrame) {
    Row({.id = 1, .type = NBuffType::CallDragon, .use = NBuffUse::Permanent, .value = 5000.0f});
    // The 10 s must outlast the frames run below, since the buff is still expected on the summoner
    // at the end.
    Row({.id = 2, .type = NBuffType::Strength, .time = 10.0f});
    Commit();
    Side();
    const std::shared_ptr<NBuffInstance> call = Add(m_Carrier, 1, false, m_Carrier, nullptr);
    ASSERT_TRUE(call && call->TargetPlayer());
    NPlayer* dragon = call->TargetPlayer();
    const std::shared_ptr<NBuffInstance> strength = Add(m_Carrier, 2, false, m_Carrier, m_Carrier);
    ASSERT_TRUE(strength);
    EXPECT_EQ(dragon->m_Ability->BuffInstList().size(), m_Carrier->m_Ability->BuffInstList().size())
        << "a buff added to the summoner is the dragon's too";
    // The state is set before the first frame, and one frame runs before the clock is read, so the
    // measured span lies wholly inside the battle.
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    eng::testing::RunFrames(1);
    const float before = strength->ProcTime();
    for (int frame = 0; frame < 30; ++frame) {
        // The frame already updates both units, and each is updated once more by hand. A clock
        // that moved at each pass would count up to four steps a frame, 120 instead of 30.
        eng::testing::RunFrames(1);
        // An extra pass of either unit in the same frame changes nothing.
        dragon->m_Ability->Update();
        m_Carrier->m_Ability->Update();
    }
    EXPECT_NEAR(strength->ProcTime() - before, 30.0f * eng::Time::DeltaTime(), 1e-3f);

    // A fallen dragon gives the list back: the summoner keeps its buffs.
    dragon->SetPlayerState(NPlayer::NPlayerState::Disable);
    // Being disabled must detach the dragon from the list without ending what is in it; the two
    // checks below would fail if the dragon cleared the list on its way out.
    EXPECT_FALSE(dragon->m_Ability->SharesBuffList());
    EXPECT_FALSE(strength->Ended());
    EXPECT_NE(m_Carrier->m_Ability->FindBuffInst(NBuffType::Strength, false), nullptr);
}

// The commands are buffs put on the summoner, not on the dragon, so each effect below has to
// travel from the carrier to the unit it summoned.
TEST_F(HeroSkillBeginTest, TheDragonsCommandsAndGrowthReachIt) {
    Row({.id = 1, .type = NBuffType::CallDragon, .use = NBuffUse::Permanent, .value = 5000.0f});
    Row({.id = 2, .type = NBuffType::CallDragonSignal, .use = NBuffUse::Instance, .value = 2.0f});
    Row({.id = 4, .type = NBuffType::MaylinUltimate, .time = 5.0f});
    Commit();
    Side();
    const std::shared_ptr<NBuffInstance> call = Add(m_Carrier, 1, false, m_Carrier, nullptr);
    ASSERT_TRUE(call && call->TargetPlayer());
    NPlayer* dragon = call->TargetPlayer();

    // A row value of 2 redirects the dragon and reserves nothing.
    ASSERT_TRUE(Add(m_Carrier, 2, false, m_Carrier, m_Enemy));
    // The redirect sets the tactical target and also leaves the enemy as the sole entry of the
    // target list.
    EXPECT_EQ(dragon->m_Ai->TacticalTarget(), m_Enemy);
    ASSERT_EQ(dragon->m_Ai->m_TargetList.size(), 1u);
    EXPECT_EQ(dragon->m_Ai->m_TargetList[0].Get(), m_Enemy);
    EXPECT_TRUE(dragon->m_Ai->SkillReserveInfoList().empty());

    // The growth and its end.
    const eng::Vector3 scale = dragon->Owner().LocalScale();
    const std::shared_ptr<NBuffInstance> grow = Add(m_Carrier, 4, false, m_Carrier, nullptr);
    ASSERT_TRUE(grow);
    // The growth adds 1.5 to the scale and does not multiply it: a dragon at 1.0 stands at 2.5.
    // Removing the buff must bring back the exact scale taken beforehand.
    EXPECT_FLOAT_EQ(dragon->Owner().LocalScale().x, scale.x + 1.5f);
    m_Carrier->m_Ability->RemoveBuffInstance(grow->BuffData().get(), false);
    EXPECT_FLOAT_EQ(dragon->Owner().LocalScale().x, scale.x);
}

// The blasts of the guest hero and of the dragon's rescue carry their amounts to the units they reach.
TEST_F(HeroSkillBeginTest, BlastsCarryTheirAmountsAndScale) {
    NObjectTemplate::Register("bundle/test/HeroBlast.prefab", "",
                              [](eng::SceneObject& root) { root.AddComponent<NExplosion>(); });
    NExplosionData blast;
    // Both blast rows name this index, and the explosion's prefab path must equal the one
    // registered above.
    blast.m_ExplosionIndex = 950;
    blast.m_ExplosionPrefab = "bundle/test/HeroBlast.prefab";
    testsupport::SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap,
                              std::vector<NExplosionData>{blast}, &NExplosionData::m_ExplosionIndex);
    Row({.id = 1, .type = NBuffType::CallDragon, .use = NBuffUse::Permanent, .value = 5000.0f});
    NBuffTypeData& rescue = Row({.id = 2, .type = NBuffType::SaveColleague, .time = 5.0f});
    rescue.m_ExpDataId = 950;
    NBuffTypeData& guest = Row({.id = 3, .type = NBuffType::CollabHeroDSkill2, .value = 2.5f, .time = 5.0f});
    guest.m_ExpDataId = 950;
    // With this flag the row's value of 2.5 becomes the blast's scale.
    guest.m_ExpScale = true;
    Commit();
    Side();
    // The dragon is called before the rescue, which acts on behalf of a summoned dragon.
    const std::shared_ptr<NBuffInstance> call = Add(m_Carrier, 1, false, m_Carrier, nullptr);
    ASSERT_TRUE(call && call->TargetPlayer());

    // Nothing to give still gives 1.
    const std::shared_ptr<NBuffInstance> save = Add(m_Carrier, 2, false, m_Carrier, nullptr);
    ASSERT_TRUE(save && save->m_InitExplosion);
    const NExplosion* saved = save->m_InitExplosion->GetComponent<NExplosion>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_BuffParam, 1);
    EXPECT_EQ(saved->OwnerPlayer(), m_Carrier);

    // The enemy is the caster here and the carrier the target. Moving the caster to x = 4 shows
    // which of the two the blast is placed at.
    m_Enemy->SetPosition(eng::Vector3{4.0f, 0.0f, 0.0f});
    const std::shared_ptr<NBuffInstance> team = Add(m_Carrier, 3, false, m_Enemy, m_Carrier);
    ASSERT_TRUE(team && team->m_InitExplosion);
    EXPECT_FLOAT_EQ(team->m_InitExplosion->Position().x, 4.0f) << "at the caster";
    EXPECT_FLOAT_EQ(team->m_InitExplosion->LocalScale().x, 2.5f);
    EXPECT_FLOAT_EQ(team->m_InitExplosion->LocalScale().z, 2.5f);
}

}  // namespace
