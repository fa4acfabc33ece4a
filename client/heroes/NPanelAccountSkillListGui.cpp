#include "client/heroes/NPanelAccountSkillListGui.h"

#include "client/app/NUtil.h"
#include "client/data/NAccountSkillData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NUpdateAccountSkillInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <utility>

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

void NPanelAccountSkillListGui::UpdateGuiStep(int step) {
    m_LastStep = step;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_ChildObject || !data || !m_DefaultTable || !m_EnhanceTable) {
        return;
    }
    m_Skillinfos.clear();
    UnActiveChild(m_DefaultTable.Get());
    UnActiveChild(m_EnhanceTable.Get());
    for (int i = 0; i < AccountSkillMaxInPage; ++i) {
        const std::shared_ptr<const NAccountSkillData> row =
            data->FindAccountSkillData(step * AccountSkillMaxInPage + i + 1);
        if (!row) {
            continue;
        }
        for (const auto& [table, type] : {std::pair{m_DefaultTable.Get(), std::uint8_t{0}},
                                          std::pair{m_EnhanceTable.Get(), std::uint8_t{1}}}) {
            if (NUpdateAccountSkillInfoGui* widget = AddGui(table, row, type)) {
                m_Skillinfos.emplace_back(widget);
            }
        }
    }
}

NUpdateAccountSkillInfoGui* NPanelAccountSkillListGui::AddGui(eng::SceneObject* parent,
                                                              std::shared_ptr<const NAccountSkillData> data,
                                                              std::uint8_t skill_type) {
    if (!data || !parent) {
        return nullptr;
    }
    eng::SceneObject* child = GetUnActiveChild(parent);
    if (!child && m_ChildObject) {
        child = AddChild(parent, *m_ChildObject, false);
    }
    if (!child) {
        return nullptr;
    }
    child->SetActive(true);
    auto* widget = child->GetComponent<NUpdateAccountSkillInfoGui>();
    if (widget) {
        widget->Set(std::move(data), skill_type);
    }
    return widget;
}

void NPanelAccountSkillListGui::RefreshGui() {
    for (const eng::Ref<NUpdateAccountSkillInfoGui>& entry : m_Skillinfos) {
        if (NUpdateAccountSkillInfoGui* widget = entry.Get()) {
            widget->UpdateGui();
        }
    }
}
