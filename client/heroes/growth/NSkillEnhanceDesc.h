#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NPlayer;
class NSkillInstance;

// The name line and description of a skill at the level it holds when given: the before and after texts of
// the skill enhance screen, and the potential skill of the potential screen. An after description is given
// the skill raised by one with orgLevel at the present level, so that at the top it shows the maximum text.
class NSkillEnhanceDesc : public eng::Component {
    ENG_CLASS(NSkillEnhanceDesc, eng::Component)
public:
    enum class SkillDescType : std::int32_t { SDT_NONE = 0, SDT_BEFORE = 1, SDT_AFTER = 2 };

    // The present level, given by the caller for an after description.
    int orgLevel = 0;
    // Scene settings; each part is optional.
    SkillDescType m_SkillDescType = SkillDescType::SDT_NONE;
    eng::Ref<eng::GuiSprite> m_SkillICon;
    eng::Ref<eng::SceneObject> m_spNotCrystalBack;
    eng::Ref<eng::SceneObject> m_spCrystalBack;
    eng::Ref<eng::SceneObject> m_spLeader;
    eng::Ref<eng::GuiLabel> m_SkillName;
    eng::Ref<eng::GuiLabel> m_SkillDesc;
    // The figure whose stats the texts use.
    eng::Ref<NPlayer> m_Player;

    // Starts blank: no mark, icon or backing, empty texts.
    void Awake() override;

    const std::shared_ptr<NSkillInstance>& SkillInst() const { return m_SkillInst; }
    void SetSkillInst(std::shared_ptr<NSkillInstance> skill);
    // Draws the skill at the level it holds now; nothing without a skill or its row.
    void UpdateGui();

private:
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NSkillEnhanceDesc, ENG_OP(UpdateGui))
