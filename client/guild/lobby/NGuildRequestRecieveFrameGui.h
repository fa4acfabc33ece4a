#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "engine/text/TimeSpan.h"

#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One join request the guild received: the applicant, accept, reject and a visit of the applicant's lobby.
class NGuildRequestRecieveObjGui : public eng::Component {
    ENG_CLASS(NGuildRequestRecieveObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRequestRecieveObjGui.prefab";

    std::optional<NetGuildJoinReqRecvInfo> _ReqRecvInfo;
    eng::Ref<eng::GuiLabel> mMemberName, mMemberLevel, mMemberTroopBattle, mMemberConnectTime;
    eng::Ref<eng::GuiSprite> mMemberIcon, mMemberIconFrame;

    void Update() override;
    eng::Task UpdateGuiCo();
    void OnClick_Accept();
    void OnNotify_Accept();
    void OnClick_Reject();
    void OnNotify_Reject();
    void OnClick_Visit();

    // "Label_Common_LastAccessTime" with the time since the last login: a moment, hours and minutes, days
    // and hours, or days ago.
    static std::string ConnectTimeText(eng::TimeSpan elapsed);

private:
    void Draw();
    bool MayDecide();
    // The yes/no box naming the applicant; yes runs the answer operation.
    void AskDecision(const char* question, const char* answer);
};

// The join requests the guild received, asked for each time the list shows (when marked stale).
class NGuildRequestRecieveFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildRequestRecieveFrameGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRequestRecieveFrameGui.prefab";
    static inline eng::Ref<NGuildRequestRecieveFrameGui> sm_Instance;
    static void RegisterTemplate();
    // Builds the list under a screen's root (the template, and a page of a screen that shows the requests).
    static NGuildRequestRecieveFrameGui* AddTo(eng::SceneObject& parent);

    eng::Ref<eng::SceneObject> m_NoJoinUser;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateRequestRecieveFrameGui();
};

ENG_OPERATIONS(NGuildRequestRecieveObjGui, ENG_OP(OnClick_Accept), ENG_OP(OnNotify_Accept),
               ENG_OP(OnClick_Reject), ENG_OP(OnNotify_Reject), ENG_OP(OnClick_Visit))
ENG_OPERATIONS(NGuildRequestRecieveFrameGui)
