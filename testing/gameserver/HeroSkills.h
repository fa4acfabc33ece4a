#pragma once

#include "client/data/NConstants.h"
#include "testing/gameserver/AccountStore.h"

#include <array>
#include <cstdint>

namespace testing_gameserver {

// The skills a stand-in hero holds by its row, and the levels its record keeps. The record names only the
// skills that were ever raised: any other skill of the row is at level 1, as the client reads it.
struct HeroSkills {
    using SlotSkills = std::array<std::uint32_t, NConstants::ExtractionTypes.size()>;

    // The skill rows of the hero in the slots an extraction covers, in the client's order; 0 for an empty
    // slot (the successor's skill only once the hero has become its successor).
    static SlotSkills OfRow(const AccountStore& store, const NetCardInfo& hero);
    // The hero's record of that skill, or null when none is kept.
    static NetCardSkillInfo* Recorded(NetCardInfo& hero, std::uint32_t skill);
    // Whether the hero holds that skill by its row.
    static bool Holds(const AccountStore& store, const NetCardInfo& hero, std::uint32_t skill);
    // The record of one of the row's skills, added at level 1 when none was kept; null for a skill the
    // hero does not hold.
    static NetCardSkillInfo* RecordOf(const AccountStore& store, NetCardInfo& hero, std::uint32_t skill);
    // The hero's record of any skill (a worn crystal's too), added at level 1 when none was kept.
    static NetCardSkillInfo& KeptRecord(NetCardInfo& hero, std::uint32_t skill);

    // A worn devil crystal's skill lives on the crystal: the crystal named, when the hero wears it and its
    // row carries that skill; null otherwise.
    static NetItemInfo* WornCrystalWith(const AccountStore& store, NetCardInfo& hero,
                                        std::uint64_t crystalSeq, std::uint32_t skill);
    // The level of a crystal's skill, as the crystal screens read it: one above the skill level its enhance
    // points reach for its grade.
    static int CrystalSkillLevel(int grade, std::uint32_t points);
    // The enhance points at which a crystal's skill stands at that level.
    static std::uint32_t CrystalPointsAt(int grade, int level);
};

}  // namespace testing_gameserver
