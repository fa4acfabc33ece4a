#pragma once

#include "client/data/NEmotion.h"

#include <memory>
#include <vector>

struct NBuffData;

// The emotions a hero group may show on battle events.
struct NCardEmotionData {
    // One emotion line: the event, the lowest hero level it shows at, its chance and the buff it gives.
    struct NCardEmotion {
        NEmotion m_Emotion = NEmotion::None;
        int m_Level = 0;
        float m_Chance = 0.0f;
        // Resolved when the table is read; null when the buff table has no such row.
        std::shared_ptr<const NBuffData> m_Buff;
    };

    int m_CardGroup = 0;
    std::vector<NCardEmotion> m_EmotionList;

    // One of the group's lines of that emotion, drawn uniformly among them; null when it has none.
    const NCardEmotion* GetEmotion(NEmotion emotion) const;
};
