#pragma once

#include "client/net/platform/NWebViewDialog.h"

// The title screen's event pages, one after another: each page shows the notice store's next event
// address, with a link button and a toggle that hides the page for the rest of the day.
class NAdWebPage : public NNoticePageDialog {
    ENG_CLASS(NAdWebPage, NNoticePageDialog)
public:
    static constexpr const char* kPrefabPath = "bundle/gui/etc/NAdWebPage.prefab";

    // The page fills itself from the store's current event when it starts.
    void Start() override;

    void PageInit();
    // Remembers "not today" when ticked, then the next event page or, after the last, the game notices.
    void OnClick_Close() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NAdWebPage, ENG_OP(OnClick_Close))
