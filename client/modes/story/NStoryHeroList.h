#pragma once

#include "client/data/NStoryData.h"
#include "client/gui/NAddScrollViewItem.h"
#include "engine/math/Color.h"

#include <array>
#include <memory>

// The hero lists of a story's information: one entry per hero id of the story row that has a hero row,
// each on a back of the list's colour.
class NStoryHeroList : public NAddScrollViewItem {
    ENG_CLASS(NStoryHeroList, NAddScrollViewItem)
public:
    const std::shared_ptr<const NStoryData>& StoryData() const { return m_StoryData; }
    void SetStoryData(std::shared_ptr<const NStoryData> storyData) { m_StoryData = std::move(storyData); }

protected:
    void Fill(const std::array<int, 5>& ids, const eng::Color& backColor);

    std::shared_ptr<const NStoryData> m_StoryData;
};

ENG_OPERATIONS(NStoryHeroList)
