#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>

namespace eng {
class GuiCenterOnChild;
class GuiLabel;
}  // namespace eng

// The channel window: the channel on four digit wheels, 500 channels to each community server; a channel
// on the server in use is asked for there, one on another server moves the connection.
class NPanelChannelWindow : public NGuiBase {
    ENG_CLASS(NPanelChannelWindow, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/chat/NPanelChannelWindowPreFab.prefab";
    static inline eng::Ref<NPanelChannelWindow> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbMaxChatRoom;
    eng::Ref<eng::GuiCenterOnChild> m_0000;
    eng::Ref<eng::GuiCenterOnChild> m_000;
    eng::Ref<eng::GuiCenterOnChild> m_00;
    eng::Ref<eng::GuiCenterOnChild> m_0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    eng::Task UpdateGui();
    void OnClick_Ok();

    // The channel the wheels show; none while a wheel is missing or shows no digit.
    std::optional<std::uint32_t> ChosenChannel() const;

    static void RegisterTemplate();

private:
    bool HasWheels() const { return m_0000 && m_000 && m_00 && m_0; }
};

ENG_OPERATIONS(NPanelChannelWindow, ENG_OP(OnClick_Ok))
