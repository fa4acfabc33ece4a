/*
 * Shows one account skill in a dialog by passing everything to a single skill widget: Set hands it
 * the data, and the learn button calls the widget's own learn step before closing. Whoever opens
 * the dialog has to call Set, since nothing here picks a skill.
 */
#include "client/heroes/NPanelAccountSkillInfoGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NUpdateAccountSkillInfoGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <utility>

void NPanelAccountSkillInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelAccountSkillInfoGui>(this);
}

void NPanelAccountSkillInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have taken sm_Instance in its Awake by now, so only the current holder
    // empties it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelAccountSkillInfoGui::Set(std::shared_ptr<const NAccountSkillData> data, int skill_type) {
    if (NUpdateAccountSkillInfoGui* info = m_AccountSkillInfo.Get()) {
        info->Set(std::move(data), skill_type);
    }
}

void NPanelAccountSkillInfoGui::OnClick_SkillActive() {
    if (NUpdateAccountSkillInfoGui* info = m_AccountSkillInfo.Get()) {
        info->OnClick_SkillActive();
    }
    // Closes in either case, even when no widget is bound and nothing was learned.
    OnClick_Close();
}

void NPanelAccountSkillInfoGui::RegisterTemplate() {
    NObjectTemplate::Register(NUpdateAccountSkillInfoGui::kDetailDlgPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelAccountSkillInfoGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 360);
        eng::SceneObject* skill = eng::SceneObject::Create("AccountSkillInfo", &root);
        auto* info = skill->AddComponent<NUpdateAccountSkillInfoGui>();
        // Just these four labels are bound; the widget's icon, border, cover and learn buttons
        // stay unset in this dialog, so widget code cannot count on them.
        info->m_SkillName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*skill, "SkillName", 60.0f));
        info->m_SkillReqLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*skill, "SkillReqLevel", 20.0f));
        info->m_SkillDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*skill, "SkillDesc", -20.0f));
        info->m_LearnPrice =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*skill, "LearnPrice", -60.0f));
        dialog->m_AccountSkillInfo = eng::Ref<NUpdateAccountSkillInfoGui>(info);
        // The click goes to the dialog, not the widget, so that it also closes. The operation is
        // found by its name, so renaming the method means changing this string and the ENG_OP
        // list.
        NMessageBoxSlots::AddButton(root, "Btn_Active", -100.0f, -130.0f, dialog, "OnClick_SkillActive",
                                    "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -130.0f, dialog, "OnClick_Close",
                                    "Label_Cancel");
    });
}
