/*
 * Switches the detail screen between its default view and the inventory view by restarting five
 * tweens with their end points swapped, then sets the menu toggle to match and plays one of two
 * sounds.
 */
#include "client/heroes/detail/NTSceneDetailRootGui.h"

#include "engine/gui/GuiToggle.h"

void NTSceneDetailRootGui::Start() {
    NSceneDetailRootGui::Start();
}

void NTSceneDetailRootGui::SetDetailMode(DetailMode detailMode) {
    // Other modes leave the screen as it stands, so below this check "not open" means the default
    // mode.
    if (detailMode != DetailMode::DetailMode_Item && detailMode != DetailMode::DetailMode_Def) {
        return;
    }
    const bool open = detailMode == DetailMode::DetailMode_Item;
    RestartTween(m_ItemInvenTwAlpha.Get(), open ? 0.0f : 1.0f, open ? 1.0f : 0.0f);
    RestartTween(m_ItemInvenTwPos.Get(), open ? m_ItemInvenOutPos : m_ItemInvenInPos,
                 open ? m_ItemInvenInPos : m_ItemInvenOutPos);
    // The menu runs against the panels: on opening it goes from 1 to 0 while they go from 0 to 1.
    RestartTween(m_MenuTwAlpha.Get(), open ? 1.0f : 0.0f, open ? 0.0f : 1.0f);
    RestartTween(m_UnderItemInvenTwAlpha.Get(), open ? 0.0f : 1.0f, open ? 1.0f : 0.0f);
    RestartTween(m_UnderItemInvenTwPos.Get(), open ? m_UnderItemInvenOutPos : m_UnderItemInvenInPos,
                 open ? m_UnderItemInvenInPos : m_UnderItemInvenOutPos);
    if (eng::GuiToggle* menu = m_MenuToggle.Get()) {
        menu->Set(open);
    }
    PlayMenuSound(open ? 0 : 1);
}
