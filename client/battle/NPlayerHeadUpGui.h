#pragma once

#include "engine/core/Component.h"

namespace eng {
class GuiLabel;
}
class NPlayer;

// The label that follows a unit on the screen: its hero's grade, level and name.
class NPlayerHeadUpGui : public eng::Component {
    ENG_CLASS(NPlayerHeadUpGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPlayerHeadUpGuiPrefab.prefab";

    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiLabel> m_lbGrade;
    eng::Ref<eng::GuiLabel> m_lbLevel;
    eng::Ref<eng::GuiLabel> m_lbName;

    // Binds the label to the unit and writes its hero's texts; a unit without a hero leaves them empty.
    virtual void UpdatePlayerHeadUpGui(NPlayer* player);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPlayerHeadUpGui)
