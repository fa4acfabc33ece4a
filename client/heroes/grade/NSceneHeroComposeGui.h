#pragma once

#include <memory>
#include "client/gui/NSceneRootGuiBase.h"

class NCardInstance;
class NUpdateCardInstInfo;

// The compose stage's root screen: the hero composed into and the material hero. The result preview, retry
// and the request come with the compose screen's own work.
class NSceneHeroComposeGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroComposeGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroComposeGui> sm_Instance;

    std::shared_ptr<NCardInstance> m_OwnerCard;
    // The material's card and hero; none when no material is chosen.
    eng::Ref<NUpdateCardInstInfo> m_MaterialCard;
    std::shared_ptr<NCardInstance> m_MaterialCardInst;

    void SetOwnerCard(std::shared_ptr<NCardInstance> hero) { m_OwnerCard = std::move(hero); }
    // True when the hero is the owner; the owner and the material are then released.
    bool IsOwnerCard(const std::shared_ptr<NCardInstance>& hero);
    // Sets (select) or clears the material.
    void SetMaterialCard(NUpdateCardInstInfo* card, bool select);

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneHeroComposeGui)
