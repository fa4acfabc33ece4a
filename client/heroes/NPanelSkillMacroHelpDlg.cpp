/*
 * Registers the template of a static help page: a frame, one localized text and a close button.
 * The dialog keeps no references to them, as nothing changes after the build.
 */
#include "client/heroes/NPanelSkillMacroHelpDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPanelSkillMacroHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelSkillMacroHelpDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelSkillMacroHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 500);
        NMessageBoxSlots::AddLabel(root, "Lb_Help", 0.0f)->SetText(NUtil::Localize("Label_SkillMacro_Help"));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
