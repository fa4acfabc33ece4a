/*
 * Builds the ring of order buttons around a unit, fans them out along an arc and folds them again.
 * SetPlayer creates the buttons in a fixed order through AddTacticalAction and then sends each
 * from the shared start offset to the place ActionGuiGoal computes. The button list is the shared
 * state: the two CloseTacticalAction overloads and the lookups walk it, and CloseTacticalCommand
 * empties it before the ring itself fades. Entries are references that can become null once a
 * button is destroyed, so every walk tests them.
 */
#include "client/battle/screen/tactical/NTacticalCommandGui.h"

#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kActionSpanDegrees = 35.0f;

}  // namespace

// Buttons are appended to the list without clearing it, so the ring should be empty when this is
// called; a second call would add a second set.
void NTacticalCommandGui::SetPlayer(NPlayer* nPlayer) {
    m_Player = eng::Ref<NPlayer>(nPlayer);
    if (!nPlayer || !nPlayer->CardInst()) {
        return;
    }
    m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
    const NCardInstance& card = *nPlayer->CardInst();
    const NCardData* row = card.CardData().get();
    // The order of these calls is the order on the arc: move stands at the left end, hold next to
    // it, and the skills follow.
    AddTacticalAction(NTacticalActionType::Move, nullptr);
    AddTacticalAction(NTacticalActionType::Hold, nullptr);
    if (row) {
        // Only one base skill takes a button.
        for (const std::shared_ptr<const NSkillData>& skill : row->m_BaseSkillDatas()) {
            if (skill) {
                AddTacticalAction(NTacticalActionType::Skill, skill);
                break;
            }
        }
        for (const std::shared_ptr<const NSkillData>& skill : row->m_ActiveSkillDatas()) {
            if (skill) {
                AddTacticalAction(NTacticalActionType::Skill, skill);
            }
        }
        if (auto ultimate = row->m_UltimateSkillData()) {
            AddTacticalAction(NTacticalActionType::Skill, ultimate);
        }
        // The potential skill gets a button only from potential level 1 on, and the successor
        // skill only on a successor card.
        if (auto potential = row->m_PotentialSkillData(); potential && card.PotentialLevel() > 0) {
            AddTacticalAction(NTacticalActionType::Skill, potential);
        }
        if (auto successor = row->m_SuccessorSkill(); successor && card.IsSuccessor()) {
            AddTacticalAction(NTacticalActionType::Skill, successor);
        }
    }
    // Goals depend on the total, so the buttons are placed only after all have been added. Those
    // that could not be created are not in the list and leave no gap.
    const int count = static_cast<int>(m_TacticalActionList.size());
    for (int i = 0; i < count; ++i) {
        if (NTacticalActionGui* action = m_TacticalActionList[static_cast<std::size_t>(i)].Get()) {
            action->MoveTacticalActionGui(m_ActionGuiStartOffset, ActionGuiGoal(i, count), false);
        }
    }
}

eng::Vector3 NTacticalCommandGui::ActionGuiGoal(int index, int count) const {
    // The whole fan spans 35 degrees per button, shared over the gaps between them. Five buttons
    // span 175 degrees in steps of 43.75, from -87.5 to 87.5; two stand at -35 and 35. A lone
    // button gets step 0, which avoids dividing by zero and puts it straight up.
    const float step = count <= 1 ? 0.0f : static_cast<float>(count) * kActionSpanDegrees / (count - 1);
    const float angle = step * static_cast<float>(count - 1) * -0.5f + step * static_cast<float>(index);
    // The radius turned by the angle about the screen's depth axis, mirrored so that the first button stands
    // at the left end.
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    // Angle 0 points up and negative angles lie to the left. With a radius of 100, the first of
    // two buttons lands at about x -57.4 and y 61.9, the 20 being taken off every height.
    return {m_ActionGuiRadius * std::sin(radians), m_ActionGuiRadius * std::cos(radians) - 20.0f, 0.0f};
}

void NTacticalCommandGui::AddTacticalAction(NTacticalActionType actionType,
                                            std::shared_ptr<const NSkillData> skillData) {
    if (!m_TacticalActionPrefab) {
        return;
    }
    eng::SceneObject* obj = NGuiBase::AddChild(&Owner(), *m_TacticalActionPrefab, false);
    NTacticalActionGui* action = obj ? obj->GetComponent<NTacticalActionGui>() : nullptr;
    if (!action) {
        return;
    }
    // The type has to be in place before the setup call, which reads it to choose the icon and
    // texts.
    action->m_TacticalActionType = actionType;
    action->SetTacticalActionGui(this, m_Player.Get(), std::move(skillData));
    m_TacticalActionList.emplace_back(action);
}

// Null keeps no button and fades them all. A bare nullptr fits both overloads equally and will not
// compile, so such a caller has to give the pointer's type.
void NTacticalCommandGui::CloseTacticalAction(NTacticalActionGui* except) {
    for (eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (!action) {
            continue;
        }
        if (action.Get() == except) {
            action->MoveTacticalActionGui(action->Owner().LocalPosition(), m_ActionGuiStartOffset, true);
        } else {
            action->CloseTacticalActionGui();
        }
    }
}

void NTacticalCommandGui::CloseTacticalAction(const NSkillData* exceptSkill) {
    for (eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (!action) {
            continue;
        }
        // Move and hold buttons carry no skill, so a null exception matches them: they would slide
        // back while the skill buttons fade.
        if (action->m_SkillData.get() == exceptSkill) {
            action->MoveTacticalActionGui(action->Owner().LocalPosition(), m_ActionGuiStartOffset, false);
        } else {
            action->CloseTacticalActionGui();
        }
    }
}

void NTacticalCommandGui::CloseTacticalCommand(float destroyTime) {
    for (eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (action) {
            action->CloseTacticalActionGui();
        }
    }
    // Once the list is empty the lookups return null, even though the buttons are still fading on
    // screen.
    m_TacticalActionList.clear();
    // A closed ring is gone once its fade ends.
    if (m_CloseAlpha) {
        // The given time applies to the ring's own fade; the buttons keep the durations of their
        // own tweens.
        m_CloseAlpha->SetDuration(destroyTime);
    }
    NGuiBase::FadeOutThenDestroy(m_CloseAlpha.Get(), &Owner());
}

// Returns the first match, which is enough because SetPlayer adds at most one skill from the base
// list.
NTacticalActionGui* NTacticalCommandGui::GetBaseTacticalActionGui() const {
    for (const eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (action && action->m_TacticalActionType == NTacticalActionType::Skill && action->m_SkillData &&
            action->m_SkillData->m_SkillType == NSkillType::Base) {
            return action.Get();
        }
    }
    return nullptr;
}

NTacticalActionGui* NTacticalCommandGui::FindMoveTacticalActionGui() const {
    for (const eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (action && action->m_TacticalActionType == NTacticalActionType::Move) {
            return action.Get();
        }
    }
    return nullptr;
}

NTacticalActionGui* NTacticalCommandGui::FindTacticalActionGuiBySkill(int skillIdx) const {
    for (const eng::Ref<NTacticalActionGui>& action : m_TacticalActionList) {
        if (action && action->m_TacticalActionType == NTacticalActionType::Skill && action->m_SkillData &&
            action->m_SkillData->m_SkillIndex == skillIdx) {
            return action.Get();
        }
    }
    return nullptr;
}

void NTacticalCommandGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}
