#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class CutScene;
}
struct NCardData;

// The successor stage. A hero rises one successor level at a time, each in two roads: the point road
// consumes material heroes for successor points until the next level's need is reached (gold per point that
// counts), the level road consumes one core hero for the level itself (gold by the level reached). The road
// is never stored: the hero's points tell it each time. The manager checks each tapped material, places
// its figure, presents what the answer consumed and then shows the result dialog.
class NSuccessorManager : public NHeroDirectionManager {
    ENG_CLASS(NSuccessorManager, NHeroDirectionManager)
public:
    // A points step waits this long after its camera move before the first material.
    static constexpr float kPointPresentDelay = 0.8f;
    static constexpr float kResultWait = 1.5f;
    static constexpr const char* kResultDlgPath = "bundle/gui/successor/NSuccessorResultDlgPreFab";
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneSuccessor";
    static constexpr const char* kRootPath = "bundle/gui/successor/NSceneSuccessorRootGui.prefab";

    // The scene and its root screen, as the sample bundle lists them.
    static void RegisterScene();

    static inline eng::Ref<NSuccessorManager> sm_Instance;
    // The hero's successor points and level before the last answer (the hero holds the new ones).
    static inline std::int32_t sm_LastSuccessorPoint = 0;
    static inline std::int32_t sm_LastSuccessorLevel = 0;

    // ---- The roads' arithmetic ----
    // The successor points of the session's chosen heroes.
    static int SelectTotalPoint();
    // The gold of the point road: only the points still missing from the need are paid for.
    static int NeedGold_Point();
    static std::uint32_t NeedGoldByPoint(int point);
    static std::uint32_t NeedGoldByLevel(int level);
    // The hero the stage raises: the collection's hero of the session's choice.
    static std::shared_ptr<NCardInstance> Target();
    // The level road's material: a core hero of the target's attribute (or Super) and of the core grade.
    static bool IsLevelUpCore(const NCardInstance& target, const NCardData& row);
    // The box naming the three requirements, for a hero that may take no successor step.
    static void OpenNeedCondition();

    // ---- Scene settings ----
    eng::Ref<eng::CutScene> m_LevelUpCutScene;
    eng::Ref<eng::CutScene> m_LevelMaxCutScene;

    bool m_IsLevelUp = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether the tapped hero may join the selection; the refusals that are due show their box here.
    virtual bool IsAddtiveMat(const std::shared_ptr<NCardInstance>& hero);
    // The hero joins the session's selection once and stands on the first free figure.
    void AddMatPlayer(const std::shared_ptr<NCardInstance>& hero) override;
    void RemoveMatPlayer(const std::shared_ptr<NCardInstance>& hero) override;

    // The target figure shows the hero in its successor form, from a copy: the hero itself is unchanged.
    void Build_TargetPlayer() override;

    // A level step plays the level-up cut-scene (the last level's own when the hero reached it) and starts
    // at once; a points step moves the camera and starts a moment later. The base's step machine presents
    // the materials; its end leads to the result dialog whatever the answer was.
    void StartEnhancePresent(bool IsLevelUp);

protected:
    void PresentMaterial(int index) override;
    void PresentEnd() override;
    bool PresentSucceeded() const override { return true; }
    void OnPresentSucceeded() override;

private:
    eng::Task StartEnhancePresentCo(float wait);
    eng::Task ResultCo(float fWaitTime);
};

ENG_OPERATIONS(NSuccessorManager)
