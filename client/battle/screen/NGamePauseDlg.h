#pragma once

#include "client/gui/NGuiBase.h"

// The battle's pause dialog. Its class-level instance exists exactly while it is open: the battle's time
// scale is held at 0 and the camera cannot be dragged; closing it resumes the battle. It also offers leaving
// the battle, after a confirmation whose wording follows the mode and the repeat.
class NGamePauseDlg : public NGuiBase {
    ENG_CLASS(NGamePauseDlg, NGuiBase)
public:
    static inline eng::Ref<NGamePauseDlg> sm_Instance;
    static constexpr const char* kPath = "Resources/GUI/ingame/NGamePauseDlg";
    static void RegisterTemplate();

    void Awake() override { sm_Instance = eng::Ref<NGamePauseDlg>(this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The exit button: asks first.
    void OnClick_Exit();
    // Yes of that question: the battle reports its exit and the previous scene comes back.
    void OnExitGame();
    // The question's text for the battle now running.
    static std::string ExitMessage();

private:
    float m_TimeScaleBefore = 1.0f;
};

ENG_OPERATIONS(NGamePauseDlg, ENG_OP(OnClick_Exit), ENG_OP(OnExitGame))
