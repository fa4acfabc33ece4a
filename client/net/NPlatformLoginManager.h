#pragma once

#include "client/net/NetPlatformAuthInfo.h"
#include "client/net/PlatformCode.h"
#include "engine/core/Component.h"

// Signs the player in with an account platform and continues the login with the platform chosen.
class NPlatformLoginManager : public eng::Component {
    ENG_CLASS(NPlatformLoginManager, eng::Component)
public:
    static inline eng::Ref<NPlatformLoginManager> sm_Instance;
    // The platform chosen for this login.
    static inline PlatformCode PlatformType = PlatformCode::None;
    // The platform linked to the account besides the one it signed in with.
    static inline PlatformCode LinkedPlatformType = PlatformCode::None;

    void Awake() override;
    void OnDestroy() override;

    // Starts the sign-in of the platform (or links it to the account when link is set), then refreshes the
    // title screen's sign-in buttons. Only the guest road is served on this machine.
    void SignIn(PlatformCode code, bool link, float delay);
    // Continues the login with the current platform; ends in the title manager's login.
    void UserLogin();
    // Forgets the account on this device: the saved settings, the session, the troop choice; then back to
    // the patch scene.
    void UserLogout();
    static bool authenticated(PlatformCode code);
    // The current platform, unless it is None or Dev.
    static bool authenticated();
    // The account signed in (or is linked) with that platform, and the platform says it is signed in.
    static bool IsLoginAtPlatformCode(PlatformCode code);
    static bool IsLinkedAtPlatformCode(PlatformCode code);

    // The credential of the signed-in platform and of the platform being linked, as the account requests
    // send them; a road that keeps no credential record sends the codes alone.
    static NetPlatformAuthInfo GetPlatformAuthInfo();
    static NetPlatformAuthInfo GetLinkedPlatformAuthInfo();

    bool LinkPending() const { return m_Link; }

private:
    bool m_Link = false;
};

ENG_OPERATIONS(NPlatformLoginManager, ENG_OP(UserLogin))
