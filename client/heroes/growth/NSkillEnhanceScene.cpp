// The skill enhance scene as the sample bundle lists it: the manager with its figure; the root screen with
// the hero card, one skill widget per slot with its selection frame and button, the before and after
// descriptions, the held stones, the gold, and the enhance, help, extraction and back buttons; and the
// confirmation box.
#include "client/base/NClientPaths.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/growth/NGrowthSceneParts.h"
#include "client/heroes/growth/NPanelSkillEnhanceBoxYesNo.h"
#include "client/heroes/growth/NSceneSkillEnhanceRootGui.h"
#include "client/heroes/growth/NSkillEnhanceDesc.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/heroes/growth/NSkillEnhanceManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

// The slots the screen shows, left to right.
constexpr NSKillInstType kSkillScreenSlots[] = {
    NSKillInstType::Skill_Active1,   NSKillInstType::Skill_Active2, NSKillInstType::Skill_Ultimate,
    NSKillInstType::Skill_Devil,     NSKillInstType::Skill_Leader,  NSKillInstType::Skill_Successor,
    NSKillInstType::Skill_Potential,
};

// Builds one description block under the root, at a height of 40 and the given x. The before and
// after blocks differ only in name, type and x, so a part added here appears in both.
NSkillEnhanceDesc* AddSkillDesc(eng::SceneObject& root, const char* name,
                                NSkillEnhanceDesc::SkillDescType type, float x, NPlayer* figure) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &root);
    object->SetLocalPosition({x, 40.0f, 0.0f});
    auto* desc = object->AddComponent<NSkillEnhanceDesc>();
    desc->m_SkillDescType = type;
    // The figure whose stats the name line's cool time and cost are worked out with.
    desc->m_Player = eng::Ref<NPlayer>(figure);
    auto* icon = eng::SceneObject::Create("SkillICon", object)->AddComponent<eng::GuiSprite>();
    icon->SetDimensions(72, 72);
    desc->m_SkillICon = eng::Ref<eng::GuiSprite>(icon);
    // Pairs each field's address with its object name, so one loop both creates the part and
    // stores the reference. These are plain objects without a sprite, since NSkillEnhanceDesc only
    // switches them on and off.
    for (auto [field, part] :
         {std::pair{&desc->m_spNotCrystalBack, "spNotCrystalBack"},
          std::pair{&desc->m_spCrystalBack, "spCrystalBack"}, std::pair{&desc->m_spLeader, "spLeader"}}) {
        *field = eng::Ref<eng::SceneObject>(eng::SceneObject::Create(part, object));
    }
    desc->m_SkillName =
        eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*object, "SkillName", 0.0f, -50.0f));
    desc->m_SkillDesc =
        eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(*object, "SkillDesc", 0.0f, -90.0f));
    return desc;
}

// Registers the root screen's template under the path that the manager later gets as
// m_MainGuiPath. The lambda runs for each instance and wires every part into the screen's fields,
// so a new part has to be both created and assigned here.
void RegisterSkillEnhanceRoot() {
    NObjectTemplate::Register(NSkillEnhanceManager::kRootPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneSkillEnhanceRootGui>();
        screen->m_CardInstInfo =
            eng::Ref<NUpdateCardInstInfo>(NGrowthSceneParts::AddCard(root, "CardInstInfo", -480.0f, 160.0f));
        eng::SceneObject* slots = NGrowthSceneParts::AddHolder(root, "SkillSlots", -300.0f, -200.0f);
        // A slot's place in kSkillScreenSlots sets its object name, its kind and its x: index 3
        // becomes SkillInfo3, the devil skill, at x 300 within the holder. The step of 100 leaves
        // 20 points between touch areas 80 wide.
        for (std::size_t i = 0; i < std::size(kSkillScreenSlots); ++i) {
            const std::string name = "SkillInfo" + std::to_string(i);
            NSkillEnhanceInfo* slot =
                NSkillEnhanceInfo::AddSlot(*slots, name.c_str(), kSkillScreenSlots[i], 100.0f * i, 0.0f);
            // This list and m_objSelect grow by one entry per pass, so the same index finds a slot
            // and its selection frame. Adding to one without the other would shift every later
            // pair.
            screen->m_SkillInfoLIst.emplace_back(slot);
            eng::SceneObject* frame = eng::SceneObject::Create("objSelect", &slot->Owner());
            frame->SetActive(false);
            screen->m_objSelect.emplace_back(frame);
            // The button sits on the slot's own object, where AddSlot has put the collider that
            // receives the touch. The handler holds a reference instead of the bare pointer and
            // does nothing once the screen is gone; the index is copied, so each button keeps its
            // own number.
            slot->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(
                [ref = eng::Ref<NSceneSkillEnhanceRootGui>(screen), index = static_cast<int>(i)] {
                    if (NSceneSkillEnhanceRootGui* live = ref.Get()) {
                        live->OnClick_Skill(index);
                    }
                });
        }
        // The screen's own figure of the hero (built with it as the screen opens), which the two
        // descriptions read: without one a skill's mana cost read 0.
        NPlayer* figure = NGrowthSceneParts::AddFigure(root, "PlayerInGui", -480.0f, 0.0f, 0.0f);
        screen->m_PlayerInGui = eng::Ref<NPlayer>(figure);
        // Both descriptions share one figure, so their numbers differ only through the skill level
        // each is given. The type matters for the second: only SDT_AFTER can switch to the maximum
        // text.
        screen->m_BeforeSkillDesc = eng::Ref<NSkillEnhanceDesc>(AddSkillDesc(
            root, "BeforeSkillDesc", NSkillEnhanceDesc::SkillDescType::SDT_BEFORE, -150.0f, figure));
        screen->m_AfterSkillDesc = eng::Ref<NSkillEnhanceDesc>(AddSkillDesc(
            root, "AfterSkillDesc", NSkillEnhanceDesc::SkillDescType::SDT_AFTER, 250.0f, figure));
        // The sprite gets only its size and place here, because which stone it shows depends on
        // the hero's attribute and is not known when the template is built.
        auto* stone = eng::SceneObject::Create("spSkillStone", &root)->AddComponent<eng::GuiSprite>();
        stone->SetDimensions(48, 48);
        stone->Owner().SetLocalPosition({300.0f, -200.0f, 0.0f});
        screen->m_spSkillStone = eng::Ref<eng::GuiSprite>(stone);
        screen->m_lbHaveSotne =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "lbHaveSotne", 360.0f, -200.0f));
        screen->m_SkillUpCostGold =
            eng::Ref<eng::GuiLabel>(NGrowthSceneParts::AddLabel(root, "SkillUpCostGold", 360.0f, -250.0f));
        // The button handlers are passed by name as text, so renaming one of these methods on the
        // screen means changing the string here too; the compiler does not connect the two. Only
        // the enhance button is kept in a field of the screen.
        screen->m_EnhanceButton = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Enhance", 420.0f, -300.0f, screen, "OnClick_UpgradeSkill", "Label"));
        NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_PrepStage",
                                    "Tag_Back");
        NMessageBoxSlots::AddButton(root, "Btn_Help", -400.0f, 300.0f, screen, "OnClick_OpenHelp", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Extraction", 200.0f, -300.0f, screen,
                                    "OnClick_SkillStoneExtraction", "Label", "Label_Extraction");
    });
}

// Builds the scene's objects each time it is opened. The UI root comes first, and its template
// must already be registered, since the result of Find is used directly; RegisterScene does not
// register that one.
void BuildSkillEnhanceScene() {
    NObjectTemplate::Find(NClientPaths::kUiRootPath)->Instantiate();
    eng::SceneObject* object = eng::SceneObject::Create("NSkillEnhanceManager");
    auto* manager = object->AddComponent<NSkillEnhanceManager>();
    manager->m_SessionPath = NClientPaths::kSessionPath;
    manager->m_MainGuiPath = NSkillEnhanceManager::kRootPath;
    manager->m_TopMenu = NManagerBase::NTopMenu::TopMenu_AS_G_R_D_H;
    // This figure belongs to the manager and is separate from PlayerInGui, which the root screen's
    // two descriptions read. The ability component is put on the same object before the player.
    eng::SceneObject* figure = eng::SceneObject::Create("SkillPlayer", object);
    figure->AddComponent<NAbilityBase>();
    manager->m_Player = eng::Ref<NPlayer>(figure->AddComponent<NPlayer>());
}

}  // namespace

// Registers the scene with the templates this stage adds: the root screen, the common atlas and
// the confirmation box. Nothing is built yet; BuildSkillEnhanceScene runs when the scene at
// kScenePath is opened, so this call has to come before that.
void NSkillEnhanceManager::RegisterScene() {
    RegisterSkillEnhanceRoot();
    NSkillEnhanceInfo::RegisterCommonAtlas();
    NPanelSkillEnhanceBoxYesNo::RegisterTemplate();
    eng::SceneManager::Register(kScenePath, [](eng::Scene&) { BuildSkillEnhanceScene(); });
}
