/*
 * Shows the box that asks whether to quit, and tells listeners when it opens and when it goes.
 * OpenMessagAppQuit replaces a box that is still open, pushes the prefab and announces true;
 * OnDestroy announces false. RegisterTemplate describes how that prefab is built, so it has to run
 * before the first box is opened. sm_Instance names the current box.
 */
#include "client/lobby/NMessageBoxAppQuit.h"

#include "client/app/NApplication.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTexture.h"

#include <map>

namespace {

// Created on first use, so a listener can be added at any point of the start-up, whatever the
// order of static initialisation.
std::map<std::size_t, NMessageBoxAppQuit::VisibleListener>& Listeners() {
    static std::map<std::size_t, NMessageBoxAppQuit::VisibleListener> listeners;
    return listeners;
}

}  // namespace

std::size_t NMessageBoxAppQuit::AddDidOnAppQuitMessageBox(VisibleListener listener) {
    static std::size_t next = 0;
    // Ids start at 1 and keep counting up after a removal, so an old id cannot remove a newer
    // listener.
    Listeners().emplace(++next, std::move(listener));
    return next;
}

void NMessageBoxAppQuit::RemoveDidOnAppQuitMessageBox(std::size_t id) {
    Listeners().erase(id);
}

void NMessageBoxAppQuit::RaiseVisible(bool visible) {
    // A copy, so that a listener may remove itself.
    const auto listeners = Listeners();
    // Because the round runs over the copy, a listener removed by another one during it is still
    // called this time.
    for (const auto& [id, listener] : listeners) {
        if (listener) {
            listener(visible);
        }
    }
}

eng::SceneObject* NMessageBoxAppQuit::OpenMessagAppQuit(std::string_view text) {
    if (NMessageBoxAppQuit* open = sm_Instance.Get()) {
        eng::World::Destroy(&open->Owner());
        // Reset at once, so that the reference does not depend on when the old box's OnDestroy
        // runs.
        sm_Instance.Reset();
    }
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    NMessageBoxAppQuit* quit = box ? box->GetComponent<NMessageBoxAppQuit>() : nullptr;
    if (quit) {
        quit->SetMESSAGE(text);
    }
    RaiseVisible(true);
    return box;
}

std::optional<std::string> NMessageBoxAppQuit::MESSAGE() const {
    const eng::GuiLabel* label = m_TextMessage.Get();
    // No value means that the label is missing, which differs from a label whose text is empty.
    return label ? std::optional<std::string>(label->Text()) : std::nullopt;
}

void NMessageBoxAppQuit::SetMESSAGE(std::string_view text) {
    if (eng::GuiLabel* label = m_TextMessage.Get()) {
        label->SetText(std::string(text));
    }
}

void NMessageBoxAppQuit::Awake() {
    sm_Instance = eng::Ref<NMessageBoxAppQuit>(this);
}

void NMessageBoxAppQuit::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NMessageBoxAppQuit>(this);
    const NSession* session = NSession::sm_Session();
    // The publisher's number serves as an index into m_textures: with 1, only the second banner
    // can show. No session counts as 0, and a number past the end leaves all banners hidden.
    const std::size_t publisher = session ? static_cast<std::size_t>(session->m_publisher) : 0;
    for (std::size_t i = 0; i < m_textures.size(); ++i) {
        if (eng::SceneObject* banner = m_textures[i].Get()) {
            // A banner whose picture the pack does not hold stays hidden rather than an empty frame.
            const eng::GuiTexture* picture = banner->GetComponent<eng::GuiTexture>();
            const bool drawn = picture && (picture->MainPicture() || !picture->TextureName().empty());
            banner->SetActive(i == publisher && drawn);
        }
    }
}

void NMessageBoxAppQuit::OnDestroy() {
    RaiseVisible(false);
    NGuiBase::OnDestroy();
    // A newer box may already have taken over the reference, and it must then stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NMessageBoxAppQuit::OnClick_Link() {
    OnClick_Close();
}

void NMessageBoxAppQuit::AppQuit() {
    NApplication::AppQuit();
}

void NMessageBoxAppQuit::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxAppQuit>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::HoldTouches(root);
        // Start and SetMESSAGE work through the references stored here, and without this one the
        // text would silently not be set.
        box->m_TextMessage =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f));
        // The order matters, because Start compares each banner's index with the publisher's
        // number. A new banner must go at the place that matches its publisher.
        for (const char* name : {"Banner_Varento", "Banner_Kelvoa", "Banner_Tarn"}) {
            eng::SceneObject* banner = eng::SceneObject::Create(name, &root);
            banner->SetLocalPosition({0.0f, 110.0f, 0.0f});
            banner->AddComponent<eng::GuiTexture>()->SetDimensions(560, 80);
            box->m_textures.emplace_back(banner);
        }
        // The buttons name their methods as text, so renaming AppQuit or OnClick_Close needs the
        // same change here.
        NMessageBoxSlots::AddButton(root, "Btn_Quit", -120.0f, -100.0f, box, "AppQuit", "Label_Yes");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -100.0f, box, "OnClick_Close", "Label_No");
    });
}
