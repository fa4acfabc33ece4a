#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiEventListener.h"

#include <functional>
#include <string>

namespace eng {

class GuiGrid;
class GuiTable;
struct GuiTouch;

// A widget the finger can pick up and drop elsewhere. While dragged it has no collider (so the camera
// finds what lies under it), moves under the drag root when there is one, and on release goes under the
// drop container found under the finger, or back where it came from. With clone on drag the item itself
// stays and a drag copy (from a template path or a clone function) is dragged instead; a copy is
// destroyed when its drag ends. Subclasses change the steps: OnDragDropStart, OnDragDropMove,
// OnDragDropRelease, OnDragDropEnd and OnClone.
class GuiDragDropItem : public Component, public GuiEventListener, public GuiDumpable {
public:
    enum class Restriction { None, Horizontal, Vertical, PressAndHold };
    // Builds a drag copy under the parent (which may be null); null when none can be made.
    using CloneFunction = std::function<SceneObject*(SceneObject* parent)>;

    Restriction GetRestriction() const { return m_Restriction; }
    void SetRestriction(Restriction restriction) { m_Restriction = restriction; }
    bool CloneOnDrag() const { return m_CloneOnDrag; }
    void SetCloneOnDrag(bool clone) { m_CloneOnDrag = clone; }
    const std::string& CloneTemplate() const { return m_CloneTemplate; }
    void SetCloneTemplate(std::string path) { m_CloneTemplate = std::move(path); }
    void SetCloneFunction(CloneFunction function) { m_CloneFunction = std::move(function); }
    // Seconds of real time a press-and-hold item must be held before it is picked up.
    float PressAndHoldDelay() const { return m_PressAndHoldDelay; }
    void SetPressAndHoldDelay(float seconds) { m_PressAndHoldDelay = seconds; }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    // The touch of the current press or drag (valid until that touch ends).
    GuiTouch* Touch() const { return m_Touch; }
    void SetTouch(GuiTouch* touch) { m_Touch = touch; }
    bool IsPressed() const { return m_Pressed; }
    void SetPressed(bool pressed) { m_Pressed = pressed; }
    bool IsDragging() const { return m_Dragging; }
    void SetDragging(bool dragging) { m_Dragging = dragging; }
    bool IsDragCopy() const { return m_IsDragCopy; }

    // Picks the item up (or makes and hands over its drag copy); virtual so that an item can make a copy of
    // its own kind.
    virtual void StartDragging();
    // Puts it down over the surface (null: over nothing).
    void StopDragging(SceneObject* surface);
    // Takes over a running touch as the drag copy of original: pressed and dragging, its start and clone
    // steps run, then its drag start.
    void StartAsCopy(GuiTouch* touch, SceneObject& original);

    // Steps.
    virtual void OnClone(SceneObject& /*original*/) {}
    virtual void OnDragDropStart();
    // The movement in the parent's space.
    virtual void OnDragDropMove(const Vector3& delta);
    virtual void OnDragDropRelease(SceneObject* surface);
    virtual void OnDragDropEnd();

    void Start() override {}
    void Update() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(const Vector2& delta) override;
    void OnDragEnd() override;

    const char* DumpKind() const override { return "dragdrop"; }
    void DumpFields(std::string& out) const override;

protected:
    // Whether events of the current touch are this item's to handle.
    bool OwnsCurrentTouch() const;
    SceneObject* MakeCopy();

private:
    void FindLayout();

    Restriction m_Restriction = Restriction::None;
    bool m_CloneOnDrag = false;
    std::string m_CloneTemplate;
    CloneFunction m_CloneFunction;
    float m_PressAndHoldDelay = 1.0f;
    bool m_Interactable = true;

    GuiTouch* m_Touch = nullptr;
    bool m_Pressed = false;
    bool m_Dragging = false;
    bool m_IsDragCopy = false;
    bool m_HadCollider = false;
    bool m_DisabledDragScroll = false;
    double m_DragStartTime = 0.0;
    Ref<SceneObject> m_Parent;
    Ref<GuiGrid> m_Grid;
    Ref<GuiTable> m_Table;
};

}  // namespace eng
