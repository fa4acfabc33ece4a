/*
 * Empties the option grid by destroying its rows; an unset grid is left alone.
 */
#include "client/guild/members/NGuildOptFrameGui.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"

void NGuildOptFrameGui::ClearGuildOptGrid() {
    if (eng::GuiGrid* grid = m_GuildOptGrid.Get()) {
        NUtil::DestroyChildren(&grid->Owner());
    }
}
