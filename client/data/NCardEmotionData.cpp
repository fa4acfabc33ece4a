/*
 * Draws one emotion line at random, narrowing the list first so that each matching line is equally
 * likely.
 */
#include "client/data/NCardEmotionData.h"

#include "engine/core/Random.h"

const NCardEmotionData::NCardEmotion* NCardEmotionData::GetEmotion(NEmotion emotion) const {
    std::vector<const NCardEmotion*> matching;
    for (const NCardEmotion& line : m_EmotionList) {
        if (line.m_Emotion == emotion) {
            // Points into m_EmotionList, so the result lasts only while that list is unchanged.
            matching.push_back(&line);
        }
    }
    if (matching.empty()) {
        return nullptr;
    }
    // Every matching line may be drawn, the last one included.
    return matching[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(matching.size())))];
}
