#include "client/guild/war/NGuildWarTemplates.h"

#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NGuildWarMemberRankGui.h"
#include "client/guild/war/NPanelGuildDungeonDlg.h"
#include "client/guild/war/NPanelGuildInvadeClearGui.h"
#include "client/guild/war/NPanelGuildRewardGui.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/guild/war/NPanelGuildWarDlg.h"
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"
#include "client/guild/war/NPanelGuildWarRankDlg.h"
#include "client/guild/war/NPanelGuildWarResultlDlg.h"

void NGuildWarTemplates::Register() {
    // Rows first: the lists' templates look their row templates up.
    NPanelGuildWarContributivenessRankDlg::RegisterTemplate();
    NGuildWarRankInfoGui::RegisterTemplate();
    NGuildWarAttackDlg::RegisterTemplate();
    NPanelGuildWarMatchingDlg::RegisterTemplate();
    NPanelGuildWarDlg::RegisterTemplate();
    NPanelGuildWarRankDlg::RegisterTemplate();
    NPanelGuildWarResultlDlg::RegisterTemplate();
    NPanelGuildRewardGui::RegisterTemplate();
    NPanelGuildDungeonDlg::RegisterTemplate();
    NGuildInvadePanels::RegisterTemplates();
}
