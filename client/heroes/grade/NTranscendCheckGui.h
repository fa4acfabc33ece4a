#pragma once

#include <memory>
#include <vector>
#include "client/gui/NGuiBase.h"

namespace eng {
class GuiToggle;
}
class NCardInstance;
class NUpdateCardInstInfo;

// The dialog that tells why a hero cannot be used as material now (locked or placed in troops): the
// troops it stands in, and one request that clears them and the lock.
class NTranscendCheckGui : public NGuiBase {
    ENG_CLASS(NTranscendCheckGui, NGuiBase)
public:
    static inline eng::Ref<NTranscendCheckGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_wgtInfoBase;
    eng::Ref<NUpdateCardInstInfo> m_SelectCardInfo;
    std::shared_ptr<NCardInstance> m_CardInst;
    // One toggle per base troop 1 to 4, then one per troop kind.
    std::vector<eng::Ref<eng::GuiToggle>> m_tgBase;
    eng::Ref<eng::GuiToggle> m_tgPvp;
    eng::Ref<eng::GuiToggle> m_tgRaid;
    eng::Ref<eng::GuiToggle> m_tgInvade;
    eng::Ref<eng::GuiToggle> m_tgRoadTrial;
    eng::Ref<eng::GuiToggle> m_tgGuildWar;
    eng::Ref<eng::GuiToggle> m_tgTower;
    eng::Ref<eng::GuiToggle> m_tgDragon;
    eng::Ref<eng::GuiToggle> m_tgTemple;
    eng::Ref<eng::GuiToggle> m_tgArena;

    void InitGui(std::shared_ptr<NCardInstance> hero) { m_CardInst = std::move(hero); }
    void UpdateGui();
    // Takes the hero out of every troop and unlocks it ("CardUnLockForUse"); the dialog closes either way.
    void OnClick_StateClear();
    void OnClick_HeroDetail();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The built-in template at NConstants::NTranscendCheckGui_Path: the frame, the card's place, the troop
    // toggles and the three buttons.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NTranscendCheckGui, ENG_OP(OnClick_StateClear), ENG_OP(OnClick_HeroDetail))
