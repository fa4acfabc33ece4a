/*
 * Finds a chapter by a walk in list order that skips null entries, and localises the world's name
 * key afresh at each call.
 */
#include "client/data/NWorldData.h"

#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"

std::shared_ptr<const NChapterData> NWorldData::FindContainChapter(int chapter) const {
    for (const auto& row : m_ChapterList) {
        if (row && row->m_Chapter == chapter) {
            return row;
        }
    }
    return nullptr;
}

std::string NWorldData::GetWorldName() const {
    return NUtil::Localize(m_WorldName);
}
