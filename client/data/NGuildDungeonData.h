#pragma once

#include "client/wire/NAttribute.h"
#include "engine/codec/Record.h"

#include <string>

// One row of the guild dungeon table: its element, up to 4 stages, its picture and its gold cost.
struct NGuildDungeonData {
    int m_GuildDungeonIndex = 0;
    NAttribute m_Attribute = NAttribute::None;
    int m_StageIndex0 = 0;
    int m_StageIndex1 = 0;
    int m_StageIndex2 = 0;
    int m_StageIndex3 = 0;
    std::string m_SpriteName;
    // The string-table id of the sprite's atlas.
    int m_AtlasIndex = 0;
    int m_NeedGold = 0;
    ENG_RECORD(NGuildDungeonData, ENG_FIELD(m_GuildDungeonIndex), ENG_FIELD(m_Attribute),
               ENG_FIELD(m_StageIndex0), ENG_FIELD(m_StageIndex1), ENG_FIELD(m_StageIndex2),
               ENG_FIELD(m_StageIndex3), ENG_FIELD(m_SpriteName), ENG_FIELD(m_AtlasIndex),
               ENG_FIELD(m_NeedGold))
};
