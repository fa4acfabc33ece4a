/*
 * Keeps the chat window's channel label and row layout current for the battle screen, opens the
 * channel window and hides the chat. It sits on the same root object as NChatWindowGui and shares
 * its label, so whichever of the two wrote last decides the text.
 */
#include "client/social/chat/NGameChatGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NTemplateMissing.h"
#include "client/resources/AssetLoader.h"
#include "client/social/NChatManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

#include <string>

void NGameChatGui::Start() {
    NGuiBase::Start();
    sm_NGameChatGui = eng::Ref<NGameChatGui>(this);
}

void NGameChatGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_NGameChatGui.Get() == this) {
        sm_NGameChatGui.Reset();
    }
}

// Waits for the end of the frame before it writes the label and lays out the rows, so changes made
// during the frame are included.
eng::Task NGameChatGui::UpdateChatGuiCo() {
    co_await eng::EndOfFrame{};
    ChangeChannel(NChatManager::Channel());
    UpdateChatItemGui();
}

void NGameChatGui::ChangeChannel(std::int64_t channel_number) {
    eng::GuiLabel* label = channel_label.Get();
    if (!label) {
        eng::Log::Info("chat channel label is null");
        return;
    }
    label->SetText(std::to_string(channel_number) + " " + NUtil::Localize("번 채널"));
}

void NGameChatGui::UpdateChatItemGui() {
    // The grid places its rows before the scroll view resets, so the reset works on the new
    // layout.
    if (auto* grid = Owner().GetComponentInChildren<eng::GuiGrid>(true)) {
        grid->Reposition();
    }
    if (auto* scroll = Owner().GetComponentInChildren<eng::GuiScrollView>(true)) {
        scroll->ResetPosition();
    }
}

// The channel window is attached to the object named "UI Camera"; without that object or the
// template, nothing opens.
void NGameChatGui::OnClick_ChangeChannel() {
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    if (!camera) {
        eng::Log::Info("not exist UI Camera.");
        return;
    }
    const auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(kChannelWindowPath, true,
                                                                GameLoad::CachingType::Mortality_LoadStep);
    if (!loaded) {
        eng::Log::Error(std::string("Gui res cant find ") + kChannelWindowPath);
        NTemplateMissing::Tell(kChannelWindowPath);
        return;
    }
    AddChild(camera, *loaded, true);
}

// Deactivates the root, and with it the whole chat window.
void NGameChatGui::CloseChatGui() {
    Owner().SetActive(false);
    PlayCloseSound();
}
