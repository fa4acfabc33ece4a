#pragma once

#include "client/battle/screen/tactical/NTacticalActionType.h"
#include "client/gui/NGuiAttachment.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiTweenAlpha;
}
class NPlayer;
class NTacticalActionGui;
struct NSkillData;

// The command ring of the tactical mode: it stays over the selected unit and fans out one button per order
// the unit can take (move, hold, each usable skill).
class NTacticalCommandGui : public NGuiAttachment {
    ENG_CLASS(NTacticalCommandGui, NGuiAttachment)
public:
    std::optional<NObjectTemplate> m_TacticalActionPrefab;
    eng::Vector3 m_ActionGuiStartOffset{0.0f};
    float m_ActionGuiRadius = 100.0f;
    eng::Ref<eng::GuiTweenAlpha> m_CloseAlpha;
    eng::Ref<eng::SceneObject> m_CommandFrame;
    eng::Ref<NPlayer> m_Player;
    std::vector<eng::Ref<NTacticalActionGui>> m_TacticalActionList;

    // Builds the buttons from the unit's card and lays out the fan.
    void SetPlayer(NPlayer* nPlayer);
    void AddTacticalAction(NTacticalActionType actionType, std::shared_ptr<const NSkillData> skillData);
    // The chosen button flies back to the centre; every other one closes.
    void CloseTacticalAction(NTacticalActionGui* except);
    void CloseTacticalAction(const NSkillData* exceptSkill);
    // Closes every button and fades the ring out; the ring's object goes once the fade ends.
    void CloseTacticalCommand(float destroyTime);
    NTacticalActionGui* GetBaseTacticalActionGui() const;
    NTacticalActionGui* FindMoveTacticalActionGui() const;
    NTacticalActionGui* FindTacticalActionGuiBySkill(int skillIdx) const;
    // The goal of button i of n: the fan spans n x 35 degrees centred on straight up.
    eng::Vector3 ActionGuiGoal(int index, int count) const;
    void DestroySelf() override;
};

ENG_OPERATIONS(NTacticalCommandGui)
