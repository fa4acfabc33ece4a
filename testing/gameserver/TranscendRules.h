#pragma once

#include "testing/gameserver/AccountStore.h"

#include <cstdint>
#include <string>

namespace testing_gameserver {

// The stand-in's transcendence, answered from the signed-in account by the rules the transcend screen
// previews: a hero of grade 6 or more at its level cap below 40 and below step 5, a material of its own
// family or of the material family 2131 of at most its grade, stones of the stone type in the grade gap and
// 100000 + 50000 × step gold. A refusal changes nothing: short gold (210001), too few stones (210013), a
// locked material (210024), one in a troop (210031), an owner that may not step (300605), a material of
// another family or a higher grade (300602), more stones than the gap (210023).
struct TranscendRules {
    // The stones a step takes for the grades (the gap, 0 to 6).
    static int NeedStones(int ownerGrade, int materialGrade);
    // The gold a step from that transcendence count costs.
    static std::uint32_t NeedGold(int transcendence);

    static std::string CardTranscendence2(AccountStore& store, AccountStore::Account& account,
                                          const std::string& json);
};

}  // namespace testing_gameserver
