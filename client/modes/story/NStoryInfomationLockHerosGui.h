#pragma once

#include "client/modes/story/NStoryHeroList.h"

// The heroes a story forbids, on red.
class NStoryInfomationLockHerosGui : public NStoryHeroList {
    ENG_CLASS(NStoryInfomationLockHerosGui, NStoryHeroList)
public:
    void UpdateStoryInfomationLockHerosGui();
};

ENG_OPERATIONS(NStoryInfomationLockHerosGui)
