/*
 * Keeps the registered widgets in two parallel lists and derives from them a flat table for point
 * queries. Registering and unregistering only mark the table stale; Records rebuilds it when it is
 * next read, and Raycast scans the result. A widget's m_HitIndex is its position in both lists,
 * and is negative while it is in neither.
 */
#include "engine/gui/GuiHitTable.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace eng {

namespace {
struct Entry {
    GuiWidget* widget;
    std::int64_t enableOrder;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
std::vector<GuiWidget*>& WidgetList() {
    static std::vector<GuiWidget*> widgets;
    return widgets;
}
std::vector<GuiHitTable::Record>& Table() {
    static std::vector<GuiHitTable::Record> table;
    return table;
}
}  // namespace

void GuiHitTable::Register(GuiWidget* widget) {
    if (widget->m_HitIndex >= 0) {
        return;
    }
    widget->m_HitIndex = static_cast<int>(Entries().size());
    Entries().push_back({widget, sm_EnableCounter++});
    WidgetList().push_back(widget);
    sm_Stale = true;
}

void GuiHitTable::Unregister(GuiWidget* widget) {
    int index = widget->m_HitIndex;
    if (index < 0) {
        return;
    }
    auto& entries = Entries();
    auto& widgets = WidgetList();
    // The last element fills the gap, so removal costs the same at any position, but the lists do
    // not keep the order of enabling; enableOrder records it instead.
    entries[index] = entries.back();
    widgets[index] = widgets.back();
    entries[index].widget->m_HitIndex = index;
    entries.pop_back();
    widgets.pop_back();
    // Must follow the index update above: when the widget is itself the last element, that update
    // writes its old index back into it.
    widget->m_HitIndex = -1;
    sm_Stale = true;
}

const std::vector<GuiWidget*>& GuiHitTable::Widgets() {
    return WidgetList();
}

const std::vector<GuiHitTable::Record>& GuiHitTable::Records() {
    if (sm_Stale) {
        Rebuild();
    }
    return Table();
}

void GuiHitTable::Rebuild() {
    auto& table = Table();
    table.clear();
    constexpr float big = std::numeric_limits<float>::max();
    // Panels are shared by many widgets: their clip rectangles are worked out once per rebuild.
    std::unordered_map<const GuiPanel*, Rect> clips;
    auto clipOf = [&](const GuiPanel* panel) {
        auto it = clips.find(panel);
        if (it != clips.end()) {
            return it->second;
        }
        // Starts without bounds, so a widget with no clipping panel above it, or no panel at all,
        // is never clipped. Clips that don't overlap leave a minimum above a maximum, which no
        // point can satisfy.
        Rect clip = Rect::MinMaxRect(-big, -big, big, big);
        for (const GuiPanel* p = panel; p; p = p->ParentPanel()) {
            if (p->Clips()) {
                Rect r = p->WorldClipRect();
                clip = Rect::MinMaxRect(std::max(clip.XMin(), r.XMin()), std::max(clip.YMin(), r.YMin()),
                                        std::min(clip.XMax(), r.XMax()), std::min(clip.YMax(), r.YMax()));
            }
        }
        clips.emplace(panel, clip);
        return clip;
    };
    for (const Entry& entry : Entries()) {
        GuiWidget* widget = entry.widget;
        if (!widget->HasCollider() || widget->Owner().IsDestroying()) {
            continue;
        }
        GuiPanel* panel = widget->Panel();
        if (panel && !panel->IsActiveAndEnabled()) {
            continue;
        }
        Rect rect = widget->WorldRect();
        Rect clip = clipOf(panel);
        std::int64_t panelDepth = panel ? panel->Depth() : 0;
        // Three fields of 21 bits, compared as one number. Adding 2^19 keeps negative depths in
        // order: widget depth -1 becomes 524287, just below 524288 for depth 0. Widget depths from
        // -524288 to 1572863 stay inside their field and can't disturb the panel's.
        std::int64_t order = ((panelDepth + (1 << 19)) << 42) + ((widget->Depth() + (1LL << 19)) << 21) +
                             (entry.enableOrder & ((1 << 21) - 1));
        int layer = widget->Owner().Layer();
        table.push_back({rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax(), clip.XMin(), clip.YMin(),
                         clip.XMax(), clip.YMax(), order, 1u << (layer & 31), widget});
    }
    sm_Stale = false;
}

GuiWidget* GuiHitTable::Raycast(const Vector3& worldPoint, unsigned layerMask) {
    const auto& table = Records();
    const Record* best = nullptr;
    const float x = worldPoint.x;
    const float y = worldPoint.y;
    // The table is unsorted, so every record is tested and the largest order wins. Edges count as
    // inside.
    for (const Record& r : table) {
        if (x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax && x >= r.clipXMin && x <= r.clipXMax &&
            y >= r.clipYMin && y <= r.clipYMax && (r.layerBit & layerMask) &&
            (!best || r.order > best->order)) {
            best = &r;
        }
    }
    return best ? best->widget : nullptr;
}

}  // namespace eng
