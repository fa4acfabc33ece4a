// The hero detail stage's scene: its manager with the unit, the main camera and the mark it looks from, a
// short entry cut-scene; the root screen with the hero's card, stats, equipment and skills and the way back.
#include "client/app/NCameraDragGui.h"
#include "client/app/NClientPaths.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/heroes/detail/NSceneHeroDetailRootGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/heroes/detail/NUpdateAbilityInfo.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/screens/NItemInvenGui.h"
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

constexpr const char* kHeroDetailRootPath = "bundle/gui/hero/NSceneHeroDetailRootGui.prefab";
// The entry cut-scene's length: the camera fits the unit once it has ended.
constexpr float kIntroSeconds = 0.5f;

eng::SceneObject* HeroDetailChild(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

void RegisterHeroDetailRoot() {
    NObjectTemplate::Register(kHeroDetailRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroDetailRootGui>();
        eng::SceneObject* table = HeroDetailChild(root, "Table", -460.0f, 200.0f);
        screen->m_Table = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
        eng::SceneObject* card = HeroDetailChild(*table, "Card", 0.0f, 0.0f);
        card->AddComponent<eng::GuiSprite>()->SetDimensions(150, 200);
        auto* widget = card->AddComponent<NUpdateCardInstInfo>();
        widget->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", -120.0f));
        screen->m_UpdateCardInstInfo = eng::Ref<NUpdateCardInstInfo>(widget);
        eng::SceneObject* stats = HeroDetailChild(*table, "AbilityInfo", 0.0f, -260.0f);
        auto* ability = stats->AddComponent<NUpdateAbilityInfo>();
        constexpr NAbilityRows::Row kShown[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                                NAbilityRows::Row::Defence};
        NAbilityRows::AddLabels(*stats, ability->m_RowLabels, kShown);
        screen->m_UpdateAbilityInfo = eng::Ref<NUpdateAbilityInfo>(ability);

        eng::SceneObject* inven = HeroDetailChild(root, "ItemInven", 420.0f, 0.0f);
        inven->AddComponent<eng::GuiSprite>()->SetDimensions(360, 480);
        auto* items = inven->AddComponent<NItemInvenGui>();
        items->m_lbHeroName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*inven, "TxHeroName", 200.0f));
        items->m_lbHeroLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*inven, "TxHeroLevel", 160.0f));
        for (std::size_t i = 0; i < NItemInvenGui::kEquipTypes; ++i) {
            const std::string name = "EquipSlot" + std::to_string(i + 1);
            eng::SceneObject* slot =
                HeroDetailChild(*inven, name.c_str(), -90.0f + 180.0f * static_cast<float>(i % 2),
                                80.0f - 100.0f * static_cast<float>(i / 2));
            auto* picture = slot->AddComponent<eng::GuiSprite>();
            picture->SetDimensions(90, 90);
            picture->SetCollider(true);
            auto* item = slot->AddComponent<NUpdateItemInfo>();
            slot->AddComponent<eng::GuiButton>()->onClick.emplace_back(item, "OnClick_ItemDetail");
            items->mItemInfo[i] = eng::Ref<NUpdateItemInfo>(item);
        }
        screen->m_ItemInvenGui = eng::Ref<NItemInvenGui>(items);
        eng::SceneObject* skills = HeroDetailChild(root, "SkillInven", 0.0f, -220.0f);
        screen->m_SkillInvenGui = eng::Ref<NSkillInvenGui>(NSkillInvenGui::AddTo(*skills));
        eng::GuiButton* back = NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 320.0f, screen,
                                                           "OnClick_PreStage", "Tag_Back");
        screen->m_lbBack = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(back->Owner(), "Tag_Back"));
    });
}

void BuildHeroDetailScene() {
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
    eye->SetCullingMask(1u << static_cast<unsigned>(eng::Layers::Default));
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera->AddComponent<NMainCamera>());
    camera->AddComponent<NCameraDragGui>();
    eng::SceneObject* from = eng::SceneObject::Create("CamPosDetail", object);
    from->SetLocalPosition({0.0f, 1.6f, -6.0f});
    manager->m_CamPosDetail = eng::Ref<eng::SceneObject>(from);

    auto* intro = eng::SceneObject::Create("PresentCutScene", object)->AddComponent<eng::CutScene>();
    intro->SetDuration(kIntroSeconds);
    manager->m_PresentCutScene = eng::Ref<eng::CutScene>(intro);

    eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
    unit->AddComponent<NAbilityBase>();
    unit->AddComponent<eng::BoxCollider>();
    manager->m_DetailPlayer = eng::Ref<NPlayer>(unit->AddComponent<NPlayer>());
    unit->AddComponent<NPlayerTouch>();
}

}  // namespace

void NHeroDetailManager::RegisterScene() {
    RegisterHeroDetailRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildHeroDetailScene(); });
}
