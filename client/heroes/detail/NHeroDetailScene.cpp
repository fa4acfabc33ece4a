// The hero detail stage's scene: its manager with the unit, the main camera and the mark it looks from, a
// short entry cut-scene; the root screen with the hero's card, stats, equipment and skills and the way back.
#include "client/app/NCameraDragGui.h"
#include "client/base/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/heroes/detail/NHeroDetailPanels.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NSceneHeroDetailRootGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <string>

namespace {

// The template is registered under this path and the manager is given the same one as its main
// screen, so the two uses must stay equal.
constexpr const char* kHeroDetailRootPath = "bundle/gui/hero/NSceneHeroDetailRootGui.prefab";
// The entry cut-scene's length: the camera fits the unit once it has ended.
constexpr float kIntroSeconds = 0.5f;

void RegisterHeroDetailRoot() {
    NObjectTemplate::Register(kHeroDetailRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroDetailRootGui>();
        // Build makes the panels and Keep copies their pointers into the screen's fields, so the
        // screen component has to be added first.
        NHeroDetailPanels::Keep(*screen, NHeroDetailPanels::Build(root));
        eng::GuiButton* back = NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen,
                                                           "OnClick_PreStage", "Tag_Back");
        // The label is found again by the name given to AddButton just above; renaming one without
        // the other loses it.
        screen->m_lbBack = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(back->Owner(), "Tag_Back"));
    });
}

void BuildHeroDetailScene() {
    // The result of Find is used directly, so the UI root template must be registered before this
    // scene is built.
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroDetailManager");
    auto* manager = object->AddComponent<NHeroDetailManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kHeroDetailRootPath;
    manager->m_CamTarOffset = {0.0f, 0.2f, 0.0f};

    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 1.6f, -6.0f});
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // A culling mask holds one bit per layer. Only the bit of the Default layer is set, so this
    // camera leaves out objects on other layers, such as a separate interface layer.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    camera->AddComponent<NCameraDragGui>();
    eng::SceneObject* from = eng::SceneObject::Create("CamPosDetail", object);
    // The same coordinates as the camera's own start. The mark is a child of the manager, which is
    // not moved here, so the camera begins exactly at its mark. Change both together to keep the
    // entry free of a jump.
    from->SetLocalPosition({0.0f, 1.6f, -6.0f});
    manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(from);

    auto* intro = eng::SceneObject::Create("PresentCutScene", object)->AddComponent<eng::CutScene>();
    intro->SetDuration(kIntroSeconds);
    manager->m_PresentCutScene = eng::Ref<eng::CutScene>(intro);

    // The unit gets its components here but no hero; the builder only hands it to the manager
    // through m_DetailPlayer.
    eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
    unit->AddComponent<NAbilityBase>();
    unit->AddComponent<eng::BoxCollider>();
    manager->m_DetailPlayer = eng::Ref<NPlayer>(unit->AddComponent<NPlayer>());
    unit->AddComponent<NPlayerTouch>();
}

}  // namespace

// The root template is registered along with the scene, so the path stored in m_MainGuiPath is
// already known when the scene's builder runs. The builder creates its objects itself and does not
// use the scene argument.
void NHeroDetailManager::RegisterScene() {
    RegisterHeroDetailRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildHeroDetailScene(); });
}
