/*
 * Builds and runs the bar of skill slots for the hero of one NPlayer. AddTo creates the slot
 * buttons, SetPlayer stores the unit, and UpdateSkillInvenGui hands its hero to the slot entries.
 * A tap goes to OnClick_Skill, which reads the skill from the hero and branches on the session's
 * stage: growth stages lead to a scene change or a message, the others to a tooltip or a message.
 * Slot numbers, skill kinds and button fields have to stay in step across AddTo, SlotType,
 * EmptySlotText and the two switches.
 */
#include "client/heroes/detail/NSkillInvenGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NOnPressSkillGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTooltip.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/heroes/growth/NSkillEnhanceInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"

#include <algorithm>
#include <array>

namespace {

using S = NSceneStage;

// The stages from which a tap on a slot leads to the hero's growth.
constexpr std::array kSkillBarGrowthStages = {
    S::SceneStage_Hero,          S::SceneStage_GuildDeck, S::SceneStage_SurvivalDeck,
    S::SceneStage_ChallengeDeck, S::SceneStage_RaidDeck,  S::SceneStage_RoadTrialDeck,
    S::SceneStage_InfinityDeck,  S::SceneStage_ArenaDeck,
};

// SceneStage_None, which OnClick_Skill falls back to without a session, is not in the list, so
// such a tap takes the tooltip path.
bool IsGrowthStage(NSceneStage stage) {
    return std::find(kSkillBarGrowthStages.begin(), kSkillBarGrowthStages.end(), stage) !=
           kSkillBarGrowthStages.end();
}

constexpr float kSlotSpacing = 90.0f;

// A slot number is the skill kind less 4.
constexpr int kSlotToSkillType = 4;

// Slot 1 gives kind 5, slot 6 kind 10 and slot 10 kind 14. The cast checks no range, so callers
// must pass a slot number the bar uses.
NSKillInstType SlotType(int slot) {
    return static_cast<NSKillInstType>(slot + kSlotToSkillType);
}

// The message of an empty slot, by slot; none for the active slots and the devil crystal. The potential
// slot has one only outside the growth stages.
const char* EmptySlotText(int slot, bool withPotential) {
    // Callers must test for null before localizing: slot 1 has no text at all, and slot 10 has one
    // only when withPotential is true.
    switch (slot) {
        case 6:
            return "Skill_Enhance_NoneUltimate";
        case 8:
            return "Skill_Enhance_NoneLeader";
        case 9:
            return "Skill_Enhance_NoneSuccessor";
        case 10:
            return withPotential ? "Skill_Enhance_NonePotential" : nullptr;
        default:
            return nullptr;
    }
}

// Both arguments are localization keys, translated here, so callers must not localize them first.
void SkillBarMessage(std::string_view caption, std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(text), nullptr, "");
}

void SkillBarChangeStage(NSceneStage stage) {
    // Without a base manager the request is dropped and the current stage stays.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(stage);
    }
}

void GoToSkillEnhance(const NSkillInstance& skill) {
    // The chosen skill travels through the session, so its index is written before the scene
    // change is requested.
    if (NSession* session = NSession::sm_Session(); session && skill.m_SkillData) {
        session->m_SelectSkillIndex = skill.m_SkillData->m_SkillIndex;
    }
    SkillBarChangeStage(S::SceneStage_SkillEnhance);
}

bool IsCoreHero(const NCardInstance& hero) {
    return hero.GetJobType() == NJobType::Core;
}

void ShowCoreRefusal() {
    SkillBarMessage("Message_Core_SkillEnhance_Not_Name", "Message_Core_SkillEnhance_Not");
}

}  // namespace

// Nothing here looks for an existing bar: a second call on the same object would ask for another
// bar, grid and set of slots.
NSkillInvenGui* NSkillInvenGui::AddTo(eng::SceneObject& object) {
    auto* bar = object.AddComponent<NSkillInvenGui>();
    auto* grid = object.AddComponent<eng::GuiGrid>();
    // One row, a slot every kSlotSpacing, so that the whole bar stays within its pane.
    grid->SetCellWidth(kSlotSpacing);
    bar->m_BtnGrid = eng::Ref<eng::GuiGrid>(grid);
    // The pointer to member lets one loop fill a different button field for each row.
    struct Slot {
        eng::Ref<eng::SceneObject> NSkillInvenGui::*button;
        const char* name;
        int slot;
    };
    // The numbers jump from 2 to 6 because they follow the skill kind, not the position: the third
    // button is slot 6, kind 10.
    const Slot slots[] = {
        {&NSkillInvenGui::m_BtnActiveSkill_1, "BtnActiveSkill_1", 1},
        {&NSkillInvenGui::m_BtnActiveSkill_2, "BtnActiveSkill_2", 2},
        {&NSkillInvenGui::m_BtnUltimateSkill, "BtnUltimateSkill", 6},
        {&NSkillInvenGui::m_BtnDevilSkill, "BtnDevilSkill", 7},
        {&NSkillInvenGui::m_BtnLeaderSkill, "BtnLeaderSkill", 8},
        {&NSkillInvenGui::m_BtnSuccessorSkill, "BtnSuccessorSkill", 9},
        {&NSkillInvenGui::m_BtnPotentialSkill, "BtnPotentialSkill", 10},
    };
    float x = 0.0f;
    for (const Slot& slot : slots) {
        NSkillEnhanceInfo* entry =
            NSkillEnhanceInfo::AddSlot(object, slot.name, SlotType(slot.slot), x, 0.0f);
        // Advanced after the slot is placed, so the seven slots sit at 0, 90, 180 and on up to
        // 540, in table order.
        x += kSlotSpacing;
        bar->m_skillList.emplace_back(entry);
        eng::SceneObject& button = entry->Owner();
        bar->*slot.button = eng::Ref<eng::SceneObject>(&button);
        button.AddComponent<NOnPressSkillGui>()->m_SkillInvenGui = eng::Ref<NSkillInvenGui>(bar);
        // The slot number is captured by value because the table is gone by the time of a click.
        // The bar is looked up through its Ref on each click, so nothing happens once that gives
        // null.
        button.AddComponent<eng::GuiButton>()->onClick.emplace_back(
            [ref = eng::Ref<NSkillInvenGui>(bar), number = slot.slot] {
                if (NSkillInvenGui* live = ref.Get()) {
                    live->OnClick_Skill(number);
                }
            });
    }
    return bar;
}

void NSkillInvenGui::SetPlayer(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    // Null clears the unit without a redraw; taps then end early, since OnClick_Skill finds no
    // hero.
    if (player) {
        UpdateSkillInvenGui();
    }
}

void NSkillInvenGui::Start() {
    if (eng::SceneObject* successor = m_BtnSuccessorSkill.Get()) {
        successor->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Successor, false));
    }
    if (eng::SceneObject* potential = m_BtnPotentialSkill.Get()) {
        potential->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Potential, false));
    }
    // Laid out last, once the successor and potential buttons have been shown or hidden according
    // to their content locks.
    if (eng::GuiGrid* grid = m_BtnGrid.Get()) {
        grid->Reposition();
    }
}

void NSkillInvenGui::UpdateSkillInvenGui() {
    const NPlayer* player = m_Player.Get();
    const std::shared_ptr<const NCardInstance> hero = player ? player->CardInstPtr() : nullptr;
    // Without a unit, a hero or any entries, the slots are left as they were.
    if (!hero || m_skillList.empty()) {
        return;
    }
    for (const eng::Ref<NSkillEnhanceInfo>& ref : m_skillList) {
        NSkillEnhanceInfo* entry = ref.Get();
        if (!entry) {
            continue;
        }
        // The hero goes in before the entry's skill is read below, so that the index given to the
        // press handler belongs to this hero.
        entry->SetCardInst(hero);
        eng::SceneObject* button = nullptr;
        // Matched by the entry's kind rather than its place in the list, so the order of
        // m_skillList does not matter. A kind with no button here leaves the pointer null, and the
        // index step is skipped.
        switch (entry->m_SkillType) {
            case NSKillInstType::Skill_Active1:
                button = m_BtnActiveSkill_1.Get();
                break;
            case NSKillInstType::Skill_Active2:
                button = m_BtnActiveSkill_2.Get();
                break;
            case NSKillInstType::Skill_Ultimate:
                button = m_BtnUltimateSkill.Get();
                break;
            case NSKillInstType::Skill_Devil:
                button = m_BtnDevilSkill.Get();
                break;
            case NSKillInstType::Skill_Leader:
                button = m_BtnLeaderSkill.Get();
                break;
            case NSKillInstType::Skill_Successor:
                button = m_BtnSuccessorSkill.Get();
                break;
            case NSKillInstType::Skill_Potential:
                button = m_BtnPotentialSkill.Get();
                break;
            default:
                break;
        }
        NOnPressSkillGui* press = button ? button->GetComponent<NOnPressSkillGui>() : nullptr;
        if (press && entry->SkillInst() && entry->m_SkillData) {
            press->m_SkillIndex = entry->m_SkillData->m_SkillIndex;
        }
    }
}

void NSkillInvenGui::OnClick_Skill(int selected) {
    const NPlayer* player = m_Player.Get();
    const NCardInstance* hero = player ? player->CardInst() : nullptr;
    if (!hero) {
        return;
    }
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : S::SceneStage_None;
    // Looked up on the hero at each tap, not taken from the slot entry; null means the slot is
    // empty.
    const std::shared_ptr<NSkillInstance> skill = hero->GetSkillInst(SlotType(selected));
    if (IsGrowthStage(stage)) {
        // Tested before the rules of the single slots, so on a growth stage this handler refuses a
        // core hero whichever slot was tapped.
        if (IsCoreHero(*hero)) {
            ShowCoreRefusal();
            return;
        }
        // An empty devil slot leads to the crystal stage, while a filled one goes on to skill
        // enhancement below.
        if (selected == 7 && !skill) {
            SkillBarChangeStage(S::SceneStage_DevilCrystal);
            return;
        }
        // Three outcomes: a message if the card has no successor, the successor stage below the
        // top level, and the skill check further down at the top level. If the top were 5, level 4
        // would open the successor stage and level 5 would go on to enhancement.
        if (selected == 9) {
            if (!hero->CardData() || !hero->CardData()->IsExistSuccessor()) {
                SkillBarMessage("Label_Common_Notify", "Message_Hero_Cant_Successor");
                return;
            }
            if (hero->SuccessorLevel() < NConstantsCS::CardSuccessorDefine::MAX_CARD_SUCCESSOR_LEVEL) {
                SkillBarChangeStage(S::SceneStage_Successor);
                return;
            }
        } else if (selected == 10) {
            if (NCardPotentialManager::CheckPossiblePotential(hero)) {
                SkillBarChangeStage(S::SceneStage_HeroPotential);
            }
            // The potential slot ends here whether or not the check passed, so it never reaches
            // skill enhancement.
            return;
        }
        // Reached by slots 1, 2, 6 and 8, a filled slot 7, and slot 9 at its top level. An empty
        // active slot has no text, so its tap does nothing.
        if (skill) {
            GoToSkillEnhance(*skill);
        } else if (const char* text = EmptySlotText(selected, false)) {
            SkillBarMessage("Label_Common_Notify", text);
        }
        return;
    }
    // Slots 3 to 5 have no button to anchor a tooltip at.
    eng::SceneObject* anchor = nullptr;
    switch (selected) {
        case 1:
            anchor = m_BtnActiveSkill_1.Get();
            break;
        case 2:
            anchor = m_BtnActiveSkill_2.Get();
            break;
        case 6:
            anchor = m_BtnUltimateSkill.Get();
            break;
        case 7:
            anchor = m_BtnDevilSkill.Get();
            break;
        case 8:
            anchor = m_BtnLeaderSkill.Get();
            break;
        case 9:
            anchor = m_BtnSuccessorSkill.Get();
            break;
        case 10:
            anchor = m_BtnPotentialSkill.Get();
            break;
        default:
            break;
    }
    const eng::Vector3 offset{0.0f, 100.0f, 0.0f};
    if (skill) {
        // Closing first makes the new tooltip replace one left open by an earlier tap.
        NTooltip::CloseToolTip();
        NTooltip::OpenToolTip(skill->GetSkillToolTip(player->m_Ability.Get()), anchor, offset, true);
        return;
    }
    const char* text = EmptySlotText(selected, true);
    if (!text) {
        return;
    }
    // The lottery stage gets the empty-slot text in a message box; the other stages outside growth
    // get it as a tooltip at the button.
    if (stage == S::SceneStage_Lottery) {
        SkillBarMessage("Label_Common_Notify", text);
        return;
    }
    NTooltip::CloseToolTip();
    NTooltip::OpenToolTip(NUtil::Localize(text), anchor, offset, true);
}

void NSkillInvenGui::OnClick_NoUltiMate() {
    const NSession* session = NSession::sm_Session();
    if (session && session->CurrentStage() == S::SceneStage_VisitHero) {
        return;
    }
    const NPlayer* player = m_Player.Get();
    const NCardInstance* hero = player ? player->CardInst() : nullptr;
    // A missing unit or hero counts as having no ultimate, so a message still opens.
    const bool hasUltimate = hero && hero->GetSkillInst(NSKillInstType::Skill_Ultimate);
    SkillBarMessage("Label_Common_Notify",
                    hasUltimate ? "SKill_Enhance_NoUltimate" : "Skill_Enhance_NoneUltimate");
}

void NSkillInvenGui::OnClick_NoneDevilCrystal() {
    const NSession* session = NSession::sm_Session();
    const NPlayer* player = m_Player.Get();
    const NCardInstance* hero = player ? player->CardInst() : nullptr;
    // Unlike OnClick_Skill this has no tooltip path: outside the growth stages, or without a
    // session or hero, the tap is ignored.
    if (!session || !IsGrowthStage(session->CurrentStage()) || !hero) {
        return;
    }
    const std::shared_ptr<NSkillInstance> skill = hero->GetSkillInst(NSKillInstType::Skill_Devil);
    if (!skill) {
        SkillBarChangeStage(S::SceneStage_DevilCrystal);
        return;
    }
    if (IsCoreHero(*hero)) {
        ShowCoreRefusal();
        return;
    }
    GoToSkillEnhance(*skill);
}
