#pragma once

#include "client/model/NTroopSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
}  // namespace eng

// The death temple select screen's league panel: tier, points, ranks, the recorded run, the death temple
// troop, the waiting season reward and a live countdown to the season's end.
class NSurvivalInfoGui : public eng::Component {
    ENG_CLASS(NSurvivalInfoGui, eng::Component)
public:
    static inline eng::Ref<NSurvivalInfoGui> sm_Instance;

    std::optional<NObjectTemplate> m_objIcon;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_DeathTempleCardInfo;
    eng::Ref<eng::GuiLabel> m_txOverallRanking;
    eng::Ref<eng::GuiLabel> m_txTierRanking;
    eng::Ref<eng::GuiLabel> m_txLastWave;
    eng::Ref<eng::GuiLabel> m_txLastWaveTime;
    eng::Ref<eng::GuiLabel> m_txLastSurvivalPoint;
    eng::Ref<eng::GuiLabel> m_txSurvivalPoint;
    eng::Ref<eng::GuiLabel> m_txTier;
    eng::Ref<eng::GuiLabel> m_txTierNum;
    eng::Ref<eng::GuiLabel> m_txEndSeasonTime;
    eng::Ref<eng::GuiSprite> m_sprTier;
    eng::Ref<eng::GuiProgressBar> m_SliderTime;
    eng::Ref<eng::SceneObject> m_SeasonTimerGroup;
    eng::Ref<eng::SceneObject> m_NoneSeasonGroup;
    eng::Ref<eng::SceneObject> m_NewRewardMark;
    eng::TaskHandle m_UpdateTimer;
    // The death temple troop as last drawn.
    NTroopSlots m_Troop;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Redraws the whole panel and starts the season timer when it does not run.
    void UpdateGui();
    void UpdateGuiByTroopsInfo();
    // The share of the season still to run, each second, while the season lasts.
    eng::Task UpdateTimer();
};

ENG_OPERATIONS(NSurvivalInfoGui)
