/*
 * Builds a panel with a grid of labels and fills them with table digests when it starts. The
 * template builder stores the labels in m_TxMD5List in grid order, and Start pairs them with the
 * digests by index, so that order decides which digest appears where.
 */
#include "client/app/NPanelMd5Gui.h"

#include "client/app/NGameOptionGui.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <string>

void NPanelMd5Gui::Start() {
    NGuiBase::Start();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    const std::vector<std::string> digests = data->GetXmlMd5List();
    // The shorter list sets the end: 50 digests on 48 labels leave two unshown, while 40 leave
    // eight labels untouched.
    for (std::size_t i = 0; i < std::min(digests.size(), m_TxMD5List.size()); ++i) {
        if (eng::GuiLabel* label = m_TxMD5List[i].Get()) {
            label->SetText(digests[i]);
        }
    }
}

void NPanelMd5Gui::RegisterTemplate() {
    NObjectTemplate::Register(NGameOptionGui::kMd5PrefabPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelMd5Gui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 1000, 660);
        auto* grid =
            NMessageBoxSlots::AddChild(root, "Digests", -330.0f, 280.0f)->AddComponent<eng::GuiGrid>();
        // Three columns of 330 take 990 of the frame's 1000 width, and 48 labels make 16 rows of
        // 36, 576 of its 660 height.
        grid->SetMaxPerLine(3);
        grid->SetCellWidth(330.0f);
        grid->SetCellHeight(36.0f);
        for (int i = 0; i < kLabels; ++i) {
            panel->m_TxMD5List.emplace_back(NMessageBoxSlots::AddLabelAt(
                grid->Owner(), ("TxMD5_" + std::to_string(i)).c_str(), 0.0f, 0.0f, 320));
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 300.0f, panel, "OnClick_Close", "Tag_Close");
    });
}
