/*
 * Builds the ranking page as a 1000 by 560 root with a 640 by 520 child frame, whose
 * NGuildRankFrameGui component holds the list and the page label; the page itself only maintains
 * sm_Instance.
 */
#include "client/guild/records/NPanelGuildRankDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

void NPanelGuildRankDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildRankDlg>(this);
}

void NPanelGuildRankDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered page clears the entry, so a page created later keeps its own.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildRankDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<NPanelGuildRankDlg>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(1000, 560);
        eng::SceneObject* frame = NMessageBoxSlots::AddChild(root, "RankFrame", 0.0f, 0.0f);
        auto* ranking = frame->AddComponent<NGuildRankFrameGui>();
        frame->AddComponent<eng::GuiWidget>()->SetDimensions(640, 520);
        NGuildRankFrameGui::BuildList(*frame, *ranking, ranking->m_TxPage, ranking);
    });
}
