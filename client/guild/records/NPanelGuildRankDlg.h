#pragma once

#include "client/gui/NGuiBase.h"
#include "client/guild/NGuildGuiPaths.h"

// The guild scene's ranking page (a tab of both root screens): it holds the ranking frame and opens silently.
class NPanelGuildRankDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildRankDlg, NGuiBase)
public:
    static constexpr const char* kPath = NGuildGuiPaths::kRankDlg;
    static inline eng::Ref<NPanelGuildRankDlg> sm_Instance;

    void Awake() override;
    // No open sound: the page comes with its tab.
    void Start() override {}
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildRankDlg)
