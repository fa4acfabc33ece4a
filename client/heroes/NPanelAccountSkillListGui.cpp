#include "client/heroes/NPanelAccountSkillListGui.h"

#include "client/app/NUtil.h"
#include "client/model/NUserInstance.h"
#include "client/shop/NShopPackageInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

void NPanelAccountSkillListGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelAccountSkillListGui>(this);
}

void NPanelAccountSkillListGui::Start() {
    NGuiBase::Start();
    for (std::size_t i = 0; i < m_LbSkillSteps.size(); ++i) {
        if (eng::GuiLabel* label = m_LbSkillSteps[i].Get()) {
            const int first = static_cast<int>(i) * AccountSkillMaxInPage + 1;
            label->SetText(eng::TextFormat::Format(NUtil::Localize("Label_AccountSkill_StepSection"), first,
                                                   first + AccountSkillMaxInPage - 1));
        }
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    SetChangeStep(user ? OpeningStep(user->SkillIndex()) : 0);
    NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::OpenAccountSkill);
}

void NPanelAccountSkillListGui::Update() {
    if (eng::GuiLabel* label = m_TrophyCount.Get()) {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        label->SetText(user ? NUtil::GetMoneyString(user->Trophy(), 1) : std::string("0"));
    }
}

void NPanelAccountSkillListGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NPanelAccountSkillListGui::OpeningStep(std::uint32_t skillIndex) {
    // Signed, so that an account with nothing learned opens on step 0 rather than past the last step.
    return static_cast<int>((std::int64_t{skillIndex} - 1) / AccountSkillMaxInPage);
}

void NPanelAccountSkillListGui::SetChangeStep(int step) {
    const auto index = static_cast<std::size_t>(step);
    if (step >= 0 && index < m_SkillStepToggles.size() && m_SkillStepToggles[index]) {
        m_SkillStepToggles[index]->Set(true);
        OnChangeStep(step);
        return;
    }
    UpdateGuiStep(step);
}

void NPanelAccountSkillListGui::OnChangeStep(int step) {
    const auto index = static_cast<std::size_t>(step);
    if (step >= 0 && index < m_SkillStepToggles.size() && m_SkillStepToggles[index] &&
        m_SkillStepToggles[index]->Value()) {
        UpdateGuiStep(step);
    }
}

// The skill widgets of a step are the hero screen's account skill widgets, which come with that screen.
void NPanelAccountSkillListGui::UpdateGuiStep(int step) {
    m_LastStep = step;
}

void NPanelAccountSkillListGui::RefreshGui() {}
