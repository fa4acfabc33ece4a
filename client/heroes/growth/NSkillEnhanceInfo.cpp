#include "client/heroes/growth/NSkillEnhanceInfo.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kSkillEnhanceInfoMaxSkillLevel = NConstantsCS::SkillDefine::MAX_SKILL_LEVEL;
// The hero level each skill level asks for the next one.
constexpr int kLevelPerSkillLevel = 4;

}  // namespace

void NSkillEnhanceInfo::SetCardInst(std::shared_ptr<NCardInstance> card) {
    m_CardInst = std::move(card);
    if (m_CardInst) {
        SetSkillInst(m_CardInst->GetSkillInst(m_SkillType));
    }
}

void NSkillEnhanceInfo::SetSkillInst(std::shared_ptr<NSkillInstance> skill) {
    m_SkillInst = std::move(skill);
    if (m_SkillInst) {
        m_SkillData = m_SkillInst->m_SkillData;
        if (m_SkillInst->SkillLevel() < kSkillEnhanceInfoMaxSkillLevel) {
            m_bEnhanceMax = false;
            if (m_CardInst) {
                m_bEnhancePossibility = GetEnhancePossibility(m_CardInst->Level());
            }
        } else {
            m_bEnhanceMax = true;
        }
    } else {
        m_SkillData = nullptr;
    }
    UpdateGui();
}

bool NSkillEnhanceInfo::GetEnhancePossibility(int CardLevel) {
    if (!m_SkillInst) {
        return false;
    }
    m_possibleLevel = kLevelPerSkillLevel * m_SkillInst->SkillLevel();
    return CardLevel >= m_possibleLevel;
}

void NSkillEnhanceInfo::UpdateGui() {
    const bool shown = m_SkillInst && m_SkillData;
    if (eng::GuiLabel* name = m_lbSkillName.Get()) {
        name->SetText(shown ? m_SkillData->GetSkillName() : std::string());
    }
    if (eng::GuiLabel* level = m_lbSkillLevel.Get()) {
        const int value = shown ? m_SkillInst->SkillLevel() : 0;
        level->SetText(value >= kSkillEnhanceInfoMaxSkillLevel ? std::string("Lv.Max")
                       : value >= 1                            ? eng::TextFormat::Format("Lv.{0}", value)
                                                               : std::string());
    }
}
