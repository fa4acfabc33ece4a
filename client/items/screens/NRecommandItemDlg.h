#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;

// The item recommendation dialog; while it is open, item clicks show the book view of the item.
class NRecommandItemDlg : public NGuiBase {
    ENG_CLASS(NRecommandItemDlg, NGuiBase)
public:
    static inline eng::Ref<NRecommandItemDlg> sm_Instance;

    // The hero whose recommended items are shown.
    std::shared_ptr<NCardInstance> m_CardInst;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NRecommandItemDlg)
