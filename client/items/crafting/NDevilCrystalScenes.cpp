// The devil crystal scenes as the sample bundle lists them: the crystal scene (the hero's crystal slot, the
// owned crystals, back and shop), the enhance scene (the crystal, the chosen material, the skill texts, the
// gold, the enhance button and the result panel) and the presentation scene (the crystal and a cut-scene).
// Each stands the hero's model; the crystal scene's camera moves between its two places, and its three
// effects (the bound crystal's loop, the contract, the cancel) are plain templates of the shape bundle.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NCraftingSceneParts.h"
#include "client/items/crafting/NDevilCrystalEnhanceManager.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NDevilCrystalPresentManager.h"
#include "client/items/crafting/NDevilCrystalPresentRootGui.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/crafting/NSceneDevilCrystalRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/ParticleSystem.h"

#include <array>
#include <string>

namespace devil_crystal_scenes {

// Each root path is used twice: a Register function below files the template under it, and
// RegisterScene hands the same constant to AddManager. Change a path here only, so that the two
// uses cannot drift apart.
constexpr const char* kRootPath = "bundle/gui/devilcrystal/NSceneDevilCrystalRootGui.prefab";
constexpr const char* kEnhanceRootPath = "bundle/gui/devilcrystal/NSceneDevilCrystalEnhanceRootGui.prefab";
constexpr const char* kPresentRootPath = "bundle/gui/devilcrystal/NDevilCrystalPresentRootGui.prefab";
// Length in seconds of the presentation scene's cut-scene, set on it when that scene is built.
constexpr float kPresentSeconds = 3.0f;
// The root screen's effects, in the order of its paths: loop, contract, cancel.
constexpr std::array<const char*, 3> kEffectPaths{"bundle/shape/effect/sceneEff/fx_devil_crystal_loop.prefab",
                                                  "bundle/shape/effect/sceneEff/fx_devil_crystal_contract.prefab",
                                                  "bundle/shape/effect/sceneEff/fx_devil_crystal_cancel.prefab"};
// The hero stands at the origin in all three scenes, so the camera and attach places further down
// read directly as offsets from the hero.
const eng::Vector3 kHeroPlace{0.0f, 0.0f, 0.0f};

// One duration for all three effects, in seconds. The looping one gets it too, as the length of
// one round.
constexpr float kEffectSeconds = 1.5f;

// Particle effects named by their file: the loop plays on while the crystal is bound, the others once.
void RegisterEffects() {
    // The index carries meaning: entry 0 is the one that loops. Reordering kEffectPaths would make
    // another effect run on and the bound crystal's effect stop after one round.
    for (std::size_t i = 0; i < kEffectPaths.size(); ++i) {
        const std::string path = kEffectPaths[i];
        const bool loop = i == 0;
        // Path and loop are locals of this pass, so the builder captures them by value. A
        // reference would dangle by the time a template is built.
        NObjectTemplate::Register(path, "", [path, loop](eng::SceneObject& root) {
            // Takes the name from the path:
            // "bundle/shape/effect/sceneEff/fx_devil_crystal_loop.prefab" gives the file
            // "fx_devil_crystal_loop.prefab" and then, cut at the first dot,
            // "fx_devil_crystal_loop". A path without a slash would be used whole, since npos + 1
            // wraps to 0.
            const std::string file = path.substr(path.rfind('/') + 1);
            root.SetName(file.substr(0, file.find('.')));
            auto* particles = root.AddComponent<eng::ParticleSystem>();
            particles->SetLoop(loop);
            particles->SetDuration(kEffectSeconds);
        });
    }
}

// Wraps the plain pointer from AddLabelAt in the Ref type the screens' fields hold, with the same
// last argument for every label of the enhance screen.
eng::Ref<eng::GuiLabel> Label(eng::SceneObject& parent, const char* name, float x, float y) {
    return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 240));
}

// Registers a builder that puts the screen component on the root first, because the buttons added
// after it need the screen as the target of their clicks.
void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneDevilCrystalRootGui>();
        screen->m_ItemInvenGui =
            eng::Ref<NPanelItemInvenGui>(NCraftingSceneParts::AddItemGrid(root, -360.0f, 0.0f));
        // Kept as a plain pointer for the next steps, which add to the slot's own object; the
        // screen gets its Ref only after that.
        NUpdateItemInfo* crystal = NCraftingSceneParts::AddSlot(root, "EquipCrystal", 260.0f, 160.0f);
        // The bound crystal's slot opens its dialog as every item slot does: its Unequip is the way to
        // cancel the contract.
        crystal->Owner().GetComponent<eng::GuiWidget>()->SetCollider(true);
        // The click goes to the slot itself, not to the screen. The operation is named by a
        // string, so the compiler does not notice when the method is renamed.
        crystal->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(crystal, "OnClick_ItemDetail");
        screen->m_EquipItemInfo = eng::Ref<NUpdateItemInfo>(crystal);
        // The notice is an object with the label as its child, so the screen can switch the whole
        // of it through m_NoneCrystalObj. It has the same place as the enhance button, 260/60, so
        // the two overlap if both are active.
        eng::SceneObject* none = NMessageBoxSlots::AddChild(root, "NoneCrystal", 260.0f, 60.0f);
        NMessageBoxSlots::AddLabelAt(*none, "lbNoneCrystal", 0.0f, 0.0f, 240)
            ->SetText(NUtil::Localize("Label_DevilCrystal_None"));
        screen->m_NoneCrystalObj = eng::Ref<eng::SceneObject>(none);
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "ChangeToPrep", "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Shop", 420.0f, -300.0f, screen, "OnClick_GoToShop", "Label");
        // Unlike Back and Shop, this button is kept in a field, so the screen can reach it after
        // the build.
        screen->m_btnCrystalEnhance = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_CrystalEnhance", 260.0f, 60.0f, screen, "OnClick_CrystalEnhance", "Label",
            "Label_DevilCrystal_Enhance"));
        // Copies the paths index by index, so the screen's array has the order loop, contract,
        // cancel and needs room for three entries. Code that picks an effect by index relies on
        // this order.
        for (std::size_t i = 0; i < kEffectPaths.size(); ++i) {
            screen->m_EffectPaths[i] = kEffectPaths[i];
        }
    });
}

// The layout is two columns around a middle line: x 160 holds the crystal and its current level
// and text, x 360 the material and the next level and text, and x 260 what belongs to both, the
// skill name and the gold.
void RegisterEnhanceRoot() {
    NObjectTemplate::Register(kEnhanceRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneDevilCrystalEnhanceRootGui>();
        screen->m_ItemInvenGui =
            eng::Ref<NPanelItemInvenGui>(NCraftingSceneParts::AddItemGrid(root, -360.0f, 0.0f));
        screen->m_Owner =
            eng::Ref<NUpdateItemInfo>(NCraftingSceneParts::AddSlot(root, "Owner", 160.0f, 200.0f));
        screen->m_Mat = eng::Ref<NUpdateItemInfo>(NCraftingSceneParts::AddSlot(root, "Mat", 360.0f, 200.0f));
        screen->m_SelectedSkillName = Label(root, "lbSkillName", 260.0f, 100.0f);
        screen->m_CurrentSkillLevel = Label(root, "lbCurrentLevel", 160.0f, 60.0f);
        screen->m_CurrentSkillDesc = Label(root, "lbCurrentDesc", 160.0f, 20.0f);
        screen->m_NextSkillLevel = Label(root, "lbNextLevel", 360.0f, 60.0f);
        screen->m_NextSkillDesc = Label(root, "lbNextDesc", 360.0f, 20.0f);
        screen->m_NeedGoldLabel = Label(root, "lbNeedGold", 260.0f, -230.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Enhance", 420.0f, -300.0f, screen, "OnClick_Enhance", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "ChangeToPrep", "Tag_Back");
        // Everything added to this object is shown and hidden with it. Its children's places are
        // relative to it, and as it stands at 0/0 they match root coordinates.
        eng::SceneObject* result = NMessageBoxSlots::AddChild(root, "ResultPannel", 0.0f, 0.0f);
        screen->m_ResultInfo =
            eng::Ref<NUpdateItemInfo>(NCraftingSceneParts::AddSlot(*result, "ResultInfo", 0.0f, 60.0f));
        screen->m_TxResultLevel = Label(*result, "lbResultLevel", 0.0f, -20.0f);
        // The button lies inside the panel but calls the screen, which owns the reference needed
        // to hide the panel again.
        NMessageBoxSlots::AddButton(*result, "Btn_CloseResult", 0.0f, -100.0f, screen, "CloseResult",
                                    "Tag_Confirm");
        // The panel starts hidden, so a newly opened screen shows no result. The Ref taken next
        // still reaches the inactive object.
        result->SetActive(false);
        screen->m_ResultPannel = eng::Ref<eng::SceneObject>(result);
    });
}

// This root holds just the item slot. The cut-scene is not part of the template; it is built with
// the scene in RegisterScene.
void RegisterPresentRoot() {
    NObjectTemplate::Register(kPresentRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NDevilCrystalPresentRootGui>();
        screen->m_ItemInfo =
            eng::Ref<NUpdateItemInfo>(NCraftingSceneParts::AddSlot(root, "ItemInfo", 0.0f, 0.0f));
    });
}

}  // namespace devil_crystal_scenes

// One call registers the templates and the scenes of all three managers, so the enhance and
// presentation scenes depend on it as well. The templates come first, since each scene's builder
// names one of them by path.
void NDevilCrystalManager::RegisterScene() {
    using namespace devil_crystal_scenes;
    RegisterRoot();
    RegisterEnhanceRoot();
    RegisterPresentRoot();
    RegisterEffects();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) {
        auto* manager = NCraftingSceneParts::AddManager<NDevilCrystalManager>("NDevilCrystalManager", kRootPath);
        // The model and the places become children of the manager's object, so they go away
        // together with it.
        eng::SceneObject& owner = manager->Owner();
        manager->m_Player = eng::Ref<NPlayer>(NCraftingSceneParts::AddHeroModel(owner, "Player", kHeroPlace));
        // The starting view is 6 units from the hero along z and 1.6 up. This is the only one of
        // the three scenes that hands its manager a camera.
        manager->m_MainCamera = eng::Ref<NMainCamera>(NCraftingSceneParts::AddCamera({0.0f, 1.6f, -6.0f}));
        // CamPos lies nearer than the starting view, z -4.5 against -6.0, and 1.0 to the side.
        // CamTarPos is 1.0 above the hero's place.
        manager->m_CamPosObj =
            eng::Ref<eng::SceneObject>(NCraftingSceneParts::AddPlace(owner, "CamPos", {1.0f, 1.4f, -4.5f}));
        manager->m_CamTarPosObj =
            eng::Ref<eng::SceneObject>(NCraftingSceneParts::AddPlace(owner, "CamTarPos", {0.0f, 1.0f, 0.0f}));
        // The point is 1.8 above the hero's place. The presentation scene uses the same offset, so
        // change both together to keep the crystal at one height.
        manager->m_DevilCrystalAttachObj = eng::Ref<eng::SceneObject>(
            NCraftingSceneParts::AddPlace(owner, "DevilCrystalAttach", {0.0f, 1.8f, 0.0f}));
    });
    // This scene needs the hero alone: its manager gets no camera, camera places or attach point
    // here.
    eng::SceneManager::Register(NDevilCrystalEnhanceManager::kScenePath, [](eng::Scene&) {
        auto* manager = NCraftingSceneParts::AddManager<NDevilCrystalEnhanceManager>(
            "NDevilCrystalEnhanceManager", kEnhanceRootPath);
        manager->m_Player =
            eng::Ref<NPlayer>(NCraftingSceneParts::AddHeroModel(manager->Owner(), "Player", kHeroPlace));
    });
    eng::SceneManager::Register(NDevilCrystalPresentManager::kScenePath, [](eng::Scene&) {
        auto* manager = NCraftingSceneParts::AddManager<NDevilCrystalPresentManager>(
            "NDevilCrystalPresentManager", kPresentRootPath);
        manager->m_Player =
            eng::Ref<NPlayer>(NCraftingSceneParts::AddHeroModel(manager->Owner(), "Player", kHeroPlace));
        manager->m_DevilCrystalAttachObj = eng::Ref<eng::SceneObject>(
            NCraftingSceneParts::AddPlace(manager->Owner(), "DevilCrystalAttach", {0.0f, 1.8f, 0.0f}));
        // The cut-scene sits on a child object of its own, "Direct", under the manager, and the
        // manager keeps the Ref to it.
        auto* cut = eng::SceneObject::Create("Direct", &manager->Owner())->AddComponent<eng::CutScene>();
        cut->SetDuration(kPresentSeconds);
        manager->m_CutScene = eng::Ref<eng::CutScene>(cut);
    });
}
