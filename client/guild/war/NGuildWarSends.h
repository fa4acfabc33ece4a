#pragma once

#include "client/data/NCountry.h"

// The war requests the war screens start themselves: matching with a banned nation, its cancellation and
// the guild's war reward. Their request families come with the rest of the war requests; until then each
// start is logged and sends nothing.
namespace NGuildWarSends {
void Matching(NCountry ban_country);
void MatchingCancle();
void Reward();
}  // namespace NGuildWarSends
