#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
}  // namespace eng
class NGuildMark;

// A region of the guild map: the emblem and name of its guild and the region's name, as its template draws
// them. Its click opens nothing.
class NGuildRegionGui : public eng::Component {
    ENG_CLASS(NGuildRegionGui, eng::Component)
public:
    eng::Ref<NGuildMark> m_GuildMark;
    eng::Ref<eng::GuiLabel> m_TxGuildName;
    eng::Ref<eng::GuiLabel> m_TxRegionName;

    void Start() override {}
    void Update() override {}
    void OnClick_OpenRegionDlg() {}
};

ENG_OPERATIONS(NGuildRegionGui, ENG_OP(OnClick_OpenRegionDlg))
