#pragma once

#include "client/gui/NGuiBase.h"

// The choice between the hero, item and collection books, with a new-reward mark on each.
class NBookChoiceDlg : public NGuiBase {
    ENG_CLASS(NBookChoiceDlg, NGuiBase)
public:
    static inline eng::Ref<NBookChoiceDlg> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Shows the collection model's new-reward mark.
    void UpdateGui();
    bool ShowsNewReward() const { return m_NewReward; }

private:
    bool m_NewReward = false;
};

ENG_OPERATIONS(NBookChoiceDlg)
