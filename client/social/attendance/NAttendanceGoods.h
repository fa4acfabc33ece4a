#pragma once

#include <memory>

struct NAttendanceData;
struct NCardData;
struct NItemData;

// The goods an attendance board shows for a milestone's reward: the step on day (index + 1) x a week of the
// board's row, its first reward entry. Of a chance table of heroes or items one entry at random (any of
// them, the last too; other stores show nothing); otherwise the entry's first hero, else its first item.
struct NAttendanceGoods {
    // False, both none, when the step, its reward or the goods are missing.
    static bool Pick(const NAttendanceData& row, int index, std::shared_ptr<const NCardData>& hero,
                     std::shared_ptr<const NItemData>& item);
};
