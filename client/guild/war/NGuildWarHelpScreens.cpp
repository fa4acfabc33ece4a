/*
 * Registers the guild war's three text pages, which differ only in their class, path and text
 * keys. RegisterPage holds the layout they share, and each class adds just the bookkeeping of its
 * open instance. RegisterTemplates has to run before a page can be made from its path.
 */
#include "client/guild/war/NGuildWarHelpScreens.h"

#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

namespace {

// A framed page: its title and text are terms, shown in the language of the moment; one close button.
template <class Screen>
void RegisterPage(const char* path, const char* titleKey, const char* textKey) {
    // The keys are captured as bare pointers and read each time a page is built, long after
    // RegisterPage has returned. They must live that long, as the string literals passed below do.
    NObjectTemplate::Register(path, "UI", [titleKey, textKey](eng::SceneObject& root) {
        auto* screen = root.AddComponent<Screen>();
        NMessageBoxSlots::BuildFrame(root, *screen, 640, 460);
        NMessageBoxSlots::AddLabelAt(root, "TxTitle", 0, 190, 500)->Owner().AddComponent<NLocalize>()->key =
            titleKey;
        NMessageBoxSlots::AddLabelAt(root, "TxHelp", 0, 20, 560)->Owner().AddComponent<NLocalize>()->key =
            textKey;
        NMessageBoxSlots::AddButton(root, "Btn_Close", 270, 190, screen, "OnClick_Close", "Tag_Close");
    });
}

}  // namespace

void NPanelGuildGateManagementHelpDlg::Awake() {
    NGuiBase::Awake();
    // Each KeepInstance in an Awake here is matched by a DropInstance in the same class's
    // OnDestroy; a new page needs both.
    NGuildScreenParts::KeepInstance(this);
}

void NPanelGuildGateManagementHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

void NPanelGuildWarHelpDlg::Awake() {
    NGuiBase::Awake();
    NGuildScreenParts::KeepInstance(this);
}

void NPanelGuildWarHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

void NGuildWarInfoFrameGui::Awake() {
    NGuiBase::Awake();
    NGuildScreenParts::KeepInstance(this);
}

void NGuildWarInfoFrameGui::OnDestroy() {
    NGuiBase::OnDestroy();
    NGuildScreenParts::DropInstance(this);
}

namespace NGuildWarHelpScreens {

void RegisterTemplates() {
    // The class given as template argument becomes the page's component, so the path must come
    // from that same class.
    RegisterPage<NPanelGuildGateManagementHelpDlg>(NPanelGuildGateManagementHelpDlg::kPath,
                                                   "Label_GuildGateManagement_Help",
                                                   "Message_GuildGateManagement_Help");
    RegisterPage<NPanelGuildWarHelpDlg>(NPanelGuildWarHelpDlg::kPath, "Label_GuildWar_Help",
                                        "Message_GuildWar_Help");
    RegisterPage<NGuildWarInfoFrameGui>(NGuildWarInfoFrameGui::kPath, "Label_GuildWar_Info",
                                        "Message_GuildWar_Info");
}

}  // namespace NGuildWarHelpScreens
