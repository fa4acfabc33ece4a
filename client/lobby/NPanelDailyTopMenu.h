#pragma once

#include "client/lobby/NPanelTopMenu.h"

// The daily dungeon's top menu: its daily entry counter draws itself on the daily layout.
class NPanelDailyTopMenu : public NPanelTopMenu {
    ENG_CLASS(NPanelDailyTopMenu, NPanelTopMenu)
public:
    void UpdateWealtInfo() override { NPanelTopMenu::UpdateWealtInfo(); }
};

ENG_OPERATIONS(NPanelDailyTopMenu)
