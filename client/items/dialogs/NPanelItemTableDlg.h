#pragma once

#include "client/gui/NGuiBase.h"

// The table of items the shop's item-table button opens (staff only): every row of the item table by name and
// index. Everything it shows is its template's, drawn when the dialog is made.
class NPanelItemTableDlg : public NGuiBase {
    ENG_CLASS(NPanelItemTableDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelItemTableDlg.prefab";

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelItemTableDlg)
