#pragma once

#include "client/data/NGameMode.h"
#include "engine/core/Component.h"

// Endless repeat play: the mode being replayed unattended, and whether the gold-cap warning may still
// interrupt it.
class NRepeatGameInven : public eng::Component {
    ENG_CLASS(NRepeatGameInven, eng::Component)
public:
    static inline eng::Ref<NRepeatGameInven> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // True while endless repeat play of that mode runs.
    bool IsRepeatGame(NGameMode mode) const {
        return m_RepeatMode != NGameMode::None && m_RepeatMode == mode;
    }
    void StartRepeatGame(NGameMode mode) { m_RepeatMode = mode; }
    // Ends endless repeat play.
    void StopRepeatGame() { m_RepeatMode = NGameMode::None; }
    bool EnableSkipWealthDlg = true;

private:
    NGameMode m_RepeatMode = NGameMode::None;
};

ENG_OPERATIONS(NRepeatGameInven, ENG_OP(StopRepeatGame))
