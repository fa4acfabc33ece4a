/*
 * Passes touches and lookups to two shared callbacks; after Clear both calls do nothing until the
 * links are filled again.
 */
#include "client/tutorial/elements/NTutoAdventureLinks.h"

void NTutoAdventureLinks::Clear() {
    sm_Touch = nullptr;
    sm_Find = nullptr;
}

bool NTutoAdventureLinks::Press(Touch touch, int arg) {
    return sm_Touch && sm_Touch(touch, arg);
}

eng::SceneObject* NTutoAdventureLinks::Find(Target target, int arg) {
    return sm_Find ? sm_Find(target, arg) : nullptr;
}
