#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The cross-promotion campaigns that apply to the player, one banner row each, in the attend list's order.
class NEventPromotionWebpage : public NAddScrollViewItem {
    ENG_CLASS(NEventPromotionWebpage, NAddScrollViewItem)
public:
    static constexpr const char* kRowPath = "bundle/gui/etc/NEventPromotionObj.prefab";

    static inline eng::Ref<NEventPromotionWebpage> sm_Instance;

    void Awake() override;
    // Builds the list once, from the notice board's attend list.
    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NEventPromotionWebpage)
