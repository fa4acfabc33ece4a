#pragma once

#include "client/gui/NGuiBase.h"

class NGuildRecommendFrameGui;
class NGuildRequestFrameGui;

// The guildless player's join tab: the recommended guilds and the search by name.
class NPanelGuildJoinDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildJoinDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildJoinDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<NGuildRecommendFrameGui> m_RecommendFrame;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

// The guildless player's sent-requests tab.
class NPanelGuildRequestDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildRequestDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildRequestDlg> sm_Instance;
    static void RegisterTemplate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildJoinDlg)
ENG_OPERATIONS(NPanelGuildRequestDlg)
