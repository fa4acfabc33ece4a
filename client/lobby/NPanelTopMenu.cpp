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

void NPanelTopMenu::Awake() {
    sm_Instance = eng::Ref<NPanelTopMenu>(this);
}

void NPanelTopMenu::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}
