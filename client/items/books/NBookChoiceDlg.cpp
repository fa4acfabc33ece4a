#include "client/items/books/NBookChoiceDlg.h"

#include "client/model/items/NCollectionInven.h"

void NBookChoiceDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NBookChoiceDlg>(this);
}

void NBookChoiceDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NBookChoiceDlg::UpdateGui() {
    const NCollectionInven* collection = NCollectionInven::sm_Instance.Get();
    m_NewReward = collection && collection->NewReward;
}
