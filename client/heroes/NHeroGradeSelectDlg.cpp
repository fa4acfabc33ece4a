#include "client/heroes/NHeroGradeSelectDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

bool IsOn(const eng::Ref<eng::GuiToggle>& toggle) {
    return toggle && toggle->Value();
}

eng::Ref<eng::GuiToggle> AddToggle(eng::SceneObject& root, const std::string& name) {
    return eng::Ref<eng::GuiToggle>(eng::SceneObject::Create(name, &root)->AddComponent<eng::GuiToggle>());
}

}  // namespace

void NHeroGradeSelectDlg::OnClick_Confirm() {
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        std::vector<bool> grades;
        for (const eng::Ref<eng::GuiToggle>& toggle : m_GradeToggles) {
            grades.push_back(IsOn(toggle));
        }
        list->HeroGradeSelect(grades, IsOn(m_ReinforceHero), IsOn(m_UseEnhantHero), IsOn(m_CoreHero),
                              IsOn(m_Successor));
    }
    OnClick_Close();
}

void NHeroGradeSelectDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NHeroGradeSelectDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 420);
        for (int grade = 1; grade <= kGradeCount; ++grade) {
            dialog->m_GradeToggles.push_back(AddToggle(root, "Tg_Grade" + std::to_string(grade)));
        }
        dialog->m_ReinforceHero = AddToggle(root, "Tg_ReinforceHero");
        dialog->m_UseEnhantHero = AddToggle(root, "Tg_UseEnhantHero");
        dialog->m_CoreHero = AddToggle(root, "Tg_CoreHero");
        dialog->m_Successor = AddToggle(root, "Tg_Successor");
        NMessageBoxSlots::AddButton(root, "Btn_Ok", -100.0f, -160.0f, dialog, "OnClick_Confirm", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -160.0f, dialog, "OnClick_Close",
                                    "Label_Cancel");
    });
}
