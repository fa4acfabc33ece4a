#pragma once

#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

// The daily dungeon's store: when today's entries were last asked for, so that a change of calendar day
// while the daily screen stays open asks once more.
class NDailyInven : public eng::Component {
    ENG_CLASS(NDailyInven, eng::Component)
public:
    static inline eng::Ref<NDailyInven> sm_Instance;

    // MinValue: never asked.
    eng::DateTime LastInfoTime = eng::DateTime::MinValue();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Asks the server for today's entries (the time is stamped also without a session).
    void Request_DailyDungeonInfo();
    // Asks again once the calendar day of the last ask has passed and that ask is over 5 seconds old.
    void CheckChangeDay();
    // Forgets when the entries were asked for.
    void Clear() { LastInfoTime = eng::DateTime::MinValue(); }
};

ENG_OPERATIONS(NDailyInven)
