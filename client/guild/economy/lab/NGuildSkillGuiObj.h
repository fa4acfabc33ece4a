#pragma once

#include "client/data/NGuildSkillType.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng

// One guild skill's row: name, picture, level of the highest, and either its research's countdown or what
// keeps it from being researched.
class NGuildSkillGuiObj : public eng::Component {
    ENG_CLASS(NGuildSkillGuiObj, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildSkillGuiObj.prefab";
    static void RegisterTemplate();

    // What a row's skill waits for.
    enum DevelopStateValue : int { Able = 0, NeedSkillLab = 1, NeedParentSkill = 2 };

    std::optional<NetGuildSkillInfo> m_SkillInfo;
    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiSprite> m_SkillPic;
    eng::Ref<eng::GuiSlider> m_SlProgress;
    eng::Ref<eng::GuiLabel> m_TxProgress;
    eng::Ref<eng::GuiLabel> m_TxSkillDevIng;
    eng::Ref<eng::GuiLabel> m_TxLevel;
    eng::Ref<eng::GuiLabel> m_TxSkillState;
    // [0] not opened, [1] opened, [2] at the highest level.
    std::vector<eng::Color> m_StateColors;
    eng::Ref<eng::SceneObject> m_MasterBorder;
    eng::Ref<eng::GuiToggle> m_TgSelected;
    float m_ProcTime = 0.0f;
    int m_DevelopState = Able;

    const std::optional<NetGuildSkillInfo>& SkillInfo() const { return m_SkillInfo; }
    void SetSkillInfo(const NetGuildSkillInfo& skill);
    int DevelopState() const { return m_DevelopState; }
    void SetDevelopState(int state) { m_DevelopState = state; }

    void Start() override;
    void Update() override;

    void UpdateGuildSkillGuiObj();
    // The row's kind by its table row; Max without one.
    NGuildSkillType GetGuildSkillType() const;
    void OnClick_SelectSkill();
};

ENG_OPERATIONS(NGuildSkillGuiObj, ENG_OP(OnClick_SelectSkill))
