#include "client/guild/records/NGuildRankFrames.h"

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
