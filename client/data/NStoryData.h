#pragma once

#include "engine/codec/Record.h"

#include <array>
#include <memory>
#include <string>

struct NObjectTemplate;

// One row of the story table: a story chapter with the heroes it needs or locks.
struct NStoryData {
    int m_StoryIndex = 0;
    std::string m_Subject;
    std::string m_Story;
    std::string m_StorySprite;
    int m_NeedAdv = 0;
    int m_LockHeros0 = 0;
    int m_LockHeros1 = 0;
    int m_LockHeros2 = 0;
    int m_LockHeros3 = 0;
    int m_LockHeros4 = 0;
    int m_NeedHeros0 = 0;
    int m_NeedHeros1 = 0;
    int m_NeedHeros2 = 0;
    int m_NeedHeros3 = 0;
    int m_NeedHeros4 = 0;
    // The string-table id of the sprite's atlas.
    int m_Atlas = 0;
    ENG_RECORD(NStoryData, ENG_FIELD(m_StoryIndex), ENG_FIELD(m_Subject), ENG_FIELD(m_Story),
               ENG_FIELD(m_StorySprite), ENG_FIELD(m_NeedAdv), ENG_FIELD(m_LockHeros0),
               ENG_FIELD(m_LockHeros1), ENG_FIELD(m_LockHeros2), ENG_FIELD(m_LockHeros3),
               ENG_FIELD(m_LockHeros4), ENG_FIELD(m_NeedHeros0), ENG_FIELD(m_NeedHeros1),
               ENG_FIELD(m_NeedHeros2), ENG_FIELD(m_NeedHeros3), ENG_FIELD(m_NeedHeros4), ENG_FIELD(m_Atlas))

    // The picture's atlas, loaded from the string table's path; none without one.
    std::shared_ptr<const NObjectTemplate> GetAtlas() const;

    // The properties NeedHeros and LockHeros: the five values in order.
    std::array<int, 5> NeedHeros() const {
        return {m_NeedHeros0, m_NeedHeros1, m_NeedHeros2, m_NeedHeros3, m_NeedHeros4};
    }
    std::array<int, 5> LockHeros() const {
        return {m_LockHeros0, m_LockHeros1, m_LockHeros2, m_LockHeros3, m_LockHeros4};
    }
};
