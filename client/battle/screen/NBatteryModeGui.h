#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSlider;
class GuiSprite;
class SceneObject;
}  // namespace eng

// Battery saving over a battle: the world is not rendered, the frame rate drops to 15 and the sounds are
// skipped, while a summary shows the troop's hit points, whether the battle runs, stopped or is paused, and
// a slider the player drags to the end to leave. The battle goes on underneath.
class NBatteryModeGui : public NGuiBase {
    ENG_CLASS(NBatteryModeGui, NGuiBase)
public:
    enum class State : std::int32_t { Ing = 0, Stop = 1, Pause = 2 };

    static inline eng::Ref<NBatteryModeGui> sm_Instance;
    static constexpr const char* kPath = "Resources/GUI/ingame/NBatteryModeGui";
    static constexpr int kSavingFrameRate = 15;
    static void RegisterTemplate();

    int m_PreFrame = 30;
    eng::Ref<eng::GuiSprite> m_SpMark;
    eng::Ref<eng::GuiLabel> m_TxGame;
    eng::Ref<eng::GuiLabel> m_TxStopGame;
    eng::Ref<eng::GuiLabel> m_lbPause;
    eng::Ref<eng::GuiSlider> m_SlHp;
    eng::Ref<eng::GuiSlider> m_STUSlider;
    float m_MoveSpeed = 1.0f;
    bool m_IsDrag = false;
    State m_State = State::Ing;

    // Opens the screen for a player past stage 10 (or without a player model); otherwise the explanation,
    // when bShowWarring allows it.
    static void Open(bool bShowWarring);
    void StopBatteryModeGui();
    // The slide-to-leave slider changed: at its end the mode leaves and will not reopen in the next battle.
    void OnNotify_Slider();
    void OnPressForeground(eng::SceneObject* go, bool isPressed);
    void UpdateDeckHp();
    void UpdateText();
    void UpdateTurnOffCamera();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NBatteryModeGui, ENG_OP(StopBatteryModeGui), ENG_OP(OnNotify_Slider))
