/*
 * Forwards the lobby touches and lookups of tutorial elements to functions held in static links.
 */
#include "client/tutorial/elements/NTutoLobbyLinks.h"

#include "client/data/NTutoData.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"

// Empties every link of the struct, so a link added there needs its line here too, or it would
// stay callable after a clear.
void NTutoLobbyLinks::Clear() {
    sm_Touch = nullptr;
    sm_Find = nullptr;
    sm_GetBattleMode = nullptr;
    sm_SetBattleMode = nullptr;
    sm_PopupState = nullptr;
    sm_CopyPopupEntry = nullptr;
    sm_FindChoicePost = nullptr;
    sm_TakePost = nullptr;
    sm_HeroChoiceCards = nullptr;
}

bool NTutoLobbyLinks::Press(Touch touch, int arg) {
    return sm_Touch && sm_Touch(touch, arg);
}

eng::SceneObject* NTutoLobbyLinks::Find(Target target, int arg) {
    return sm_Find ? sm_Find(target, arg) : nullptr;
}

