#pragma once

#include "client/battle/units/NSkillInven.h"
#include "client/data/NConstants.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"
#include "tests/client/battle/bufftypes/ExplosionKindFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace buffhooks {

// The heal and drain field's ability with attack, magic, armour and resist totals a test sets.
class StatAbility : public bufftypes::DrainAbility {
    ENG_CLASS(StatAbility, bufftypes::DrainAbility)
public:
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Ap; }
    int GetTotalArmorMax(const BuffList* /*except*/) const override { return m_Armor; }
    int GetTotalResistMax(const BuffList* /*except*/) const override { return m_Resist; }
    int m_Ad = 0;
    int m_Ap = 0;
    int m_Armor = 0;
    int m_Resist = 0;
};
ENG_OPERATIONS(StatAbility)

// The field of the hooks that react to what a unit does and what happens to it: units with set stats and a
// skill inventory, a type-row explosion that stands still, an act effect, and a unit template the sides can
// spawn summons from.
class EventHookTest : public BuffHookTest {
protected:
    static constexpr int kBlastRow = 961;
    static constexpr int kActKey = 962;
    static constexpr const char* kSummonPath = "Resources/Test/HookSummon";

    void SetUp() override {
        BuffHookTest::SetUp();
        bufftypes::StandingBlastRows(*m_Data, kBlastRow, kActKey);
        NObjectTemplate::Register(kSummonPath, "", [](eng::SceneObject& root) {
            auto* unit = root.AddComponent<NPlayer>();
            auto* ability = root.AddComponent<NRealTurnAbility>();
            auto* ai = root.AddComponent<NAiBase>();
            unit->m_Ability = ability;
            unit->m_Ai = ai;
            ability->m_Player = unit;
            ai->m_Player = unit;
        });
        auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        constants->NPlayerPrefab = NObjectTemplate::Find(kSummonPath);
    }

    // A unit of the side on its roster with set life, hit and stats, and a skill inventory.
    bufftypes::DrainHitter* Fighter(NTeamFlag team, std::int64_t life = 1000, int hit = 0) {
        auto* unit = FighterOf<bufftypes::DrainHitter, StatAbility>(team);
        auto& ability = Stats(unit);
        unit->m_Hit = hit;
        ability.m_LifeTotal = life;
        ability.SetHp(life);
        ability.SetMana(ability.m_ManaTotal);
        auto* skills = unit->Owner().AddComponent<NSkillInven>();
        unit->m_SkillInven = skills;
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        Side(team)->m_PlayerList.push_back(std::move(record));
        return unit;
    }
    static StatAbility& Stats(NPlayer* unit) { return static_cast<StatAbility&>(*unit->m_Ability); }
    NCardManager* Side(NTeamFlag team) const {
        return team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies;
    }
    static bool Listed(const NCardManager* side, const NPlayer* unit) {
        return side && side->FindPlayerStateInfoByPlayer(unit) != nullptr;
    }

    // A row of the kind whose type row also names the standing explosion and the act effect.
    NBuffTypeData& EventKind(int id, NBuffType kind, float persent = 0.0f, float value = 0.0f,
                             float condition = 0.0f) {
        NBuffTypeData& type = Kind(id, kind, persent, value, condition);
        type.m_ExpDataId = kBlastRow;
        type.m_ActBuffPath = kActKey;
        return type;
    }

    // The row on the unit from the caster with the fixture's skill, as its skill would put it.
    std::shared_ptr<NBuffInstance> Put(NPlayer* unit, int row, bool active, NPlayer* caster,
                                       NPlayer* target = nullptr, bool notify = false) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), m_Skill, nullptr,
                                                eng::Vector3{0.0f}, active, notify);
    }
    // The unit's buffs of the kind and form that still take part (not consumed).
    static int Live(NPlayer* unit, NBuffType kind, bool active) {
        int count = 0;
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            count +=
                buff && buff->GetBuffType() == kind && buff->BuffActivate() == active && !buff->ForceDelete();
        }
        return count;
    }

    static std::vector<NExplosion*> Blasts() { return bufftypes::StandingBlasts(); }
    // The popups of a kind's text ("Buff_Kind" or "DeBuff_Kind") now floating, with their numbers.
    std::vector<std::pair<std::string, int>> PopupsOf(NBuffType kind) const {
        std::vector<std::pair<std::string, int>> shown;
        const std::string name(eng::EnumName(kind));
        for (const auto& popup : Numbers()) {
            if (popup.first.find(name) != std::string::npos || popup.first == "Bf_NotRecover") {
                shown.push_back(popup);
            }
        }
        return shown;
    }
};

}  // namespace buffhooks
