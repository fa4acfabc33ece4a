#include "client/guild/economy/NGuildEconomyTemplates.h"

#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NGuildStorageOpnerDlg.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"

void RegisterGuildEconomyTemplates() {
    NGuildStorageOpnerDlg::RegisterTemplate();
    NGuildStorageDlg::RegisterTemplate();
    NPanelGuildStorageItemInfoDlg::RegisterTemplate();
    NPanelGuildGoldSendDlg::RegisterTemplate();
    NPanelGuildTexDlg::RegisterTemplate();
}
