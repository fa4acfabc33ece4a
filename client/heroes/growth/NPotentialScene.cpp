// The potential scene as the sample bundle lists it: the manager with the camera and its anchors, the
// hero's figure and the material figures; the root screen with the hero's figure on the screen, the awake
// and enhance groups, twelve material slots (an item and a hero widget each) and their count, the level and
// point texts, the gauge, the two golds, the buttons, the material list and the two views.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace {

// Shared by both views, so the two fades take equally long.
constexpr float kPotentialFadeSeconds = 0.3f;

// Makes a full-screen view, 1280 by 720, with its own fade. The fade keeps a pointer to the
// screen, which sits on the root above the view.
eng::GuiTweenAlpha* PotentialView(eng::SceneObject& root, const char* name,
                                  NSceneCardPotentialRootGui& screen) {
    eng::SceneObject* view = eng::SceneObject::Create(name, &root);
    view->AddComponent<eng::GuiWidget>()->SetDimensions(1280, 720);
    auto* fade = view->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(kPotentialFadeSeconds);
    // Off from the start, so the view does not begin fading as soon as the scene is built; the
    // fade has to be enabled when it is wanted.
    fade->SetEnabled(false);
    // Both views report to the same EndFade by name, so the screen itself has to know which fade
    // it was waiting for.
    fade->onFinished.emplace_back(&screen, "EndFade");
    return fade;
}

// A slot holds an item widget and a hero widget; the screen shows the one of the material chosen.
eng::SceneObject* PotentialSlot(eng::SceneObject& parent, int index) {
    // Names count from 1 while places count from 0: index 0 is Slot1 at x 0, index 11 is Slot12 at
    // x 880. The step of 80 leaves 8 between item pictures 72 wide.
    eng::SceneObject* slot = NGrowthSceneParts::AddHolder(
        parent, ("Slot" + std::to_string(index + 1)).c_str(), 80.0f * static_cast<float>(index), 0.0f);
    eng::SceneObject* item = eng::SceneObject::Create("ItemInfo", slot);
    item->AddComponent<eng::GuiSprite>()->SetDimensions(72, 72);
    item->AddComponent<NUpdateItemInfo>();
    // Item and hero widgets lie on the same spot, so both start hidden and an empty slot shows
    // neither.
    item->SetActive(false);
    NGrowthSceneParts::AddCard(*slot, "CardInfo", 0.0f, 0.0f)->Owner().SetActive(false);
    return slot;
}

void RegisterPotentialRoot() {
    NObjectTemplate::Register(NCardPotentialManager::kRootPath, "UI", [](eng::SceneObject& root) {
        // The screen comes first, since every part below is either stored in it or calls back to
        // it.
        auto* screen = root.AddComponent<NSceneCardPotentialRootGui>();
        screen->m_PlayerInGui =
            eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(root, "PlayerInGui", -300.0f, 0.0f, 0.0f));
        // The two mode groups both sit at the origin and their buttons below share one position,
        // so showing both groups at once would put one button on top of the other.
        screen->m_AwakeModeObj =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "AwakeMode", 0, 0));
        screen->m_EnhanceModeObj =
            eng::Ref<eng::SceneObject>(NGrowthSceneParts::AddHolder(root, "EnhanceMode", 0, 0));
        eng::SceneObject* slots = eng::SceneObject::Create("MatSlots", &root);
        // The row's origin is the first slot's place: with twelve slots of step 80, it runs from x
        // -520 to 360 on the screen.
        slots->SetLocalPosition({-520.0f, -250.0f, 0.0f});
        for (int i = 0; i < NGrowthSceneParts::kMaterialSlots; ++i) {
            // Slots are stored in index order, so an entry's place in m_SelectMatInfo is also its
            // place in the row.
            screen->m_SelectMatInfo.emplace_back(PotentialSlot(*slots, i));
        }
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, name, x, y));
        };
        screen->m_lbSelectCount = label("lbSelectCount", -520.0f, -190.0f);
        screen->m_Enhance = label("Potential", -300.0f, 100.0f);
        screen->m_EnhanceTo = label("PotentialTo", -100.0f, 100.0f);
        screen->m_EnhancePresent = label("PotentialPresent", -200.0f, 60.0f);
        screen->m_EnhancePersent = label("PointPersent", -200.0f, 20.0f);
        screen->m_CardEnchantPoint.push_back(label("PotentialPoint", -200.0f, -20.0f));
        screen->m_NeedAwakeGold = label("NeedAwakeGold", -200.0f, -60.0f);
        screen->m_NeedEnhanceGold = label("NeedEnhanceGold", -200.0f, -100.0f);
        eng::SceneObject* gauge = eng::SceneObject::Create("PotentialSlider", &root);
        gauge->SetLocalPosition({-200.0f, 40.0f, 0.0f});
        auto* slider = gauge->AddComponent<eng::GuiSlider>();
        // The fill is a child of the gauge and so moves with it; it must exist before the slider
        // can take it as its foreground.
        auto* fill = eng::SceneObject::Create("Fill", gauge)->AddComponent<eng::GuiSprite>();
        fill->SetDimensions(300, 16);
        slider->SetForeground(fill);
        screen->m_EnhanceSlider.emplace_back(slider);
        // Parented to the awake group and not to the root, so this button appears and disappears
        // with its mode. The enhance button hangs on the other group in the same way, while back
        // and help belong to the root and stay in both modes.
        NMessageBoxSlots::AddButton(*screen->m_AwakeModeObj.Get(), "Btn_Awake", 420.0f, -300.0f, screen,
                                    "OnClick_AwakePotential", "Label", "Label_Potential_Awake");
        NMessageBoxSlots::AddButton(*screen->m_EnhanceModeObj.Get(), "Btn_Enhance", 420.0f, -300.0f, screen,
                                    "OnClick_EnhancePotential", "Label", "Label_Enhance");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_Help", "Label");
        // The list of potential items and material heroes the slots are filled from.
        eng::SceneObject* list = NGrowthSceneParts::AddHolder(root, "MatInven", 480.0f, 0.0f);
        // The screen builds the list itself; this code only supplies the holder that places it.
        screen->AddMaterialList(*list);
        // Found while the root is being built, so the result dialog's template has to be
        // registered before that.
        screen->m_ResultDlg = NObjectTemplate::Find(NCardPotentialManager::kResultDlgPath);
        // One view goes into each list: the select view among the enhance objects, the present
        // view among the present objects.
        screen->m_EnhanceObjects.emplace_back(PotentialView(root, "SelectView", *screen));
        screen->m_PresentObjects.emplace_back(PotentialView(root, "PresentView", *screen));
    });
}

// The UI root has to be registered before this runs, since what Find returns is used directly. The
// manager then gets the root screen by path, under the same constant RegisterPotentialRoot uses.
void BuildPotentialScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NCardPotentialManager");
    auto* manager = object->AddComponent<NCardPotentialManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NCardPotentialManager::kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    NGrowthSceneParts::AddStage(*object, *manager);
}

}  // namespace

void NCardPotentialManager::RegisterScene() {
    // Registered ahead of the scene whose manager refers to this template by path.
    RegisterPotentialRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildPotentialScene(); });
}
