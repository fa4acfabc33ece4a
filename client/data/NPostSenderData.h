#pragma once

#include "engine/codec/Record.h"

#include <string>

// A sender of mail in the post box: the term of its name and its sprite.
struct NPostSenderData {
    int m_SenderIndex = 0;
    std::string m_SenderNs;
    std::string m_SenderSpriteName;

    std::string GetSenderNs() const;

    ENG_RECORD(NPostSenderData, ENG_FIELD(m_SenderIndex), ENG_FIELD(m_SenderNs),
               ENG_FIELD(m_SenderSpriteName))
};
