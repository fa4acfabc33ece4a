#pragma once

#include <memory>
#include "client/gui/NSceneRootGuiBase.h"

class NCardInstance;
class NUpdateCardInstInfo;

// The transcend stage's root screen: the material card chosen for the step. The preview, the price and the
// request come with the transcend screen's own work.
class NSceneTranscendRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneTranscendRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneTranscendRootGui> sm_Instance;

    // The material card and the hero it showed when chosen; none when no material is chosen.
    eng::Ref<NUpdateCardInstInfo> m_MaterialCard;
    std::shared_ptr<NCardInstance> m_MaterialCardInst;

    // Sets the material (none clears it).
    void SetMaterialCard(NUpdateCardInstInfo* card);
    // The current material is that card's hero.
    bool IsSameMaterialCard(const NUpdateCardInstInfo* card) const;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneTranscendRootGui)
