#pragma once

#include "client/app/NManagerBase.h"

// The title scene's manager. So far the two ways on from a logged-in title: the lobby, or the nickname
// registration of an account without a nickname.
class NTitleManager : public NManagerBase {
    ENG_CLASS(NTitleManager, NManagerBase)
public:
    static inline eng::Ref<NTitleManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // To the lobby through its loading stage.
    void EnterLobby();
    // To nickname registration through its loading stage.
    void ChangeEnterRegist();
};

ENG_OPERATIONS(NTitleManager)
