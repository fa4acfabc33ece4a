/*
 * Registers the templates of the laboratory screens in one fixed order, each class supplying its
 * own; it keeps no state and has a single entry point.
 */
#include "client/guild/economy/lab/NGuildLabTemplates.h"

#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/guild/economy/lab/NGuildTechGuiObj.h"
#include "client/guild/economy/lab/NGuildTechOptionGui.h"
#include "client/guild/economy/lab/NPanelGuildLabAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildLaboratoryDlg.h"
#include "client/guild/economy/lab/NPanelGuildSkillAssistDlg.h"
#include "client/guild/economy/lab/NPanelGuildSkillDevelopDlg.h"
#include "client/guild/economy/lab/NPanelGuildTechDevelopDlg.h"

namespace NGuildLabTemplates {

void Register() {
    // Rows first: the screens' templates look their row templates up.
    NGuildTechOptionGui::RegisterTemplate();
    NGuildTechGuiObj::RegisterTemplate();
    // Covers two templates: the skill row and then the dialog that holds the skill screen, so the
    // row needs no call of its own here.
    NGuildSkillGui::RegisterTemplates();
    NPanelGuildLaboratoryDlg::RegisterTemplate();
    NPanelGuildTechDevelopDlg::RegisterTemplate();
    NPanelGuildSkillDevelopDlg::RegisterTemplate();
    NPanelGuildLabAssistDlg::RegisterTemplate();
    NPanelGuildSkillAssistDlg::RegisterTemplate();
}

}  // namespace NGuildLabTemplates
