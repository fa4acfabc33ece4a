#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The shop scene's manager: registers the stage, asks for the catalogue while it is stale (else draws the
// list at once), resumes a serial purchase another screen prepared, and goes back a stage.
class NShopManager : public NManagerBase {
    ENG_CLASS(NShopManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneShop";
    static inline eng::Ref<NShopManager> sm_Instance;

    // The purchase dialog's template, which the slots of this scene push.
    std::optional<NObjectTemplate> m_PurchaseGuiPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back a stage (a battle stage goes to the lobby through its loading stage); not during a fade.
    void ChangePreStage() { ChangePreStageOutOfBattle(*this); }
    // The shop scenes' back road, for the manager of either.
    static void ChangePreStageOutOfBattle(NManagerBase& manager);
    void ChangeToLottery();

    static void RegisterScene();
};

ENG_OPERATIONS(NShopManager, ENG_OP(ChangePreStage), ENG_OP(ChangeToLottery))
