#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <string>

namespace eng {
class GuiButton;
class GuiInput;
class GuiLabel;
}  // namespace eng

// The join dialog's list: the recommended guilds, or the guild of the last search by name, with the
// recommendations' refresh (at most once a minute unless the store marks them stale).
class NGuildRecommendFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildRecommendFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildRecommendFrameGui> sm_Instance;

    eng::Ref<eng::GuiButton> m_btnReflash;
    eng::Ref<eng::GuiLabel> m_TxReflashTime;
    eng::Ref<eng::GuiInput> m_GuildFindInput;
    eng::Ref<eng::SceneObject> m_objNotFind;
    bool m_RecommendVeiw = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpRecommendFrameGui();
    void OnClick_Reflash();
    void OnClick_FindGuild();
    eng::Task UpRecommendFrameGuiCo();
    // Adds the template's list, refresh, search and not-found parts under the root.
    static void AddParts(eng::SceneObject& root, NGuildRecommendFrameGui& list);

private:
    void AddRow(const struct NetGuildInfo& info);
};

ENG_OPERATIONS(NGuildRecommendFrameGui, ENG_OP(OnClick_Reflash), ENG_OP(OnClick_FindGuild))
