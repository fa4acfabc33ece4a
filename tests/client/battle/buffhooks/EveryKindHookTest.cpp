// Every buff kind, from None to Max, on a small battle field, plain and active on one carrier: first a dry
// run of the walks the damage preview computes (outgoing, ratio, incoming, both ways) must leave every
// buff's working values, clocks, stacks and consumption, every unit's HP and mana and the field's objects
// as they were; then every one of the nineteen hooks is raised once through its source (hits both ways,
// a death and a kill with spare units, the skill events, a projectile, a move, the level, the battle's
// begin and end, an arrival, a second application and a stack's expiry). Nothing may crash, each fan-out
// must reach the carrier's buffs that are still live, and once the buffs are cleared no task runs on.
#include "tests/client/battle/buffhooks/HookFrameFixture.h"

#include "client/battle/ability/NDamageDryRun.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/units/NProjectile.h"
#include "client/data/NSkillData.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace buffhooks {
namespace {

constexpr int kKindRow = 1;
constexpr int kArrivalRow = 2;

class EveryKindHookTest : public bufftypes::BuffKindTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        NBuffTypeData& type =
            Row({.id = kKindRow, .type = static_cast<NBuffType>(GetParam()), .time = 2.0f, .actTime = 2.0f});
        // Stacks, so that a second application reaches the overlap hooks and an expiry the stack's.
        type.m_BuffOverlapCount = 3;
        Row({.id = kArrivalRow, .type = NBuffType::None, .time = 2.0f});
        Commit();
        SummonField();
        SummonCards({CardRow(static_cast<int>(kCard), 0)});
        m_Carrier = Listed(NTeamFlag::User);
        m_Ally = Listed(NTeamFlag::User);
        m_Enemy = Listed(NTeamFlag::Enemy);
        m_Spare = Listed(NTeamFlag::Enemy);
        m_SpareAlly = Listed(NTeamFlag::User);
        for (NPlayer* unit : Units()) {
            static_cast<bufftypes::DrainHitter*>(unit)->m_Hit = 30;
        }
        auto row = std::make_shared<NSkillData>();
        row->m_SkillType = NSkillType::Use;
        row->m_DamageType = NDamageType::Ad;
        m_Skill = std::make_shared<NSkillInstance>(std::move(row));
        m_Skill->m_SkillLevel = 1;
    }

    // A unit of the side on its roster whose buffs write down what they hear, at 1,000 life and 100 mana.
    bufftypes::DrainHitter* Listed(NTeamFlag team) {
        auto* unit = FighterOf<bufftypes::DrainHitter, ScriptAbility>(team);
        auto& ability = static_cast<ScriptAbility&>(*unit->m_Ability);
        ability.SetHp(ability.m_LifeTotal);
        ability.SetMana(ability.m_ManaTotal);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(record);
        return unit;
    }
    std::vector<NPlayer*> Units() const { return {m_Carrier, m_Ally, m_Enemy, m_Spare, m_SpareAlly}; }

    // What a dry run must not change.
    struct BuffState {
        const NBuffInstance* buff;
        float value;
        float value1;
        float age;
        float cool;
        int stacks;
        int phase;
        bool consumed;
        bool active;
        bool operator==(const BuffState&) const = default;
    };
    struct FieldState {
        std::vector<BuffState> buffs;
        std::vector<std::int64_t> hp;
        std::vector<int> mana;
        std::size_t objects;
        bool operator==(const FieldState&) const = default;
    };
    FieldState State() const {
        FieldState state;
        for (NPlayer* unit : Units()) {
            for (const std::shared_ptr<NBuffInstance>& buff : unit->m_Ability->BuffInstList()) {
                state.buffs.push_back({buff.get(), buff->m_BuffValue, buff->m_BuffValue1, buff->ProcTime(),
                                       buff->ProcTimeSec(), buff->OverlapCount(),
                                       static_cast<int>(buff->BuffPhase()), buff->ForceDelete(),
                                       buff->BuffActivate()});
            }
            state.hp.push_back(unit->m_Ability->Hp());
            state.mana.push_back(unit->m_Ability->Mana());
        }
        state.objects = eng::World::Get().ObjectCount();
        return state;
    }

    // Raises a hook through its source and expects each of the carrier's script buffs that was live before
    // to have heard it.
    void Raise(std::string_view hook, const std::function<void()>& raise) {
        struct Before {
            ScriptBuff* buff;
            std::size_t heard;
        };
        std::vector<Before> live;
        for (ScriptBuff* buff : {m_Plain, m_Active}) {
            const auto& list = m_Carrier->m_Ability->BuffInstList();
            const bool listed =
                std::any_of(list.begin(), list.end(),
                            [buff](const std::shared_ptr<NBuffInstance>& b) { return b.get() == buff; });
            if (listed && !buff->ForceDelete() && !buff->UpdateSkip()) {
                live.push_back({buff, static_cast<std::size_t>(
                                          std::count(buff->m_Heard.begin(), buff->m_Heard.end(), hook))});
            }
        }
        raise();
        for (const Before& before : live) {
            EXPECT_GT(static_cast<std::size_t>(
                          std::count(before.buff->m_Heard.begin(), before.buff->m_Heard.end(), hook)),
                      before.heard)
                << hook << (before.buff->BuffActivate() ? ", active" : ", plain");
        }
    }

    void ClearField() {
        for (NPlayer* unit : Units()) {
            for (int round = 0; round < 2 && !unit->m_Ability->BuffInstList().empty(); ++round) {
                unit->m_Ability->ClearBuffInstALL();
                unit->m_Ability->FlushBuffInst();
            }
        }
        for (int frame = 0; frame < 30; ++frame) {
            Frame(1.0f / 30.0f);
            eng::testing::RunFrames(1);
        }
    }

    bufftypes::DrainHitter* m_Carrier = nullptr;
    bufftypes::DrainHitter* m_Ally = nullptr;
    bufftypes::DrainHitter* m_Enemy = nullptr;
    bufftypes::DrainHitter* m_Spare = nullptr;
    bufftypes::DrainHitter* m_SpareAlly = nullptr;
    std::shared_ptr<NSkillInstance> m_Skill;
    ScriptBuff* m_Plain = nullptr;
    ScriptBuff* m_Active = nullptr;
};

TEST_P(EveryKindHookTest, HearsEveryHookAndADryRunChangesNothing) {
    // Held for the test: a kind's hook may take its own buff off the list.
    const std::shared_ptr<NBuffInstance> plain = Add(m_Carrier, kKindRow, false, m_Enemy, m_Ally);
    const std::shared_ptr<NBuffInstance> active = Add(m_Carrier, kKindRow, true, m_Ally, m_Enemy);
    ASSERT_TRUE(plain);
    ASSERT_TRUE(active);
    m_Plain = static_cast<ScriptBuff*>(plain.get());
    m_Active = static_cast<ScriptBuff*>(active.get());
    eng::testing::RunFrames(1);

    // The preview's walks, both ways.
    const FieldState before = State();
    {
        const NDamageDryRun dryRun;
        for (auto [from, to] : {std::pair<NPlayer*, NPlayer*>{m_Carrier, m_Enemy}, {m_Enemy, m_Carrier}}) {
            int ad = 0;
            int ap = 0;
            NVitalDealType deal = NVitalDealType::None;
            from->m_Ability->OnBuffNotify_TryDamage(to, m_Skill, 200, 50, NVitalDealType::AdDamage, nullptr,
                                                    nullptr, ad, ap, deal, false);
            from->m_Ability->OnBuffNotify_AttributeRatio(true);
            from->m_Ability->OnBuffNotify_AttributeRatio(false);
            to->m_Ability->OnBuffNotify_TryOnHitDamage(from, m_Skill, 200, 50, NVitalDealType::AdDamage, ad,
                                                       ap, deal);
        }
    }
    EXPECT_TRUE(State() == before) << "a dry run changes no buff, life, mana or object";

    // Every hook once through its source.
    NAbilityBase& carrier = *m_Carrier->m_Ability;
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    const NSkillData* skillRow = m_Skill->m_SkillData.get();
    Raise("TryDamage", [&] {
        carrier.OnBuffNotify_TryDamage(m_Enemy, m_Skill, 200, 50, NVitalDealType::AdDamage, nullptr, nullptr,
                                       ad, ap, deal, false);
    });
    Raise("AttributeRatio", [&] {
        carrier.OnBuffNotify_AttributeRatio(true);
        carrier.OnBuffNotify_AttributeRatio(false);
    });
    Raise("TryOnHitDamage", [&] {
        carrier.OnBuffNotify_TryOnHitDamage(m_Enemy, m_Skill, 200, 50, NVitalDealType::AdDamage, ad, ap,
                                            deal);
    });
    Raise("HitDamage",
          [&] { m_Enemy->TakeDamage(NVitalDealType::AdDamage, 30, 0, true, m_Carrier, m_Skill, true); });
    Raise("OnHitDamage",
          [&] { m_Carrier->TakeDamage(NVitalDealType::AdDamage, 30, 0, true, m_Enemy, m_Skill, true); });
    Raise("Kill",
          [&] { m_Spare->TakeDamage(NVitalDealType::AdDamage, 5000, 0, true, m_Carrier, m_Skill, true); });
    Raise("Death", [&] { carrier.OnBuffNotify_Death(m_Enemy, m_Skill); });
    Raise("OnSkill", [&] { carrier.OnBuffNotify_OnSkill(skillRow, 1); });
    Raise("OnPostSkill", [&] { carrier.OnBuffNotify_OnPostSkill(skillRow, 1); });
    auto* shot = eng::SceneObject::Create("Shot")->AddComponent<NProjectile>();
    shot->Owner().SetActive(false);
    Raise("OnProjectile", [&] { carrier.OnBuffNotify_OnProjectile(shot); });
    Raise("OnPosition", [&] { m_Carrier->SetPosition(eng::Vector3{1.0f, 0.0f, 1.0f}); });
    Raise("AddLevel", [&] { carrier.OnBuffNotify_AddLevel(); });
    Raise("BattleBegin", [&] { carrier.OnBuffNotify_BattleBegin(); });
    Raise("OnAddBuff", [&] {
        carrier.AddBuffInstance(m_Carrier, m_Carrier, m_Data->FindBuffData(kArrivalRow), m_Skill, nullptr,
                                eng::Vector3{0.0f}, false, true);
    });
    Raise("BattleEnd", [&] { carrier.OnBuffNotify_BattleEnd(); });
    // The hooks asked of one buff.
    for (ScriptBuff* buff : {m_Plain, m_Active}) {
        buff->OnBuffNotify_SkillMecanim(skillRow);
    }
    for (const bool active : {false, true}) {
        Add(m_Carrier, kKindRow, active, m_Enemy, m_Ally);
    }
    for (ScriptBuff* buff : {m_Plain, m_Active}) {
        if (!buff->ForceDelete() && buff->OverlapCount() > 0) {
            buff->SetProcTime(10.0f);
            buff->UpdateBuff();
        }
    }
    eng::World::DestroyImmediate(&shot->Owner());
    eng::testing::RunFrames(1);

    ClearField();
    for (NPlayer* unit : Units()) {
        EXPECT_TRUE(unit->m_Ability->BuffInstList().empty());
        // The AI's own animation calls waiting for a model (they end with their bound) are not the buffs'.
        EXPECT_EQ(unit->TaskCount() + unit->m_Ability->TaskCount() + unit->m_Ai->TaskCount() -
                      unit->m_Ai->PendingAniCallCount(),
                  0u)
            << "no task of the buffs runs on";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindHookTest,
                         ::testing::Range(0, static_cast<int>(NBuffKindTable::kKindCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" +
                                    std::string(eng::EnumName(static_cast<NBuffType>(info.param)));
                         });

}  // namespace
}  // namespace buffhooks
