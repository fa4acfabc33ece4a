#pragma once

#include "client/data/NPlatform.h"
#include "engine/codec/Record.h"

#include <string>

// A store product: its platform, title, description and price in the store's currency.
struct NInAppData {
    std::string m_ProductID;
    NPlatform m_Platform = NPlatform::None;
    std::string m_ProductTitle;
    std::string m_ProductDesc;
    int m_InAppPrice = 0;

    ENG_RECORD(NInAppData, ENG_FIELD(m_ProductID), ENG_FIELD(m_Platform), ENG_FIELD(m_ProductTitle),
               ENG_FIELD(m_ProductDesc), ENG_FIELD(m_InAppPrice))
};
