/*
 * Lets the player pick a channel on four digit wheels and carries out the move. UpdateGui turns
 * the current channel into wheel positions, and ChosenChannel reads the centred digits back into a
 * number. OnClick_Ok checks that number against the session, then either asks the connected server
 * for the channel or reconnects to the server that holds it. The wheels depend on AddWheel giving
 * each digit object both a name and a label, since one direction uses the name and the other the
 * label.
 */
#include "client/social/chat/NPanelChannelWindow.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/wire/RoomDefine.h"
#include "client/social/NChatManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCenterOnChild.h"
#include "engine/gui/GuiCenterOnClick.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <charconv>
#include <string>

namespace {

// Reads the digit from the label under the centred object, and gives none if nothing is centred.
// The whole text must be one number from 0 to 9: "7" gives 7, while "12", "5a" and an empty text
// give none.
std::optional<std::uint32_t> DigitOf(const eng::GuiCenterOnChild& wheel) {
    const eng::SceneObject* centered = wheel.CenteredObject();
    const eng::GuiLabel* label = centered ? centered->GetComponentInChildren<eng::GuiLabel>(true) : nullptr;
    if (!label) {
        return std::nullopt;
    }
    const std::string& text = label->Text();
    std::uint32_t digit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digit);
    if (error != std::errc() || end != text.data() + text.size() || digit > 9) {
        return std::nullopt;
    }
    return digit;
}

}  // namespace

void NPanelChannelWindow::Awake() {
    sm_Instance = eng::Ref<NPanelChannelWindow>(this);
}

void NPanelChannelWindow::Start() {
    NGuiBase::Start();
    StartTask(UpdateGui(), "UpdateGui");
}

void NPanelChannelWindow::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPanelChannelWindow::UpdateGui() {
    if (!HasWheels()) {
        co_return;
    }
    // The wheels are moved only after the frame in which the window started has ended.
    co_await eng::EndOfFrame{};
    const std::int64_t channel = NChatManager::Channel();
    // CenterOn gets the digit as an object name. Channel 1234 gives 4, 1234 / 10 % 10 = 3, 234 /
    // 100 = 2 and 1234 / 1000 = 1. Four wheels cover channels up to 9999.
    m_0->CenterOn(std::to_string(channel % 10));
    m_00->CenterOn(std::to_string(channel / 10 % 10));
    m_000->CenterOn(std::to_string(channel % 1000 / 100));
    m_0000->CenterOn(std::to_string(channel / 1000));
    if (const NSession* session = NSession::Existing()) {
        if (eng::GuiLabel* label = m_lbMaxChatRoom.Get()) {
            label->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Chat_MaxChnnel"), session->MaxChannel()));
        }
    }
}

std::optional<std::uint32_t> NPanelChannelWindow::ChosenChannel() const {
    if (!HasWheels()) {
        return std::nullopt;
    }
    const auto thousands = DigitOf(*m_0000);
    const auto hundreds = DigitOf(*m_000);
    const auto tens = DigitOf(*m_00);
    const auto units = DigitOf(*m_0);
    // One unreadable wheel voids the whole number, so a missing digit is not taken for zero.
    if (!thousands || !hundreds || !tens || !units) {
        return std::nullopt;
    }
    // Leading zeros drop out: wheels showing 0, 4, 2, 7 give 427. All zeros give 0, which
    // OnClick_Ok rejects.
    return 1000 * *thousands + 100 * *hundreds + 10 * *tens + *units;
}

// An unreadable choice or a refused channel returns early and leaves the window open for another
// try. Without a session the window just closes.
void NPanelChannelWindow::OnClick_Ok() {
    const std::optional<std::uint32_t> chosen = ChosenChannel();
    if (!chosen) {
        return;
    }
    const std::uint32_t channel = *chosen;
    eng::Log::Info("channel_number : " + std::to_string(channel));
    NSession* session = NSession::Existing();
    if (!session) {
        OnClick_Close();
        return;
    }
    const std::uint32_t count = session->MaxChannel();
    // Channels count from 1 to MaxChannel inclusive. The wheels can show 0 and numbers above the
    // limit, so both ends are checked.
    if (channel == 0 || channel > count) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      eng::TextFormat::Format(NUtil::Localize("Fomat_Chat_OverChnnel"), count),
                                      nullptr, "");
        return;
    }
    if (static_cast<std::int64_t>(channel) == NChatManager::Channel()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Chat_SameChnnel"), nullptr, "");
        return;
    }
    // Subtracting 1 keeps the last channel of a server on that server. With 500 channels each, 500
    // gives 499 / 500 = 0 and 501 gives 500 / 500 = 1.
    const std::size_t index = (channel - 1) / RoomDefine::MAX_ROOM;
    NetManager* net = NetManager::sm_Instance.Get();
    // The comparison is signed, so a negative m_ConnectServerIndex matches no server and leads to
    // the reconnecting branch.
    if (static_cast<std::int64_t>(index) == session->m_ConnectServerIndex) {
        // The channel counts as entered once the server confirms it.
        if (net) {
            net->ChannelChange(channel);
        }
    } else if (index < session->m_CommunityServerList.size()) {
        // The session takes the new index, address and channel before the connection is replaced,
        // because Connect below is given the address from the session. An index past the server
        // list changes nothing, and the window still closes.
        session->m_ConnectServerIndex = static_cast<std::int32_t>(index);
        session->m_CommunityServerIP = session->m_CommunityServerList[index];
        session->SelectChannel = static_cast<int>(channel);
        if (net) {
            net->Disconnect();
            net->Connect(session->m_CommunityServerIP, session->m_CommunityServerPort);
        }
    }
    OnClick_Close();
}

namespace {

// Builds one wheel with the digits 0 to 9 from top to bottom, 24 apart: 0 stands at 110 and 9 at
// 110 - 216 = -106. The areas are 22 high, which leaves a gap of 2 between neighbours.
eng::GuiCenterOnChild* AddWheel(eng::SceneObject& root, const char* name, float x) {
    eng::SceneObject* wheel = NMessageBoxSlots::AddChild(root, name, x, 0.0f);
    for (int digit = 0; digit < 10; ++digit) {
        const std::string text = std::to_string(digit);
        // The object's name is the digit itself, which is what UpdateGui passes to CenterOn.
        eng::SceneObject* child = NMessageBoxSlots::AddChild(*wheel, text, 0.0f, 110.0f - 24.0f * static_cast<float>(digit));
        auto* area = child->AddComponent<eng::GuiSprite>();
        area->SetDimensions(60, 22);
        area->SetDepth(1);
        // The collider gives the digit an area to click, which GuiCenterOnClick needs to bring it
        // to the centre.
        area->SetCollider(true);
        child->AddComponent<eng::GuiCenterOnClick>();
        NMessageBoxSlots::AddLabelAt(*child, "Digit", 0.0f, 0.0f, 40)->SetText(text);
    }
    return wheel->AddComponent<eng::GuiCenterOnChild>();
}

}  // namespace

void NPanelChannelWindow::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* window = root.AddComponent<NPanelChannelWindow>();
        NMessageBoxSlots::BuildFrame(root, *window, 500, 420);
        window->m_lbMaxChatRoom = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "lbMaxChatRoom", 0.0f, 170.0f, 400));
        // The wheels run from thousands on the left to units on the right, so the row reads as a
        // number. Each must be stored in the field for its place, as ChosenChannel weighs the
        // digits by field.
        window->m_0000 = eng::Ref<eng::GuiCenterOnChild>(AddWheel(root, "Wheel_0000", -150.0f));
        window->m_000 = eng::Ref<eng::GuiCenterOnChild>(AddWheel(root, "Wheel_000", -50.0f));
        window->m_00 = eng::Ref<eng::GuiCenterOnChild>(AddWheel(root, "Wheel_00", 50.0f));
        window->m_0 = eng::Ref<eng::GuiCenterOnChild>(AddWheel(root, "Wheel_0", 150.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Ok", -100.0f, -170.0f, window, "OnClick_Ok", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -170.0f, window, "OnClick_Close", "Tag_Close");
    });
}
