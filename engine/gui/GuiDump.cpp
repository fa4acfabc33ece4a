#include "engine/gui/GuiDump.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiDumpable.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

// Where a rectangle of the world shows on the screen: " screen=X,Y,WxH" (pixels from the bottom left), or
// nothing when no GUI camera draws the layer.
std::string ScreenText(const Rect& world, const SceneObject& object) {
    Rect screen;
    if (!GuiCamera::ScreenRectOf(world, object.Position().z, object.Layer(), screen)) {
        return {};
    }
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, " screen=%.0f,%.0f,%.0fx%.0f", screen.x, screen.y, screen.width,
                  screen.height);
    return buffer;
}

// Where an object draws: its own panel's depth and its widget's depth (or those of its panel above).
std::pair<int, int> DrawKey(const SceneObject& object) {
    GuiPanel* panel = GuiPanel::Find(object);
    auto* widget = object.GetComponent<GuiWidget>();
    return {panel ? panel->Depth() : 0, widget ? widget->Depth() : 0};
}

void Write(SceneObject& object, int depth, const GuiDump::PathText& pathOf, std::string& out) {
    std::string line;
    for (const auto& component : object.Components()) {
        auto* dumpable = dynamic_cast<GuiDumpable*>(component.get());
        if (!dumpable) {
            if (auto* panel = dynamic_cast<GuiPanel*>(component.get())) {
                line += " | [panel] depth=" + std::to_string(panel->Depth());
                if (panel->HasClipping()) {
                    Vector4 r = panel->FinalClipRegion();
                    char buffer[96];
                    std::snprintf(buffer, sizeof buffer, " clip=%.1f,%.1f,%.1f,%.1f", r.x, r.y, r.z, r.w);
                    line += buffer;
                    // The clip on the screen, beside its widgets' places: what lies outside it is not seen.
                    if (panel->Clips()) {
                        line += ScreenText(panel->WorldClipRect(), object);
                    }
                }
            }
            continue;
        }
        line += std::string(" | [") + dumpable->DumpKind() + "]";
        dumpable->DumpFields(line);
        if (!component->Enabled()) {
            line += " disabled";
        }
    }
    // A widget's place on the screen, and whether a clipping panel above it leaves it out of sight.
    if (const auto* widget = object.GetComponent<GuiWidget>(); widget && !line.empty()) {
        const Rect world = widget->WorldRect();
        const std::string screen = ScreenText(world, object);
        if (!screen.empty()) {
            line += " |" + screen;
            const GuiPanel* panel = GuiPanel::Find(object);
            const Vector3 centre{world.Center().x, world.Center().y, object.Position().z};
            if (panel && panel->ClipperOf(centre)) {
                line += " clipped";
            }
        }
    }
    if (!line.empty()) {
        out += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
               (pathOf ? pathOf(object) : object.Path()) +
               (object.ActiveInHierarchy() ? " active=true" : " active=false") + line + "\n";
    }
    std::vector<SceneObject*> children;
    for (int i = 0; i < object.ChildCount(); ++i) {
        children.push_back(object.GetChild(i));
    }
    std::stable_sort(children.begin(), children.end(),
                     [](SceneObject* a, SceneObject* b) { return DrawKey(*a) < DrawKey(*b); });
    for (SceneObject* child : children) {
        Write(*child, line.empty() ? depth : depth + 1, pathOf, out);
    }
}

}  // namespace

std::string GuiDump::Tree(SceneObject& root, const PathText& pathOf) {
    std::string out;
    Write(root, 0, pathOf, out);
    return out;
}

std::string GuiDump::Screen(const PathText& pathOf) {
    std::string out;
    std::vector<SceneObject*> roots;
    for (Scene* scene : {&World::Get().PersistentScene(), &World::Get().ActiveScene()}) {
        for (SceneObject* root : scene->RootObjects()) {
            roots.push_back(root);
        }
    }
    for (SceneObject* root : roots) {
        Write(*root, 0, pathOf, out);
    }
    return out;
}

}  // namespace eng
