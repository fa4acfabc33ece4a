#pragma once

#include "client/items/dialogs/NPanelItemInfoDlgGui.h"

// The read-only item dialog of books, recommendations and data-row slots. It never counts as the open
// item action dialog, so the action dialogs' close notices never reach it.
class NSimpleItemInfoDlgInBooks : public NPanelItemInfoDlgGui {
    ENG_CLASS(NSimpleItemInfoDlgInBooks, NPanelItemInfoDlgGui)
public:
    static constexpr const char* kPath = "bundle/gui/item/pfSimpleItemInfoDlgInBooks.prefab";
    static inline eng::Ref<NSimpleItemInfoDlgInBooks> sm_NSimpleItemInfoDlgInBooks;

    void Awake() override;
    void OnDestroy() override;
    void OnNotify_Close() override;
    void Close() override;
};

ENG_OPERATIONS(NSimpleItemInfoDlgInBooks)
