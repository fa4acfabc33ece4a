// The special compose scene as the sample bundle lists it: the manager with the target's figure; the root
// screen with the target's card, grade stars, name, attribute, price, five material slots, the two recipe
// icons, the effect and the buttons; the recipe list with its two page toggles; the material picker.
#include "client/base/NClientPaths.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NHeroSkillInfoDlg.h"
#include "client/heroes/grade/NHeroSpecialComposeInvenGui.h"
#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

constexpr const char* kRootPath = "bundle/gui/herograde/NSceneHeroSpecialComposeGui.prefab";
constexpr const char* kListPath = "bundle/gui/herograde/NHeroSpecialComposeInvenGui.prefab";
constexpr const char* kEntryPath = "bundle/gui/hero/NHeroDeckCard.prefab";
constexpr const char* kItemEntryPath = "bundle/gui/herograde/NSpecialComposeItemEntry.prefab";
constexpr int kMatSlots = 5;

eng::SceneObject* Part(eng::SceneObject& parent, const char* name, float x, float y) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({x, y, 0.0f});
    return object;
}

// A slot: its hero and item pictures, count, cover, marks and empty picture; a tap opens the picker.
NUpdateSpecialComposeInfo* AddMatSlot(eng::SceneObject& parent, int at) {
    eng::SceneObject* object =
        Part(parent, ("MatSlot" + std::to_string(at + 1)).c_str(), -300.0f + 150.0f * at, -200.0f);
    auto* slot = object->AddComponent<NUpdateSpecialComposeInfo>();
    auto* touch = object->AddComponent<eng::GuiSprite>();
    touch->SetDimensions(120, 120);
    touch->SetCollider(true);
    object->AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_SetMaterial");
    // The material's picture: the hero's icon and name, or the item's icon, each on a sprite of its own.
    slot->m_UpdateCardInfo = eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(*object, "Card", 0.0f, 0.0f));
    eng::SceneObject* item = Part(*object, "Item", 0.0f, 0.0f);
    item->AddComponent<eng::GuiSprite>()->SetDimensions(72, 72);
    slot->m_UpdateItemInfo = eng::Ref<NUpdateItemInfo>(item->AddComponent<NUpdateItemInfo>());
    slot->m_lbCount = eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*object, "lbCount", 0.0f, -70.0f));
    const auto mark = [&](const char* name, const char* sprite, float x, float y, int size) {
        eng::SceneObject* part = Part(*object, name, x, y);
        auto* picture = part->AddComponent<eng::GuiSprite>();
        picture->SetSpriteName(sprite);
        picture->SetDimensions(size, size);
        return eng::Ref<eng::SceneObject>(part);
    };
    slot->m_objCover = mark("Cover", "slot_cover", 0.0f, 0.0f, 110);
    slot->m_objCompleteCheck = mark("CompleteCheck", "icon_check", 40.0f, 40.0f, 32);
    slot->m_objMatCheck = mark("MatCheck", "icon_lack", 40.0f, 40.0f, 32);
    // A slot the recipe leaves unused shows the empty frame.
    slot->m_EmptySlotGo = mark("EmptySlot", "slot_empty", 0.0f, 0.0f, 110);
    return slot;
}

void RegisterList() {
    NObjectTemplate::Register(kListPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NHeroSpecialComposeInvenGui>();
        eng::SceneObject* gridObject = Part(root, "Grid", -160.0f, 220.0f);
        auto* grid = gridObject->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(2);
        grid->SetCellWidth(160.0f);
        grid->SetCellHeight(130.0f);
        list->mGrid = eng::Ref<eng::GuiGrid>(grid);
        list->mChildPrefab = NObjectTemplate::Find(kEntryPath);
        list->m_txHeroCounter =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "txHeroCounter", 0.0f, 280.0f));
        list->m_objEmptyMessage = eng::Ref<eng::SceneObject>(Part(root, "EmptyMessage", 0.0f, 0.0f));
        constexpr const char* kPageCaptions[] = {"Label_SpecialCompose_Page1", "Label_SpecialCompose_Page2"};
        // Beside the list's right column, clear of its cards and of the top menu; the page turned on is
        // shown.
        for (int page = 0; page < 2; ++page) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Page" + std::to_string(page + 1), 150.0f,
                                                                 200.0f - 70.0f * page, 7, kPageCaptions[page]);
            toggle->onChange.emplace_back(
                [list = eng::Ref<NHeroSpecialComposeInvenGui>(list), self = eng::Ref<eng::GuiToggle>(toggle), page] {
                    if (list && self && self->Value()) {
                        list->OnClick_ToggleSort(page);
                    }
                });
            list->m_ToggleSort.emplace_back(toggle);
        }
    });
}

void RegisterPicker() {
    // One held stack: its picture, name and count, the mark of a chosen one.
    NObjectTemplate::Register(kItemEntryPath, "UI", [](eng::SceneObject& root) {
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(100, 100);
        picture->SetCollider(true);
        auto* item = root.AddComponent<NUpdateItemInfo>();
        item->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        item->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, -65.0f, 160));
        item->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxCount", 30.0f, -35.0f, 80));
        eng::SceneObject* chosen = NMessageBoxSlots::AddChild(root, "Select", 35.0f, 35.0f);
        auto* mark = chosen->AddComponent<eng::GuiSprite>();
        mark->SetSpriteName("icon_check");
        mark->SetDimensions(30, 30);
        chosen->SetActive(false);
        item->m_objSelect = eng::Ref<eng::SceneObject>(chosen);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(item, "OnClick_ItemDetail");
    });
    NObjectTemplate::Register(NUpdateSpecialComposeInfo::kPickerPath, "UI", [](eng::SceneObject& root) {
        auto* picker = root.AddComponent<NSpecialComposeUseMaterialGui>();
        NMessageBoxSlots::BuildFrame(root, *picker, 700, 420);
        eng::SceneObject* frame = Part(root, "Frame", 0.0f, 0.0f);
        frame->SetActive(false);
        picker->m_objFrame = eng::Ref<eng::SceneObject>(frame);
        auto* grid = Part(*frame, "Grid", -240.0f, 120.0f)->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(4);
        grid->SetCellWidth(160.0f);
        grid->SetCellHeight(130.0f);
        picker->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        picker->m_objItem = NObjectTemplate::Find(kItemEntryPath);
        picker->m_objCard = NObjectTemplate::Find(kEntryPath);
        picker->m_lbNoneMaterial =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*frame, "lbNoneMaterial", 0.0f, 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 180.0f, picker, "OnClick_Close",
                                    "Label_Close");
    });
}

// The target's skills: its three actives and the critical skill.
void RegisterSkillInfo() {
    NObjectTemplate::Register(NHeroSkillInfoDlg::kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NHeroSkillInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        const NSKillInstType kinds[] = {NSKillInstType::Skill_Active1, NSKillInstType::Skill_Active2,
                                        NSKillInstType::Skill_Active3, NSKillInstType::Skill_Cri};
        for (int i = 0; i < 4; ++i) {
            dialog->m_skillList.emplace_back(NSkillEnhanceInfo::AddSlot(
                root, ("Skill" + std::to_string(i + 1)).c_str(), kinds[i], 0.0f, 120.0f - 80.0f * i));
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 180.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}

void RegisterRoot() {
    NObjectTemplate::Register(kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneHeroSpecialComposeGui>();
        screen->m_selectCardInfo =
            eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(root, "SelectCard", -420.0f, 160.0f));
        eng::SceneObject* stars = Part(root, "SelectHeroGrade", -500.0f, 60.0f);
        auto* starGrid = stars->AddComponent<eng::GuiGrid>();
        starGrid->SetCellWidth(30.0f);
        for (int i = 0; i < NGrowthSceneParts::kGradeStars; ++i) {
            Part(*stars, ("Star" + std::to_string(i + 1)).c_str(), 0.0f, 0.0f)
                ->AddComponent<eng::GuiSprite>()
                ->SetDimensions(28, 28);
        }
        screen->m_selectHeroGrade = eng::Ref<eng::GuiGrid>(starGrid);
        screen->m_lbSelectName =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "lbSelectName", -420.0f, 20.0f));
        auto* attribute = Part(root, "spSelectAtt", -520.0f, 20.0f)->AddComponent<eng::GuiSprite>();
        attribute->SetDimensions(32, 32);
        screen->m_spSelectAtt = eng::Ref<eng::GuiSprite>(attribute);
        screen->m_lbComposeGold =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "lbComposeGold", -420.0f, -300.0f));
        for (int i = 0; i < kMatSlots; ++i) {
            screen->m_matInfos.emplace_back(AddMatSlot(root, i));
        }
        screen->m_SelectRecipeIcon[0] =
            eng::Ref<eng::SceneObject>(Part(root, "RecipeNormal", -120.0f, -120.0f));
        screen->m_SelectRecipeIcon[1] =
            eng::Ref<eng::SceneObject>(Part(root, "RecipeSoul", -120.0f, -120.0f));
        screen->m_objEffect = eng::Ref<eng::SceneObject>(Part(root, "Effect", -420.0f, 100.0f));
        screen->m_btnCompose = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Compose", -260.0f, -300.0f, screen, "OnClick_CardCompose", "Label"));
        eng::GuiButton* skill = NMessageBoxSlots::AddButton(root, "Btn_SkillInfo", -560.0f, 160.0f, screen,
                                                            "OnClick_SkillInfo", "Label_Skill");
        screen->m_btnSkillInfo = eng::Ref<eng::SceneObject>(&skill->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_ChangeMaterial", 0.0f, -120.0f, screen,
                                    "OnClick_ChangeMaterial", "Label_SpecialCompose_ChangeMaterial");
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PreSceneStage",
                                    "Tag_Back");
        eng::SceneObject* listObject = Part(root, "HeroSpecialComposeInven", 420.0f, 0.0f);
        if (const auto list = NObjectTemplate::Find(kListPath)) {
            list->Instantiate(listObject);
        }
    });
}

void BuildScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NHeroSpecialComposeManager");
    auto* manager = object->AddComponent<NHeroSpecialComposeManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    manager->m_SelectCharacter =
        eng::Ref<NPlayer>(NGrowthSceneParts::AddFigure(*object, "SelectCharacter", -1.5f, 0.0f, 0.0f));
}

}  // namespace

void NHeroSpecialComposeManager::RegisterScene() {
    RegisterList();
    RegisterPicker();
    RegisterSkillInfo();
    RegisterRoot();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildScene(); });
}
