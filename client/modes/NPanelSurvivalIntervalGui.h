#pragma once

#include "engine/core/Component.h"

#include <memory>

struct NStageData;

// The death temple's panel between two waves; the battle clock stands still while it is open. What the
// battle needs of it so far: it is filled with the stage just played.
class NPanelSurvivalIntervalGui : public eng::Component {
    ENG_CLASS(NPanelSurvivalIntervalGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/survival/NPanelSurvivalIntervalGuiPreFab.prefab";
    static inline eng::Ref<NPanelSurvivalIntervalGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // Fills the panel for the stage.
    void Init(std::shared_ptr<const NStageData> stageData);
    const std::shared_ptr<const NStageData>& StageData() const { return m_StageData; }

private:
    std::shared_ptr<const NStageData> m_StageData;
};

ENG_OPERATIONS(NPanelSurvivalIntervalGui)
