/*
 * Places the children in list order along a path that turns back at the end of each row.
 */
#include "client/gui/NUIGridZ.h"

#include "engine/core/SceneObject.h"

void NUIGridZ::ResetPosition(const std::vector<eng::SceneObject*>& list) {
    SetRepositionNow(false);
    const int perLine = MaxPerLine();
    int column = 0;
    int row = 0;
    for (eng::SceneObject* child : list) {
        child->SetLocalPosition({static_cast<float>(column) * CellWidth(),
                                 -(static_cast<float>(row) * CellHeight()), child->LocalPosition().z});
        if (row % 2 == 0) {
            ++column;
            // A perLine below 1 sets no limit, so every child stays on row 0.
            if (perLine >= 1 && column >= perLine) {
                ++row;
                // The path drops straight down at a turn: perLine 3 gives (0,0), (1,0), (2,0),
                // (2,1), (1,1), (0,1), (0,2).
                column = perLine - 1;
            }
        } else if (perLine >= 1 && column == 0) {
            ++row;
        } else {
            --column;
        }
    }
}
