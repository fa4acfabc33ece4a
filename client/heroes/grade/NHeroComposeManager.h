#pragma once

#include "client/gui/NManagerBase.h"

#include <memory>
#include <optional>
#include "client/resources/NObjectTemplate.h"

class NCardInstance;
class NPlayer;

// The compose stage's scene manager: the two hero displays, the compose road from the compose button (free
// ticket or gold, the exchange dialog on a shortfall, the request) and the move to the presentation.
class NHeroComposeManager : public NManagerBase {
    ENG_CLASS(NHeroComposeManager, NManagerBase)
public:
    static inline eng::Ref<NHeroComposeManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NHeroComposeScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroCompose";
    static void RegisterScene();

    eng::Ref<NPlayer> m_SelectCharacter;
    eng::Ref<NPlayer> m_MaterialCharacter;
    // The free-ticket popup, pushed as a dialog when a ticket is owned.
    std::optional<NObjectTemplate> m_HeroComposeFree;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsChatNoticeView() const override { return false; }

    // Builds the display from the hero, life and mana full, standing in its introduction; none clears it.
    static void ShowOnDisplay(NPlayer* display, const std::shared_ptr<NCardInstance>& hero, bool intro);

    void ChangeToPreSceneStage();
    void ChangeToComposeDirection();
    // The compose button's road once both heroes are chosen: the ticket popup when a ticket is owned, else
    // a confirmation that pays gold.
    void CardCompose();
    void SendPacketCardCompose();
    void SendPacketCardComposeByUseTicket();
};

ENG_OPERATIONS(NHeroComposeManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToComposeDirection),
               ENG_OP(CardCompose), ENG_OP(SendPacketCardCompose), ENG_OP(SendPacketCardComposeByUseTicket))
