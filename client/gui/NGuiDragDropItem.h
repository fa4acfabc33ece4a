#pragma once

#include "engine/core/Object.h"
#include "engine/gui/GuiDragDropItem.h"

#include <string>

// The draggable hero of the deck and formation screens. A deck slot holding a hero is not dragged itself:
// a copy made from m_DragItemPrefab carries the hero while the camera drag is locked. A hero dropped on a
// deck slot goes to that slot; a deck hero dropped on the 3D view behind the deck screen leaves the deck.
class NGuiDragDropItem : public eng::GuiDragDropItem {
    ENG_CLASS(NGuiDragDropItem, eng::Component)
public:
    // The template path of the drag copy of a hero slot.
    std::string m_DragItemPrefab;

    void StartDragging() override;
    void OnClone(eng::SceneObject& original) override;
    void OnDragDropRelease(eng::SceneObject* surface) override;

private:
    // The deck hero dropped on the 3D view leaves the selected deck, after the guild castle checks.
    void ReleaseOnSceneView(eng::SceneObject& dragged);
};

ENG_OPERATIONS(NGuiDragDropItem)
