#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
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
    static constexpr float EffectWaitProcTime = 0.25f;
    static constexpr float EffectWaitWaitTime = 0.15f;
    static constexpr float kResultDlgWait = 2.0f;
    static constexpr const char* kResultDlgPath = "bundle/gui/heropotential/NPotentialResultDlg";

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

    // ---- Scene settings ----
    eng::Ref<eng::SceneObject> m_CamPos2;
    eng::Ref<eng::SceneObject> m_CamTar2;
    eng::Ref<eng::CutScene> m_StartUpCutScene;
    // Played on the hero's figure for each presented material.
    std::optional<NObjectTemplate> m_DirectOwner;
    float m_MatWaitDuration = 0.05f;

    // The hero and a copy of it as it was when the stage opened.
    std::shared_ptr<NCardInstance> m_TargetCardInst;
    std::shared_ptr<NCardInstance> m_BackUpTarget;
    // The items the last step consumed, in selection order.
    std::vector<std::shared_ptr<NItemInstance>> m_BackupMaterialItem;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetCurrentStage(NSceneStage curStage) override;

    // Items and heroes of the snapshot, items first.
    int BackUpMatCount() const;
    void ClearBackUp();
    // Every reply takes its own snapshot: an answer that consumed items only must not present the heroes of
    // an earlier one.
    void BackUp_MaterialCards() override;
    std::shared_ptr<NCardInstance> GetMaterialCard(int index) const;
    std::shared_ptr<NItemInstance> GetMaterialItem(int index) const;
    // The hero from the session's choice, and its figure.
    void Build_TargetPlayer();

    // The presentation: the screen hears of its start, each material and its end; the result dialog
    // follows two seconds after the last material.
    void StartEnhancePresent();
    void EndEnhancePresent();
    float SetNextEffect(int index);
    eng::Task PushResultDlg(float fWait);

    float EffectWaitTime() const { return m_EffectWaitTime; }

private:
    void RunStepEntry();
    void MoveCameraToRest();

    float m_EffectWaitTime = 0.0f;
    bool m_CamInit = false;
    // The pushed result dialog: the presentation flag ends when it is gone.
    eng::Ref<eng::SceneObject> m_ResultDlg;
    bool m_WaitResultClose = false;
};

ENG_OPERATIONS(NCardPotentialManager)
