#include "client/guild/NGuildInven.h"

void NGuildInven::Awake() {
    sm_Instance = eng::Ref<NGuildInven>(this);
}

void NGuildInven::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
