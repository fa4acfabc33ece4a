// The kind table against the buff kind catalogue: every kind from None to Max begins in exactly one family
// for each form, has one end step, one update family and one re-action, as the catalogue lists them.
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NBuffSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "51-52, 160, 165" as the set of kind numbers it names.
std::set<int> Kinds(const std::string& list) {
    // The list is split at commas, so "51-52, 160" gives "51-52" and " 160", and std::stoi skips
    // the leading blank. The first item has its dash at index 2 and adds 51 and 52; the second has
    // none and adds 160 alone. Both ends of a range are included. An empty item between two commas
    // makes std::stoi throw. A list continued over several literals needs a comma at the end of
    // each piece but the last, or two numbers would run together.
    std::set<int> kinds;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto dash = item.find('-');
        // Without a dash, find returns npos and substr(0, npos) is the whole item, so a single
        // number parses here as well.
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        for (int kind = first; kind <= last; ++kind) {
            kinds.insert(kind);
        }
    }
    return kinds;
}

// The index into Rows() is the kind number. Handing back the whole set lets a test compare for
// equality, which catches a kind the table lacks as well as one the catalogue does not name. The
// parameter is a plain function pointer, so only lambdas without captures can be passed.
std::set<int> KindsWhere(bool (*test)(const NBuffKindRow&)) {
    std::set<int> kinds;
    for (std::size_t kind = 0; kind < NBuffKindTable::kKindCount; ++kind) {
        if (test(NBuffKindTable::Rows()[kind])) {
            kinds.insert(static_cast<int>(kind));
        }
    }
    return kinds;
}

// One family with its list in the notation Kinds() reads. A kind may stand in the lists of two
// families only if kSharedKinds has an entry for it.
struct BeginCase {
    NBuffBeginFamily family;
    const char* kinds;
};
// The catalogue's begin lists, by family.
const BeginCase kBeginCatalogue[] = {
    {NBuffBeginFamily::BannerValueShieldTimer,
     "51-52, 160, 165, 173-174, 199, 202, 217, 231-232, 240-242, 245, 262, 264, 275, 277, 280, "
     "282-283, 303, 306, 342, 352, 382, 386, 437, 454, 465, 469"},
    {NBuffBeginFamily::TriggerHolder, "118-132, 143, 694, 727-728, 809-811, 815-817, 821, 824"},
    {NBuffBeginFamily::Control,
     "48-49, 57, 59, 162, 167, 214, 225-226, 229, 236, 244, 249, 276, 284, 291, 294-296, 367, "
     "412, 427, 439, 485, 508, 662"},
    {NBuffBeginFamily::DamageHealRevive, "164, 166, 207, 209, 213, 215, 223, 259, 261, 273, 298"},
    {NBuffBeginFamily::AreaExplosion, "203, 224, 289, 299, 310-311, 313-315"},
    {NBuffBeginFamily::Summon, "218, 297, 415, 428, 430, 442, 444, 534, 582, 719"},
    {NBuffBeginFamily::ModelShape, "212, 220-221, 227, 256, 271, 300, 572"},
    {NBuffBeginFamily::Presentation,
     "319-320, 328, 336, 343, 347-348, 351, 385, 387, 391, 396, 398-399, 401-402, 405, 417, 438, "
     "446, 449, 459, 463, 474, 476, 478-479, 482, 489, 492, 494, 497-500, 509, 511, 514, 518, "
     "520, 532, 538, 541, 543, 547, 549, 569, 583, 590, 622"},
    {NBuffBeginFamily::FurtherExplosion,
     "317, 322, 333-334, 344, 346-347, 357-360, 406, 429, 447-448, 466, 470-471, 473, 484, 516"},
    {NBuffBeginFamily::FurtherHeal, "318, 329, 335, 364, 397, 420, 433-434, 464, 483, 490"},
    {NBuffBeginFamily::SummonedCopies, "326, 330, 413, 458"},
    {NBuffBeginFamily::FurtherControl, "317, 323, 349, 356, 407, 418, 436, 441, 481, 502, 521"},
    {NBuffBeginFamily::LinkedRecording, "370, 390, 392-393, 404, 445, 455, 472, 477, 486, 493, 527, 536-537"},
    {NBuffBeginFamily::HeroKinds,
     "546, 551-555, 557-558, 564-565, 568, 576-577, 579, 586-589, 615, 677, 702"},
    {NBuffBeginFamily::ItemEmotionDevil,
     "644-651, 655, 659-661, 663-664, 670, 673-676, 678-679, 684-685, 687-689, 693-696, 700-701, "
     "705, 707-709, 715, 718, 720-721, 723-730, 732-735, 756-777, 803"},
};
// Written out in full rather than taken as "whatever no family lists", so that a kind added to the
// table without a catalogue entry fails the begin test instead of passing unnoticed as Generic. It
// must share no number with kBeginCatalogue.
const char* const kGenericCatalogue =
    "0-47, 50, 53-56, 58, 60-117, 133-142, 144-159, 161, 163, 168-172, 175-198, 200-201, "
    "204-206, 208, 210-211, 216, 219, 222, 228, 230, 233-235, 237-239, 243, 246-248, 250-255, "
    "257-258, 260, 263, 265-270, 272, 274, 278-279, 281, 285-288, 290, 292-293, 301-302, "
    "304-305, 307-309, 312, 316, 321, 324-325, 327, 331-332, 337-341, 345, 350, 353-355, "
    "361-363, 365-366, 368-369, 371-381, 383-384, 388-389, 394-395, 400, 403, 408-411, 414, "
    "416, 419, 421-426, 431-432, 435, 440, 443, 450-453, 456-457, 460-462, 467-468, 475, 480, "
    "487-488, 491, 495-496, 501, 503-507, 510, 512-513, 515, 517, 519, 522-526, 528-531, 533, "
    "535, 539-540, 542, 544-545, 548, 550, 556, 559-563, 566-567, 570-571, 573-575, 578, "
    "580-581, 584-585, 591-614, 616-621, 623-643, 652-654, 656-658, 665-669, 671-672, 680-683, "
    "686, 690-692, 697-699, 703-704, 706, 710-714, 716-717, 722, 731, 736-755, 778-802, "
    "804-808, 812-814, 818-820, 822-823, 825-892";

// Kinds two lists name: one form begins in each family, or one list only points to the other.
struct SharedKind {
    NBuffType kind;
    // The family expected in the row's begin; the next field is the one expected in its
    // activeBegin.
    NBuffBeginFamily plain;
    NBuffBeginFamily active;
};
// The begin lists overlap at 317, 347, 694, 727 and 728, and each overlap needs an entry here. The
// order of the lists cannot tell the forms apart: 347 stands under Presentation before
// FurtherExplosion, while SoulAura begins plain in FurtherExplosion and activated in Presentation.
// Where both fields are equal, the second list has no effect on the table.
const SharedKind kSharedKinds[] = {
    {NBuffType::SpiderWeb, NBuffBeginFamily::FurtherExplosion, NBuffBeginFamily::FurtherControl},
    {NBuffType::SoulAura, NBuffBeginFamily::FurtherExplosion, NBuffBeginFamily::Presentation},
    {NBuffType::IH_SkillAttStun, NBuffBeginFamily::TriggerHolder, NBuffBeginFamily::TriggerHolder},
    {NBuffType::IN_SurvivalWill, NBuffBeginFamily::TriggerHolder, NBuffBeginFamily::TriggerHolder},
    {NBuffType::IN_LastCri, NBuffBeginFamily::TriggerHolder, NBuffBeginFamily::TriggerHolder},
};

// Unlike the begin lists, these may not overlap: a kind has a single update family, whichever form
// it is in.
struct UpdateCase {
    NBuffUpdateFamily family;
    const char* kinds;
};
// Kinds missing from these lists are expected to have the update family None, so there is no list
// for None to keep in step.
const UpdateCase kUpdateCatalogue[] = {
    {NBuffUpdateFamily::PeriodicDamage,
     "47, 55, 343-344, 346, 360, 399, 405, 457, 472, 484, 491, 497, 506, 546, 550, 555, 622"},
    {NBuffUpdateFamily::DistanceTravelled, "51, 386, 404, 537, 685"},
    {NBuffUpdateFamily::HealMana, "148, 169, 203, 449, 454, 459, 471, 474, 483, 486, 536, 549, 553-554"},
    {NBuffUpdateFamily::TimedExplosion, "401, 470, 480, 503, 542, 545, 670"},
    {NBuffUpdateFamily::BuffClearing, "48, 171, 219, 351, 384, 413, 421, 439, 492, 730, 810"},
    {NBuffUpdateFamily::ForcedMovement,
     "52, 57, 167, 199, 202, 212, 214, 249-250, 358, 388, 412, 427, 436, 441, 551, 621, 677"},
    {NBuffUpdateFamily::TriggerAura, "252, 444, 493, 543, 552, 557, 668, 673, 682, 727-729, 811"},
    {NBuffUpdateFamily::RevivalClone, "507, 539"},
    {NBuffUpdateFamily::MarkerState,
     "220, 256-257, 317, 320, 348, 356, 391, 414-415, 417, 429-430, 446, 458, 502, 572, 582"},
    {NBuffUpdateFamily::PercentDamageManaDrain,
     "54, 56, 205, 291, 296, 304, 316, 345, 367, 574, 577-578, 580, 648, 652, 680, 702, 803"},
    {NBuffUpdateFamily::HealDrainChain, "242, 262, 272, 466, 579, 585, 615, 660"},
    {NBuffUpdateFamily::CleanseTriggerCounter,
     "143, 146, 160, 165, 264, 277, 282-283, 303, 347, 352, 370, 517, 519, 530-531, 583, 619, "
     "675, 693, 701, 709, 809, 821, 823, 825"},
    {NBuffUpdateFamily::PushPullExpiry, "161-162, 213, 224, 229, 236, 299, 310, 326, 333, 646, 708"},
};
// The kinds whose end step is Own. Adding or removing one also changes the count of 59 checked in
// the test below.
const char* const kOwnEndCatalogue =
    "49, 57, 59, 123, 167, 173, 199, 202, 212, 214-215, 220-221, 224, 227, 256, 275, 284, 291, "
    "294-296, 300, 315, 317, 320, 329, 334, 370, 391, 403, 417, 424, 427, 436, 438-439, 441, "
    "445-446, 485, 502, 521, 527, 546, 551-552, 555, 557, 572, 589, 649-651, 677, 687, 694, "
    "702, 725";
// The kinds whose reAct is Own. The reActExit column is separate and is checked on its own.
const char* const kOwnReActCatalogue =
    "149, 164, 199, 203, 209, 223-224, 242, 299, 301, 310-311, 313-315, 317, 322, 329, 333-334, "
    "344, 346-347, 358-360, 370, 399, 404, 406, 416, 429, 447-448, 463, 466, 469-471, 473, 479, "
    "483-484, 489-491, 494, 500, 522-523, 548, 556, 558, 564, 577, 579, 588, 669-670, 693, 718, "
    "721, 726, 735";

// Turns the lists round into a map from kind to the families naming it, then walks the table once.
// A kind named by no list must be generic, a kind named by one must have that family in both
// forms, and a kind named by two is judged by kSharedKinds.
TEST(BuffKindTableTest, EveryKindBeginsInTheFamilyTheCatalogueNames) {
    // A vector and not a single family, so that a second mention is kept and can be counted
    // instead of being lost.
    std::map<int, std::vector<NBuffBeginFamily>> listed;
    for (const BeginCase& entry : kBeginCatalogue) {
        for (int kind : Kinds(entry.kinds)) {
            listed[kind].push_back(entry.family);
        }
    }
    const std::set<int> generic = Kinds(kGenericCatalogue);
    std::map<int, SharedKind> shared;
    for (const SharedKind& entry : kSharedKinds) {
        shared.emplace(static_cast<int>(entry.kind), entry);
    }
    for (int kind = 0; kind < static_cast<int>(NBuffKindTable::kKindCount); ++kind) {
        // Adds the kind's name to each failure in this pass of the loop, as the numbers alone say
        // little.
        SCOPED_TRACE(std::string(eng::EnumName(static_cast<NBuffType>(kind))));
        const NBuffKindRow& row = NBuffKindTable::Row(static_cast<NBuffType>(kind));
        const auto found = listed.find(kind);
        if (found == listed.end()) {
            // For example, 50 is in no family list, so it has to be in the generic list, and both
            // of its begins have to be Generic.
            EXPECT_TRUE(generic.count(kind)) << "a kind no family lists is in the generic list";
            EXPECT_EQ(row.begin, NBuffBeginFamily::Generic);
            EXPECT_EQ(row.activeBegin, NBuffBeginFamily::Generic);
            continue;
        }
        EXPECT_FALSE(generic.count(kind)) << "a listed kind is not also generic";
        // Shared kinds are taken out before the one-family check below, which they would fail with
        // their two mentions.
        if (const auto split = shared.find(kind); split != shared.end()) {
            EXPECT_EQ(found->second.size(), 2u);
            EXPECT_EQ(row.begin, split->second.plain);
            EXPECT_EQ(row.activeBegin, split->second.active);
            continue;
        }
        // An ASSERT leaves the whole test, so kinds after the first one with an undeclared second
        // mention go unchecked until that is settled.
        ASSERT_EQ(found->second.size(), 1u) << "one family per kind";
        EXPECT_EQ(row.begin, found->second[0]);
        EXPECT_EQ(row.activeBegin, found->second[0]);
    }
}

TEST(BuffKindTableTest, EndsUpdatesAndReActionsFollowTheCatalogue) {
    const std::set<int> ownEnd = Kinds(kOwnEndCatalogue);
    // Checks the list itself before the table is held against it: a number lost or doubled while
    // editing the string shows up here, apart from any mismatch in the table.
    EXPECT_EQ(ownEnd.size(), 59u);
    // Equality of the sets also proves that no kind outside the list has an end step of its own.
    EXPECT_EQ(KindsWhere([](const NBuffKindRow& row) { return row.end == NBuffEndStep::Own; }), ownEnd);
    EXPECT_EQ(KindsWhere([](const NBuffKindRow& row) { return row.reAct == NBuffReActFamily::Own; }),
              Kinds(kOwnReActCatalogue));
    // Exactly one kind has a re-action of its own on exit.
    EXPECT_EQ(KindsWhere([](const NBuffKindRow& row) { return row.reActExit == NBuffReActFamily::Own; }),
              std::set<int>{static_cast<int>(NBuffType::CollabHeroCUltimate)});

    std::map<int, NBuffUpdateFamily> updated;
    for (const UpdateCase& entry : kUpdateCatalogue) {
        for (int kind : Kinds(entry.kinds)) {
            // emplace leaves the first entry alone and returns false in second when the kind is
            // already there, so a kind listed under two families is reported by its number.
            EXPECT_TRUE(updated.emplace(kind, entry.family).second) << kind << " updates in one family";
        }
    }
    for (int kind = 0; kind < static_cast<int>(NBuffKindTable::kKindCount); ++kind) {
        const auto found = updated.find(kind);
        // Each row is checked, listed or not, so an update family given to an uncatalogued kind
        // fails as well.
        EXPECT_EQ(NBuffKindTable::Row(static_cast<NBuffType>(kind)).update,
                  found == updated.end() ? NBuffUpdateFamily::None : found->second)
            << eng::EnumName(static_cast<NBuffType>(kind));
    }
}

TEST(BuffKindTableTest, TheBoundsTakeTheGenericBeginAndEveryFamilyHasOne) {
    // The two ends of the enumeration have rows too, and these must hold the defaults of every
    // column checked here.
    for (NBuffType bound : {NBuffType::None, NBuffType::Max}) {
        const NBuffKindRow& row = NBuffKindTable::Row(bound);
        EXPECT_EQ(row.begin, NBuffBeginFamily::Generic);
        EXPECT_EQ(row.update, NBuffUpdateFamily::None);
        EXPECT_EQ(row.end, NBuffEndStep::Common);
        EXPECT_EQ(row.reAct, NBuffReActFamily::Default);
    }
    // A number outside the enumeration reads as None.
    EXPECT_EQ(&NBuffKindTable::Row(static_cast<NBuffType>(893)), &NBuffKindTable::Row(NBuffType::None));
    // Addresses are compared, so the fallback must be the None row itself and not another row with
    // equal fields. 893 lies one past the last number of the generic list, and -1 lies below the
    // first.
    EXPECT_EQ(&NBuffKindTable::Row(static_cast<NBuffType>(-1)), &NBuffKindTable::Row(NBuffType::None));
    EXPECT_EQ(NBuffKindTable::BeginOf(NBuffBeginFamily::Generic), &NBuffSteps::GenericBegin);
    // The loop follows the enumeration's count, so a family added without a begin function fails
    // here under its own name.
    for (std::size_t family = 0; family < eng::EnumCount<NBuffBeginFamily>(); ++family) {
        const auto named = static_cast<NBuffBeginFamily>(family);
        EXPECT_NE(NBuffKindTable::BeginOf(named), nullptr) << eng::EnumName(named);
    }
    // A family number outside the enumeration begins as the generic kinds do.
    EXPECT_EQ(NBuffKindTable::BeginOf(static_cast<NBuffBeginFamily>(99)), &NBuffSteps::GenericBegin);
}

}  // namespace
