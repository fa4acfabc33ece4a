#pragma once

#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

class NUpdateCardInstInfo;
namespace eng {
class SceneObject;
}

// A league troop drawn in its formation's layout: the start dialog and both sides of the opponent panels
// share it.
namespace NChallengeCampDeck {

// The layout of a formation: formation value - 1 within 0..4, no formation counting as the first.
int LayoutIndex(NFormationType formation);
// "{0} Lv.{1}": the formation's name and its level, at least 1.
std::string CampName(NFormationType formation, int level);
// Shows layout `chosen` alone and answers its hero widgets; every widget is emptied and hidden, then each
// hero whose slot in league troop 1 names a widget is shown on widget slot - 1 (a later hero of the same
// slot wins). No widgets when no layout is chosen.
std::vector<eng::Ref<NUpdateCardInstInfo>> Draw(const std::vector<eng::Ref<eng::SceneObject>>& decks,
                                                int chosen, const NTroopDic::CardList& heroes);

}  // namespace NChallengeCampDeck
