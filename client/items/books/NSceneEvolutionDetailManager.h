#pragma once

#include "client/gui/NManagerBase.h"

#include <array>
#include <memory>
#include <vector>

class NCardInstance;
class NPlayer;
struct NCardData;

// The evolution chain scene: up to three shown rows of the previewed hero's group, side by side as units
// with their cards. Its heroes are fresh instances of the rows, never the player's, and nothing is sent.
class NSceneEvolutionDetailManager : public NManagerBase {
    ENG_CLASS(NSceneEvolutionDetailManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneEvolutionDetail";
    static inline eng::Ref<NSceneEvolutionDetailManager> sm_Instance;

    std::vector<eng::Ref<NPlayer>> m_EvolutionPlayers;
    std::array<std::shared_ptr<const NCardData>, 3> m_CardDatas{};
    std::shared_ptr<const NCardData> m_MainCardData;

    const std::array<std::shared_ptr<NCardInstance>, 3>& CardInstList() const { return m_CardInstList; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The chain around the session's selected row, its units and cards.
    void BuildScene();
    void ChangeToPreSceneStage();

    // The first of the three rows shown for the previewed row at that place of a chain of that length.
    static int WindowStart(int mainIndex, int chainLength);

    // The sample scene with its screen (NEvolutionDetailScene.cpp).
    static void RegisterScene();

private:
    std::array<std::shared_ptr<NCardInstance>, 3> m_CardInstList{};
};

ENG_OPERATIONS(NSceneEvolutionDetailManager, ENG_OP(ChangeToPreSceneStage))
