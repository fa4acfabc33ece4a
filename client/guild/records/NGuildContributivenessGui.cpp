/*
 * Both lists only run the base list's start-up, and the second also keeps sm_Instance pointing at
 * itself until destroyed.
 */
#include "client/guild/records/NGuildContributivenessGui.h"

void NGuildContributiveness::Start() {
    NAddScrollViewItem::Start();
}

void NGuildContributivenessGui::Start() {
    sm_Instance = eng::Ref<NGuildContributivenessGui>(this);
    NAddScrollViewItem::Start();
}

void NGuildContributivenessGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
