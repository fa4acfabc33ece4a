#pragma once

#include "engine/core/Component.h"

#include <cstddef>

// One row of the mail recipient selection: its button makes the row's player the letter's recipient.
class NPostSendSelectRow : public eng::Component {
    ENG_CLASS(NPostSendSelectRow, eng::Component)
public:
    std::size_t m_Row = 0;
    void OnClick_Select();
};

ENG_OPERATIONS(NPostSendSelectRow, ENG_OP(OnClick_Select))
