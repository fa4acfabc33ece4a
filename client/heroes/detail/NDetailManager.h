#pragma once

#include "client/app/NManagerBase.h"

#include <memory>

class NCardInstance;

// The hero detail stage's manager: it shows the selected hero, reading its details first when they are
// stale.
class NDetailManager : public NManagerBase {
    ENG_CLASS(NDetailManager, NManagerBase)
public:
    static inline eng::Ref<NDetailManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows NSession::SelectCardGuid: a hero whose details are stale is read first (the answer calls this
    // again), any other is drawn now. Nothing while watching a guild, or when the hero is not found.
    void UpdatePlayer();
    void ChangeToItemEnhance();

    // The hero the stage shows, as of the last UpdatePlayer that found one.
    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_ShownCard; }

private:
    std::shared_ptr<NCardInstance> m_ShownCard;
};

ENG_OPERATIONS(NDetailManager)
