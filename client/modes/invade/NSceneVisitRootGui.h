#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/Hooks.h"
#include "client/wire/NFriendState.h"
#include "engine/text/DateTime.h"

#include <string>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The root screen of a visited player's lobby: the title (a friend or another player), the menu (honour,
// friendship, heroes, friendly match, post), the time until honour can be sent again, and back.
class NSceneVisitRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneVisitRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/visit/NSceneVisitRootGui.prefab";
    static inline eng::Ref<NSceneVisitRootGui> sm_Instance;
    // Back to the lobby's previous stage (the lobby's, filled by client/content).
    static inline eng::Hooks<> sm_OnBack;

    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_Honor;
    eng::Ref<eng::SceneObject> m_Friend;
    eng::Ref<eng::SceneObject> m_Hero;
    eng::Ref<eng::SceneObject> m_Pvp;
    eng::Ref<eng::SceneObject> m_Post;
    eng::Ref<eng::GuiButton> m_BtnHonor;
    eng::Ref<eng::GuiButton> m_BtnFriend;
    eng::Ref<eng::GuiButton> m_BtnHero;
    eng::Ref<eng::GuiButton> m_BtnPost;
    eng::Ref<eng::GuiLabel> m_txtLastCoinTime;
    eng::Ref<eng::GuiLabel> m_lbSceneName;

    void UpdateVisitMenu(bool bFriend);
    // The honour button and its timer from the last time honour was sent (a day must pass), at now.
    void UpdateHonorTime(eng::DateTime lastCoinTime);
    void UpdateHonorTimeAt(eng::DateTime lastCoinTime, eng::DateTime now);
    void UpdateFriendState(NFriendState friendState);
    // The battle-ready panel's start in the visit scene: the friendly match against the visited player.
    void StartPvpGameWidhFriend();

    void OnClick_ChangePreStage();
    void OnClick_FriendSendHonor();
    void OnClick_FriendInviteSend();
    void OnClick_Hero();
    void OnClick_Pvp();
    void OnClick_post();
    void SendPacket_FriendSendHonor();
    void SendPacket_FriendInviteSend();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The screen's template.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneVisitRootGui, ENG_OP(OnClick_ChangePreStage), ENG_OP(OnClick_FriendSendHonor),
               ENG_OP(OnClick_FriendInviteSend), ENG_OP(OnClick_Hero), ENG_OP(OnClick_Pvp), ENG_OP(OnClick_post),
               ENG_OP(SendPacket_FriendSendHonor), ENG_OP(SendPacket_FriendInviteSend),
               ENG_OP(StartPvpGameWidhFriend))

// The visited player's panel: level, "nickname(user number)" (escaped), self-introduction and title hero.
class NVisitUserInfoGui : public eng::Component {
    ENG_CLASS(NVisitUserInfoGui, eng::Component)
public:
    static constexpr const char* kFallbackAtlas = "bundle/gui/gui_atlas/atlas_card/pfAtlas_Card000.prefab";
    // The title card shown for a hero without a table row.
    static constexpr const char* kFallbackSprite = "spCardDefault";

    eng::Ref<eng::GuiLabel> m_TxNickName;
    eng::Ref<eng::GuiLabel> m_TxLevel;
    eng::Ref<eng::GuiLabel> m_Intro;
    eng::Ref<eng::GuiSprite> m_MasterCard;

    void UpdateGui();
    void Start() override;
};

ENG_OPERATIONS(NVisitUserInfoGui)
