#pragma once

#include <string>
#include <vector>

// A summon offer's icon, title and the heroes it can yield.
struct NSummonChanceInfoData {
    int m_Index = 0;
    std::string m_IconSpriteName;
    // The string-table id of the atlas, kept as the id.
    int m_IconAtlasPath = 0;
    std::string titleNS;
    std::vector<int> m_HeroList;
};
