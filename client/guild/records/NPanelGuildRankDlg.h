#pragma once

#include "client/gui/NAddScrollViewItem.h"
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

// The ranking page's lists without content of their own: they open as any list does and show nothing.
class NGuildSeasonRankFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildSeasonRankFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildSeasonRankFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildSeasonRankFrameGui)

class NGuildNormalRankFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildNormalRankFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildNormalRankFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildNormalRankFrameGui)

class NGuildHonorFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildHonorFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildHonorFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildHonorFrameGui() {}
};

ENG_OPERATIONS(NGuildHonorFrameGui, ENG_OP(UpdateGuildHonorFrameGui))

class NGuildNewsFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildNewsFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildNewsFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Hides every row and puts the list back to its start.
    void UpdateGuildNewsFrameGui();
};

ENG_OPERATIONS(NGuildNewsFrameGui, ENG_OP(UpdateGuildNewsFrameGui))
