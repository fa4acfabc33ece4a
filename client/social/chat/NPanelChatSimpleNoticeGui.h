#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/tsChatData.h"

namespace eng {
class GuiSprite;
}
class NChatGetInfoFormGui;

// The short notice: a strip with the latest chat line, for a while of real time, where the scene allows
// chat notices and neither the chat window nor the notice panel is open. Never more than one.
class NPanelChatSimpleNoticeGui : public NGuiBase {
    ENG_CLASS(NPanelChatSimpleNoticeGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/chat/NPanelChatSimpleNoticeGui.prefab";
    static inline eng::Ref<NPanelChatSimpleNoticeGui> sm_Instance;

    eng::Ref<NChatGetInfoFormGui> m_ChatGui;
    eng::Ref<eng::GuiSprite> m_BackSprite;
    float m_AutoDestroyTime = 0.0f;
    float m_LastRealTime = 0.0f;

    static void Add_Chat(const tsChatData& data);
    void UpdateGui(const tsChatData& data);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelChatSimpleNoticeGui)
