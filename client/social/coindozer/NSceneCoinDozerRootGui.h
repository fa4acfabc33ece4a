#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene3d/Camera.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NRollingRewardScrollGui;

// The coin pusher's screen: the counts with their caps, the mode signs, the touch area that drops coins,
// the mode switch, the spin button, the list of won slot results and the way back.
class NSceneCoinDozerRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCoinDozerRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "Resources/gui/coindozer/NSceneCoinDozerRootGui";
    static inline eng::Ref<NSceneCoinDozerRootGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxAddRuby;
    eng::Ref<eng::GuiLabel> m_TxAddGold;
    eng::Ref<eng::GuiLabel> m_TxAddBox;
    eng::Ref<eng::GuiLabel> m_TxNorCoin;
    eng::Ref<eng::GuiLabel> m_TxStarCoin;
    eng::Ref<eng::GuiSprite> m_SpRolling;
    unsigned m_SpawnMask = 0;
    eng::Ray m_Ray;
    eng::RaycastHit m_RaycastHit;
    eng::Ref<eng::GuiSprite> m_SpDozerMode;
    eng::Ref<eng::GuiSprite> m_SpRollMode;
    eng::Ref<eng::SceneObject> m_TouchFrame;
    eng::Ref<eng::SceneObject> m_RollFrame;
    eng::Ref<NRollingRewardScrollGui> m_RollingRewardScrollGui;

    void UpdateGui();
    void OnClick_SpawnCoin();
    void OnClick_Switch();
    void OnClick_Rolling();
    void ChangeToPreSceneStage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneCoinDozerRootGui, ENG_OP(UpdateGui), ENG_OP(OnClick_SpawnCoin), ENG_OP(OnClick_Switch),
               ENG_OP(OnClick_Rolling), ENG_OP(ChangeToPreSceneStage))
