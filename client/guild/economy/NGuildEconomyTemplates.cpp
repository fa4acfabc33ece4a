/*
 * Gathers the template registrations of the guild economy screens behind one call, so that
 * start-up code needs no knowledge of the single dialogs. A screen pushed by its path needs its
 * template registered first. The training row has no line here, because NGuildTrainingGui
 * registers it together with its own template.
 */
#include "client/guild/economy/NGuildEconomyTemplates.h"

#include "client/guild/economy/NGuildDepositDlgGui.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NGuildStorageOpnerDlg.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/economy/NPanelGuildShopDlg.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"
#include "client/guild/economy/NPanelGuildTexHelpDlg.h"
#include "client/guild/economy/NPanelGuildTrainStopDlg.h"

void RegisterGuildEconomyTemplates() {
    NGuildStorageOpnerDlg::RegisterTemplate();
    NGuildStorageDlg::RegisterTemplate();
    NPanelGuildStorageItemInfoDlg::RegisterTemplate();
    NGuildTrainingGui::RegisterTemplate();
    NPanelGuildTrainStopDlg::RegisterTemplate();
    NPanelGuildShopDlg::RegisterTemplate();
    NPanelGuildGoldSendDlg::RegisterTemplate();
    NPanelGuildTexDlg::RegisterTemplate();
    NPanelGuildTexHelpDlg::RegisterTemplate();
    NGuildDepositDlgGui::RegisterTemplate();
}
