#include "engine/gui/GuiTools.h"

#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <climits>

namespace eng {

SceneObject* GuiTools::AddChild(SceneObject* parent, std::string_view templatePath) {
    SceneObject* child = Templates::Instantiate(templatePath, parent);
    if (child) {
        AdoptChild(parent, *child);
    }
    return child;
}

void GuiTools::AdoptChild(SceneObject* parent, SceneObject& child) {
    if (parent && child.Parent() != parent) {
        child.SetParent(parent, false);
    }
    if (parent) {
        child.SetLayerRecursively(parent->Layer());
    }
    child.SetLocalPosition(Vector3(0.0f));
    child.SetLocalRotation(Quaternion{});
    child.SetLocalScale(Vector3(1.0f));
}

namespace {
// Depths of the object's own components against those of the same kind elsewhere: the offset that puts its
// lowest above the others' highest.
template <class T>
int RaiseAbove(const SceneObject& object, const std::vector<T*>& all) {
    int ownMin = INT_MAX;
    int othersMax = INT_MIN;
    for (T* item : all) {
        bool own = &item->Owner() == &object || item->Owner().IsChildOf(&object);
        int depth = item->Depth();
        if (own) {
            ownMin = std::min(ownMin, depth);
        } else {
            othersMax = std::max(othersMax, depth);
        }
    }
    if (ownMin == INT_MAX || othersMax == INT_MIN || ownMin > othersMax) {
        return 0;
    }
    int offset = othersMax + 1 - ownMin;
    for (T* item : all) {
        if (&item->Owner() == &object || item->Owner().IsChildOf(&object)) {
            item->SetDepth(item->Depth() + offset);
        }
    }
    return offset;
}
}  // namespace

int GuiTools::BringForward(SceneObject& object) {
    if (object.GetComponentInChildren<GuiPanel>()) {
        return RaiseAbove(object, World::Get().FindObjectsOfType<GuiPanel>());
    }
    GuiPanel* panel = GuiPanel::Find(object);
    std::vector<GuiWidget*> widgets;
    for (GuiWidget* widget : World::Get().FindObjectsOfType<GuiWidget>()) {
        if (widget->Panel() == panel) {
            widgets.push_back(widget);
        }
    }
    return RaiseAbove(object, widgets);
}

std::vector<SceneObject*> GuiTools::LayoutChildren(
    const SceneObject& parent, bool hideInactive, GuiSorting sorting,
    const std::function<bool(SceneObject*, SceneObject*)>& custom) {
    std::vector<SceneObject*> list;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject* child = parent.GetChild(i);
        if (!hideInactive || child->ActiveSelf()) {
            list.push_back(child);
        }
    }
    if (sorting == GuiSorting::Alphabetic) {
        std::stable_sort(list.begin(), list.end(),
                         [](SceneObject* a, SceneObject* b) { return a->Name() < b->Name(); });
    } else if (sorting == GuiSorting::Custom && custom) {
        std::stable_sort(list.begin(), list.end(), custom);
    }
    return list;
}

namespace {

// Only a move: the upper 3 x 3 the identity and the bottom row (0, 0, 0, 1).
bool IsMoveOnly(const Matrix4x4& m) {
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            if (column < 3 || row == 3) {
                if (m[column][row] != (column == row ? 1.0f : 0.0f)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// One walk down the content in the order a component search takes (components, then children), each
// object's matrix into the measuring space made from its parent's: a refilled list measures thousands of
// rows, and asking each row for its world corners rebuilt every world matrix the layout had just moved.
struct WidgetBoundsWalk {
    bool includeInactive = false;
    bool any = false;
    Vector3 min{0.0f};
    Vector3 max{0.0f};

    void Add(const Vector3& point) {
        if (!any) {
            min = max = point;
            any = true;
        } else {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }

    // The widgets of an object that is in the measuring space moved only, by offset.
    void VisitMoved(const SceneObject& object, const Vector3& offset) {
        if (!Measured(object)) {
            return;
        }
        AddWidgets(object, [&](const Vector3& corner) { return corner + offset; });
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = *object.GetChild(i);
            if (child.IsMoveOnly()) {
                VisitMoved(child, offset + child.LocalPosition());
            } else {
                Matrix4x4 toSpace = child.LocalMatrix();
                toSpace[3] += Vector4(offset, 0.0f);
                Visit(child, toSpace);
            }
        }
    }

    void Visit(const SceneObject& object, const Matrix4x4& toSpace) {
        if (!Measured(object)) {
            return;
        }
        AddWidgets(object, [&](const Vector3& corner) { return Vector3(toSpace * Vector4(corner, 1.0f)); });
        for (int i = 0; i < object.ChildCount(); ++i) {
            const SceneObject& child = *object.GetChild(i);
            Visit(child, toSpace * child.LocalMatrix());
        }
    }

    bool Measured(const SceneObject& object) const { return includeInactive || object.ActiveInHierarchy(); }

    // The corners of the object's measured widgets, each placed into the measuring space.
    template <class Place>
    void AddWidgets(const SceneObject& object, const Place& place) {
        for (const auto& component : object.Components()) {
            const GuiWidget* widget = detail::AsComponent<GuiWidget>(component.get());
            if (widget && (includeInactive || widget->IsActiveAndEnabled())) {
                for (const Vector3& corner : widget->LocalCorners()) {
                    Add(place(corner));
                }
            }
        }
    }
};

}  // namespace

Bounds GuiTools::CalculateRelativeWidgetBounds(const SceneObject& relativeTo, const SceneObject& content,
                                               bool includeInactive) {
    // A scroll view measures its own content: no world matrix is needed at all.
    Matrix4x4 toSpace(1.0f);
    if (&relativeTo != &content) {
        toSpace = relativeTo.WorldToLocalMatrix() * content.LocalToWorldMatrix();
    }
    WidgetBoundsWalk walk;
    walk.includeInactive = includeInactive;
    if (IsMoveOnly(toSpace)) {
        walk.VisitMoved(content, Vector3(toSpace[3]));
    } else {
        walk.Visit(content, toSpace);
    }
    return Bounds::FromMinMax(walk.min, walk.max);
}

Bounds GuiTools::CalculateAbsoluteWidgetBounds(const SceneObject& content) {
    bool any = false;
    Bounds bounds;
    for (GuiWidget* widget : content.GetComponentsInChildren<GuiWidget>()) {
        if (!widget->IsActiveAndEnabled()) {
            continue;
        }
        for (const Vector3& corner : widget->WorldCorners()) {
            if (!any) {
                bounds = Bounds::FromMinMax(corner, corner);
                any = true;
            } else {
                bounds.Encapsulate(corner);
            }
        }
    }
    return bounds;
}

Vector3 GuiTools::ScreenDeltaToLocal(const SceneObject& space, const Vector2& delta) {
    GuiCamera* guiCamera = GuiCamera::FindForLayer(space.Layer());
    Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    if (!camera) {
        return {delta.x, delta.y, 0.0f};
    }
    Vector3 from = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    Vector3 to = camera->ScreenToWorldPoint({delta.x, delta.y, 0.0f});
    // Points rather than directions, so that the space's scale turns world units back into GUI units.
    Vector3 unit = space.InverseTransformPoint(to) - space.InverseTransformPoint(from);
    return {unit.x, unit.y, 0.0f};
}

}  // namespace eng
