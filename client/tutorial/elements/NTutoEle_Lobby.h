#pragma once

#include "client/base/NSceneStage.h"
#include "client/tutorial/NTutoElementGui.h"

#include <cstdint>

// Elements that lead from the lobby into a feature: each points at a lobby control, presses it when the
// player taps next, and moves on by itself once the screen it waits for is open.

// Lobby, battle menu, one game mode.
class NTutoEle_BattleMenu : public NTutoElementGui {
    ENG_CLASS(NTutoEle_BattleMenu, NTutoElementGui)
public:
    // The battle menu's mode values.
    static constexpr int kModeNone = -1;
    NSceneStage m_ToSceneStage = NSceneStage::SceneStage_None;
    eng::Ref<eng::SceneObject> m_ModeObj;
    eng::Ref<eng::SceneObject> m_objLock;
    float m_fUnLockTime = 1.0f;

    // The battle menu mode a game mode's scene stage leads to; kModeNone outside the table.
    static int ModeOf(NSceneStage stage);

    void Start() override;
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;

private:
    eng::Task UnLockCo(float seconds);
};

// Lobby and the school dialog, then the stage m_StageIdx when the tutorial finishes.
class NTutoEle_LobbySchool : public NTutoElementGui {
    ENG_CLASS(NTutoEle_LobbySchool, NTutoElementGui)
public:
    int m_StageIdx = 0;

    bool TutorialClearStep() override { return true; }
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

// Lobby, the school dialog and the reward of one beginner task.
class NTutoEle_School45 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_School45, NTutoElementGui)
public:
    int m_TakeRewardStep = 0;
    int m_ArchiveIndex = 0;
    std::uint16_t m_ArchiveStep = 0;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;

private:
    // The task is taken or is another one: answers true after jumping on.
    bool SkipTakenTask();
};

// Points at the school button and hides the lobby while the tutorial closes.
class NTutoEle_Intro35 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Intro35, NTutoElementGui)
public:
    void Update() override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_BattleMenu)
ENG_OPERATIONS(NTutoEle_LobbySchool)
ENG_OPERATIONS(NTutoEle_School45)
ENG_OPERATIONS(NTutoEle_Intro35)
