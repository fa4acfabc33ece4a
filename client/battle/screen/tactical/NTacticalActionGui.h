#pragma once

#include "client/battle/screen/tactical/NTacticalActionType.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng
class NPlayer;
class NSkillInstance;
class NTacticalCommandGui;
struct NSkillData;

// One button of the command ring: the order's icon, name and damage figure, its element, lock mark and
// cool-down; a tap gives the order.
class NTacticalActionGui : public eng::Component {
    ENG_CLASS(NTacticalActionGui, eng::Component)
public:
    NTacticalActionType m_TacticalActionType = NTacticalActionType::None;
    eng::Ref<eng::GuiSprite> m_SpSkill;
    eng::Ref<eng::GuiTweenAlpha> m_CloseAlpha;
    eng::Ref<eng::GuiTweenPosition> m_ClosePos;
    eng::Ref<eng::GuiTweenPosition> m_MovePos;
    std::string m_MoveSpriteName;
    std::string m_HoldSpriteName;
    eng::Ref<eng::GuiSprite> m_SpCooling;
    eng::Ref<eng::GuiLabel> m_SpCoolTime;
    eng::Ref<eng::GuiSprite> m_SpPassive;
    eng::Ref<eng::GuiSprite> m_SpSwitch;
    eng::Ref<eng::GuiSprite> m_SpDisable;
    eng::Ref<eng::GuiSprite> m_SpResponse;
    eng::Ref<eng::SceneObject> m_SkillInfoFrame;
    eng::Ref<eng::GuiLabel> m_TxSkillInfoName;
    eng::Ref<eng::GuiLabel> m_TxSkillInfoDamage;
    eng::Ref<eng::GuiSprite> m_Attritute;
    eng::Ref<eng::SceneObject> m_Lock;
    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NSkillInstance> m_SkillInst;
    std::shared_ptr<const NSkillData> m_SkillData;
    eng::Ref<NTacticalCommandGui> m_TacticalCommandGui;
    bool m_ClosedGui = false;

    NPlayer* Player() const { return m_Player.Get(); }
    const std::shared_ptr<const NSkillData>& SkillData() const { return m_SkillData; }

    void SetTacticalActionGui(NTacticalCommandGui* tacticalCommandGui, NPlayer* nPlayer,
                              std::shared_ptr<const NSkillData> nSkillData);
    void OnClick_TacticalAction();
    // Plays the close animation once; the button's object goes when it ends.
    void CloseTacticalActionGui();
    void MoveTacticalActionGui(const eng::Vector3& from, const eng::Vector3& to, bool isSelect);
    void DestroySelf();
    void SetTouch(bool /*touch*/) {}
    // The figure line of a skill: its damage against no target, computed dry (no buff is consumed, nothing
    // spawns or shows).
    static std::string DamagePreview(NPlayer& nPlayer, const std::shared_ptr<NSkillInstance>& skillInst);

private:
    void ShowCoolTime();
};

ENG_OPERATIONS(NTacticalActionGui, ENG_OP(OnClick_TacticalAction), ENG_OP(DestroySelf))
