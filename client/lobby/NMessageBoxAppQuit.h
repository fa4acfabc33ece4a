#pragma once

#include "client/gui/NGuiBase.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
}

// The quit question the back key opens on the title and lobby screens; its quit button quits through the
// logout flush, its close (or the next back press) dismisses it. It shows the banner of the publisher the
// session runs for.
class NMessageBoxAppQuit : public NGuiBase {
    ENG_CLASS(NMessageBoxAppQuit, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NPanelMessageBoxAppQuit.prefab";

    using VisibleListener = std::function<void(bool visible)>;

    static inline eng::Ref<NMessageBoxAppQuit> sm_Instance;

    // One banner per publisher, by index; entries may be empty.
    std::vector<eng::Ref<eng::SceneObject>> m_textures;
    eng::Ref<eng::GuiLabel> m_TextMessage;

    // Raised with true when the box opens and with false when it goes.
    static std::size_t AddDidOnAppQuitMessageBox(VisibleListener listener);
    static void RemoveDidOnAppQuitMessageBox(std::size_t id);

    // Pushes the box with the text on the current manager's stack; the box object, or null.
    static eng::SceneObject* OpenMessagAppQuit(std::string_view text);

    std::optional<std::string> MESSAGE() const;
    void SetMESSAGE(std::string_view text);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClick_Link();
    // Quits at once without a session, else after the logout request (or its time bound).
    void AppQuit();
    void OnClick_Quit() { AppQuit(); }

    static void RegisterTemplate();

private:
    static void RaiseVisible(bool visible);
};

ENG_OPERATIONS(NMessageBoxAppQuit, ENG_OP(OnClick_Quit), ENG_OP(AppQuit), ENG_OP(OnClick_Link))
