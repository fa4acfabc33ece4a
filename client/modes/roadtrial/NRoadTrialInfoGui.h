#pragma once

#include "client/model/NTroopSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The road trial screen's information panel: the troop that walks the gates, the gates cleared, the resets
// left and the difficulty.
class NRoadTrialInfoGui : public eng::Component {
    ENG_CLASS(NRoadTrialInfoGui, eng::Component)
public:
    static inline eng::Ref<NRoadTrialInfoGui> sm_Instance;

    NTroopSlots m_Troop;
    std::optional<NObjectTemplate> m_objIcon;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_UpdateCardInfo;
    eng::Ref<eng::GuiLabel> m_TxCurRound;
    eng::Ref<eng::GuiLabel> m_TxRemainResetCount;
    eng::Ref<eng::GuiLabel> m_lbSelectLod;

    void Awake() override;
    void OnDestroy() override;

    void UpdateGui();
    // Shows the heroes of the mode's troop 1 on the icons of their deck slots.
    void UpdateGuiByTroopsInfo();
};

ENG_OPERATIONS(NRoadTrialInfoGui)
