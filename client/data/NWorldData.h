#pragma once

#include <memory>
#include <string>
#include <vector>

struct NChapterData;

// One row of the world table: an adventure world. Its chapters are filed by the stage info.
struct NWorldData {
    // Equals the world's NAdvStageDepth value.
    int m_WorldIndex = 0;
    std::string m_WorldName;
    bool m_LockWorkd = false;
    std::vector<std::shared_ptr<const NChapterData>> m_ChapterList;

    // The first filed chapter with that chapter number, or null.
    std::shared_ptr<const NChapterData> FindContainChapter(int chapter) const;
    std::string GetWorldName() const;
};
