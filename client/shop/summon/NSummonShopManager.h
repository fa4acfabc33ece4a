#pragma once

#include "client/gui/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <optional>

// The summon shop scene's manager: it opens the summon shop's screen, asks for the catalogue while it is stale
// and, on the player's birthday, for the birthday gift. The purchase dialog's template (`m_PurchaseGuiPreFab`)
// is pushed by the scene's product slots.
class NSummonShopManager : public NManagerBase {
    ENG_CLASS(NSummonShopManager, NManagerBase)
public:
    static inline eng::Ref<NSummonShopManager> sm_Instance;
    // The sample bundle's scene.
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneSummonShop";
    static void RegisterScene();

    std::optional<NObjectTemplate> m_PurchaseGuiPreFab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Back to the stage before. Nothing while a fade runs.
    void ChangePreStage();
    // The wait before the birthday check.
    static constexpr float kBirthdayCheckWait = 1.0f;
    // After the wait (none at 0 or below), asks for the birthday gift when the player has registered a
    // birthday, today is that day, the gift was not taken in this run and a session exists.
    eng::Task CheckBirthdayCo(float wait);
    // Whether the birthday check would ask now.
    static bool IsBirthdayRewardDue();
};

ENG_OPERATIONS(NSummonShopManager, ENG_OP(ChangePreStage))
