#include "client/items/books/NGameBooksRootGui.h"

void NGameBooksRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NGameBooksRootGui>(this);
}

void NGameBooksRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameBooksRootGui::UpdateGuiBySession() {
    ++m_Redraws;
}
