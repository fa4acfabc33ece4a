/*
 * Holds a static reference to the current list from Awake to OnDestroy and empties its grid on
 * request.
 */
#include "client/guild/war/NGuildLeaderHeroDeckList.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"

void NGuildLeaderHeroDeckList::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildLeaderHeroDeckList>(this);
}

void NGuildLeaderHeroDeckList::Start() {
    NGuiBase::Start();
    PlayOpenSound();
    UpdateBottomIPhoneX();
}

void NGuildLeaderHeroDeckList::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildLeaderHeroDeckList::ClearLeaderHeroDeckGrid() {
    eng::GuiGrid* grid = m_LeaderHeroDeckGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    // Detaching shortens the child list, so child 0 is a new row on each pass and the loop ends
    // whenever Destroy takes effect.
    while (rows.ChildCount() > 0) {
        eng::SceneObject* row = rows.GetChild(0);
        row->SetParent(nullptr);
        eng::World::Destroy(row);
    }
}
