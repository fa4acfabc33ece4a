#pragma once

#include "client/app/NManagerBase.h"

// The guild scene's manager: the guild screens' dialogs are pushed on it. The guild scene's own screens come
// with the guild's work.
class NGuildManager : public NManagerBase {
    ENG_CLASS(NGuildManager, NManagerBase)
public:
    static inline eng::Ref<NGuildManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // The hero detail stage for the guild hero selected (the guild screens set the session action first).
    void ChangeToDetail();
    // The guild expelled the player: a notice, whose confirmation forgets the guild and leaves the scene.
    void OpenGuildMemberDeportation();
    void OnConfirmGuildMemberDeportation();
};

ENG_OPERATIONS(NGuildManager, ENG_OP(ChangeToDetail), ENG_OP(OnConfirmGuildMemberDeportation))
