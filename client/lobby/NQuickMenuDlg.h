#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiGrid;
}

// The quick menu the top menu's button opens on any screen: one button per main screen, the button of the
// screen already shown hidden.
class NQuickMenuDlg : public NGuiBase {
    ENG_CLASS(NQuickMenuDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NQuickMenuDlg.prefab";

    eng::Ref<eng::GuiGrid> m_UIGrid;
    eng::Ref<eng::SceneObject> m_BtnLobby, m_BtnHero, m_BtnInven, m_BtnGuild, m_BtnCombine, m_BtnShop,
        m_BtnSummonShop;

    void Start() override;
    void UpdateGui();

    void ChangeToLobby();
    void ChangeToHero();
    void ChangeToItem();
    void ChangeToItemMake();
    void ChangeToShop();
    void ChangeToSummonShop();
    void ChangeToGuild();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NQuickMenuDlg, ENG_OP(ChangeToLobby), ENG_OP(ChangeToHero), ENG_OP(ChangeToItem),
               ENG_OP(ChangeToItemMake), ENG_OP(ChangeToShop), ENG_OP(ChangeToSummonShop),
               ENG_OP(ChangeToGuild))
