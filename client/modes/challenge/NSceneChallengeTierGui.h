#pragma once

#include "engine/core/Component.h"

#include <string>

namespace eng {
class GuiLabel;
}

// The tier presentation: the tier's name over its group's emblem. It removes itself after its show.
class NSceneChallengeTierGui : public eng::Component {
    ENG_CLASS(NSceneChallengeTierGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxTierName;
    // Seconds of real time the presentation stays.
    float m_ShowTime = 2.0f;

    void Start() override;
    void UpdateTier(const std::string& tier);

    // The six group templates.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneChallengeTierGui)
