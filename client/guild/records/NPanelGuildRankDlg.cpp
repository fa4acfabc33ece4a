#include "client/guild/records/NPanelGuildRankDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

namespace {

// Each screen keeps its newest instance while it lives.
template <class T>
void Register(T* self) {
    T::sm_Instance = eng::Ref<T>(self);
}

template <class T>
void Unregister(T* self) {
    if (T::sm_Instance.Get() == self) {
        T::sm_Instance.Reset();
    }
}

}  // namespace

void NPanelGuildRankDlg::Awake() {
    NGuiBase::Awake();
    Register(this);
}

void NPanelGuildRankDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    Unregister(this);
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

void NGuildSeasonRankFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    Register(this);
}
void NGuildSeasonRankFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildSeasonRankFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    Unregister(this);
}

void NGuildNormalRankFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    Register(this);
}
void NGuildNormalRankFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildNormalRankFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    Unregister(this);
}

void NGuildHonorFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    Register(this);
}
void NGuildHonorFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildHonorFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    Unregister(this);
}

void NGuildNewsFrameGui::Awake() {
    NAddScrollViewItem::Awake();
    Register(this);
}
void NGuildNewsFrameGui::Start() {
    NAddScrollViewItem::Start();
}
void NGuildNewsFrameGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    Unregister(this);
}
void NGuildNewsFrameGui::UpdateGuildNewsFrameGui() {
    UnActiveChild();
    ResetPosition();
}
