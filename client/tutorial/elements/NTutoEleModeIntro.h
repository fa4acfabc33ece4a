#pragma once

#include "client/tutorial/NTutoElementGui.h"

#include <vector>

class NDailyObjectGui;
namespace eng {
class GuiLabel;
}

// The game mode introductions that play on a mode's own screen: talk, with the mode's own touches where a
// lesson shows a dialog. Each reads its position from the step screen, so one class serves every element of
// a step; every element moves on when asked.

// Talk only: the tutorial ends on leaving element 4.
class NTutoEle_ModeTalk : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ModeTalk, NTutoElementGui)
public:
    static constexpr int kClearElement = 4;

    bool DoNextTutoElement() override;
};

class NTutoEle_Pvp : public NTutoEle_ModeTalk {
    ENG_CLASS(NTutoEle_Pvp, NTutoEle_ModeTalk)
};

class NTutoEle_Raid : public NTutoEle_ModeTalk {
    ENG_CLASS(NTutoEle_Raid, NTutoEle_ModeTalk)
};

// The death temple's: its scene goes back to the screen before it when the tutorial finishes.
class NTutoEle_Death : public NTutoEle_ModeTalk {
    ENG_CLASS(NTutoEle_Death, NTutoEle_ModeTalk)
public:
    void OnFinishTutorial() override;
};

// The daily dungeon's: its own copies of the dungeon entries show the table's rows, in table order, once.
// They only display the rows; nothing is sent for them.
class NTutoEle_Daily : public NTutoEle_ModeTalk {
    ENG_CLASS(NTutoEle_Daily, NTutoEle_ModeTalk)
public:
    std::vector<eng::Ref<NDailyObjectGui>> m_DailyObjectList;

    void Start() override;
};

// The invasion's: opens the invasion start dialog on leaving element 4 and closes it on leaving element 6.
class NTutoEle_Invade : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Invade, NTutoElementGui)
public:
    // Kept from the template; nothing reads it.
    eng::Ref<eng::GuiLabel> m_TxSearchPrice;

    void Update() override;
    bool DoNextTutoElement() override;
};

// The road trial's: the search price, a pending reward taken once per element object, the start of a run,
// and the lesson on starting a run skipped while the season is being settled.
class NTutoEle_RoadTrial : public NTutoElementGui {
    ENG_CLASS(NTutoEle_RoadTrial, NTutoElementGui)
public:
    static constexpr int kSettlementElement = 4;
    static constexpr int kSettledElement = 6;

    eng::Ref<eng::GuiLabel> m_TxSearchPrice;
    // This object pressed the reward dialog's take button already; never cleared.
    bool m_ProcReward = false;

    // The season has ended and its settlement runs: from its end to its settlement's end, both included.
    // False without the road trial store.
    static bool InSettlement();

    void Start() override;
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_ModeTalk)
ENG_OPERATIONS(NTutoEle_Pvp)
ENG_OPERATIONS(NTutoEle_Raid)
ENG_OPERATIONS(NTutoEle_Death)
ENG_OPERATIONS(NTutoEle_Daily)
ENG_OPERATIONS(NTutoEle_Invade)
ENG_OPERATIONS(NTutoEle_RoadTrial)
