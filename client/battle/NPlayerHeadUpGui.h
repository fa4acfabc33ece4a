#pragma once

#include "client/gui/NGuiAttachment.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NPlayer;

// The label that follows a unit on the screen: its hero's level, name, grade stars and element.
class NPlayerHeadUpGui : public NGuiAttachment {
    ENG_CLASS(NPlayerHeadUpGui, NGuiAttachment)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPlayerHeadUpGuiPrefab.prefab";

    eng::Ref<NPlayer> m_Player;
    eng::Ref<eng::GuiLabel> m_lbGrade;
    eng::Ref<eng::GuiLabel> m_lbLevel;
    eng::Ref<eng::GuiLabel> m_lbName;
    // One star per grade, and the element's sprite ("elemental_{0}").
    eng::Ref<eng::GuiLabel> m_lbStar;
    eng::Ref<eng::GuiSprite> m_spElement;

    // Binds the label to the unit (it follows the unit's object) and writes its hero's texts.
    virtual void UpdatePlayerHeadUpGui(NPlayer* player);
    // Writes the bound unit's hero again; a unit without a hero leaves the texts empty.
    void UpdatePlayerInfo();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPlayerHeadUpGui, ENG_OP(UpdatePlayerInfo))
