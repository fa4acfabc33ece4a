#pragma once

#include <cmath>
#include <string_view>
#include <type_traits>

// A unit stat cell and the values the battle's formulas can take: a value outside them (a negative life, a
// speed of 0, a range below 0, a non-finite number) leaves a unit that never moves, never dies or never
// reaches its foe, and the battle never ends.
template <class Row, class T>
struct NStatRange {
    std::string_view cell;
    T Row::*member;
    T minimum;
    T maximum;

    // Holds the row's value within the range: a value outside it is taken as the nearer end, a NaN as the
    // lower end. Says the fix through report(cell, value, minimum, maximum, taken); false when the value
    // was kept.
    template <class Report>
    bool Hold(Row& row, Report report) const {
        T value = row.*member;
        T taken = value;
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) {
                taken = minimum;
            }
        }
        if (taken == value) {
            if (value < minimum) {
                taken = minimum;
            } else if (value > maximum) {
                taken = maximum;
            } else {
                return false;
            }
        }
        report(cell, value, minimum, maximum, taken);
        row.*member = taken;
        return true;
    }
};
