#pragma once

#include "client/app/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/shop/WealthType.h"

// The top menu panel of the screens; its layout decides what it shows.
class NPanelTopMenu : public NGuiBase {
    ENG_CLASS(NPanelTopMenu, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPanelTopMenu.prefab";

    // Made under the GUI camera of the current manager, not pushed; nothing without a manager or template.
    static NPanelTopMenu* OpenTopMenu(NManagerBase::NTopMenu topMenu);

    NManagerBase::NTopMenu m_TopMenu = NManagerBase::NTopMenu::TopMenu_None;

    // The top menu shown now, if any, and the currency it shows first (the one the account keeps charged).
    static inline eng::Ref<NPanelTopMenu> sm_Instance;
    WealthType MainWealthType = WealthType::None;
    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelTopMenu)
