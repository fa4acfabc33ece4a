/*
 * Fills the shared hero list with the story's needed heroes on green.
 */
#include "client/modes/story/NStoryInfomationNeedHerosGui.h"

void NStoryInfomationNeedHerosGui::UpdateStoryInfomationNeedHerosGui() {
    if (m_StoryData) {
        Fill(m_StoryData->NeedHeros(), eng::Color(0.0f, 0.7f, 0.0f, 1.0f));
    }
}
