#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <string>

// The bundle system's retry-or-quit question: a failed download never lets the player go on silently.
// Lives beside the loader, whose tasks await it.
class NBundleAlert : public eng::Component {
    ENG_CLASS(NBundleAlert, eng::Component)
public:
    // Opens the yes/no box with the download-failed text (and the detail, when given, on its own line), and
    // resumes once the player chose to retry; the other answer quits the application and never resumes.
    static eng::Task AskRetryCo(std::string detail);
    // The detail line of a failed transfer: its error, and for a server that said it is busy (503) that it
    // is, so that the player knows a retry in a moment may pass where a missing file never would.
    static std::string TransferDetail(long status, const std::string& error);
    // How many questions were opened since start (the loading screen and tests read it).
    static inline int sm_OpenedCount = 0;

    void OnClick_Retry();
    void OnClick_Quit();

private:
    bool m_Retry = false;
};

ENG_OPERATIONS(NBundleAlert, ENG_OP(OnClick_Retry), ENG_OP(OnClick_Quit))
