/*
 * Sorts buff kinds into families and answers which begin function and which per-frame function
 * serve a given kind. The hand-written lists of number runs are folded by BuildRows into one row
 * per kind during compilation, so a lookup at run time is only an array index. A caller goes from
 * kind to row, from row to family, and from family to function through BeginOf or UpdateOf. End
 * and re-act columns carry only a mark that the kind has its own step; no function for them is
 * kept here. Everything is constant, so calls need no set-up and no order.
 */
#include "client/battle/bufftypes/NBuffKindTable.h"

#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/battle/bufftypes/begin/NAreaExplosionBegin.h"
#include "client/battle/bufftypes/begin/NBannerValueShieldTimerBuffBegin.h"
#include "client/battle/bufftypes/begin/NControlBuffBegin.h"
#include "client/battle/bufftypes/begin/NDamageHealReviveBegin.h"
#include "client/battle/bufftypes/begin/NFurtherControlBuffBegin.h"
#include "client/battle/bufftypes/begin/NFurtherExplosionBegin.h"
#include "client/battle/bufftypes/begin/NFurtherHealBegin.h"
#include "client/battle/bufftypes/begin/NHeroSkillBegin.h"
#include "client/battle/bufftypes/begin/NItemEmotionDevilBegin.h"
#include "client/battle/bufftypes/begin/NLinkedRecordingBuffBegin.h"
#include "client/battle/bufftypes/begin/NModelShapeBuffBegin.h"
#include "client/battle/bufftypes/begin/NPresentationBuffBegin.h"
#include "client/battle/bufftypes/begin/NSummonBegin.h"
#include "client/battle/bufftypes/begin/NSummonedCopyBegin.h"
#include "client/battle/bufftypes/begin/NTriggerHolderBuffBegin.h"
#include "client/battle/bufftypes/update/NBuffClearingUpdate.h"
#include "client/battle/bufftypes/update/NCleanseTriggerCounterUpdate.h"
#include "client/battle/bufftypes/update/NDistanceTravelledUpdate.h"
#include "client/battle/bufftypes/update/NForcedMovementUpdate.h"
#include "client/battle/bufftypes/update/NHealDrainChainUpdate.h"
#include "client/battle/bufftypes/update/NHealManaUpdate.h"
#include "client/battle/bufftypes/update/NMarkerStateUpdate.h"
#include "client/battle/bufftypes/update/NPercentDamageManaDrainUpdate.h"
#include "client/battle/bufftypes/update/NPeriodicDamageUpdate.h"
#include "client/battle/bufftypes/update/NPushPullExpiryUpdate.h"
#include "client/battle/bufftypes/update/NRevivalCloneUpdate.h"
#include "client/battle/bufftypes/update/NTimedExplosionUpdate.h"
#include "client/battle/bufftypes/update/NTriggerAuraUpdate.h"

#include <span>

// Lists below name kinds by bare number and rows are indexed by that same number, so the highest
// usable number is 892. Inserting a kind in the middle of the enumeration shifts all later
// numbers, and the lists must then be renumbered even if this count is corrected.
static_assert(NBuffKindTable::kKindCount == 893, "one row per buff kind, None to Max");

namespace {

// A run of kind numbers, both ends included.
struct KindRange {
    // A single kind is written with the same number twice, so {160, 160} covers one kind and {51,
    // 52} covers two. A run whose first is greater than its last covers nothing and raises no
    // error.
    int first;
    int last;
};

// The kinds served by each family at each entry point. Every kind no begin list names takes the generic
// begin; every kind no update list names does nothing on its frames.
constexpr KindRange kBeginBannerValueShieldTimer[] = {
    {51, 52},   {160, 160}, {165, 165}, {173, 174}, {199, 199}, {202, 202}, {217, 217},
    {231, 232}, {240, 242}, {245, 245}, {262, 262}, {264, 264}, {275, 275}, {277, 277},
    {280, 280}, {282, 283}, {303, 303}, {306, 306}, {342, 342}, {352, 352}, {382, 382},
    {386, 386}, {437, 437}, {454, 454}, {465, 465}, {469, 469}};

// Being in one run does not make kinds alike elsewhere: of 118 to 132, only 123 also appears in
// kOwnEnd, and none has a per-frame step.
constexpr KindRange kBeginTriggerHolder[] = {{118, 132}, {143, 143}, {694, 694}, {727, 728},
                                             {809, 811}, {815, 817}, {821, 821}, {824, 824}};

// Kind 57 shows how the lists combine: it begins here, has its frames served by
// kUpdateForcedMovement and is marked in kOwnEnd. Moving a kind to another begin family leaves
// those other entries untouched.
constexpr KindRange kBeginControl[] = {{48, 49},   {57, 57},   {59, 59},   {162, 162}, {167, 167}, {214, 214},
                                       {225, 226}, {229, 229}, {236, 236}, {244, 244}, {249, 249}, {276, 276},
                                       {284, 284}, {291, 291}, {294, 296}, {367, 367}, {412, 412}, {427, 427},
                                       {439, 439}, {485, 485}, {508, 508}, {662, 662}};

constexpr KindRange kBeginDamageHealRevive[] = {{164, 164}, {166, 166}, {207, 207}, {209, 209},
                                                {213, 213}, {215, 215}, {223, 223}, {259, 259},
                                                {261, 261}, {273, 273}, {298, 298}};

// Every kind here except 289 is also in kOwnReAct. The two lists are not tied together by any
// check, so a kind added here gets its re-act mark only if it is added there too.
constexpr KindRange kBeginAreaExplosion[] = {{203, 203}, {224, 224}, {289, 289},
                                             {299, 299}, {310, 311}, {313, 315}};

constexpr KindRange kBeginSummon[] = {{218, 218}, {297, 297}, {415, 415}, {428, 428}, {430, 430},
                                      {442, 442}, {444, 444}, {534, 534}, {582, 582}, {719, 719}};

constexpr KindRange kBeginModelShape[] = {{212, 212}, {220, 221}, {227, 227}, {256, 256},
                                          {271, 271}, {300, 300}, {572, 572}};

// The run {497, 500} shares only its begin: 497 also has a periodic damage step and 500 also has
// its own re-act, while 498 and 499 have neither.
constexpr KindRange kBeginPresentation[] = {
    {319, 320}, {328, 328}, {336, 336}, {343, 343}, {348, 348}, {351, 351}, {385, 385},
    {387, 387}, {391, 391}, {396, 396}, {398, 399}, {401, 402}, {405, 405}, {417, 417},
    {438, 438}, {446, 446}, {449, 449}, {459, 459}, {463, 463}, {474, 474}, {476, 476},
    {478, 479}, {482, 482}, {489, 489}, {492, 492}, {494, 494}, {497, 500}, {509, 509},
    {511, 511}, {514, 514}, {518, 518}, {520, 520}, {532, 532}, {538, 538}, {541, 541},
    {543, 543}, {547, 547}, {549, 549}, {569, 569}, {583, 583}, {590, 590}, {622, 622}};

// Within {357, 360}, frames differ by kind: 358 goes to forced movement, 360 to periodic damage,
// and 357 and 359 have no per-frame step.
constexpr KindRange kBeginFurtherExplosion[] = {{317, 317}, {322, 322}, {333, 334}, {344, 344}, {346, 347},
                                                {357, 360}, {406, 406}, {429, 429}, {447, 448}, {466, 466},
                                                {470, 471}, {473, 473}, {484, 484}, {516, 516}};

constexpr KindRange kBeginFurtherHeal[] = {{318, 318}, {329, 329}, {335, 335}, {364, 364}, {397, 397},
                                           {420, 420}, {433, 434}, {464, 464}, {483, 483}, {490, 490}};

constexpr KindRange kBeginSummonedCopies[] = {{326, 326}, {330, 330}, {413, 413}, {458, 458}};

constexpr KindRange kBeginFurtherControl[] = {{323, 323}, {349, 349}, {356, 356}, {407, 407}, {418, 418},
                                              {436, 436}, {441, 441}, {481, 481}, {502, 502}, {521, 521}};

// Kind 370 is named in four places: here, in kUpdateCleanseTriggerCounter, in kOwnEnd and in
// kOwnReAct. Renumbering such a kind means changing all four.
constexpr KindRange kBeginLinkedRecording[] = {{370, 370}, {390, 390}, {392, 393}, {404, 404},
                                               {445, 445}, {455, 455}, {472, 472}, {477, 477},
                                               {486, 486}, {493, 493}, {527, 527}, {536, 537}};

// One begin run can spread over several update families. For 551 to 555, 551 updates as forced
// movement, 552 as trigger aura, 553 and 554 as heal and mana, and 555 as periodic damage.
constexpr KindRange kBeginHeroKinds[] = {{546, 546}, {551, 555}, {557, 558}, {564, 565},
                                         {568, 568}, {576, 577}, {579, 579}, {586, 589},
                                         {615, 615}, {677, 677}, {702, 702}};

// The 22 kinds of {756, 777} appear in no other list, so this begin is all that sets their rows
// apart from the default.
constexpr KindRange kBeginItemEmotionDevil[] = {
    {644, 651}, {655, 655}, {659, 661}, {663, 664}, {670, 670}, {673, 676}, {678, 679}, {684, 685},
    {687, 689}, {693, 693}, {695, 696}, {700, 701}, {705, 705}, {707, 709}, {715, 715}, {718, 718},
    {720, 721}, {723, 726}, {729, 730}, {732, 735}, {756, 777}, {803, 803}};

// Update runs are drawn up independently of begin runs. {343, 344} joins a kind that begins as
// Presentation with one that begins as FurtherExplosion, and 47 is in no begin list, so it takes
// the generic begin and still gets this step each frame.
constexpr KindRange kUpdatePeriodicDamage[] = {{47, 47},   {55, 55},   {343, 344}, {346, 346}, {360, 360},
                                               {399, 399}, {405, 405}, {457, 457}, {472, 472}, {484, 484},
                                               {491, 491}, {497, 497}, {506, 506}, {546, 546}, {550, 550},
                                               {555, 555}, {622, 622}};

constexpr KindRange kUpdateDistanceTravelled[] = {{51, 51}, {386, 386}, {404, 404}, {537, 537}, {685, 685}};

constexpr KindRange kUpdateHealMana[] = {{148, 148}, {169, 169}, {203, 203}, {449, 449}, {454, 454},
                                         {459, 459}, {471, 471}, {474, 474}, {483, 483}, {486, 486},
                                         {536, 536}, {549, 549}, {553, 554}};

// 480, 503, 542 and 545 begin generically, while 401, 470 and 670 come from three different begin
// families, so this step cannot count on one particular begin having run.
constexpr KindRange kUpdateTimedExplosion[] = {{401, 401}, {470, 470}, {480, 480}, {503, 503},
                                               {542, 542}, {545, 545}, {670, 670}};

constexpr KindRange kUpdateBuffClearing[] = {{48, 48},   {171, 171}, {219, 219}, {351, 351},
                                             {384, 384}, {413, 413}, {421, 421}, {439, 439},
                                             {492, 492}, {730, 730}, {810, 810}};

constexpr KindRange kUpdateForcedMovement[] = {{52, 52},   {57, 57},   {167, 167}, {199, 199}, {202, 202},
                                               {212, 212}, {214, 214}, {249, 250}, {358, 358}, {388, 388},
                                               {412, 412}, {427, 427}, {436, 436}, {441, 441}, {551, 551},
                                               {621, 621}, {677, 677}};

constexpr KindRange kUpdateTriggerAura[] = {{252, 252}, {444, 444}, {493, 493}, {543, 543},
                                            {552, 552}, {557, 557}, {668, 668}, {673, 673},
                                            {682, 682}, {727, 729}, {811, 811}};

// Neither kind is in a begin list, so both start through the generic begin.
constexpr KindRange kUpdateRevivalClone[] = {{507, 507}, {539, 539}};

constexpr KindRange kUpdateMarkerState[] = {{220, 220}, {256, 257}, {317, 317}, {320, 320}, {348, 348},
                                            {356, 356}, {391, 391}, {414, 415}, {417, 417}, {429, 430},
                                            {446, 446}, {458, 458}, {502, 502}, {572, 572}, {582, 582}};

constexpr KindRange kUpdatePercentDamageManaDrain[] = {
    {54, 54},   {56, 56},   {205, 205}, {291, 291}, {296, 296}, {304, 304},
    {316, 316}, {345, 345}, {367, 367}, {574, 574}, {577, 578}, {580, 580},
    {648, 648}, {652, 652}, {680, 680}, {702, 702}, {803, 803}};

// Of the begin run {240, 242}, only 242 has work on its frames; 240 and 241 are in no update list.
constexpr KindRange kUpdateHealDrainChain[] = {{242, 242}, {262, 262}, {272, 272}, {466, 466},
                                               {579, 579}, {585, 585}, {615, 615}, {660, 660}};

constexpr KindRange kUpdateCleanseTriggerCounter[] = {
    {143, 143}, {146, 146}, {160, 160}, {165, 165}, {264, 264}, {277, 277}, {282, 283}, {303, 303},
    {347, 347}, {352, 352}, {370, 370}, {517, 517}, {519, 519}, {530, 531}, {583, 583}, {619, 619},
    {675, 675}, {693, 693}, {701, 701}, {709, 709}, {809, 809}, {821, 821}, {823, 823}, {825, 825}};

constexpr KindRange kUpdatePushPullExpiry[] = {{161, 162}, {213, 213}, {224, 224}, {229, 229},
                                               {236, 236}, {299, 299}, {310, 310}, {326, 326},
                                               {333, 333}, {646, 646}, {708, 708}};

// An own end does not depend on a listed begin: 403 and 424 are here yet begin generically. Naming
// a kind twice in this list does no harm, since it sets the same mark again, and the build does
// not check for it.
constexpr KindRange kOwnEnd[] = {
    {49, 49},   {57, 57},   {59, 59},   {123, 123}, {167, 167}, {173, 173}, {199, 199}, {202, 202},
    {212, 212}, {214, 215}, {220, 221}, {224, 224}, {227, 227}, {256, 256}, {275, 275}, {284, 284},
    {291, 291}, {294, 296}, {300, 300}, {315, 315}, {317, 317}, {320, 320}, {329, 329}, {334, 334},
    {370, 370}, {391, 391}, {403, 403}, {417, 417}, {424, 424}, {427, 427}, {436, 436}, {438, 439},
    {441, 441}, {445, 446}, {485, 485}, {502, 502}, {521, 521}, {527, 527}, {546, 546}, {551, 552},
    {555, 555}, {557, 557}, {572, 572}, {589, 589}, {649, 651}, {677, 677}, {687, 687}, {694, 694},
    {702, 702}, {725, 725}};

// Only the re-act column is set from this list; the separate exit column is filled for a single
// kind in BuildRows. As with kOwnEnd, repeats are not checked.
constexpr KindRange kOwnReAct[] = {
    {149, 149}, {164, 164}, {199, 199}, {203, 203}, {209, 209}, {223, 224}, {242, 242}, {299, 299},
    {301, 301}, {310, 311}, {313, 315}, {317, 317}, {322, 322}, {329, 329}, {333, 334}, {344, 344},
    {346, 347}, {358, 360}, {370, 370}, {399, 399}, {404, 404}, {406, 406}, {416, 416}, {429, 429},
    {447, 448}, {463, 463}, {466, 466}, {469, 471}, {473, 473}, {479, 479}, {483, 484}, {489, 491},
    {494, 494}, {500, 500}, {522, 523}, {548, 548}, {556, 556}, {558, 558}, {564, 564}, {577, 577},
    {579, 579}, {588, 588}, {669, 670}, {693, 693}, {718, 718}, {721, 721}, {726, 726}, {735, 735}};

struct BeginList {
    NBuffBeginFamily family;
    // A view that owns nothing. It stays valid because the arrays it points at have static
    // storage, which is also what lets these lists be compile-time constants.
    std::span<const KindRange> kinds;
};
// A run array takes effect only through its entry here; without one, its kinds would quietly fall
// back to the generic begin. The order of entries does not affect the result, because no kind may
// be claimed twice. Generic has no entry, being what an unclaimed row already holds.
constexpr BeginList kBeginLists[] = {
    {NBuffBeginFamily::BannerValueShieldTimer, kBeginBannerValueShieldTimer},
    {NBuffBeginFamily::TriggerHolder, kBeginTriggerHolder},
    {NBuffBeginFamily::Control, kBeginControl},
    {NBuffBeginFamily::DamageHealRevive, kBeginDamageHealRevive},
    {NBuffBeginFamily::AreaExplosion, kBeginAreaExplosion},
    {NBuffBeginFamily::Summon, kBeginSummon},
    {NBuffBeginFamily::ModelShape, kBeginModelShape},
    {NBuffBeginFamily::Presentation, kBeginPresentation},
    {NBuffBeginFamily::FurtherExplosion, kBeginFurtherExplosion},
    {NBuffBeginFamily::FurtherHeal, kBeginFurtherHeal},
    {NBuffBeginFamily::SummonedCopies, kBeginSummonedCopies},
    {NBuffBeginFamily::FurtherControl, kBeginFurtherControl},
    {NBuffBeginFamily::LinkedRecording, kBeginLinkedRecording},
    {NBuffBeginFamily::HeroKinds, kBeginHeroKinds},
    {NBuffBeginFamily::ItemEmotionDevil, kBeginItemEmotionDevil},
};

struct UpdateList {
    NBuffUpdateFamily family;
    std::span<const KindRange> kinds;
};
// Works as kBeginLists does: a run array not entered here leaves its kinds without a per-frame
// step, and None needs no entry.
constexpr UpdateList kUpdateLists[] = {
    {NBuffUpdateFamily::PeriodicDamage, kUpdatePeriodicDamage},
    {NBuffUpdateFamily::DistanceTravelled, kUpdateDistanceTravelled},
    {NBuffUpdateFamily::HealMana, kUpdateHealMana},
    {NBuffUpdateFamily::TimedExplosion, kUpdateTimedExplosion},
    {NBuffUpdateFamily::BuffClearing, kUpdateBuffClearing},
    {NBuffUpdateFamily::ForcedMovement, kUpdateForcedMovement},
    {NBuffUpdateFamily::TriggerAura, kUpdateTriggerAura},
    {NBuffUpdateFamily::RevivalClone, kUpdateRevivalClone},
    {NBuffUpdateFamily::MarkerState, kUpdateMarkerState},
    {NBuffUpdateFamily::PercentDamageManaDrain, kUpdatePercentDamageManaDrain},
    {NBuffUpdateFamily::HealDrainChain, kUpdateHealDrainChain},
    {NBuffUpdateFamily::CleanseTriggerCounter, kUpdateCleanseTriggerCounter},
    {NBuffUpdateFamily::PushPullExpiry, kUpdatePushPullExpiry},
};

// The callback is copied in, but the lambdas passed to it capture by reference, so their writes
// still reach the arrays in BuildRows.
template <class Set>
constexpr void ForEachKind(std::span<const KindRange> kinds, Set set) {
    for (const KindRange& run : kinds) {
        // The end is included, so {497, 500} calls back for 497, 498, 499 and 500.
        for (int kind = run.first; kind <= run.last; ++kind) {
            set(static_cast<std::size_t>(kind));
        }
    }
}

// The table, built once by the compiler. A kind listed by two begin families, or two update families,
// fails the build.
constexpr std::array<NBuffKindRow, NBuffKindTable::kKindCount> BuildRows() {
    // Value-initialised rows hold the defaults that remain for kinds no list names. An index of
    // 893 or more in any list reads or writes outside these arrays, which is not allowed in a
    // constant expression, so the build stops.
    std::array<NBuffKindRow, NBuffKindTable::kKindCount> rows{};
    // Separate flags record that a kind was claimed. They also catch a kind named twice within one
    // family, such as by overlapping runs, which comparing families would let through.
    std::array<bool, NBuffKindTable::kKindCount> begun{};
    std::array<bool, NBuffKindTable::kKindCount> updated{};
    for (const BeginList& list : kBeginLists) {
        ForEachKind(list.kinds, [&](std::size_t kind) {
            if (begun[kind]) {
                // Reaching a throw while a constant is being evaluated is a compile error, so this
                // never becomes a run-time exception as long as the result initialises a constexpr
                // variable.
                throw "a kind begins in two families";
            }
            begun[kind] = true;
            rows[kind].begin = list.family;
            // Both forms start out with the same family; the exceptions are written over it
            // further down.
            rows[kind].activeBegin = list.family;
        });
    }
    for (const UpdateList& list : kUpdateLists) {
        ForEachKind(list.kinds, [&](std::size_t kind) {
            if (updated[kind]) {
                throw "a kind updates in two families";
            }
            updated[kind] = true;
            rows[kind].update = list.family;
        });
    }
    ForEachKind(kOwnEnd, [&](std::size_t kind) { rows[kind].end = NBuffEndStep::Own; });
    ForEachKind(kOwnReAct, [&](std::size_t kind) { rows[kind].reAct = NBuffReActFamily::Own; });
    // Sets the exit column alone; whether this kind also has its own re-act is decided by
    // kOwnReAct.
    rows[static_cast<std::size_t>(NBuffType::CollabHeroCUltimate)].reActExit = NBuffReActFamily::Own;

    // The two kinds whose plain form lays an area and whose activated form does something else.
    rows[static_cast<std::size_t>(NBuffType::SpiderWeb)].activeBegin = NBuffBeginFamily::FurtherControl;
    // These overrides have to stay after the begin loop, which writes activeBegin for each listed
    // kind and would otherwise replace them. The plain begin is left as listed.
    rows[static_cast<std::size_t>(NBuffType::SoulAura)].activeBegin = NBuffBeginFamily::Presentation;
    return rows;
}

constexpr std::array<NBuffKindRow, NBuffKindTable::kKindCount> kRows = BuildRows();

// Row falls back to the first row for unknown kinds, so an ordinary begin at the None end matters.
// The check on Max also proves that Max lies inside the table, since an index past the end would
// not compile.
static_assert(kRows[static_cast<std::size_t>(NBuffType::None)].begin == NBuffBeginFamily::Generic);
static_assert(kRows[static_cast<std::size_t>(NBuffType::Max)].begin == NBuffBeginFamily::Generic);

// The begin of each family, indexed by family.
// One slot per line, each under its family's name, so that the family files fill theirs apart.
// clang-format off
constexpr std::array<NBuffBeginFn, 16> kBeginFns = {
    // Generic
    &NBuffSteps::GenericBegin,
    // BannerValueShieldTimer
    &NBannerValueShieldTimerBuffBegin::Begin,
    // TriggerHolder
    &NTriggerHolderBuffBegin::Begin,
    // Control
    &NControlBuffBegin::Begin,
    // DamageHealRevive
    &NDamageHealReviveBegin::Begin,
    // AreaExplosion
    &NAreaExplosionBegin::Begin,
    // Summon
    &NSummonBegin::Begin,
    // ModelShape
    &NModelShapeBuffBegin::Begin,
    // Presentation
    &NPresentationBuffBegin::Begin,
    // FurtherExplosion
    &NFurtherExplosionBegin::Begin,
    // FurtherHeal
    &NFurtherHealBegin::Begin,
    // SummonedCopies
    &NSummonedCopyBegin::Begin,
    // FurtherControl
    &NFurtherControlBuffBegin::Begin,
    // LinkedRecording
    &NLinkedRecordingBuffBegin::Begin,
    // HeroKinds
    &NHeroSkillBegin::Begin,
    // ItemEmotionDevil
    &NItemEmotionDevilBegin::Begin,
};
// clang-format on
static_assert(kBeginFns.size() == static_cast<std::size_t>(NBuffBeginFamily::ItemEmotionDevil) + 1);

// The per-frame step of each update family, indexed by family; an empty slot does nothing. One slot per
// line under its family's name, as for the begins.
// clang-format off
constexpr std::array<NBuffUpdateFn, 14> kUpdateFns = {
    // None
    nullptr,
    // PeriodicDamage
    &NPeriodicDamageUpdate::Update,
    // DistanceTravelled
    &NDistanceTravelledUpdate::Update,
    // HealMana
    &NHealManaUpdate::Update,
    // TimedExplosion
    &NTimedExplosionUpdate::Update,
    // BuffClearing
    &NBuffClearingUpdate::Update,
    // ForcedMovement
    &NForcedMovementUpdate::Update,
    // TriggerAura
    &NTriggerAuraUpdate::Update,
    // RevivalClone
    &NRevivalCloneUpdate::Update,
    // MarkerState
    &NMarkerStateUpdate::Update,
    // PercentDamageManaDrain
    &NPercentDamageManaDrainUpdate::Update,
    // HealDrainChain
    &NHealDrainChainUpdate::Update,
    // CleanseTriggerCounter
    &NCleanseTriggerCounterUpdate::Update,
    // PushPullExpiry
    &NPushPullExpiryUpdate::Update,
};
// clang-format on
static_assert(kUpdateFns.size() == static_cast<std::size_t>(NBuffUpdateFamily::PushPullExpiry) + 1);

}  // namespace

// The reference is to static storage and stays valid for the whole run. A kind's position in the
// array is its number.
const std::array<NBuffKindRow, NBuffKindTable::kKindCount>& NBuffKindTable::Rows() {
    return kRows;
}

const NBuffKindRow& NBuffKindTable::Row(NBuffType kind) {
    // Converting to an unsigned index turns a negative value into a huge one, so the single upper
    // check covers both ends. Anything from 893 up gets row 0 instead of reading past the table.
    const auto index = static_cast<std::size_t>(kind);
    return index < kRows.size() ? kRows[index] : kRows[0];
}

NBuffBeginFamily NBuffKindTable::BeginFamily(NBuffType kind, bool activated) {
    const NBuffKindRow& row = Row(kind);
    // For kinds in a begin list the flag changes nothing, except for the two whose activeBegin
    // BuildRows overrides.
    return activated ? row.activeBegin : row.begin;
}

NBuffBeginFn NBuffKindTable::BeginOf(NBuffBeginFamily family) {
    const auto index = static_cast<std::size_t>(family);
    // All 16 slots are filled and a family outside them gets slot 0, the generic begin, so the
    // result is never null. Slots are matched by position alone: a family added to the enumeration
    // needs its function at the same position here.
    return index < kBeginFns.size() ? kBeginFns[index] : kBeginFns[0];
}

NBuffUpdateFn NBuffKindTable::UpdateOf(NBuffUpdateFamily family) {
    const auto index = static_cast<std::size_t>(family);
    // Null is an ordinary answer, both for None and for a family outside the 14 slots, so the
    // caller must test the pointer before calling it. This differs from BeginOf, which falls back
    // to a real function.
    return index < kUpdateFns.size() ? kUpdateFns[index] : nullptr;
}
