// The visited lobby's root screen as the sample bundle lists it: back, the title, the menu's five buttons on
// a grid, the honour timer and the visited player's panel.
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/invade/NSceneVisitRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiAtlas.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>
#include <vector>

namespace {

// The screen's and the panel's text fields are all made here, so they share the same last
// argument, 300. The position is relative to the parent passed in, not to the screen root.
eng::Ref<eng::GuiLabel> VisitLabel(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 300));
}

// One menu entry: its object on the grid and the button inside it.
eng::SceneObject* MenuEntry(eng::SceneObject& grid, const char* name, NSceneVisitRootGui& screen,
                            const char* operation, eng::Ref<eng::GuiButton>* button) {
    eng::SceneObject* entry = eng::SceneObject::Create(name, &grid);
    // One name serves as both object name and caption key: "Honor" gives "Label_VisitMenu_Honor",
    // so renaming an entry also changes the text it looks up. The local string keeps the
    // characters alive until AddButton returns.
    const std::string caption = std::string("Label_VisitMenu_") + name;
    eng::GuiButton* pressed =
        NMessageBoxSlots::AddButton(*entry, "Btn", 0.0f, 0.0f, &screen, operation, caption.c_str());
    // A caller that keeps no reference to the button passes null, as the Pvp entry does.
    if (button) {
        *button = eng::Ref<eng::GuiButton>(pressed);
    }
    return entry;
}

// The screen component is added first because the buttons below take it as the target of their
// operations. Those operations are named by string, so renaming a handler also means changing its
// name here.
void BuildVisitRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneVisitRootGui>();
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_ChangePreStage", "Tag_Back");
    screen->m_lbSceneName = VisitLabel(root, "lbSceneName", -380.0f, 300.0f);
    eng::SceneObject* gridObject = NMessageBoxSlots::AddChild(root, "Menu", 0.0f, -300.0f);
    auto* grid = gridObject->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Horizontal);
    // With all five entries shown, cells of 160 side by side make a row 800 wide.
    grid->SetCellWidth(160.0f);
    grid->SetHideInactive(true);
    screen->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    // The entry object and its button go into separate fields, so the screen can reach the whole
    // entry or the button alone.
    screen->m_Honor = eng::Ref<eng::SceneObject>(MenuEntry(*gridObject, "Honor", *screen, "OnClick_FriendSendHonor",
                                                           &screen->m_BtnHonor));
    screen->m_Friend = eng::Ref<eng::SceneObject>(
        MenuEntry(*gridObject, "Friend", *screen, "OnClick_FriendInviteSend", &screen->m_BtnFriend));
    screen->m_Hero =
        eng::Ref<eng::SceneObject>(MenuEntry(*gridObject, "Hero", *screen, "OnClick_Hero", &screen->m_BtnHero));
    screen->m_Pvp = eng::Ref<eng::SceneObject>(MenuEntry(*gridObject, "Pvp", *screen, "OnClick_Pvp", nullptr));
    screen->m_Post =
        eng::Ref<eng::SceneObject>(MenuEntry(*gridObject, "Post", *screen, "OnClick_post", &screen->m_BtnPost));
    // This needs m_Honor set above, as the reference is dereferenced without a test. The label is
    // a child of the Honor entry, so it moves with it.
    screen->m_txtLastCoinTime = VisitLabel(*screen->m_Honor.Get(), "txtLastCoinTime", 0.0f, 50.0f);

    // The panel has its own component, and the fields below are set on that one, not on the
    // screen. Child offsets count from the panel: TxLevel at 40 inside a panel at 180 stands at
    // 220 in the root's space.
    eng::SceneObject* panel = NMessageBoxSlots::AddChild(root, "NVisitUserInfoGui", -420.0f, 180.0f);
    auto* info = panel->AddComponent<NVisitUserInfoGui>();
    info->m_TxLevel = VisitLabel(*panel, "TxLevel", 0.0f, 40.0f);
    info->m_TxNickName = VisitLabel(*panel, "TxNickName", 0.0f, 0.0f);
    info->m_Intro = VisitLabel(*panel, "Intro", 0.0f, -40.0f);
    eng::SceneObject* card = NMessageBoxSlots::AddChild(*panel, "MasterCard", -120.0f, 0.0f);
    info->m_MasterCard = eng::Ref<eng::GuiSprite>(card->AddComponent<eng::GuiSprite>());
}

}  // namespace

void NSceneVisitRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", BuildVisitRoot);
    // The card atlas the visited player's master card falls back on: it holds the default card.
    NObjectTemplate::Register(NVisitUserInfoGui::kFallbackAtlas, "", [](eng::SceneObject& root) {
        // The list holds a single name, so this atlas offers the fallback sprite and nothing else.
        root.AddComponent<eng::GuiAtlas>()->SetSprites(
            eng::SpriteNameList(std::vector<std::string>{NVisitUserInfoGui::kFallbackSprite}));
    });
}
