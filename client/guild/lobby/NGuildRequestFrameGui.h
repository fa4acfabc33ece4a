#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildJoinReqInfo.h"

#include <optional>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NGuildMark;

// One join request the player sent: the guild, its rank and whether it refused; cancel (or, refused,
// dismiss) and the guild's detail.
class NGuildRequestObjGui : public eng::Component {
    ENG_CLASS(NGuildRequestObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildRequestObjGui.prefab";

    std::optional<NetGuildJoinReqInfo> m_ReqInfo;
    eng::Ref<eng::GuiLabel> m_MasetName, m_GuildName, m_GuildIntro, mGuildRank, mGuildLastRank;
    eng::Ref<NGuildMark> m_GuildMark;
    eng::Ref<eng::GuiSprite> m_GuildTierEmblem;
    eng::Ref<eng::GuiLabel> m_GuildTireNum;
    eng::Ref<eng::GuiLabel> m_labelCancleBtn;
    eng::Ref<eng::SceneObject> m_objReject;

    const std::optional<NetGuildJoinReqInfo>& ReqInfo() const { return m_ReqInfo; }
    void Start() override { UpdateGui(); }
    void UpdateGui();
    void OnClick_Cancel();
    void Notify_Cancel();
    void OnClick_Infomation();
    eng::Task UpdateGuiCo();
};

// The list of the join requests the player sent, redrawn from the store after every change.
class NGuildRequestFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildRequestFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildRequestFrameGui> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateRequestFrameGui();
};

ENG_OPERATIONS(NGuildRequestObjGui, ENG_OP(OnClick_Cancel), ENG_OP(Notify_Cancel), ENG_OP(OnClick_Infomation))
ENG_OPERATIONS(NGuildRequestFrameGui)
