#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

class NPlayer;
class NSkillInstance;
class NUpdateSkillInfo;

// The in-battle skill info popup. It pauses the battle while it is open, unless the tactical mode holds
// the battle already; one popup at a time.
class NInGameSkillInfoPopup : public eng::Component {
    ENG_CLASS(NInGameSkillInfoPopup, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NInGameSkillInfoPopup.prefab";
    static inline eng::Ref<NInGameSkillInfoPopup> sm_Instance;

    eng::Ref<NUpdateSkillInfo> m_UpdateSkillInfo;

    void Awake() override { sm_Instance = eng::Ref<NInGameSkillInfoPopup>(this); }
    void Start() override;
    void OnDestroy() override;

    // Opens the popup under the GUI camera for the unit's skill, closing an open one first.
    static void OpenInGameSkillInfoPopup(NPlayer* nPlayer, std::shared_ptr<NSkillInstance> skillInst);
    // Closes the open popup, if there is one; the battle's speed comes back with it.
    static void CloseInGameSkillInfoPopup();

private:
    bool m_Paused = false;
};

ENG_OPERATIONS(NInGameSkillInfoPopup)
