#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiSprite;
class GuiToggle;
}  // namespace eng
class NGuildMark;

// Choosing an emblem: a grid of the 18 frames and one of the 18 symbols, a preview of its own choice, and
// the confirmation that hands the choice to the creation dialog.
class NPanelGuildMarkSelectGui : public NGuiBase {
    ENG_CLASS(NPanelGuildMarkSelectGui, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildMarkSelectGui> sm_Instance;
    static void RegisterTemplate();

    int SymbolIndex = 0;
    int FrameIndex = 0;
    eng::Ref<NGuildMark> m_CreateMark;
    eng::Ref<eng::SceneObject> m_objSelectMark;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgList;
    eng::Ref<eng::GuiSprite> m_SpGuildSimbolFrame;
    eng::Ref<eng::GuiSprite> m_SpGuildFrameFrame;
    eng::Ref<eng::GuiGrid> m_FrameGrid;
    eng::Ref<eng::GuiGrid> m_SymbolGrid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnNotify_SelectGuildMark(int i, int sprite_index);
    void OnNotify_SelectGuildMark(int i, const std::string& spriteName);
    void OnToggle_SubToggle1();
    void OnToggle_SubToggle2();
    void OnClick_RandGuildMark();
    void OnClick_Ok();

private:
    void UpdatePrompt();
};

ENG_OPERATIONS(NPanelGuildMarkSelectGui, ENG_OP(OnToggle_SubToggle1), ENG_OP(OnToggle_SubToggle2),
               ENG_OP(OnClick_RandGuildMark), ENG_OP(OnClick_Ok))
