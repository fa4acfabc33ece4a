#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Task.h"

namespace eng {
class GuiLabel;
class GuiScrollView;
class SceneObject;
}  // namespace eng

// The guild scene's ranking page: the store's rank list, a page of guilds at a time.
class NGuildRankFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildRankFrameGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRankFrameGui.prefab";
    static inline eng::Ref<NGuildRankFrameGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxPage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A page step: negative the previous page, positive the next, 0 the same.
    void ReqRankList(int pageStep);
    void PrevPage() { ReqRankList(-1); }
    void NextPage() { ReqRankList(1); }
    virtual void UpdateGuildRankFrameGui();
    // Redraws at the end of the frame.
    eng::Task UpdateGuildRankFrameGuiCo();

    // The rows' list of a ranking screen; the own-guild tab's dialog shares it (without fitting the rows).
    static void FillRankRows(NAddScrollViewItem& list, eng::GuiLabel* page, bool fitWidth);
    // Gives a row the scroll view's width.
    static void FitRowWidth(eng::SceneObject& row, eng::GuiScrollView* view);
    static void BuildList(eng::SceneObject& root, NAddScrollViewItem& list, eng::Ref<eng::GuiLabel>& page,
                          eng::Component* pager);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildRankFrameGui, ENG_OP(PrevPage), ENG_OP(NextPage), ENG_OP(UpdateGuildRankFrameGui))
