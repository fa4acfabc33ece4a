/*
 * Records whether a quest is done, which reward was selected and its dialogue choices.
 */
#pragma once

#include "client/wire/NetQuestSelectElement.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// One quest with the choices made in it.
struct NetQuestInfo {
    std::int32_t quest_index = 0;
    bool quest_done = false;
    // Not optional: a quest without choices has an empty list.
    std::vector<NetQuestSelectElement> quest_select_list;
    std::int32_t selecte_reward_index = 0;

    ENG_RECORD(NetQuestInfo, ENG_FIELD(quest_index), ENG_FIELD(quest_done), ENG_FIELD(quest_select_list),
               ENG_FIELD(selecte_reward_index))
};
