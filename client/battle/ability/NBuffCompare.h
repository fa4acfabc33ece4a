#pragma once

#include "client/data/NBuffDescType.h"
#include "client/data/NBuffType.h"

struct NBuffData;

// The stat buffs of an item (or of one buff row at two enhance levels) added up for one buff type, so that
// the hero and item screens show one number per stat and compare two items side by side.
class NBuffCompare {
public:
    NBuffType buff = NBuffType::None;
    NBuffDescType desc = NBuffDescType::None;
    float val = 0.0f;
    float time = 0.0f;
    float actTime = 0.0f;
    float per = 0.0f;
    float maxPer = 0.0f;

    // The 39 stat buff types the screens compare.
    static bool IsCompareBuff(NBuffType type);
    // The sum a screen shows: the percent for a percent stat, the value for a value stat, else 0.
    float Value() const;
    bool IsPer() const { return desc == NBuffDescType::Per; }
    // Zeroes the sums and keeps the type, so that a zeroed copy still pairs with its stat.
    void SetZero();
    // Adds one buff row's readings at the item's scaling, each rounded to 3 decimals; false (and nothing
    // changed) for a missing row or type row, or one of another buff or description type.
    bool SetAdd(const NBuffData* data, float randAmp, int enhance, int amplification, int skillLevel);
    // Copies every field of com; false without one.
    bool SetOverride(const NBuffCompare* com);
};
