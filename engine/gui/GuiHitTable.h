#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

namespace eng {

class GuiWidget;

// Every enabled widget, and a flat table of the colliders' world rectangles that hit tests scan. The table
// is rebuilt on the first hit test after anything that could move a collider: a widget or panel change,
// and the end of every frame (transforms move during the updates).
class GuiHitTable {
public:
    struct Record {
        float xMin, yMin, xMax, yMax;
        // The intersection of the clipping regions of the panels above.
        float clipXMin, clipYMin, clipXMax, clipYMax;
        // Panel depth, then widget depth, then enable order: larger is in front.
        std::int64_t order;
        unsigned layerBit;
        GuiWidget* widget;
    };

    static void Register(GuiWidget* widget);
    static void Unregister(GuiWidget* widget);
    static const std::vector<GuiWidget*>& Widgets();
    static void MarkStale() { sm_Stale = true; }
    static bool IsStale() { return sm_Stale; }
    static const std::vector<Record>& Records();
    // The front-most collider whose rectangle and clipping hold the world point, on a layer of the mask.
    static GuiWidget* Raycast(const Vector3& worldPoint, unsigned layerMask);

private:
    static void Rebuild();

    static inline bool sm_Stale = true;
    static inline std::int64_t sm_EnableCounter = 0;
};

}  // namespace eng
