/*
 * Picks the first level whose height threshold the object reaches, so levels must run from largest
 * to smallest threshold.
 */
#include "engine/scene3d/LodGroup.h"

namespace eng {

int LodGroup::LevelFor(float screenRelativeHeight) const {
    if (m_Forced >= 0) {
        return m_Forced;
    }
    for (int i = 0; i < LodCount(); ++i) {
        // With thresholds 0.5 and 0.2, a height of 0.3 gives level 1 and 0.1 gives -1.
        if (screenRelativeHeight >= m_Levels[i].screenRelativeHeight) {
            return i;
        }
    }
    return -1;  // culled
}

}  // namespace eng
