#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>
#include <memory>
#include <vector>

class NItemInstance;

// The potential stage: the potential points before and after the last step, and the items it shows. The
// potential rules every screen asks before it goes there are its statics.
class NCardPotentialManager : public NHeroDirectionManager {
    ENG_CLASS(NCardPotentialManager, NHeroDirectionManager)
public:
    // ---- The potential rules: none keeps state, a missing hero, row or item counts 0. ----
    // The gate in front of every potential operation: the content lock (its own message), then a hero
    // without a potential, then a hero that cannot rise now, each with its message.
    static bool CheckPossiblePotential(const NCardInstance* card);
    // Points of one item: an item bound to the owner's hero group gives 1000 a grade star (50 below the
    // owner's grade), any other its grade squared.
    static int GetHeroPotentialPoint(const NCardInstance* owner, const NItemInstance* mat);
    // Points of one hero: only heroes of the potential material group count, 1000 a grade star (50 below the
    // owner's grade).
    static int GetHeroPotentialPoint(const NCardInstance* owner, const NCardInstance* mat);
    // Points of a selection; a material listed twice counts twice.
    static int GetHeroPotentialPoint(const NCardInstance* owner,
                                     const std::vector<std::shared_ptr<NItemInstance>>& item_mats,
                                     const std::vector<std::shared_ptr<NCardInstance>>& card_mats);
    // The awakening costs its grade stars; the materials do not count.
    static int GetHeroPotentialAwakeNeedGold(const NCardInstance* owner);
    // Enhancing costs the points that still fit below the hero's cap: what the cap cuts off is free.
    static int GetHeroPotentialEnhanceNeedGold(const NCardInstance* owner,
                                               const std::vector<std::shared_ptr<NItemInstance>>& item_mats,
                                               const std::vector<std::shared_ptr<NCardInstance>>& card_mats);
    // The same rules on plain values, as the game server applies them.
    static int PotentialPointOfItem(int ownerGrade, int ownerGroup, int itemGrade,
                                    std::int64_t exclusiveCard);
    static int PotentialPointOfHero(int ownerGrade, int materialGroup, int materialGrade);
    static int PotentialAwakeGold(int grade);
    static int PotentialEnhanceGold(std::int64_t points, int grade, int maxLevel, std::uint32_t heldPoints);

    void Awake() override {
        NHeroDirectionManager::Awake();
        Claim(sm_Instance, this);
    }
    void OnDestroy() override {
        NHeroDirectionManager::OnDestroy();
        Release(sm_Instance, this);
    }
    // The potential screen hears that the presentation starts, then the step machine starts.
    void StartEnhancePresent();

    std::vector<std::shared_ptr<NItemInstance>> m_BackupMaterialItem;
    static inline std::int32_t sm_LastSelectPotentialPoint = 0;
    static inline std::int32_t sm_NextSelectPotentialPoint = 0;
    static inline eng::Ref<NCardPotentialManager> sm_Instance;
};

ENG_OPERATIONS(NCardPotentialManager)
