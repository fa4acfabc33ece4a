#pragma once

#include "client/model/NCardInstance.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The player's heroes by guid.
class NTroopDic {
public:
    // The hero with that guid, or nothing (nothing for an empty guid).
    std::shared_ptr<NCardInstance> FindCardInst(std::string_view cardSeq) const;
    void AddCardInst(std::shared_ptr<NCardInstance> card);
    void Clear() { m_Cards.clear(); }

private:
    std::map<std::string, std::shared_ptr<NCardInstance>, std::less<>> m_Cards;
};
