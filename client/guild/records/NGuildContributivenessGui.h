#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The contribution lists without content of their own: they open as any list does and show nothing (the
// contribution bands are the reward dialog's).
class NGuildContributiveness : public NAddScrollViewItem {
    ENG_CLASS(NGuildContributiveness, NAddScrollViewItem)
public:
    void Start() override;
};

ENG_OPERATIONS(NGuildContributiveness)

class NGuildContributivenessGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildContributivenessGui, NAddScrollViewItem)
public:
    // Set before the first frame, not on creation.
    static inline eng::Ref<NGuildContributivenessGui> sm_Instance;

    void Start() override;
    void OnDestroy() override;
    void UpdateGuildContributivenessGui() {}
};

ENG_OPERATIONS(NGuildContributivenessGui, ENG_OP(UpdateGuildContributivenessGui))
