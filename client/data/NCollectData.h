#pragma once

#include "client/data/NCollect.h"
#include "client/data/NJobType.h"
#include "engine/codec/Record.h"

#include <map>
#include <string>
#include <vector>

// A collection set: its kind, texts and reward, the heroes it asks for and the number of heroes per job.
struct NCollectData {
    int m_Index = 0;
    int m_Catergory = 0;
    NCollect m_CollectType = NCollect::None;
    std::string m_NameNS;
    std::string m_DescNS;
    int m_RewardID = 0;
    std::vector<int> m_Cards;
    std::map<NJobType, int> m_Jobs;

    ENG_RECORD(NCollectData, ENG_FIELD(m_Index), ENG_FIELD(m_Catergory), ENG_FIELD(m_CollectType),
               ENG_FIELD(m_NameNS), ENG_FIELD(m_DescNS), ENG_FIELD(m_RewardID), ENG_FIELD(m_Cards),
               ENG_FIELD(m_Jobs))
};
