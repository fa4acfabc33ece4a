#include "client/lobby/NPanelTopMenu.h"

NPanelTopMenu* NPanelTopMenu::OpenTopMenu(NManagerBase::NTopMenu topMenu) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    eng::SceneObject* object = manager->CreateGui(kPath, nullptr, GameLoad::CachingType::Mortality_LoadStep);
    NPanelTopMenu* panel = object ? object->GetComponent<NPanelTopMenu>() : nullptr;
    if (panel) {
        panel->m_TopMenu = topMenu;
    }
    return panel;
}
