#include "client/lobby/NLobbyContent.h"

#include "client/lobby/NPanelTopMenu.h"
#include "client/lobby/NQuickMenuDlg.h"

void NLobbyContent::Register() {
    NPanelTopMenu::RegisterTemplate();
    NQuickMenuDlg::RegisterTemplate();
}
