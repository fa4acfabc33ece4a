#pragma once

#include "client/app/NManagerBase.h"
#include "client/gui/NGuiBase.h"

// The top menu panel of the screens; its layout decides what it shows.
class NPanelTopMenu : public NGuiBase {
    ENG_CLASS(NPanelTopMenu, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelTopMenu.prefab";

    // Made under the GUI camera of the current manager, not pushed; nothing without a manager or template.
    static NPanelTopMenu* OpenTopMenu(NManagerBase::NTopMenu topMenu);

    NManagerBase::NTopMenu m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;
};

ENG_OPERATIONS(NPanelTopMenu)
