#pragma once

#include "client/app/NManagerBase.h"

#include <cstdint>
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
    // A working copy of the selected hero: previews change its costume, never the hero's own record.
    void UpdateSceneDetail(const std::shared_ptr<NCardInstance>& cardInst);
    // Dresses the copy in that look (0: the hero's own).
    void PreviewCostume(std::uint32_t costumeIndex);
    const std::shared_ptr<NCardInstance>& CardInstance() const { return m_CardInstance; }
    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_CardInstance; }

private:
    std::shared_ptr<NCardInstance> m_CardInstance;
};

ENG_OPERATIONS(NCostumeManager)
