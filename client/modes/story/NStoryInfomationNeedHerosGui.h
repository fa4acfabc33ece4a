#pragma once

#include "client/modes/story/NStoryHeroList.h"

// The heroes a story needs in the troop, on green.
class NStoryInfomationNeedHerosGui : public NStoryHeroList {
    ENG_CLASS(NStoryInfomationNeedHerosGui, NStoryHeroList)
public:
    void UpdateStoryInfomationNeedHerosGui();
};

ENG_OPERATIONS(NStoryInfomationNeedHerosGui)
