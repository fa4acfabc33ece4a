#pragma once

#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NCardInstance;
struct NetRewardData;

// What the hero request replies tell the screens and stages, run where the reply has changed the stores
// (each follows only when it is shown). The wallet and new marks are NItemReplyHooks' shared lists.
struct NHeroReplyHooks {
    using CardPtr = std::shared_ptr<NCardInstance>;
    using SeqList = std::vector<std::uint64_t>;

    // The hero list's heroes changed.
    static inline eng::Hooks<> OnHeroListChanged;

    // The collection changed: read again by the hero inventory's refresh (true), or by the whole list or a
    // hero's own change, such as a training started or stopped (false).
    static inline eng::Hooks<bool> OnHeroInvenChanged;
    static inline eng::Hooks<const CardPtr&> OnHeroLockChanged;
    static inline eng::Hooks<> OnMasterHeroChanged;
    static inline eng::Hooks<> OnHeroLibraryChanged;
    static inline eng::Hooks<> OnAccountSkillLearned;

    // Selling and decomposition: heroes left the list (and the list keeps its place or not).
    static inline eng::Hooks<bool> OnHeroesRemoved;
    // The gold before and after, the heroes sold, the sent batch and those of it not sold.
    static inline eng::Hooks<std::int64_t, std::int64_t, const std::vector<CardPtr>&, const SeqList&,
                             const SeqList&>
        OnHeroesSold;
    // The sent batch of a decomposition was answered; then its rewards came.
    static inline eng::Hooks<const SeqList&> OnHeroDecomposeAnswered;
    static inline eng::Hooks<const std::vector<NetRewardData>&> OnHeroDecomposeRewarded;

    // Unlocks, rental periods and costumes: the hero unlocked (for contents or not), its list row, then any
    // unlock answer.
    static inline eng::Hooks<const CardPtr&, bool> OnHeroUnlocked;
    static inline eng::Hooks<const std::string&> OnHeroUnlockedRow;
    static inline eng::Hooks<> OnUnlockAnswered;
    static inline eng::Hooks<const CardPtr&> OnHeroPeriodLifted;
    static inline eng::Hooks<> OnCostumeChanged;
    static inline eng::Hooks<> OnCostumeListChanged;

    // Grade: a gained hero of the broadcast grade, by its kind's index.
    static inline eng::Hooks<std::uint32_t> OnNotableHeroPromoted;
    static inline eng::Hooks<std::uint32_t> OnNotableHeroComposed;
    static inline eng::Hooks<> OnHeroPromoted;
    static inline eng::Hooks<> OnHeroTranscended;
    static inline eng::Hooks<> OnHeroComposed;
    static inline eng::Hooks<> OnHeroComposeRetried;
    static inline eng::Hooks<> OnHeroSpecialComposed;
    // The random level's experience for the hero's presentation: the hero holds the new experience already,
    // so the experience before the answer comes with it (hero, before, after).
    static inline eng::Hooks<const CardPtr&, int, int> OnHeroRandomLevel;

    // Growth: the value before and after, for the stage's presentation, just before the hero takes it.
    static inline eng::Hooks<std::int32_t, std::int32_t> OnEnhancePointChanging;
    static inline eng::Hooks<std::int32_t, std::int32_t> OnCardExpChanging;
    static inline eng::Hooks<std::int32_t, std::int32_t> OnPotentialPointChanging;
    // The successor point and level before.
    static inline eng::Hooks<std::int32_t, std::int32_t> OnSuccessorChanging;
    static inline eng::Hooks<> OnHeroEnhanced;
    static inline eng::Hooks<> OnEnhanceMaterialsSpent;
    static inline eng::Hooks<> OnHeroLeveledUp;
    // The potential stage keeps the spent materials before the selection empties, then presents.
    static inline eng::Hooks<> OnHeroPotentialEnhancing;
    static inline eng::Hooks<> OnHeroPotentialEnhanced;
    static inline eng::Hooks<bool> OnHeroSuccessorEnhanced;
    // The enhanced skill's new level.
    static inline eng::Hooks<std::uint8_t> OnSkillEnhanced;

    // Troops: a hero filed from a troop list, by its number; then the troop list as a whole.
    static inline eng::Hooks<std::uint64_t> OnTroopHeroFiled;
    static inline eng::Hooks<NTroopsNo> OnTroopInfoChanged;
    static inline eng::Hooks<> OnTroopDetailsChanged;
    // One hero's details were read, by the sequence number asked about (the hero need not be the player's).
    static inline eng::Hooks<std::uint64_t> OnHeroDetailsChanged;
    // A card change: a hero's placement, the troop, its 3D deck to spawn again (aimed at the detail or not),
    // and the hero placed (joined the troop or left it).
    static inline eng::Hooks<const CardPtr&> OnHeroPlacementChanged;
    static inline eng::Hooks<NTroopsNo> OnTroopChanged;
    static inline eng::Hooks<NTroopsNo, bool> OnTroopDeckChanged;
    static inline eng::Hooks<const CardPtr&, bool> OnTroopHeroPlaced;
    static inline eng::Hooks<NFormationType> OnFormationEnhanced;
    static inline eng::Hooks<NTroopsNo, NFormationType> OnFormationChanged;
};
