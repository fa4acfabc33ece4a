#pragma once

#include <string>
#include <vector>

// The heroes a temple is recovering.
struct NTempleRecoveryInfo {
    int m_TempleIndex = 0;
    std::vector<std::string> m_RecoverHeroList;
};
