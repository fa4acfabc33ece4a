#pragma once

#include "client/gui/NGuiBase.h"
#include "client/social/chat/NPanelChannelWindow.h"
#include "engine/core/Task.h"

#include <cstdint>

namespace eng {
class GuiLabel;
}

// The battle screen's part of the chat window: its channel label, its way to the channel window and its
// hide, which keeps the window for the next time it is shown.
class NGameChatGui : public NGuiBase {
    ENG_CLASS(NGameChatGui, NGuiBase)
public:
    static constexpr const char* kChannelWindowPath = NPanelChannelWindow::kPath;
    static inline eng::Ref<NGameChatGui> sm_NGameChatGui;

    eng::Ref<eng::GuiLabel> channel_label;

    void Start() override;
    void OnDestroy() override;

    eng::Task UpdateChatGuiCo();
    void ChangeChannel(std::int64_t channel_number);
    void UpdateChatItemGui();
    void OnClick_ChangeChannel();
    void CloseChatGui();
};

ENG_OPERATIONS(NGameChatGui, ENG_OP(OnClick_ChangeChannel), ENG_OP(CloseChatGui))
