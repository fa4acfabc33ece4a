#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

// How grids and tables order their children.
enum class GuiSorting { None, Alphabetic, Custom };

// Helpers of the GUI kit that screens and widgets share: building templates under a parent, widget bounds
// and converting finger movement into a parent's space.
class GuiTools {
public:
    // Builds the template as the last child of the parent, on the parent's layer (its whole tree), with a
    // zero local position, no rotation and unit scale: a GUI template is placed by its parent. Without a
    // parent it becomes a root of the active scene with the same reset pose. Null for an unknown path.
    static SceneObject* AddChild(SceneObject* parent, std::string_view templatePath);
    // The same for an object another builder made: puts it under the parent with the kit's pose and layer.
    static void AdoptChild(SceneObject* parent, SceneObject& child);

    // Raises the object above everything else of its kind: its panels above every other panel, or, when it
    // has none of its own, its widgets above the other widgets of their panel. Returns the depth added (0
    // when it is in front already).
    static int BringForward(SceneObject& object);

    // The nearest component of the type on the object or above it, inactive objects included.
    template <class T>
    static T* FindInParents(const SceneObject* object) {
        return object ? object->GetComponentInParent<T>(true) : nullptr;
    }

    // The direct children a layout places: inactive ones left out when hidden, then sorted (a custom sort
    // without an order keeps the hierarchy order).
    static std::vector<SceneObject*> LayoutChildren(
        const SceneObject& parent, bool hideInactive, GuiSorting sorting,
        const std::function<bool(SceneObject*, SceneObject*)>& custom);

    // The bounds of every active widget at or below content, in relativeTo's local space (zero bounds at
    // relativeTo's origin when there is none).
    static Bounds CalculateRelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                                bool includeInactive = false);
    // The same in world space.
    static Bounds CalculateAbsoluteWidgetBounds(const SceneObject& content);

    // A finger movement of delta screen pixels expressed in the local space of space, through the GUI
    // camera that renders space's layer (pixels as they are when no camera is found).
    static Vector3 ScreenDeltaToLocal(const SceneObject& space, const Vector2& delta);
};

}  // namespace eng
