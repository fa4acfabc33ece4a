/*
 * Fills the shared hero list with the story's forbidden heroes on red.
 */
#include "client/modes/story/NStoryInfomationLockHerosGui.h"

void NStoryInfomationLockHerosGui::UpdateStoryInfomationLockHerosGui() {
    if (m_StoryData) {
        Fill(m_StoryData->LockHeros(), eng::Color(0.7f, 0.0f, 0.0f, 1.0f));
    }
}
