// The enhance present scene as the sample bundle lists it: the manager with the hero's figure and twelve
// material figures in two rows before it; the root screen with the enhance gauge, its level and per-cent
// texts and the flash inside the presentation view; and the result dialog, whose button leaves the stage.
#include "client/base/NClientPaths.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NEnhancePresentManager.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSceneEnhancePresentRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace {

// These two paths are the keys the templates are registered under. The manager is handed the
// root's path and the root screen looks up the dialog's, so registration and use must share the
// same constant.
constexpr const char* kPresentRootPath = "bundle/gui/heroenhance/NSceneEnhancePresentRootGui.prefab";
constexpr const char* kPresentResultPath = "bundle/gui/heroenhance/NEnhancePresentResultDlg.prefab";
// The layout in BuildPresentScene assumes two rows of six, so a larger count would put the extra
// figures on top of the second row.
constexpr int kPresentFigures = 12;

// Registers a builder that puts a plain NGuiBase on the root, frames it at 600 by 320 and adds the
// one button.
void RegisterPresentResult() {
    NObjectTemplate::Register(kPresentResultPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuiBase>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        // The button leaves the stage through the scene's manager of the moment the button is pressed (copies
        // of the template may be made before the scene is).
        eng::GuiButton* ok =
            NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, dialog, "OnClick_Close", "Label_Ok");
        ok->onClick = {eng::GuiCallback([] {
            // The manager is looked up at each press; when there is none, this callback does
            // nothing.
            if (NEnhancePresentManager* manager = NEnhancePresentManager::sm_Instance.Get()) {
                manager->ChangeToPreStage();
            }
        })};
    });
}

// Registers the screen's builder. Each widget it makes is stored in the matching field of the
// screen component, which is how the screen reaches its parts.
void RegisterPresentRoot() {
    NObjectTemplate::Register(kPresentRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneEnhancePresentRootGui>();
        eng::SceneObject* view = eng::SceneObject::Create("VisibleContainer", &root);
        view->AddComponent<eng::GuiWidget>()->SetDimensions(1280, 720);
        screen->m_VisibleContainer = eng::Ref<eng::SceneObject>(view);
        screen->m_EnhanceLevel =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*view, "EnhanceLevel", -200.0f, -200.0f));
        screen->m_EnhancePercent =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*view, "EnhancePercent", 200.0f, -200.0f));
        eng::SceneObject* gauge = eng::SceneObject::Create("EnhanceSlider", view);
        gauge->SetLocalPosition({0.0f, -240.0f, 0.0f});
        auto* slider = gauge->AddComponent<eng::GuiSlider>();
        auto* fill = eng::SceneObject::Create("Fill", gauge)->AddComponent<eng::GuiSprite>();
        fill->SetDimensions(400, 16);
        slider->SetForeground(fill);
        screen->m_EnhanceSlider = eng::Ref<eng::GuiSlider>(slider);
        eng::SceneObject* flash = eng::SceneObject::Create("spFlash", view);
        flash->AddComponent<eng::GuiSprite>()->SetDimensions(1280, 720);
        auto* fade = flash->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        // The fade is left disabled, so building the screen does not start the flash.
        fade->SetEnabled(false);
        screen->m_spFlash = eng::Ref<eng::SceneObject>(flash);
        // The screen keeps the dialog as a template found by path; no copy is made here.
        screen->m_ResultDlg = NObjectTemplate::Find(kPresentResultPath);
    });
}

void BuildPresentScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NEnhancePresentManager");
    auto* manager = object->AddComponent<NEnhancePresentManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    // Only the path is handed over; the root screen is not instantiated in this function.
    manager->m_MainGuiPath = kPresentRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    manager->m_MainPlayer =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "Main", 0.0f, 0.0f, 0.0f));
    eng::SceneObject* materials = eng::SceneObject::Create("Materials", object);
    for (int i = 0; i < kPresentFigures; ++i) {
        // Six columns centred on zero: i = 0 gives x = -2.5 and i = 5 gives 2.5. i = 6 starts
        // again at -2.5 in the row at z = -4.5.
        const float x = -2.5f + static_cast<float>(i % 6);
        const float z = i < 6 ? -3.0f : -4.5f;
        // List order follows the names: index 0 is Mat1 and index 11 is Mat12.
        manager->m_MatPlayers.emplace_back(
            NGrowthSceneParts::AddFigure(*materials, ("Mat" + std::to_string(i + 1)).c_str(), x, 0.0f, z));
    }
}

}  // namespace

// The dialog's template is registered before the root's, because the root's builder looks it up by
// path. The scene itself is only registered here; its objects are made when the scene's callback
// runs.
void NEnhancePresentManager::RegisterScene() {
    RegisterPresentResult();
    RegisterPresentRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildPresentScene(); });
}
