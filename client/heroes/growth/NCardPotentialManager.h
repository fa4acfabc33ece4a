#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class CutScene;
}
class NItemInstance;

// The potential stage: a hero's potential is awakened (level 0 to 1) or enhanced with potential items and
// material heroes. The manager holds the potential rules every screen asks before it goes there, the points
// before the last step, the snapshot of what the step consumed (items first, then heroes) and the step
// machine that presents them one by one before the result dialog.
class NCardPotentialManager : public NHeroDirectionManager {
    ENG_CLASS(NCardPotentialManager, NHeroDirectionManager)
public:
    static constexpr const char* kResultDlgPath = "bundle/gui/heropotential/NPotentialResultDlg";
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroPotential";
    static constexpr const char* kRootPath = "bundle/gui/heropotential/NSceneCardPotentialRootGui.prefab";

    // The scene and its root screen, as the sample bundle lists them.
    static void RegisterScene();

    static inline eng::Ref<NCardPotentialManager> sm_Instance;
    // The hero's potential points before the last step (the result dialog rebuilds the hero as it was) and
    // after it.
    static inline std::int32_t sm_LastSelectPotentialPoint = 0;
    static inline std::int32_t sm_NextSelectPotentialPoint = 0;
    // The points of the material being presented.
    static inline std::int32_t sm_LastPersentPoint = 0;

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

    // The items the last step consumed, in selection order (the heroes are the base's snapshot).
    std::vector<std::shared_ptr<NItemInstance>> m_BackupMaterialItem;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetCurrentStage(NSceneStage curStage) override;

    // Items and heroes of the snapshot, items first.
    int BackUpMatCount() const override;
    void ClearBackUp() override;
    std::shared_ptr<NItemInstance> GetMaterialItem(int index) const;
    // The hero from the session's choice, and its figure.
    void Build_TargetPlayer() override;
    // The potential stage shows no material figures: only the hero's own effect plays.
    float SetNextEffect(int index) override;

protected:
    // The base's step machine presents the items first, then the heroes; a successful step tells it and
    // opens the result dialog two seconds after the last material.
    void PresentStart() override;
    void PresentMaterial(int index) override;
    void PresentEnd() override;
    bool PresentSucceeded() const override;
    void OnPresentSucceeded() override;
    NGuiBase* PushResult() override;
};

ENG_OPERATIONS(NCardPotentialManager)
