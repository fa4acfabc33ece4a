/*
 * Replaces the drag of a hero slot by the drag of a copy: StartDragging creates the copy, points
 * the touch at it and starts it through StartAsCopy, while the slot itself is released. If a
 * condition for the copy fails, the kit's ordinary drag runs instead. OnDragDropRelease ends both
 * kinds of drag.
 */
#include "client/gui/NGuiDragDropItem.h"

#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButtonColor.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiTouch.h"
#include "engine/gui/GuiWidget.h"

void NGuiDragDropItem::StartDragging() {
    const bool carriesHero = sm_CarriesHeroQuery && sm_CarriesHeroQuery(Owner());
    std::optional<NObjectTemplate> prefab;
    if (!m_DragItemPrefab.empty()) {
        prefab = NObjectTemplate::Find(m_DragItemPrefab);
    }
    if (CloneOnDrag() || !carriesHero || !prefab || !Interactable() || IsDragging()) {
        eng::GuiDragDropItem::StartDragging();
        return;
    }
    eng::SceneObject* copy = NGuiBase::AddChild(Owner().Parent(), *prefab, false);
    if (!copy) {
        eng::GuiDragDropItem::StartDragging();
        return;
    }
    // Locked after the copy exists, so the fallbacks above leave the camera drag free;
    // OnDragDropRelease unlocks it.
    LockCameraDrag(true);
    SetPressed(false);
    copy->SetLocalPosition(Owner().LocalPosition());
    copy->SetLocalRotation(Owner().LocalRotation());
    copy->SetLocalScale(Owner().LocalScale());
    auto* ownColor = Owner().GetComponent<eng::GuiButtonColor>();
    if (auto* copyColor = copy->GetComponent<eng::GuiButtonColor>(); copyColor && ownColor) {
        copyColor->SetDefaultColor(ownColor->DefaultColor());
    }
    eng::GuiTouch* touch = Touch();
    // The touch is redirected just when this slot is what it pressed; its later moves and release
    // then concern the copy.
    if (touch && touch->pressed.Get() == &Owner()) {
        touch->current = copy;
        touch->pressed = copy;
        touch->dragged = copy;
        touch->last = copy;
    }
    if (auto* item = copy->GetComponent<NGuiDragDropItem>()) {
        item->StartAsCopy(touch, Owner());
    }
    if (!eng::GuiCamera::CurrentTouch()) {
        eng::GuiCamera::SetCurrentTouch(touch);
    }
    // The slot gives up the touch after the copy has received it; the other way round, Touch()
    // would have nothing left to hand over.
    SetTouch(nullptr);
    // With the touch now on the copy, the slot is told explicitly that press and hover are over,
    // so it does not stay highlighted.
    eng::GuiCamera::Notify(&Owner(), eng::GuiEventType::Press, false);
    eng::GuiCamera::Notify(&Owner(), eng::GuiEventType::Hover, false);
}

void NGuiDragDropItem::OnClone(eng::SceneObject& original) {
    sm_OnClone.Run(Owner(), original);
}

void NGuiDragDropItem::OnDragDropRelease(eng::SceneObject* surface) {
    // Also runs for ordinary drags, which took no lock in StartDragging.
    LockCameraDrag(false);
    // Nothing of the GUI under the finger: it stands over the 3D view, which the camera drag catches.
    if (eng::SceneObject* target = surface ? surface : SceneView()) {
        sm_OnDropped.Run(Owner(), *target);
    }
    eng::GuiDragDropItem::OnDragDropRelease(surface);
}
