#pragma once

#include "tests/client/battle/bufftypes/ControlFixture.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/data/NSkillData.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace bufftypes {

// The field of the per-frame kinds that move units: frames in which the carrier's displacement is applied
// to its position (the fixture's units have no mover), and skills with a reach.
class MovementTest : public ControlTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // One frame of the buff's clock and per-frame step; the displacement it added is returned and then
    // applied to the carrier's position and cleared, as the ability does after its buffs.
    static eng::Vector3 Step(const std::shared_ptr<NBuffInstance>& buff, float seconds = kFrame) {
        Frame(seconds);
        buff->UpdateBuff();
        NAbilityBase* ability = buff->Ability();
        const eng::Vector3 step{static_cast<float>(ability->DeltaX), static_cast<float>(ability->DeltaY),
                                static_cast<float>(ability->DeltaZ)};
        eng::SceneObject& body = ability->Owner();
        body.SetPosition(body.Position() + step);
        ability->DeltaX = ability->DeltaY = ability->DeltaZ = 0.0;
        return step;
    }

    // Whole seconds of the buff's frames, a quarter second each (the clock holds longer frames back).
    static void Run(const std::shared_ptr<NBuffInstance>& buff, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0f + 0.5f); ++frame) {
            Step(buff, 0.25f);
        }
    }
    // The same for every buff of a unit through its ability's own frame.
    static void RunAbility(NPlayer* unit, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 4.0f + 0.5f); ++frame) {
            Frame(0.25f);
            unit->m_Ability->Update();
        }
    }

    // A skill whose reach is the given distance, with poses 7, 8 and 9.
    static std::shared_ptr<NSkillInstance> ReachSkill(float reach) {
        auto row = std::make_shared<NSkillData>();
        row->m_ApplySkillRage = reach;
        row->m_Mecanim0 = 7;
        row->m_Mecanim1 = 8;
        row->m_Mecanim2 = 9;
        return std::make_shared<NSkillInstance>(row);
    }

    // The row added to the unit from a point, as a skill's area would add it.
    std::shared_ptr<NBuffInstance> AddAt(NPlayer* unit, int row, bool active, NPlayer* caster,
                                         NPlayer* target, const eng::Vector3& pos,
                                         std::shared_ptr<NSkillInstance> skill = nullptr) {
        return unit->m_Ability->AddBuffInstance(caster, target, m_Data->FindBuffData(row), std::move(skill),
                                                nullptr, pos, active, false);
    }
};

}  // namespace bufftypes
