#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <string>

namespace eng {
class GuiInput;
}  // namespace eng

// The search list of a template that offers one: the guild of the last search by name. No screen of the
// game places it: the join dialog's recommendation list searches by name itself.
class NGuildFindFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildFindFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildFindFrameGui> sm_Instance;

    eng::Ref<eng::GuiInput> m_GuildFindInput;

    void Awake() override;
    void OnDestroy() override;
    void FindGuild(const std::string& find_tag);
    void UpdateGuildFindFrameGui();
};

ENG_OPERATIONS(NGuildFindFrameGui, ENG_OP(UpdateGuildFindFrameGui))
