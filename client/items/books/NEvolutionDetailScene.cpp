// The evolution chain scene: three unit places left to right, a card under each and an arrow between them.
#include "client/base/NClientPaths.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/books/NSceneEvolutionDetailManager.h"
#include "client/items/books/NSceneEvolutionDetailRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

namespace {

// Both builders below loop over this count, so there are as many cards as units, both numbered
// from 1.
constexpr int kSlots = 3;

// Cards stand at x = -400 + 400 * slot, which gives -400, 0 and 400. They enter m_UpdateCardInfos
// in slot order, so index 0 holds Card1, the leftmost.
void BuildEvolutionRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneEvolutionDetailRootGui>();
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = -400.0f + 400.0f * static_cast<float>(slot);
        eng::SceneObject* object =
            NMessageBoxSlots::AddChild(root, ("Card" + std::to_string(slot + 1)).c_str(), x, -200.0f);
        object->AddComponent<eng::GuiSprite>()->SetDimensions(120, 120);
        auto* card = object->AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*object, "TxName", -70.0f));
        screen->m_UpdateCardInfos.emplace_back(card);
        // The last slot has no right neighbour, so three cards get two arrows. An arrow sits 200
        // past its card, halfway to the next one: Next1 at -200 and Next2 at 200. m_SpNext[i]
        // therefore lies between cards i and i + 1.
        if (slot + 1 < kSlots) {
            eng::SceneObject* arrow = NMessageBoxSlots::AddChild(
                root, ("Next" + std::to_string(slot + 1)).c_str(), x + 200.0f, -200.0f);
            arrow->AddComponent<eng::GuiSprite>()->SetSpriteName("arrow_next");
            screen->m_SpNext.emplace_back(arrow);
        }
    }
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, screen, "ChangePrepScene", "Tag_Back");
}

// The units are children of the manager's object at local x -3, 0 and 3, and m_EvolutionPlayers
// keeps them in the same left to right order as the cards. The manager is given its screen as a
// path, not as an object.
void BuildEvolutionScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NSceneEvolutionDetailManager");
    auto* manager = object->AddComponent<NSceneEvolutionDetailManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSceneEvolutionDetailRootGui::kPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D;
    for (int slot = 0; slot < kSlots; ++slot) {
        eng::SceneObject* unit =
            eng::SceneObject::Create("EvolutionPlayer" + std::to_string(slot + 1), object);
        unit->SetLocalPosition({-3.0f + 3.0f * static_cast<float>(slot), 0.0f, 0.0f});
        unit->AddComponent<NAbilityBase>();
        manager->m_EvolutionPlayers.emplace_back(unit->AddComponent<NPlayer>());
    }
}

}  // namespace

void NSceneEvolutionDetailRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", BuildEvolutionRoot);
}

void NSceneEvolutionDetailManager::RegisterScene() {
    // Registered together with the scene because the manager built there refers to this template
    // by its path.
    NSceneEvolutionDetailRootGui::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildEvolutionScene(); });
}
