#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The duplicate-hero dialog: the owned heroes of one family side by side, in the open hero list's order and
// through its filters. A drag of a hero out of it closes it.
class NPanelHeroOverlapDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelHeroOverlapDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelHeroOverlapDlg> sm_Instance;

    int m_CardGroup = 0;
    int CardGroup() const { return m_CardGroup; }
    void SetCardGroup(int group) { m_CardGroup = group; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();
};

ENG_OPERATIONS(NPanelHeroOverlapDlg, ENG_OP(UpdateGui))
