// Two heroes of the sample pack duel frame by frame on a fixed step with a seed: Aren strikes in melee,
// Mirel shoots her projectile and sets off her explosion, a stun meets an immunity, a buff runs out, and the
// duel ends in a death.
#include "client/battle/NBattleContent.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/model/NCardInstance.h"
#include "engine/cinema/CutSceneCharacterGroup.h"
#include "tests/client/battle/units/DeliveryFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr float kDuelStep = 1.0f / 30.0f;
constexpr int kAren = 1001;
constexpr int kMirel = 1002;
// Aren's base attack (melee); Mirel's projectile, her melee-spot strike with its splash explosion and
// armour-break debuff (3 s), and her spot projectile that stuns (buff 3003).
constexpr int kMelee = 2001;
constexpr int kBolt = 2004;
constexpr int kSplashStrike = 2002;
constexpr int kStunShot = 2005;
constexpr int kArmorBreak = 3001;
constexpr int kStun = 3003;

class DuelTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::Random::InitState(2024);
        m_Battle = MakeBattleWithSides(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Data->LoadXmlList();
        eng::SceneObject::Create("CineConfig")->AddComponent<NCineConfig>()->m_SpawnRoot =
            eng::Ref<eng::SceneObject>(eng::SceneObject::Create("SpawnRoot"));
        m_Aren = Enter(kAren, NTeamFlag::User, eng::Vector3{0.0f});
        m_Mirel = Enter(kMirel, NTeamFlag::Enemy, eng::Vector3{0.0f, 0.0f, 2.0f});
        // Aren's critical passive holds a storm shield, which cleanses his debuffs on every update: the duel
        // is about the strikes and their debuffs, so he fights without it.
        m_Aren->m_Ability->ClearBuffInst(NBuffType::StormWindShield, false);
        m_Aren->m_Ability->FlushBuffInst();
        m_Aren->m_Ai->m_TargetList = {eng::Ref<NPlayer>(m_Mirel)};
        m_Mirel->m_Ai->m_TargetList = {eng::Ref<NPlayer>(m_Aren)};
    }

    // A hero of the sample pack as the battle builds its unit, at full HP, facing the other side.
    NPlayer* Enter(int cardIndex, NTeamFlag team, const eng::Vector3& pos) {
        eng::SceneObject* object = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate();
        object->SetLayer(team == NTeamFlag::User ? NBattleContent::kPlayerLayer
                                                 : NBattleContent::kEnemyPlayerLayer);
        object->SetPosition(pos);
        object->SetRotation(eng::Quaternion::Euler(0.0f, team == NTeamFlag::User ? 0.0f : 180.0f, 0.0f));
        auto* unit = object->GetComponent<NPlayer>();
        NetCardInfo record(static_cast<std::uint32_t>(cardIndex));
        record.card_seq = static_cast<std::uint64_t>(cardIndex);
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        unit->SetCardInst(hero);
        unit->SetTeamFlag(team);
        unit->m_SkillInven->BuildSkill(hero.get());
        unit->m_Ability->BuildAbility(hero.get());
        unit->m_Ability->SetHp(unit->m_Ability->GetTotalLifeMax());
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemy)
            ->m_PlayerList.push_back(info);
        return unit;
    }
    // The unit plays the skill's cinematic: bound to the unit, aimed at the other hero, its attack event a
    // tenth of a second in, half a metre in front of the unit at chest height.
    void Strike(NPlayer* unit, int skill) {
        eng::SceneObject* cineObject = eng::SceneObject::Create("Cine");
        cineObject->SetPosition(unit->Owner().Position());
        cineObject->SetRotation(unit->Owner().Rotation());
        auto* cine = cineObject->AddComponent<eng::CutScene>();
        cine->SetDuration(0.5f);
        cine->SetSkillIndex(skill);
        NPlayer* other = unit == m_Aren ? m_Mirel : m_Aren;
        cine->SetUserDataVec1(other->Owner().Position());
        eng::SceneObject* group = eng::SceneObject::Create("Group", cineObject);
        group->AddComponent<eng::CutSceneCharacterGroup>()->SetActor(&unit->Owner());
        eng::SceneObject* eventObject = eng::SceneObject::Create("Attack", group);
        eventObject->SetLocalPosition(eng::Vector3{0.0f, 1.0f, 0.5f});
        eventObject->AddComponent<SetAttackEvent>()->SetFireTime(0.1f);
        cine->Play();
        eng::World::Destroy(cineObject, 2.0f);
    }
    template <class T>
    static std::vector<T*> Spawned() {
        return NCineConfig::sm_Instance->GetSpawnRoot(false)->GetComponentsInChildren<T>();
    }
    // Frames of the fixed step until the condition holds; false when the time ran out first.
    static bool RunFor(float seconds, const std::function<bool()>& done) {
        for (float t = 0.0f; t < seconds; t += kDuelStep) {
            if (done()) {
                return true;
            }
            eng::testing::RunFrames(1, kDuelStep);
        }
        return done();
    }
    static std::int64_t Hp(const NPlayer* unit) { return unit->m_Ability->Hp(); }
    // Whether a hit of the skill from the unit would deal anything (the battle's damage computation).
    bool DealsDamage(NPlayer* unit, int skill) {
        int ad = 0;
        int ap = 0;
        NVitalDealType deal = NVitalDealType::None;
        const auto inst =
            std::make_shared<NSkillInstance>(std::shared_ptr<const NSkillData>(m_Data->FindSkillData(skill)));
        unit->GetTotalSkillDamage(inst, unit == m_Aren ? m_Mirel : m_Aren, ad, ap, deal, nullptr, nullptr, 0,
                                  true);
        return ad != 0 || ap != 0;
    }
    static bool Carries(const NPlayer* unit, int buffRow) {
        const auto& buffs = unit->m_Ability->BuffInstList();
        return std::any_of(buffs.begin(), buffs.end(), [buffRow](const std::shared_ptr<NBuffInstance>& buff) {
            return buff && buff->BuffData() && buff->BuffData()->m_BuffIndex == buffRow;
        });
    }

    NDataManager* m_Data = nullptr;
    NGameManager* m_Battle = nullptr;
    NPlayer* m_Aren = nullptr;
    NPlayer* m_Mirel = nullptr;
};

TEST_F(DuelTest, TheHeroesEnterTheFieldWithTheirSampleSkillsAndFullHealth) {
    ASSERT_TRUE(m_Aren->CardInst() && m_Mirel->CardInst());
    EXPECT_GT(Hp(m_Aren), 0);
    EXPECT_GT(Hp(m_Mirel), 0);
    EXPECT_TRUE(m_Data->FindSkillData(kMelee) && m_Data->FindSkillData(kBolt) &&
                m_Data->FindSkillData(kSplashStrike));
}

TEST_F(DuelTest, MirelsProjectileFliesAcrossAndLandsOnAren) {
    Strike(m_Mirel, kBolt);
    EXPECT_TRUE(Spawned<NProjectile>().empty());
    RunFor(0.5f, [] { return !Spawned<NProjectile>().empty(); });
    const std::vector<NProjectile*> bolts = Spawned<NProjectile>();
    ASSERT_EQ(bolts.size(), 1u) << "the cinematic's attack event fired the bolt";
    const eng::Ref<NProjectile> bolt(bolts.front());
    EXPECT_EQ(bolt->Target(), m_Aren);
    EXPECT_TRUE(RunFor(1.0f, [&] { return !bolt || bolt->m_WillDestroy; }))
        << "the bolt reaches Aren and ends";
    EXPECT_FALSE(bolt && bolt->m_ProcReturn);
}

TEST_F(DuelTest, MirelsSplashStrikeSetsOffAnExplosionThatFindsAren) {
    Strike(m_Mirel, kSplashStrike);
    RunFor(0.5f, [] { return !Spawned<NExplosion>().empty(); });
    const std::vector<NExplosion*> splashes = Spawned<NExplosion>();
    ASSERT_EQ(splashes.size(), 1u);
    const eng::Ref<NExplosion> splash(splashes.front());
    EXPECT_EQ(splash->OwnerPlayer(), m_Mirel);
    EXPECT_TRUE(RunFor(0.3f, [&] { return splash && !splash->m_OnHitList.empty(); }));
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->m_OnHitList.front().Get(), &m_Aren->Owner()) << "the enemy only, not Mirel herself";
    EXPECT_TRUE(Carries(m_Aren, kArmorBreak)) << "the strike's debuff";
}

TEST_F(DuelTest, ADebuffRunsOutOnTheBattleClock) {
    Strike(m_Mirel, kSplashStrike);
    ASSERT_TRUE(RunFor(0.5f, [&] { return Carries(m_Aren, kArmorBreak); }));
    RunFor(3.5f, [] { return false; });
    EXPECT_FALSE(Carries(m_Aren, kArmorBreak));
}

TEST_F(DuelTest, AnImmunityToCrowdControlRefusesMirelsStun) {
    // Aren is immune to crowd control for the duel.
    auto immuneType = std::make_shared<NBuffTypeData>();
    immuneType->m_BuffTypeIndex = 99001;
    immuneType->m_BuffType = NBuffType::ImmuneCC;
    immuneType->m_BuffUse = NBuffUse::Permanent;
    m_Data->m_BuffTypeDataMap.Insert(immuneType->m_BuffTypeIndex, immuneType);
    auto immune = std::make_shared<NBuffData>();
    immune->m_BuffIndex = 99002;
    immune->m_BuffTypeDataId = immuneType->m_BuffTypeIndex;
    m_Data->m_BuffDataMap.Insert(immune->m_BuffIndex, immune);
    ASSERT_TRUE(m_Aren->m_Ability->AddBuffInstance(m_Aren, m_Aren, m_Data->FindBuffData(99002), nullptr,
                                                   nullptr, eng::Vector3{0.0f}, false, false));
    Strike(m_Mirel, kStunShot);
    RunFor(1.5f, [&] { return Carries(m_Aren, kStun); });
    EXPECT_FALSE(Carries(m_Aren, kStun));
}

TEST_F(DuelTest, TheDuelEndsInADeathWithItsKillNotice) {
    ASSERT_TRUE(DealsDamage(m_Aren, kMelee));
    ASSERT_TRUE(DealsDamage(m_Mirel, kBolt));
    // Aren swings every second; Mirel shoots every 1.5 s and strikes every 3 s.
    float arenClock = 0.0f;
    float mirelClock = 0.0f;
    int mirelTurn = 0;
    const bool ended = RunFor(120.0f, [&] {
        if (m_Aren->m_PlayerState != NPlayer::NPlayerState::Enable ||
            m_Mirel->m_PlayerState != NPlayer::NPlayerState::Enable) {
            return true;
        }
        arenClock += kDuelStep;
        mirelClock += kDuelStep;
        if (arenClock >= 1.0f) {
            arenClock = 0.0f;
            Strike(m_Aren, kMelee);
        }
        if (mirelClock >= 1.5f) {
            mirelClock = 0.0f;
            Strike(m_Mirel, ++mirelTurn % 2 == 0 ? kSplashStrike : kBolt);
        }
        return false;
    });
    ASSERT_TRUE(ended) << "one of them falls";
    NPlayer* fallen = m_Aren->m_PlayerState != NPlayer::NPlayerState::Enable ? m_Aren : m_Mirel;
    EXPECT_EQ(Hp(fallen), 0);
    EXPECT_GT(Hp(fallen == m_Aren ? m_Mirel : m_Aren), 0);
    if (fallen == m_Mirel) {
        EXPECT_EQ(m_Battle->GetKillCount(), 1) << "the fallen enemy is counted";
    }
}

}  // namespace
