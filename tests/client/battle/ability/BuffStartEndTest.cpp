// A buff's start and end: a buff forced away before it starts shows nothing, its start effects are let go
// through their self-destruct component when they have one, and its numbers are dealt with the kind of its
// source skill.
#include "tests/client/battle/ability/BuffFixture.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/data/NDamageType.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// Adds small effect objects and checks on how they are retired. Two outcomes are told apart: an
// effect let go through its self-destruct component, seen at once, and one destroyed outright,
// seen after a frame has run.
class BuffStartEndTest : public buffs::BuffFixture {
protected:
    // Builds a bare object, optionally with a self-destruct component that is idle or already
    // running. The lifetime of 5 is deliberately not 0, so a later 0 can come only from the buff
    // letting the effect go.
    static eng::SceneObject* Effect(const char* name, bool selfDestruct, bool enabled) {
        eng::SceneObject* effect = eng::SceneObject::Create(name);
        if (selfDestruct) {
            auto* destruct = effect->AddComponent<NcAutoDestruct>();
            destruct->m_fLifeTime = 5.0f;
            destruct->SetEnabled(enabled);
        }
        return effect;
    }
    // Whether the object is gone once the frame's deferred destruction ran.
    static bool Gone(const eng::Ref<eng::SceneObject>& effect) { return !effect; }
    // One frame is enough for objects marked for destruction to disappear and for the references
    // to them to turn null.
    static void EndFrame() { eng::testing::RunFrames(1); }
    // Must be asked before EndFrame, while the raw pointer is still valid. It holds when the
    // object is not being destroyed but its component has been switched on with no lifetime left;
    // an object without the component answers false.
    static bool LetGo(eng::SceneObject* effect) {
        auto* destruct = effect->GetComponent<NcAutoDestruct>();
        return !effect->IsDestroying() && destruct && destruct->Enabled() && destruct->m_fLifeTime == 0.0f;
    }
};

TEST_F(BuffStartEndTest, TheEndRetiresStartEffectsAndTheSpawnedObject) {
    Row({.id = 1, .type = NBuffType::AD});
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> buff = Give(unit, 1);
    eng::SceneObject* start = Effect("Start", true, false);
    eng::SceneObject* plainStart = Effect("PlainStart", false, false);
    eng::SceneObject* listed = Effect("Listed", true, false);
    eng::SceneObject* listedGoing = Effect("ListedGoing", true, true);
    eng::SceneObject* spawned = Effect("Spawned", false, false);
    eng::SceneObject* explosion = Effect("Explosion", true, false);
    buff->m_InitEffect = eng::Ref<eng::SceneObject>(start);
    buff->m_InitEffectList = {eng::Ref<eng::SceneObject>(listed), eng::Ref<eng::SceneObject>(listedGoing)};
    buff->m_InitSpawn = eng::Ref<eng::SceneObject>(spawned);
    buff->m_InitExplosion = eng::Ref<eng::SceneObject>(explosion);
    // Taken before BuffEnd, because the buff drops its own references there and the raw pointers
    // would dangle once the frame has destroyed the objects.
    const eng::Ref<eng::SceneObject> goingRef(listedGoing);
    const eng::Ref<eng::SceneObject> spawnedRef(spawned);
    const eng::Ref<eng::SceneObject> explosionRef(explosion);
    // The outcome depends on each object's component: idle ones are switched on with lifetime 0, a
    // listed one already running is destroyed, and the spawned object, which has none, is
    // destroyed too.
    buff->BuffEnd();
    EXPECT_TRUE(LetGo(start)) << "a self-destructing start effect removes itself at once";
    EXPECT_TRUE(LetGo(listed));
    EXPECT_FALSE(buff->m_InitEffect);
    EXPECT_TRUE(buff->m_InitEffectList.empty());
    EXPECT_FALSE(LetGo(explosion)) << "the start explosion runs out by itself unless the type ends it";
    EXPECT_TRUE(buff->m_InitExplosion);
    EndFrame();
    EXPECT_TRUE(Gone(goingRef)) << "a listed effect already going is destroyed";
    EXPECT_TRUE(Gone(spawnedRef));
    // The type row does not set m_ExpExpire, so the explosion keeps its idle component, its
    // lifetime of 5 and its place in the buff.
    EXPECT_FALSE(Gone(explosionRef));

    // A summoned unit is not destroyed with the buff: it fades out, and its fade removes it.
    NPlayer* summon = MakeUnit();
    const eng::Ref<NPlayer> summonRef(summon);
    // The buff sees a plain scene object here, and the unit on it decides how it leaves. Ending
    // the buff a second time is fine: the effects already cleared are empty by now.
    buff->m_InitSpawn = eng::Ref<eng::SceneObject>(&summon->Owner());
    buff->BuffEnd();
    EXPECT_FALSE(buff->m_InitSpawn);
    EXPECT_EQ(summon->FadeModelStep, 1.0f) << "its fade-out begins, waiting for its model";
    EndFrame();
    EXPECT_TRUE(summonRef);

    // One given start effect: only it goes, the others stay listed.
    buff->m_InitEffect = eng::Ref<eng::SceneObject>(plainStart);
    eng::SceneObject* first = Effect("First", false, false);
    eng::SceneObject* second = Effect("Second", true, false);
    buff->m_InitEffectList = {eng::Ref<eng::SceneObject>(first), eng::Ref<eng::SceneObject>(second)};
    // Second has a self-destruct component, so it is let go and taken off the list, while First
    // and the separate m_InitEffect are left alone.
    buff->ClearInitEffect(second);
    EXPECT_TRUE(LetGo(second));
    ASSERT_EQ(buff->m_InitEffectList.size(), 1u);
    EXPECT_EQ(buff->m_InitEffectList[0].Get(), first);
    const eng::Ref<eng::SceneObject> plainRef(plainStart);
    const eng::Ref<eng::SceneObject> firstRef(first);
    // This time the argument matches m_InitEffect rather than a list entry. It has no
    // self-destruct component, so it is destroyed, which shows after the frame.
    buff->ClearInitEffect(plainStart);
    EXPECT_FALSE(buff->m_InitEffect);
    EndFrame();
    EXPECT_TRUE(Gone(plainRef));
    EXPECT_FALSE(Gone(firstRef));
}

TEST_F(BuffStartEndTest, ABuffForcedAwayBeforeItStartsShowsNothing) {
    eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
    // Buffs show their effects in battle only.
    eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
    m_Data->m_StringDataMap.Insert(601, std::make_shared<std::string>("bundle/effect/StartFx.prefab"));
    m_Data->m_StringDataLoad = true;
    NObjectTemplate::Register("bundle/effect/StartFx.prefab", "", [](eng::SceneObject&) {});
    // The begin effect is named by string key 601, which leads to the path registered above. It
    // has to be set before Commit hands the rows to the data manager.
    Row({.id = 1, .type = NBuffType::AD}).m_BeginBuffPath = 601;
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> forced = Give(unit, 1);
    // The flag has to be set before BuffBegin, which reads it and then spawns nothing, even though
    // the battle, the path and the template are all in place.
    forced->SetForceDelete(true);
    forced->BuffBegin();
    EXPECT_FALSE(forced->m_InitEffect);
    // The battle's buff kind starts and ends with the base's effects.
    const std::shared_ptr<NBuffInstance> started =
        Give(unit, 1, false, nullptr, nullptr, nullptr, std::make_shared<NRealTurnBuffInstance>());
    started->BuffBegin();
    ASSERT_TRUE(started->m_InitEffect);
    eng::SceneObject* effect = started->m_InitEffect.Get();
    // Beginning again must not spawn a second effect, as the first would lose its reference and
    // BuffEnd could no longer retire it.
    started->BuffBegin();
    EXPECT_EQ(started->m_InitEffect.Get(), effect) << "a buff keeps the start effect it has";
    started->BuffEnd();
    EXPECT_FALSE(started->m_InitEffect);
}

TEST_F(BuffStartEndTest, AnEndingTypeTakesItsStartExplosionAlong) {
    // With this flag the end of the buff covers the start explosion as well. The explosion built
    // below has no self-destruct component, so it is destroyed directly and gone after one frame.
    Row({.id = 1, .type = NBuffType::AD}).m_ExpExpire = true;
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> buff = Give(unit, 1);
    eng::SceneObject* explosion = Effect("Explosion", false, false);
    buff->m_InitExplosion = eng::Ref<eng::SceneObject>(explosion);
    const eng::Ref<eng::SceneObject> explosionRef(explosion);
    buff->BuffEnd();
    EXPECT_FALSE(buff->m_InitExplosion);
    EndFrame();
    EXPECT_TRUE(Gone(explosionRef));
}

TEST_F(BuffStartEndTest, NumbersAreDealtWithTheSourceSkillsKind) {
    Row({.id = 1, .type = NBuffType::AD});
    Commit();
    NPlayer* unit = MakeUnit();
    EXPECT_EQ(Give(unit, 1)->GetDealType(), NVitalDealType::Buff) << "an item buff without a skill";
    struct Case {
        NDamageType damage;
        NVitalDealType deal;
    };
    // Each damage kind has a deal type of its own, apart from None and the end marker Max, which
    // fall back to Buff just as a buff without a skill does.
    const Case cases[] = {
        {NDamageType::Ad, NVitalDealType::AdDamage},       {NDamageType::Ap, NVitalDealType::ApDamage},
        {NDamageType::Fire, NVitalDealType::FireDamage},   {NDamageType::Water, NVitalDealType::WaterDamage},
        {NDamageType::Wind, NVitalDealType::WindDamage},   {NDamageType::Earth, NVitalDealType::EarthDamage},
        {NDamageType::Dark, NVitalDealType::DarkDamage},   {NDamageType::Light, NVitalDealType::LightDamage},
        {NDamageType::Super, NVitalDealType::SuperDamage}, {NDamageType::Static, NVitalDealType::Static},
        {NDamageType::None, NVitalDealType::Buff},         {NDamageType::Max, NVitalDealType::Buff},
    };
    for (const Case& c : cases) {
        // A new row per case keeps the kinds apart, and the skill instance is built straight from
        // it, so no skill table is needed.
        auto row = std::make_shared<NSkillData>();
        row->m_DamageType = c.damage;
        EXPECT_EQ(Give(unit, 1, false, std::make_shared<NSkillInstance>(row))->GetDealType(), c.deal)
            << static_cast<int>(c.damage);
    }
}

}  // namespace
