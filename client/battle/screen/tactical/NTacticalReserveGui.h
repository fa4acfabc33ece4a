#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <string>

namespace eng {
class GuiSprite;
}
class NPlayer;
struct NSkillData;

// The icon over an own unit that already carries an order: its move, its hold or its first reserved skill.
class NTacticalReserveGui : public NGuiAttachment {
    ENG_CLASS(NTacticalReserveGui, NGuiAttachment)
public:
    eng::Ref<eng::GuiSprite> m_SpSkill;
    eng::Ref<eng::SceneObject> m_SkillFrame;
    std::string m_MoveSpriteName;
    std::string m_HoldSpriteName;
    std::optional<NObjectTemplate> m_TargetEffPrefab;
    eng::Vector3 m_ActionDescOffset{0.0f};
    eng::Ref<NPlayer> m_Player;
    eng::Ref<NPlayer> m_TargetPlayer;
    std::shared_ptr<const NSkillData> m_SkillData;

    void InitTacticalReserve(NPlayer* nPlayer);
    void OnPress(bool /*isPressed*/) {}
};

ENG_OPERATIONS(NTacticalReserveGui)
