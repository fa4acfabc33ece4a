#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>

class NCardInstance;
class NPlayer;

// The promote stage's scene manager: the owner's model, the preview of its promoted row and the chosen
// material's model; the promote road from the promote button (checks, the maintain popup for a hero with
// transcendence steps, confirmation, gold or the ruby exchange, the request). The reply moves on to the
// promotion's presentation.
class NPromoteManager : public NManagerBase {
    ENG_CLASS(NPromoteManager, NManagerBase)
public:
    static inline eng::Ref<NPromoteManager> sm_Instance;
    // The sample bundle's scene (NPromoteScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroPromotion";
    static void RegisterScene();

    // The owner's promotion asks for this level and enhance step.
    static constexpr int kPromoteLevel = 30;
    static constexpr int kPromoteEnhance = 5;

    eng::Ref<NPlayer> m_SelectCharacter;
    eng::Ref<NPlayer> m_MaterialCharacter;
    eng::Ref<NPlayer> m_MaterialCore;
    std::optional<NObjectTemplate> m_PromoteTransMaintain;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The figures of the grade screens: built from the hero, at full life and mana, standing idle and, with
    // intro, playing the introduction motion.
    static void BuildStandPlayer(NPlayer& player, std::shared_ptr<const NCardInstance> hero, bool intro);

    // Back to the stage before, unless a fade runs.
    void ChangeToPreSceneStage();
    // The next stage is the promotion's presentation, loaded now.
    void ChangeToPromotePresent();
    // The promote button: level 30 and enhance step 5 first; a hero with transcendence steps is asked in the
    // maintain popup, any other confirms the gold road.
    void Promote();
    // The gold road (the transcendence steps are given up); the ruby exchange's completion calls it again.
    void SendPacketHeroPromote();
    // The ticket road: one keep ticket per transcendence step, which the hero keeps.
    void SendPacketHeroPromoteByUseTicket();

private:
    // The owner and material the sends need, with the before-promotion copy of the owner in the session;
    // false (nothing changed) without them or when the gold falls short (the exchange is offered, whose Yes
    // calls the operation named).
    bool PrepareSend(const char* retryOperation, std::shared_ptr<NCardInstance>& owner,
                     std::shared_ptr<NCardInstance>& material);
};

ENG_OPERATIONS(NPromoteManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToPromotePresent),
               ENG_OP(Promote), ENG_OP(SendPacketHeroPromote), ENG_OP(SendPacketHeroPromoteByUseTicket))
