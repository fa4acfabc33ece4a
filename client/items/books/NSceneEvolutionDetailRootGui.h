#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <vector>

class NUpdateCardInstInfo;

// The evolution chain's screen: a card under each unit and an arrow from one to the next.
class NSceneEvolutionDetailRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneEvolutionDetailRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/book/NSceneEvolutionDetailRootGui";
    static inline eng::Ref<NSceneEvolutionDetailRootGui> sm_Instance;

    std::vector<eng::Ref<NUpdateCardInstInfo>> m_UpdateCardInfos;
    std::vector<eng::Ref<eng::SceneObject>> m_SpNext;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The cards of the built heroes, and an arrow between each two shown.
    void SpawnCardEnd();
    void ChangePrepScene();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneEvolutionDetailRootGui, ENG_OP(ChangePrepScene))
