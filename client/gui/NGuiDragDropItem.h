#pragma once

#include "engine/core/Hooks.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDragDropItem.h"

#include <functional>
#include <string>

// The draggable hero of the deck and formation screens. A deck slot holding a hero is not dragged itself:
// a copy made from m_DragItemPrefab carries the hero while the camera drag is locked. A hero dropped on a
// deck slot goes to that slot; a deck hero dropped on the 3D view behind the deck screen leaves the deck.
class NGuiDragDropItem : public eng::GuiDragDropItem {
    ENG_CLASS(NGuiDragDropItem, eng::Component)
public:
    // The template path of the drag copy of a hero slot.
    std::string m_DragItemPrefab;

    // The hero room owns the slots and the heroes they carry.
    // Whether the object is a deck slot holding a hero; not when unset.
    static inline std::function<bool(eng::SceneObject& slot)> sm_CarriesHeroQuery;
    // A drag copy was made of the original.
    static inline eng::Hooks<eng::SceneObject& /*copy*/, eng::SceneObject& /*original*/> sm_OnClone;
    // The dragged object was dropped on the surface, before the kit ends the drag.
    static inline eng::Hooks<eng::SceneObject& /*dragged*/, eng::SceneObject& /*surface*/> sm_OnDropped;

    void StartDragging() override;
    void OnClone(eng::SceneObject& original) override;
    void OnDragDropRelease(eng::SceneObject* surface) override;

private:
    // Locks or frees the shell's camera drag while a copy carries the hero. Both are defined in
    // client/app/NGuiDragDropItemShell.cpp, where the camera drag is known.
    static void LockCameraDrag(bool lock);
    // The object of the shell's camera drag, which catches the touches on the 3D view; null without one.
    static eng::SceneObject* SceneView();
};

ENG_OPERATIONS(NGuiDragDropItem)
