#include "client/battle/buffhooks/NAttributeRatioHooks.h"

#include "client/battle/bufftypes/NRealTurnBuffInstance.h"

#include <algorithm>

namespace {

// Which of the two asks of the damage road a row answers.
enum class Ask { Advantage, Disadvantage, Either };
// What the row does with the running sum: add its percent, or take it off without going below 0.
enum class Change { Raise, Lower };

struct RatioRow {
    NBuffType kind;
    Ask ask;
    bool activeOnly;
    Change change;
};

constexpr std::array<RatioRow, 4> kRatioRows = {{
    {NBuffType::ElementDestruction, Ask::Advantage, false, Change::Lower},
    {NBuffType::AtomAmplification, Ask::Advantage, false, Change::Raise},
    {NBuffType::Spectrum, Ask::Disadvantage, true, Change::Raise},
    {NBuffType::ThorShield, Ask::Either, true, Change::Raise},
}};

static_assert(kRatioRows.size() == NAttributeRatioHooks::kKinds.size());

bool Answers(const RatioRow& row, bool advantageous, bool active) {
    if (row.activeOnly && !active) {
        return false;
    }
    return row.ask == Ask::Either || (row.ask == Ask::Advantage) == advantageous;
}

// The lowered sum is held between 0 and the sum it came in as (a negative percent cannot raise it); a sum
// already below 0 comes out as 0.
float Lowered(float running, float p) {
    const float lowered = running - p;
    if (lowered < 0.0f) {
        return 0.0f;
    }
    return std::min(lowered, running);
}

void Apply(const RatioRow& row, const NRealTurnBuffInstance& inst, bool advantageous, float& newRatio) {
    if (!Answers(row, advantageous, inst.BuffActivate())) {
        return;
    }
    const float p = inst.GetBuffPersent() * 0.01f;
    newRatio = row.change == Change::Raise ? newRatio + p : Lowered(newRatio, p);
}

const RatioRow* RowOf(NBuffType kind) {
    const auto* row = std::find_if(kRatioRows.begin(), kRatioRows.end(),
                                   [kind](const RatioRow& r) { return r.kind == kind; });
    return row == kRatioRows.end() ? nullptr : row;
}

}  // namespace

void NAttributeRatioHooks::AttributeRatio(NRealTurnBuffInstance& inst, bool advantageous, float& newRatio) {
    switch (const NBuffType kind = inst.GetBuffType()) {
        case NBuffType::ElementDestruction:
        case NBuffType::AtomAmplification:
        case NBuffType::Spectrum:
        case NBuffType::ThorShield:
            if (const RatioRow* row = RowOf(kind)) {
                Apply(*row, inst, advantageous, newRatio);
            }
            break;
        default:
            break;
    }
}
