#pragma once

#include "engine/core/Component.h"

class NPlayer;

// The label over a lobby hero the player tapped; it leads to that hero's detail screen.
class NPlayerDetailShortCutGui : public eng::Component {
    ENG_CLASS(NPlayerDetailShortCutGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NPlayerDetailHeadUpGuiPrefab.prefab";

    NPlayer* Player() const { return m_Player.Get(); }
    // Also sets the hero the label stands over.
    void SetPlayer(NPlayer* player);

    void OnClick_HeroDetail();
    // Bound to the end of the label's closing tween.
    void DestroySelf();

    static void RegisterTemplate();

private:
    eng::Ref<NPlayer> m_Player;
};

ENG_OPERATIONS(NPlayerDetailShortCutGui, ENG_OP(OnClick_HeroDetail), ENG_OP(DestroySelf))
