#pragma once

#include "engine/core/Component.h"

// The player's battle options of one battle scene: pause, speed-up, auto skill and repeat, and the game
// speed the speed-up option stands for. Speed-up and auto skill are kept in the saved settings.
class NGameOption : public eng::Component {
    ENG_CLASS(NGameOption, eng::Component)
public:
    static inline eng::Ref<NGameOption> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    bool GamePause() const { return _gamePause; }
    // Pausing stops the game clock; unpausing restores the battle speed in the battle scene and the
    // default speed elsewhere.
    void SetGamePause(bool pause);
    bool Acceleration() const { return _acceleration; }
    // Saved at once; the speed changes now only while tactical mode is off, since tactical mode owns the
    // speed while it is open.
    void SetAcceleration(bool acceleration);
    bool AutoSkill() const { return _autoSkill; }
    // The option's setter: the choice is saved as the player's.
    void SetAutoSkillSaved(bool autoSkill);
    // For this battle only: modes that force the choice leave the saved one alone.
    void SetAutoSkill(bool autoSkill) { _autoSkill = autoSkill; }
    bool GameRepeat() const { return _gameRepeat; }
    void SetGameRepeat(bool repeat) { _gameRepeat = repeat; }

    // The game speed of the speed-up option: 1.1 off, 1.6 on (2.4 for staff accounts), 2.0 more while an
    // ultimate's cinematic is skipped. The option never sets the speed itself.
    float GameAcceleration() const;

private:
    bool _gamePause = false;
    bool _autoSkill = false;
    bool _gameRepeat = false;
    bool _acceleration = false;
};

ENG_OPERATIONS(NGameOption)
