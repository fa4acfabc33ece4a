#pragma once

#include "client/net/platform/NWebViewDialog.h"

// The title screen's game notices, one page after another from the notice store's list, each with a detail
// link and a toggle that hides it for the rest of the day.
class NGameNoticeWebPage : public NNoticePageDialog {
    ENG_CLASS(NGameNoticeWebPage, NNoticePageDialog)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NGameNoticePage.prefab";

    // Fills the page from the store's next notice.
    void Start() override;

    // The next notice of the store; the index moves on also when the list is exhausted.
    void PageInit();
    // The mark when ticked, the next notice page while one is left, then the page goes at once.
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NGameNoticeWebPage, ENG_OP(OnClick_Close))
