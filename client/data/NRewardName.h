#pragma once

#include "client/wire/NRewardReposit.h"

#include <cstdint>
#include <string>

// A reward as the player reads it: the name of what it gives (the hero's, the item's, the wealth's term) and
// its count, "Ruby x100". Every screen that lists a reward line names it here, never by its store's name.
struct NRewardName {
    // The name of what a reward of that store and index gives; the store's own word where no row names it
    // (an unknown hero or item, experience, mileage).
    static std::string Of(NRewardReposit reposit, std::int64_t index);
    // "NAME xCOUNT", the count grouped by threes.
    static std::string Line(NRewardReposit reposit, std::int64_t index, std::int64_t count);
    // "NAME xMIN~MAX" for a range, the line of one count where both are the same.
    static std::string Range(NRewardReposit reposit, std::int64_t index, std::int64_t min, std::int64_t max);
};
