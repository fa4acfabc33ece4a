/*
 * Locates one choice by scene, step and index, as an element of NetQuestInfo's list.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// One dialogue choice of a quest.
struct NetQuestSelectElement {
    std::int32_t talk_scene = 0;
    std::int32_t talk_step = 0;
    std::int32_t talk_index = 0;

    ENG_RECORD(NetQuestSelectElement, ENG_FIELD(talk_scene), ENG_FIELD(talk_step), ENG_FIELD(talk_index))
};
