#pragma once

#include "client/app/NManagerBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The summon shop scene's manager: it opens the summon shop's screen. The purchase dialog's template
// (`m_PurchaseGuiPreFab`) is pushed by the scene's product slots.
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
};

ENG_OPERATIONS(NSummonShopManager, ENG_OP(ChangePreStage))
