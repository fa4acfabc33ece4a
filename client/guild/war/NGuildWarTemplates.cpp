#include "client/guild/war/NGuildWarTemplates.h"

#include "client/guild/war/NGuildWarAttackDlg.h"

void NGuildWarTemplates::Register() {
    NGuildWarAttackDlg::RegisterTemplate();
}
