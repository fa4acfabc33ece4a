#pragma once

#include "client/gui/NManagerBase.h"
#include "client/model/guild/NGuildGate.h"

#include <cstdint>
#include <string>

// The guild scene's manager: its entry and exit, the scene changes that start from it, the visit of a
// member's lobby and the removal from the guild the chat server reports. The guild dialogs are pushed on it.
class NGuildManager : public NManagerBase {
    ENG_CLASS(NGuildManager, NManagerBase)
public:
    static inline eng::Ref<NGuildManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the stage below the guild stage (the back key too). Nothing while a fade runs.
    void ChangeToPreSceneStage();
    void ChangeToSendTroop();
    // The hero detail stage for the guild hero selected (the guild screens set the session action first).
    void ChangeToDetail();
    void StartGuildInvadeGame();
    // The member's lobby; the player's own number is refused with "ERROR_VISIT_MYSELF".
    void ChangeToVisit(std::uint64_t user_seq, const std::string& nickName) { VisitUser(user_seq, nickName); }
    // The same from any guild screen, with or without the guild scene.
    static void VisitUser(std::uint64_t user_seq, const std::string& nickName);
    void AlreadyInGuild();
    // The sent join requests changed: the guild information, the sent-request and recommendation lists and
    // the ranking redraw where open.
    virtual void OnProcess_GuildJoinReqList();
    // The guild expelled the player: a notice, whose confirmation forgets the guild and leaves the scene.
    void OpenGuildMemberDeportation();
    void GuildMemberDeportation();
    // The castle view's camera and gate effects belong to the concrete scene manager.
    virtual void SetCameraToGate(NGuildGate /*gate*/) {}
    virtual void SetGateEff(std::uint64_t /*guildSeq*/) {}

    // The lists the sent-request change redraws (filled by the guild screens at start-up).
    static inline eng::Hooks<> sm_OnJoinReqListChanged;
};

ENG_OPERATIONS(NGuildManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToSendTroop),
               ENG_OP(ChangeToDetail), ENG_OP(StartGuildInvadeGame), ENG_OP(AlreadyInGuild),
               ENG_OP(GuildMemberDeportation))
