/*
 * Turns up to five hero ids of a story row into tinted list entries and lays them out once, after
 * the last is added.
 */
#include "client/modes/story/NStoryHeroList.h"

#include "client/data/NDataManager.h"
#include "client/modes/story/NStoryInfoHeroGui.h"

void NStoryHeroList::Fill(const std::array<int, 5>& ids, const eng::Color& backColor) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_StoryData || !data) {
        return;
    }
    for (int id : ids) {
        // Zero is an empty place: 7, 0, 9, 0, 0 gives two entries at most.
        if (id == 0) {
            continue;
        }
        const std::shared_ptr<const NCardData> hero = data->FindCardData(id);
        if (!hero) {
            continue;
        }
        NStoryInfoHeroGui* entry = AddItemSelf<NStoryInfoHeroGui>();
        if (!entry) {
            continue;
        }
        entry->SetBackColor(backColor);
        entry->SetCardData(hero);
    }
    RePosition(false);
}
