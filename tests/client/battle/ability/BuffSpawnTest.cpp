// A buff's effects: which kinds the base spawns for, where effects go and what they follow, the buff's own
// projectile, explosion and hit flashes, and its icon.
#include "client/battle/ability/NBuffInstance.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NItemData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/items/NItemInstance.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

namespace {

// The two keys index the string table, which maps them to prefab paths; the other numbers are row
// ids, with the self pair standing for the buff a skill lays on its own caster.
constexpr int kAuraKey = 611;
constexpr int kNestedKey = 612;
constexpr int kSkill = 7601;
constexpr int kBuffRow = 7602;
constexpr int kSelfBuffRow = 7603;
constexpr int kTypeRow = 96000;
constexpr int kSelfTypeRow = 96001;

// Puts a caster at the origin and a holder four units ahead of it on opposing teams, so a wrong
// choice between the two shows up both in the followed object and in the position.
class BuffSpawnTest : public delivery::DeliveryTest {
protected:
    void SetUp() override {
        DeliveryTest::SetUp();
        // The follower component sits on the root itself, where SpawnBuffEffect finds it and
        // attaches it to a unit.
        NObjectTemplate::Register("bundle/test/Aura.prefab", "", [](eng::SceneObject& root) {
            root.SetName("Aura");
            root.AddComponent<NAttachParent>();
        });
        // Its follower sits two levels down: too deep to be attached.
        NObjectTemplate::Register("bundle/test/Nested.prefab", "", [](eng::SceneObject& root) {
            root.SetName("Nested");
            eng::SceneObject* child = eng::SceneObject::Create("Child", &root);
            eng::SceneObject::Create("GrandChild", child)->AddComponent<NAttachParent>();
        });
        m_Data->m_StringDataMap.Insert(kAuraKey, std::make_shared<std::string>("bundle/test/Aura.prefab"));
        m_Data->m_StringDataMap.Insert(kNestedKey,
                                       std::make_shared<std::string>("bundle/test/Nested.prefab"));
        m_Data->m_StringDataLoad = true;
        std::vector<NBuffTypeData> types(2);
        types[0].m_BuffTypeIndex = kTypeRow;
        types[0].m_BuffType = NBuffType::AD;
        // This type row names an explosion and a projectile, which SpawnExplosion and SpawnProj
        // read through the buff. The second type row names neither, since its buff is used for
        // effects alone.
        types[0].m_ExpDataId = delivery::kBlastRow;
        types[0].m_ProjDataId = delivery::kArrowRow;
        types[1].m_BuffTypeIndex = kSelfTypeRow;
        types[1].m_BuffType = NBuffType::AP;
        std::vector<NBuffData> rows(2);
        rows[0].m_BuffIndex = kBuffRow;
        rows[0].m_BuffTypeDataId = kTypeRow;
        rows[1].m_BuffIndex = kSelfBuffRow;
        rows[1].m_BuffTypeDataId = kSelfTypeRow;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, std::move(types),
                                  &NBuffTypeData::m_BuffTypeIndex);
        testsupport::SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, std::move(rows),
                                  &NBuffData::m_BuffIndex);
        NSkillData& skill = AddSkill(kSkill, NTargetingType::Melee, NApplyType::Enemy);
        // This link makes kSelfBuffRow the skill's self buff. A buff of that row given with this
        // skill is recognised as one, while kBuffRow with the same skill is an ordinary buff.
        skill.m_SelfBuffDataId = kSelfBuffRow;
        skill.m_ExpFlashDataId = delivery::kFlashRow;
        skill.m_IconSpriteName = "skFire";
        CommitSkills();
        m_Arrow.chase = true;
        m_Holder = MakeUnit("Holder", NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 4.0f});
        m_Caster = MakeUnit("Caster", NTeamFlag::User, eng::Vector3{0.0f});
    }
    // A buff of the row on the holder, from the caster, aimed at the target.
    std::shared_ptr<NBuffInstance> Buff(int row, NPlayer* target,
                                        std::shared_ptr<NSkillInstance> skill = nullptr,
                                        std::shared_ptr<NItemInstance> item = nullptr) {
        auto buff = std::make_shared<NBuffInstance>();
        // Initialises the instance directly instead of adding it to the ability, so no begin step
        // has run and each test calls just the spawn method it checks. The position (1, 0, 1)
        // differs from both units' places, which lets a test tell it apart from theirs.
        buff->InitBuffInst(m_Holder->m_Ability.Get(), m_Caster, target, m_Data->FindBuffData(row),
                           std::move(skill), std::move(item), eng::Vector3{1.0f, 0.0f, 1.0f}, false);
        return buff;
    }
    // Searches the whole subtree, so it also finds the grandchild follower of the Nested prefab; a
    // null result there means the follower exists but was left unattached. The effect must be
    // non-null and carry a follower somewhere, or the chain dereferences null.
    static eng::SceneObject* Followed(eng::SceneObject* effect) {
        return effect->GetComponentInChildren<NAttachParent>(true)->m_AttachObj.Get();
    }

    delivery::StrikePlayer* m_Holder = nullptr;
    delivery::StrikePlayer* m_Caster = nullptr;
};

TEST_F(BuffSpawnTest, TheBaseSpawnsInBattleOnlyAndNotForKindsThatPlaceTheirOwn) {
    struct Case {
        NBuffType type;
        bool begin, end, explosion, projectile;
    } const cases[] = {
        {NBuffType::AD, true, true, true, true},
        {NBuffType::AwLifeShield, false, true, true, true},
        {NBuffType::WeakPointAttack, false, false, true, true},
        {NBuffType::AwMeteo, true, true, false, true},
        {NBuffType::LifeExtraction, true, true, true, false},
        {NBuffType::JordanRiver, false, false, false, true},
    };
    // The type row is replaced before the buff is built, so kBuffRow resolves to this case's kind.
    // The four answers are independent: JordanRiver refuses begin, end and explosion but still
    // allows the projectile.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.type)));
        std::vector<NBuffTypeData> types(1);
        types[0].m_BuffTypeIndex = kTypeRow;
        types[0].m_BuffType = c.type;
        testsupport::SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, std::move(types),
                                  &NBuffTypeData::m_BuffTypeIndex);
        const std::shared_ptr<NBuffInstance> buff = Buff(kBuffRow, m_Holder);
        EXPECT_EQ(buff->IsSpawnBegin(), c.begin);
        EXPECT_EQ(buff->IsSpawnEnd(), c.end);
        EXPECT_EQ(buff->IsSpawnExplosion(), c.explosion);
        EXPECT_EQ(buff->IsSpawnProjectile(), c.projectile);
    }
    // Destroyed immediately, as a deferred destruction would leave the battle in place for the
    // buff made next. The table still holds the JordanRiver row, so the projectile answer is the
    // one that changes from true to false.
    eng::World::DestroyImmediate(&m_Battle->Owner());
    const std::shared_ptr<NBuffInstance> outside = Buff(kBuffRow, m_Holder);
    EXPECT_FALSE(outside->IsSpawnBegin() || outside->IsSpawnEnd() || outside->IsSpawnExplosion() ||
                 outside->IsSpawnProjectile());
}

TEST_F(BuffSpawnTest, AnEffectFollowsTheCasterForASkillsSelfBuffAndTheTargetOtherwise) {
    const std::shared_ptr<NBuffInstance> self = Buff(kSelfBuffRow, m_Holder, Instance(kSkill));
    // The target is the holder, yet the effect follows the caster, because the row is the skill's
    // self buff. Placing and following are separate: the effect starts at the holder's position
    // (0, 0, 4) and not at the caster's origin.
    eng::SceneObject* onCaster = self->SpawnBuffEffect(kAuraKey, nullptr, false);
    ASSERT_TRUE(onCaster);
    EXPECT_EQ(Followed(onCaster), &m_Caster->Owner());
    EXPECT_EQ(onCaster->Parent(), m_Config->m_SpawnRoot.Get());
    EXPECT_EQ(onCaster->Position(), m_Holder->Owner().Position());

    const std::shared_ptr<NBuffInstance> other = Buff(kBuffRow, m_Holder, Instance(kSkill));
    EXPECT_EQ(Followed(other->SpawnBuffEffect(kAuraKey, nullptr, false)), &m_Holder->Owner());
    // Without a target the follower falls back to the caster, even though this row is not a self
    // buff.
    const std::shared_ptr<NBuffInstance> untargeted = Buff(kBuffRow, nullptr, Instance(kSkill));
    EXPECT_EQ(Followed(untargeted->SpawnBuffEffect(kAuraKey, nullptr, false)), &m_Caster->Owner());

    EXPECT_FALSE(Followed(other->SpawnBuffEffect(kNestedKey, nullptr, false)));
    // Key 0 has no path in the string table, so nothing is spawned and the result is null.
    EXPECT_FALSE(other->SpawnBuffEffect(0, nullptr, false));
}

TEST_F(BuffSpawnTest, AnEffectOfAHiddenUnitStaysHiddenUntilShownUnderTheSpawnRoot) {
    m_Holder->m_Ability->ShowBuff(false);
    const std::shared_ptr<NBuffInstance> buff = Buff(kBuffRow, m_Holder);
    // Stored in m_InitEffect because ShowBuff on the buff reaches its effects through that field;
    // an effect held by the test alone would stay hidden.
    buff->m_InitEffect = eng::Ref<eng::SceneObject>(buff->SpawnBuffEffect(kAuraKey, nullptr, false));
    ASSERT_TRUE(buff->m_InitEffect);
    EXPECT_FALSE(buff->m_InitEffect->ActiveSelf());
    // Taken out from under the spawn root first, so the parent check below proves that showing the
    // effect puts it back there.
    buff->m_InitEffect->SetParent(nullptr, true);
    buff->ShowBuff(true);
    EXPECT_TRUE(buff->m_InitEffect->ActiveSelf());
    EXPECT_EQ(buff->m_InitEffect->Parent(), m_Config->m_SpawnRoot.Get());
}

TEST_F(BuffSpawnTest, TheBuffsProjectileAndExplosionComeFromItsTypeRow) {
    const std::shared_ptr<NBuffInstance> buff = Buff(kBuffRow, m_Caster, Instance(kSkill));
    // The holder fires at the buff's target, here the caster. NApplyType::None leaves the choice
    // open, so the projectile takes Enemy from the source skill, and the 2 arrives as its buff
    // parameter.
    eng::SceneObject* proj = buff->SpawnProj(eng::Vector3{0.0f, 1.0f, 3.0f}, false, 2, NApplyType::None);
    ASSERT_TRUE(proj);
    const NProjectile* arrow = proj->GetComponent<NProjectile>();
    EXPECT_EQ(arrow->m_OwnerPlayer.Get(), m_Holder);
    EXPECT_EQ(arrow->Target(), m_Caster);
    EXPECT_EQ(arrow->m_ApplyType, NApplyType::Enemy) << "the causing skill's";
    EXPECT_FLOAT_EQ(arrow->m_BuffParam, 2.0f);
    EXPECT_EQ(arrow->TargetSpot(), eng::Vector3(1.0f, 0.0f, 1.0f)) << "the buff's position";

    // Unlike the projectile above, the explosion is given an explicit apply type, and Team wins
    // over the skill's Enemy. Its owner is the unit passed in, not the holder, while the kind AD
    // still comes from the type row.
    eng::SceneObject* blast =
        buff->SpawnExplosion(m_Caster, eng::Vector3{2.0f, 0.0f, 2.0f}, true, 3, NApplyType::Team, nullptr);
    ASSERT_TRUE(blast);
    const NExplosion* explosion = blast->GetComponent<NExplosion>();
    EXPECT_EQ(explosion->OwnerPlayer(), m_Caster);
    EXPECT_EQ(explosion->m_ApplyType, NApplyType::Team);
    EXPECT_EQ(explosion->m_BuffType, NBuffType::AD);
    EXPECT_TRUE(explosion->m_ReAct);
    EXPECT_EQ(explosion->m_BuffParam, 3);
    EXPECT_EQ(blast->Position(), eng::Vector3(2.0f, 0.0f, 2.0f));
}

TEST_F(BuffSpawnTest, HitFlashesGoOnTheHitUnit) {
    const std::shared_ptr<NBuffInstance> buff = Buff(kBuffRow, m_Caster, Instance(kSkill));
    // The return value is null even on success, so the test has to find the flash by its object
    // name.
    EXPECT_FALSE(buff->SpawnFlash(Instance(kSkill), m_Caster)) << "none, though the flash was spawned";
    ASSERT_EQ(Spawned("Flash").size(), 1u);
    EXPECT_EQ(Spawned("Flash").front()->Position(), m_Caster->GetHitPosition());

    // Holder and target on one spot: the flash sits at the target's hit position.
    m_Caster->Owner().SetPosition(m_Holder->Owner().Position() + eng::Vector3{0.0f, 0.5f, 0.0f});
    // The skill is not passed here: it is the one the buff was built with. The two units differ by
    // 0.5 in height and by nothing horizontally, so there is no horizontal direction from one to
    // the other. The first flash is still present, hence the count of 2.
    buff->CreateSkillFlash(m_Caster);
    ASSERT_EQ(Spawned("Flash").size(), 2u);
    EXPECT_EQ(Spawned("Flash").back()->Position(), m_Caster->GetHitPosition());
}

TEST_F(BuffSpawnTest, TheIconIsTheCausingSkillsElseTheItemsElseNone) {
    EXPECT_EQ(Buff(kBuffRow, m_Holder, Instance(kSkill))->GetBuffSpriteName(), "skFire");
    auto itemRow = std::make_shared<NItemData>();
    itemRow->m_IconSpriteName = "itRing";
    EXPECT_EQ(
        Buff(kBuffRow, m_Holder, nullptr, std::make_shared<NItemInstance>(itemRow))->GetBuffSpriteName(),
        "itRing");
    // With neither skill nor item the name is empty and the atlas is null, so a caller must cope
    // with a buff that has no icon.
    const std::shared_ptr<NBuffInstance> plain = Buff(kBuffRow, m_Holder);
    EXPECT_EQ(plain->GetBuffSpriteName(), "");
    EXPECT_FALSE(plain->GetBuffAtlas());
}

}  // namespace
