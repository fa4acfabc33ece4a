/*
 * Keeps at most one tab panel open, creating it on demand and dropping it when another tab is
 * shown.
 */
#include "client/guild/NGuildTabPanels.h"

#include "client/gui/NGuiBase.h"
#include "client/guild/NGuildManager.h"
#include "engine/core/SceneObject.h"

void NGuildTabPanels::Show(std::size_t tab, eng::SceneObject& parent) {
    // Runs before the checks below, so a tab out of range closes every panel and opens none.
    for (std::size_t other = 0; other < m_Panels.size(); ++other) {
        if (other != tab) {
            Close(other);
        }
    }
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (tab >= m_Panels.size() || IsOpen(tab) || !manager) {
        return;
    }
    m_Panels[tab] = eng::Ref<eng::SceneObject>(
        manager->CreateGui(m_Paths[tab], &parent, GameLoad::CachingType::Mortality_LoadStep));
}

void NGuildTabPanels::Close(std::size_t tab) {
    eng::SceneObject* panel = Panel(tab);
    if (!panel) {
        return;
    }
    if (NGuiBase* gui = panel->GetComponent<NGuiBase>()) {
        // The panel ends itself through its close notice; the slot is emptied even if it has no
        // NGuiBase.
        gui->OnNotify_Close();
    }
    m_Panels[tab].Reset();
}

bool NGuildTabPanels::IsOpen(std::size_t tab) const {
    return Panel(tab) != nullptr;
}

// Gives null for a tab out of range, which Close and IsOpen rely on instead of checking
// themselves.
eng::SceneObject* NGuildTabPanels::Panel(std::size_t tab) const {
    return tab < m_Panels.size() ? m_Panels[tab].Get() : nullptr;
}
