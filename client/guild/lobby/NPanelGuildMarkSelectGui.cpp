/*
 * Lets the player put together a guild emblem from a frame and a symbol and hands the result to
 * NPanelGuildCreateDlg. Layer 0 is the frame and layer 1 the symbol, and index 0 means that
 * nothing is chosen, so real choices start at 1. The starting choice and the random button both go
 * through OnNotify_SelectGuildMark, which keeps the stored index, the preview and the prompt in
 * step. The creation dialog receives the choice in OnClick_Ok; until then only this dialog's own
 * copy changes.
 */
#include "client/guild/lobby/NPanelGuildMarkSelectGui.h"

#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

namespace {

using Setting = NConstantsCS::GuildSetting;

// Does nothing for a missing mark or a layer outside the list. The test for a negative i has to
// come before the cast, which would turn it into a huge unsigned number.
void SetLayer(NGuildMark* mark, int i, const std::string& sprite) {
    if (!mark || i < 0 || static_cast<std::size_t>(i) >= mark->m_GuildMarkLayerList.size()) {
        return;
    }
    if (eng::GuiSprite* layer = mark->m_GuildMarkLayerList[static_cast<std::size_t>(i)].Get()) {
        layer->Owner().SetActive(true);
        layer->SetSpriteName(sprite);
    }
}

// One cell per index under the grid, in index order, each an emblem showing only that layer; then the grid
// lays them out.
void FillGrid(eng::GuiGrid* grid, int count, int layer) {
    if (!grid) {
        return;
    }
    // Starts at 1 because index 0 stands for no choice; a cell for 0 would offer something
    // OnClick_Ok refuses.
    for (int index = 1; index <= count; ++index) {
        NGuildMark* cell = NGuildMark::AddTo(grid->Owner(), "Cell", 0.0f, 0.0f);
        eng::GuiSprite* shown = cell->m_GuildMarkLayerList[static_cast<std::size_t>(layer)].Get();
        // The collider and the button go on the object of the one layer shown, so a tap on the
        // visible picture runs the cell's OnClick_Click.
        shown->SetCollider(true);
        auto* button = shown->Owner().AddComponent<eng::GuiButton>();
        button->onClick.emplace_back(cell, "OnClick_Click");
        cell->InitGuildMark(layer, layer == 0 ? NGuildInven::GetGuildMarkFrame(index)
                                              : NGuildInven::GetGuildMarkSymbol(index));
    }
    grid->Reposition();
}

}  // namespace

void NPanelGuildMarkSelectGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildMarkSelectGui>(this);
}

void NPanelGuildMarkSelectGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Takes over the creation dialog's present choice, or 0 for both layers without that dialog, and
// draws it through OnNotify_SelectGuildMark. The grids are filled last, and only while NGuildInven
// exists.
void NPanelGuildMarkSelectGui::Start() {
    NGuiBase::Start();
    const NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get();
    SymbolIndex = create ? create->SymbolIndex : 0;
    FrameIndex = create ? create->FrameIndex : 0;
    UpdatePrompt();
    OnNotify_SelectGuildMark(1, SymbolIndex);
    OnNotify_SelectGuildMark(0, FrameIndex);
    OnToggle_SubToggle1();
    if (NGuildInven::sm_Instance) {
        FillGrid(m_FrameGrid.Get(), Setting::GuildMarkFrameCount, 0);
        FillGrid(m_SymbolGrid.Get(), Setting::GuildMarkSymbolCount, 1);
    }
}

void NPanelGuildMarkSelectGui::UpdatePrompt() {
    if (eng::SceneObject* prompt = m_objSelectMark.Get()) {
        // Either choice alone hides the prompt: frame 3 with symbol 0 does so, though OnClick_Ok
        // will still ask for the symbol.
        prompt->SetActive(SymbolIndex == 0 && FrameIndex == 0);
    }
}

// Any i other than 0 is stored as the symbol, while SetLayer changes the preview only if i is one
// of its layers.
void NPanelGuildMarkSelectGui::OnNotify_SelectGuildMark(int i, int sprite_index) {
    if (i != 0) {
        SymbolIndex = sprite_index;
        SetLayer(m_CreateMark.Get(), i, NGuildInven::GetGuildMarkSymbol(sprite_index));
    } else {
        FrameIndex = sprite_index;
        SetLayer(m_CreateMark.Get(), i, NGuildInven::GetGuildMarkFrame(sprite_index));
    }
    UpdatePrompt();
}

void NPanelGuildMarkSelectGui::OnNotify_SelectGuildMark(int i, const std::string& spriteName) {
    // The sprite name is turned back into an index, so this ends in the int overload above.
    // Without NGuildInven the choice becomes 0, that is, none.
    OnNotify_SelectGuildMark(i, NGuildInven::sm_Instance ? NGuildInven::FindGuildMarkIndex(spriteName) : 0);
}

void NPanelGuildMarkSelectGui::OnToggle_SubToggle1() {
    // The tab switched off by the choice of the other must not switch itself on again.
    if (!NGuildScreenParts::SwitchedOn()) {
        return;
    }
    // m_TgList holds the frame tab at 0 and the symbol tab at 1, the order in which
    // RegisterTemplate adds them.
    if (!m_TgList.empty() && m_TgList[0]) {
        m_TgList[0]->Set(true);
    }
    // The tabs only move the marker between the two headings; neither grid is hidden here.
    if (m_SpGuildSimbolFrame) {
        m_SpGuildSimbolFrame->Owner().SetActive(false);
    }
    if (m_SpGuildFrameFrame) {
        m_SpGuildFrameFrame->Owner().SetActive(true);
    }
}

void NPanelGuildMarkSelectGui::OnToggle_SubToggle2() {
    if (!NGuildScreenParts::SwitchedOn()) {
        return;
    }
    if (m_TgList.size() > 1 && m_TgList[1]) {
        m_TgList[1]->Set(true);
    }
    if (m_SpGuildSimbolFrame) {
        m_SpGuildSimbolFrame->Owner().SetActive(true);
    }
    if (m_SpGuildFrameFrame) {
        m_SpGuildFrameFrame->Owner().SetActive(false);
    }
}

void NPanelGuildMarkSelectGui::OnClick_RandGuildMark() {
    OnNotify_SelectGuildMark(0, NPanelGuildCreateDlg::RandomFrame());
    OnNotify_SelectGuildMark(1, NPanelGuildCreateDlg::RandomSymbol());
}

void NPanelGuildMarkSelectGui::OnClick_Ok() {
    // The frame is tested first, so with neither part chosen the player gets the frame notice
    // alone. A refusal leaves the dialog open and the choice as it was.
    if (FrameIndex == 0) {
        NOkMessageBox::OpenNotice("Plz_GuildMarkSelect_Frame");
        return;
    }
    if (SymbolIndex == 0) {
        NOkMessageBox::OpenNotice("Plz_GuildMarkSelect_Symbol");
        return;
    }
    if (NPanelGuildCreateDlg* create = NPanelGuildCreateDlg::sm_Instance.Get()) {
        create->OnNotify_SelectGuildMark(0, FrameIndex);
        create->OnNotify_SelectGuildMark(1, SymbolIndex);
        // Runs after both layers are handed over, so that it does not act on a new frame with an
        // old symbol.
        create->SelectGuildMark();
    }
    OnClick_Close();
}

void NPanelGuildMarkSelectGui::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kMarkSelectDlg, "GuiPopup", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildMarkSelectGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 600);
        dialog->m_CreateMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "Preview", 0.0f, 200.0f));
        dialog->m_objSelectMark =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "SelectMark", 0.0f, 140.0f));
        for (int i = 0; i < 2; ++i) {
            // i = 0 puts the frame tab at x = -300 and i = 1 the symbol tab at 300; the two
            // markers below use the same x values.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
                root, i == 0 ? "Tab_Frame" : "Tab_Symbol", -300.0f + 600.0f * i, 100.0f, 39034,
                i == 0 ? "Label_GuildMark_Frame" : "Label_GuildMark_Symbol");
            toggle->onChange.emplace_back(dialog, i == 0 ? "OnToggle_SubToggle1" : "OnToggle_SubToggle2");
            dialog->m_TgList.emplace_back(toggle);
        }
        eng::SceneObject* frameMark = NMessageBoxSlots::AddChild(root, "FrameChoosing", -300.0f, 60.0f);
        dialog->m_SpGuildFrameFrame = eng::Ref<eng::GuiSprite>(frameMark->AddComponent<eng::GuiSprite>());
        eng::SceneObject* symbolMark = NMessageBoxSlots::AddChild(root, "SymbolChoosing", 300.0f, 60.0f);
        dialog->m_SpGuildSimbolFrame = eng::Ref<eng::GuiSprite>(symbolMark->AddComponent<eng::GuiSprite>());
        const auto grid = [&](const char* name, float y) {
            // A line of 18 cells spans 17 steps of 60, which is 1020, so a start at -510 centres
            // it. The symbol grid begins 100 below the frame grid, which leaves room for one line
            // of height 70; a nineteenth frame would wrap into the symbols.
            auto* cells = NMessageBoxSlots::AddChild(root, name, -510.0f, y)->AddComponent<eng::GuiGrid>();
            cells->SetArrangement(eng::GuiGrid::Arrangement::Horizontal);
            cells->SetCellWidth(60.0f);
            cells->SetCellHeight(70.0f);
            cells->SetMaxPerLine(18);
            return eng::Ref<eng::GuiGrid>(cells);
        };
        dialog->m_FrameGrid = grid("FrameGrid", 0.0f);
        dialog->m_SymbolGrid = grid("SymbolGrid", -100.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Rand", -150.0f, -220.0f, dialog, "OnClick_RandGuildMark",
                                    "Label_Guild_RandMark");
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 150.0f, -220.0f, dialog, "OnClick_Ok",
                                    "Label_Common_Confirm");
    });
}
