#pragma once

#include "client/gui/NAddScrollViewItem.h"

// The ranking lists without content of their own (season, normal, honour, news): they open as any list does
// and show nothing, and no screen of the game places them.
class NGuildSeasonRankFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildSeasonRankFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildSeasonRankFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildSeasonRankFrameGui)

class NGuildNormalRankFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildNormalRankFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildNormalRankFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NGuildNormalRankFrameGui)

class NGuildHonorFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildHonorFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildHonorFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildHonorFrameGui() {}
};

ENG_OPERATIONS(NGuildHonorFrameGui, ENG_OP(UpdateGuildHonorFrameGui))

class NGuildNewsFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildNewsFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildNewsFrameGui> sm_Instance;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Hides every row and puts the list back to its start.
    void UpdateGuildNewsFrameGui();
};

ENG_OPERATIONS(NGuildNewsFrameGui, ENG_OP(UpdateGuildNewsFrameGui))
