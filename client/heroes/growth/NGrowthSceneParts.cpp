/*
 * Builds the pieces that the growth scenes have in common: the camera stage with its figures, and
 * the cards, labels, bars, holders and fading views of their screens. AddStage, AddMaterialSlots
 * and AddViews store what they make in the manager or screen passed in, while the smaller helpers
 * return the new component or object for the caller to bind. The material lists are appended to,
 * so each of those three is meant to run once for a given manager or screen.
 */
#include "client/heroes/growth/NGrowthSceneParts.h"

#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NHeroDirectionManager.h"
#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/Camera.h"

#include <cmath>
#include <string>

namespace {

constexpr float kGrowthFadeSeconds = 0.3f;

// Creates a named child at a position local to its parent; the other helpers use it to place their
// objects.
eng::SceneObject* GrowthScenePlace(eng::SceneObject& parent, const char* name, const eng::Vector3& position) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition(position);
    return object;
}

// NPlayer is added last, so the ability, the collider and the cinema handle are already on the
// object when it arrives.
NPlayer* GrowthSceneFigure(eng::SceneObject& parent, const std::string& name, const eng::Vector3& position) {
    eng::SceneObject* place = GrowthScenePlace(parent, name.c_str(), position);
    place->AddComponent<NAbilityBase>();
    place->AddComponent<eng::BoxCollider>();
    place->AddComponent<NCinemaHandle>();
    return place->AddComponent<NPlayer>();
}

// Makes a full-size view whose fade is disabled until something starts it. When the fade finishes
// it calls the screen's EndFade, which is bound by name, so renaming that method means changing
// the string too.
eng::GuiTweenAlpha* GrowthSceneView(eng::SceneObject& root, const char* name, NSceneGrowthRootGui& screen) {
    eng::SceneObject* view = eng::SceneObject::Create(name, &root);
    view->AddComponent<eng::GuiWidget>()->SetDimensions(1280, 720);
    auto* fade = view->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(kGrowthFadeSeconds);
    fade->SetEnabled(false);
    fade->onFinished.emplace_back(&screen, "EndFade");
    return fade;
}

}  // namespace

void NGrowthSceneParts::AddStage(eng::SceneObject& managerObject, NHeroDirectionManager& manager) {
    // The camera has no parent, unlike the anchors and figures, which are placed under the
    // manager's object.
    eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->SetLocalPosition({0.0f, 3.0f, -9.0f});
    auto* eye = camera->AddComponent<eng::Camera>();
    eye->SetDepth(-1.0f);
    // The mask has a single bit set, so this camera draws only objects on the Default layer.
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager.m_MainCam = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    manager.m_CamPos1 =
        eng::Ref<eng::SceneObject>(GrowthScenePlace(managerObject, "CamPos1", {0.0f, 2.0f, -5.0f}));
    // The same numbers as the camera's starting position. This anchor is local to the manager's
    // object, so the two places coincide only while that object sits untransformed at the origin.
    manager.m_CamPos2 =
        eng::Ref<eng::SceneObject>(GrowthScenePlace(managerObject, "CamPos2", {0.0f, 3.0f, -9.0f}));
    manager.m_CamTar2 =
        eng::Ref<eng::SceneObject>(GrowthScenePlace(managerObject, "CamTar2", {0.0f, 1.0f, 0.0f}));
    manager.m_TargetPlayer =
        eng::Ref<NPlayer>(GrowthSceneFigure(managerObject, "Target", {0.0f, 0.0f, 0.0f}));
    eng::SceneObject* materials = eng::SceneObject::Create("Materials", &managerObject);
    for (int i = 0; i < kMaterialFigures; ++i) {
        // Spreads the figures over a half circle of radius 3 around the target, on the camera's
        // side. The added 0.5 centres each figure in its share of the arc and keeps the row
        // symmetric: with six figures the first stands at 15 degrees, about x = -2.9 and z =
        // -0.78, and the last at x = 2.9.
        const float angle =
            3.14159265f * (static_cast<float>(i) + 0.5f) / static_cast<float>(kMaterialFigures);
        manager.m_MaterialPlayers.emplace_back(
            GrowthSceneFigure(*materials, "Mat" + std::to_string(i + 1),
                              {-3.0f * std::cos(angle), 0.0f, -3.0f * std::sin(angle)}));
    }
}

NPlayer* NGrowthSceneParts::AddFigure(eng::SceneObject& parent, const char* name, float x, float y, float z) {
    return GrowthSceneFigure(parent, name, {x, y, z});
}

void NGrowthSceneParts::AddMaterialSlots(eng::SceneObject& root, NSceneGrowthRootGui& screen) {
    eng::SceneObject* slots = eng::SceneObject::Create("MatSlots", &root);
    slots->SetLocalPosition({-520.0f, -250.0f, 0.0f});
    for (int i = 0; i < kMaterialSlots; ++i) {
        const std::string name = "Slot" + std::to_string(i + 1);
        // Positions are local to the MatSlots object, 80 apart: the third slot is at 160 there,
        // which is -360 measured from the root.
        NUpdateCardInstInfo* slot = AddCard(*slots, name.c_str(), 80.0f * static_cast<float>(i), 0.0f);
        // Slots start hidden, so an empty one is not seen until it is activated.
        slot->Owner().SetActive(false);
        screen.m_MatSlots.emplace_back(slot);
    }
    // The count label hangs on the root rather than on MatSlots, so it takes root coordinates, 60
    // above the row of slots.
    screen.m_lbMatCount = eng::Ref<eng::GuiLabel>(AddLabel(root, "lbSelectCount", -520.0f, -190.0f));
}

// Both views report to the same EndFade, so the callback's name alone does not tell the screen
// which of them has finished.
void NGrowthSceneParts::AddViews(eng::SceneObject& root, NSceneGrowthRootGui& screen) {
    screen.m_EnhanceObjects.emplace_back(GrowthSceneView(root, "SelectView", screen));
    screen.m_PresentObjects.emplace_back(GrowthSceneView(root, "PresentView", screen));
}

NUpdateCardInstInfo* NGrowthSceneParts::AddCard(eng::SceneObject& parent, const char* name, float x,
                                                float y) {
    eng::SceneObject* object = GrowthScenePlace(parent, name, {x, y, 0.0f});
    object->AddComponent<eng::GuiSprite>()->SetDimensions(72, 72);
    auto* card = object->AddComponent<NUpdateCardInstInfo>();
    // The name label is a child of the card, 44 below its centre, and is bound here so that the
    // card component can reach it.
    card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", -44.0f));
    return card;
}

eng::GuiLabel* NGrowthSceneParts::AddLabel(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::GuiLabel* label = NMessageBoxSlots::AddLabel(parent, name, y);
    // The shared helper takes no x, so the position is set again with both coordinates.
    label->Owner().SetLocalPosition({x, y, 0.0f});
    return label;
}

eng::GuiProgressBar* NGrowthSceneParts::AddBar(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = GrowthScenePlace(parent, name, {x, y, 0.0f});
    auto* bar = object->AddComponent<eng::GuiProgressBar>();
    auto* fill = eng::SceneObject::Create("Fill", object)->AddComponent<eng::GuiSprite>();
    fill->SetDimensions(300, 16);
    // The fill has to be set as the bar's foreground, since being a child object does not link it
    // to the bar.
    bar->SetForeground(fill);
    return bar;
}

// Gives back an empty 320 by 560 area, under which the caller can place its content later.
eng::SceneObject* NGrowthSceneParts::AddHolder(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* holder = GrowthScenePlace(parent, name, {x, y, 0.0f});
    holder->AddComponent<eng::GuiWidget>()->SetDimensions(320, 560);
    return holder;
}
