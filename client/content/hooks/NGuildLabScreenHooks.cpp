// The laboratory screens: their templates, and the research replies' redraws of the laboratory list, the
// guild skills and the laboratory dialog's header.
#include "client/content/NContentHooks.h"
#include "client/guild/economy/lab/NGuildLabTemplates.h"
#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/guild/economy/lab/NGuildTechGui.h"
#include "client/guild/economy/lab/NPanelGuildLaboratoryDlg.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"

void NContentHooks::InstallGuildLabScreens() {
    NGuildLabTemplates::Register();
    NGuildReplyHooks::OnLabRedraw.Add([](NGuildLaboratory lab, bool researchStarted) {
        if (NGuildTechGui* tech = NGuildTechGui::sm_Instance.Get()) {
            if (lab == NGuildLaboratory::Max) {
                tech->UpdateGuildTechGui();
            } else {
                tech->UpdateGuildTechGui(lab);
            }
        }
        NPanelGuildLaboratoryDlg* dialog = NPanelGuildLaboratoryDlg::sm_Instance.Get();
        if (researchStarted && dialog) {
            dialog->UpdateGuildLaboratoryDlg();
        }
    });
    NGuildReplyHooks::OnSkillRedraw.Add([](std::uint32_t skillSeq) {
        if (NGuildSkillGui* skills = NGuildSkillGui::sm_Instance.Get()) {
            if (skillSeq == 0) {
                skills->UpdateGuildSkillGui();
            } else {
                skills->UpdateGuildSkillGui(skillSeq);
            }
        }
        // A skill's research pays from the guild's purse too: the header shows what is left.
        if (NPanelGuildLaboratoryDlg* dialog = NPanelGuildLaboratoryDlg::sm_Instance.Get()) {
            dialog->UpdateGuildLaboratoryDlg();
        }
    });
}
