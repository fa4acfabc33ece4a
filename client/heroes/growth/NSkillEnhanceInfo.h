#pragma once

#include "client/data/NSKillInstType.h"
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class GuiLabel;
}
class NCardInstance;
class NSkillInstance;
struct NSkillData;

// One skill slot of a hero on the skill enhance screen: the skill it shows and whether it may rise. The
// icon, the costs and the covers come with the skill enhance screen's own work.
class NSkillEnhanceInfo : public eng::Component {
    ENG_CLASS(NSkillEnhanceInfo, eng::Component)
public:
    // Scene settings: the slot this row shows and its labels.
    NSKillInstType m_SkillType = NSKillInstType::Skill_None;
    eng::Ref<eng::GuiLabel> m_lbSkillName;
    eng::Ref<eng::GuiLabel> m_lbSkillLevel;

    std::shared_ptr<const NSkillData> m_SkillData;
    // The skill is at the rule's highest level.
    bool m_bEnhanceMax = false;
    // The hero's level allows the next step, which needs m_possibleLevel.
    bool m_bEnhancePossibility = false;
    int m_possibleLevel = 0;

    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    // A hero shows its skill of this row's slot.
    void SetCardInst(std::shared_ptr<NCardInstance> card);
    const std::shared_ptr<NSkillInstance>& SkillInst() const { return m_SkillInst; }
    // Stores the skill, takes its row and flags, and redraws the row.
    void SetSkillInst(std::shared_ptr<NSkillInstance> skill);
    // The next step needs the hero at 4 times the present level.
    bool GetEnhancePossibility(int CardLevel);
    void UpdateGui();

private:
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<NSkillInstance> m_SkillInst;
};

ENG_OPERATIONS(NSkillEnhanceInfo)
