#pragma once

#include "client/app/NManagerBase.h"

#include <memory>

class NCardInstance;

// The costume stage's manager: the hero the wardrobe dresses.
class NCostumeManager : public NManagerBase {
    ENG_CLASS(NCostumeManager, NManagerBase)
public:
    static inline eng::Ref<NCostumeManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the selected hero (NSession::SelectCardGuid) on the stage again, in the costume it wears now,
    // and redraws the costume screen.
    void StartSceneDetail();
    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_ShownCard; }

private:
    std::shared_ptr<NCardInstance> m_ShownCard;
};

ENG_OPERATIONS(NCostumeManager)
