/*
 * Runs the screen that raises one defence tool by level, enchant or evolve and sends the paid
 * request. Open pushes the template that fits the mode and passes the tool to
 * SetSelectDefenceTool, which fills the present side first and the preview second. The plus, minus
 * and max handlers go through SetEnchantLevel, which stores the target and redraws price and
 * preview from it. Prices, previews and step counts are worked out from three shared things: the
 * mode, the target and the card held by the present side's unit. The mode must therefore be set
 * before anything is drawn, and the present side built before the target is chosen.
 */
#include "client/modes/invade/NPanelInvadeDefenceEnchantDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NAbilityRows.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/detail/NAfterAbilityInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetUseMaterial.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using NInvadeGuiParts::SetText;
using NInvadeGuiParts::Show;
using D = NConstantsCS::InvadeDefine;

// A value other than the two named modes gets the evolve text, so a new mode needs its own case
// here as well as in CostPrice, whose default gives a price of 0.
const char* ModeNameKey(int enchantType) {
    switch (enchantType) {
        case NPanelInvadeDefenceEnchantDlg::kLevelUp:
            return "Label_Invade_LevelUp";
        case NPanelInvadeDefenceEnchantDlg::kEnchant:
            return "Label_Invade_Enchant";
        default:
            return "Label_Invade_Evolution";
    }
}

// A side's level, enchant and grade; empty without its card.
void ShowFigures(const NCardInstance* card, const eng::Ref<eng::GuiLabel>& level, const eng::Ref<eng::GuiLabel>& enchant,
                 const eng::Ref<eng::GuiLabel>& grade) {
    SetText(level, card ? std::to_string(card->Level()) : std::string());
    SetText(enchant, card ? std::to_string(card->GetCardEnhance()) : std::string());
    // The grade comes from the card's table row, not from the card itself, so a card without a row
    // still shows level and enchant but leaves the grade blank.
    SetText(grade, card && card->CardData() ? std::to_string(card->CardData()->m_InitGrade) : std::string());
}

// The rows a tool's two stat panels show.
constexpr NAbilityRows::Row kToolStatRows[] = {NAbilityRows::Row::Life, NAbilityRows::Row::Attack,
                                               NAbilityRows::Row::Defence, NAbilityRows::Row::MagicPower,
                                               NAbilityRows::Row::MagicReg};

std::string Price(std::uint32_t price) {
    return eng::TextFormat::Format("{0}", NUtil::GetMoneyString(std::to_string(price)));
}

}  // namespace

// Registering the dialog here is what makes Open refuse a second one while this one lives.
void NPanelInvadeDefenceEnchantDlg::Awake() {
    sm_Instance = eng::Ref<NPanelInvadeDefenceEnchantDlg>(this);
}

void NPanelInvadeDefenceEnchantDlg::OnDestroy() {
    // Another dialog may have registered itself since, and its reference must survive this one's
    // end, so the shared reference is dropped just when it still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

// Levels and enchants cost the steps times the unit price of the chosen currency: from level 12 to
// 15 is 3 units. An evolve ignores current and target and counts by the owned evolve instead:
// owned evolve 2 costs 3 units.
std::uint32_t NPanelInvadeDefenceEnchantDlg::CostPrice(int enchantType, bool isRuby, int current, int target,
                                                       std::optional<int> ownedEvolve) {
    // The difference is held at zero before the cast. A target below the current value would
    // otherwise wrap round to a huge unsigned step count and price.
    const auto steps = static_cast<std::uint32_t>(std::max(target - current, 0));
    switch (enchantType) {
        case kLevelUp:
            return steps * (isRuby ? D::INVADE_WEAPON_LEVEL_UP_RUBY : D::INVADE_WEAPON_LEVEL_UP_GOLD);
        case kEnchant:
            return steps * (isRuby ? D::INVADE_WEAPON_ENHANCE_RUBY : D::INVADE_WEAPON_ENHANCE_GOLD);
        case kEvolve: {
            // A negative owned evolve counts as 0, so an evolve costs at least one unit: -1 and 0
            // both give 1, and so does a missing value.
            const auto times = static_cast<std::uint32_t>(ownedEvolve ? std::max(*ownedEvolve, 0) + 1 : 1);
            return times * (isRuby ? D::INVADE_WEAPON_EVOLVE_RUBY : D::INVADE_WEAPON_EVOLVE_MITHRIL);
        }
        default:
            return 0;
    }
}

// Returns 0 when no tool is selected or it has no table row. The pay handlers and OwnedGradeCard
// take 0 as "no tool", so table indexes are expected to be above zero.
int NPanelInvadeDefenceEnchantDlg::ToolId() const {
    return m_SelectDefenceToolInstance && m_SelectDefenceToolInstance->InvadeDefenceToolData()
               ? m_SelectDefenceToolInstance->InvadeDefenceToolData()->m_Index
               : 0;
}

const NCardInstance* NPanelInvadeDefenceEnchantDlg::SelectCard() const {
    const NPlayer* unit = m_SelectPlayer.Get();
    return unit ? unit->CardInst() : nullptr;
}

const NCardInstance* NPanelInvadeDefenceEnchantDlg::AfterCard() const {
    const NPlayer* unit = m_AfterPlayer.Get();
    return unit ? unit->CardInst() : nullptr;
}

// An evolve falls on the level branch here, but CostPrice and StepCount do not use the figure in
// that mode.
int NPanelInvadeDefenceEnchantDlg::CurrentValue() const {
    const NCardInstance* card = SelectCard();
    if (!card) {
        return 0;
    }
    return m_EnchantType == kEnchant ? card->GetCardEnhance() : card->Level();
}

int NPanelInvadeDefenceEnchantDlg::Bound() const {
    return m_EnchantType == kEnchant ? D::INVADE_WEAPON_MAX_ENHANCE : D::INVADE_WEAPON_MAX_LEVEL;
}

// The abilities are checked too, not just the units, because both stat panels are later given the
// units' abilities.
bool NPanelInvadeDefenceEnchantDlg::HasSides() const {
    const NPlayer* before = m_SelectPlayer.Get();
    const NPlayer* after = m_AfterPlayer.Get();
    return before && before->m_Ability.Get() && after && after->m_Ability.Get() &&
           m_SelectAbilityInfo.Get() && m_AfterAbilityInfo.Get();
}

std::shared_ptr<NCardInstance> NPanelInvadeDefenceEnchantDlg::OwnedGradeCard() const {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // The store's card is already of the owned grade and carries the owned values; each call makes a new one.
    return invade && ToolId() > 0 ? invade->CreateDefenceToolCardInstance(static_cast<std::uint32_t>(ToolId()))
                                  : nullptr;
}

// The evolve count is read from the store on each call, while the current level or enchant comes
// from the card on the present side. The two can differ until SetSelectAbility has run again.
std::uint32_t NPanelInvadeDefenceEnchantDlg::GetCostPrice(int enchantType, bool isRuby) const {
    const std::shared_ptr<NCardInstance> owned = OwnedGradeCard();
    std::optional<int> evolve;
    if (owned) {
        evolve = owned->m_CardTranscendence();
    }
    // Without the tool as it is there are no steps to price.
    const int current = SelectCard() ? CurrentValue() : m_AfterEnchantLevel;
    // For a tool without a present card, current equals the target, so levels and enchants price
    // at 0, while an evolve still prices at one unit because the evolve value stays empty.
    return CostPrice(enchantType, isRuby, current, m_AfterEnchantLevel, evolve);
}

void NPanelInvadeDefenceEnchantDlg::SetSelectDefenceTool(int enchantType,
                                                         std::shared_ptr<NDefenceToolInstance> defenceToolInstance) {
    // The mode is stored before the checks, so it changes even when the call then gives up and
    // leaves the old tool selected. Bound, CurrentValue and the price all branch on it, so it has
    // to be in place before the calls below.
    m_EnchantType = enchantType;
    if (!defenceToolInstance || !defenceToolInstance->InvadeDefenceToolData() || !HasSides() ||
        !NInvadeInven::sm_Instance) {
        return;
    }
    m_SelectDefenceToolInstance = std::move(defenceToolInstance);
    // Level-up and enchant let the player choose a number of steps and pay in gold or rubies. An
    // evolve is a single step paid in mithril or rubies, so the counter and the gold button give
    // way to the mithril button.
    const bool counted = enchantType != kEvolve;
    Show(m_ObjEnchantNum, counted);
    const std::string name = NUtil::Localize(ModeNameKey(enchantType));
    SetText(m_TxCaption, name);
    for (const eng::Ref<eng::GuiLabel>& label : m_TxTypeList) {
        SetText(label, name);
    }
    Show(m_BtnRuby, true);
    Show(m_BtnGold, counted);
    Show(m_BtnMithril, !counted);
    // For an owned tool in a counted mode, SetSelectAbility prices and previews again through
    // SetEnchantLevel. This call and the closing SetAfterAbility are still needed for an evolve,
    // where SetEnchantLevel just stores the target, and for a tool not owned, where
    // SetSelectAbility returns before reaching it.
    ShowPrices();
    SetSelectAbility();
    SetAfterAbility();
}

void NPanelInvadeDefenceEnchantDlg::ShowPrices() {
    SetText(m_TxRuby, Price(GetCostPrice(m_EnchantType, true)));
    SetText(m_EnchantType == kEvolve ? m_TxMithril : m_TxGold, Price(GetCostPrice(m_EnchantType, false)));
}

// Builds the present side from the store's card, then picks the first target. CurrentValue reads
// the card from the unit, so the unit must be built before the target is worked out.
void NPanelInvadeDefenceEnchantDlg::SetSelectAbility() {
    NPlayer* unit = m_SelectPlayer.Get();
    if (!unit) {
        return;
    }
    // A tool not owned has no present state: its side stays empty.
    unit->BuildPlayerNoModel(OwnedGradeCard());
    const NCardInstance* card = unit->CardInst();
    if (NUpdateAbilityInfo* stats = m_SelectAbilityInfo.Get()) {
        stats->SetAbility(card ? unit->m_Ability.Get() : nullptr);
    }
    // The unit gives out a plain pointer to its card, while the card widget takes shared
    // ownership, so the widget gets a copy of its own.
    const std::shared_ptr<NCardInstance> shown = card ? std::make_shared<NCardInstance>(*card) : nullptr;
    NInvadeGuiParts::ShowCardIn(m_HeroCardInfoGuiParent, m_HeroCardInfoGuiObj, m_HeroCardInfoGuiPrefab,
                                shown);
    ShowFigures(card, m_TxBeforeLevel, m_TxBeforeEnchant, m_TxBeforeGrade);
    if (!card) {
        return;
    }
    // An evolve keeps the stored target. In the counted modes the dialog starts one step ahead:
    // level 12 starts at target 13, while a tool already at the bound targets its own value,
    // giving zero steps and switched-off pay buttons.
    int target = m_AfterEnchantLevel;
    if (m_EnchantType != kEvolve) {
        const int current = CurrentValue();
        target = current >= Bound() ? current : current + 1;
    }
    SetEnchantLevel(target);
}

// Works on a fresh card from the store, changes it to what the step would give and builds the
// second unit from it. The present side's card is a different object and stays as it was. A tool
// not owned yields no card, and the side is drawn empty.
void NPanelInvadeDefenceEnchantDlg::SetAfterAbility() {
    NPlayer* unit = m_AfterPlayer.Get();
    if (!unit) {
        return;
    }
    std::shared_ptr<NCardInstance> after = OwnedGradeCard();
    const NCardInstance* before = SelectCard();
    if (after) {
        switch (m_EnchantType) {
            case kLevelUp:
                after->SetLevel(m_AfterEnchantLevel);
                break;
            case kEnchant:
                // The present level and enchant go in first. If the target lies above the enchant
                // limit, the next test skips it and the preview keeps the present enchant.
                if (before) {
                    after->SetLevel(before->Level());
                    after->SetEnchance(before->GetCardEnhance());
                }
                if (m_AfterEnchantLevel <= D::INVADE_WEAPON_MAX_ENHANCE) {
                    after->SetEnchance(m_AfterEnchantLevel);
                }
                break;
            default: {
                // An evolve's preview: the next grade's card at level 1 without enchant.
                after->SetLevel(1);
                after->SetEnchance(0);
                const int grade = after->CardData() ? after->CardData()->m_InitGrade : 0;
                // The table is asked for the grade one above the card's own, so grade 2 looks up
                // grade 3. With the grade outside the range or no such row, the preview keeps the
                // present row but still shows level 1 and enchant 0.
                if (grade > 0 && grade <= D::INVADE_WEAPON_MAX_EVOLVE) {
                    if (std::shared_ptr<const NCardData> next = NInvadeInven::FindCardData(ToolId(), grade + 1)) {
                        after->SetCardData(next);
                    }
                }
                break;
            }
        }
    }
    // The unit has to be rebuilt before the panel reads its ability, or the panel would show the
    // stats of the former target.
    unit->BuildPlayerNoModel(after);
    const NPlayer* beforeUnit = m_SelectPlayer.Get();
    if (NAfterAbilityInfo* stats = m_AfterAbilityInfo.Get()) {
        stats->SetAbility(after ? unit->m_Ability.Get() : nullptr);
        // The panel gets its own ability first and is then redrawn against the present side's.
        // Null is passed when the present side has no card, as there is nothing to compare with.
        stats->UpdateGui(beforeUnit && before ? beforeUnit->m_Ability.Get() : nullptr);
    }
    ShowFigures(after.get(), m_TxAfterLevel, m_TxAfterEnchant, m_TxAfterGrade);
    if (m_HeroCardInfoGuiParentAfter) {
        NInvadeGuiParts::ShowCardIn(m_HeroCardInfoGuiParentAfter, m_HeroCardInfoGuiObjAfter,
                                    m_HeroCardInfoGuiPrefab, after);
    }
}

// Every change of target in the counted modes passes through here, which keeps the counter, the
// pay buttons, the prices and the preview in step. It does not check the range, so callers must
// stay between the present value and Bound.
void NPanelInvadeDefenceEnchantDlg::SetEnchantLevel(int level) {
    m_AfterEnchantLevel = level;
    if (m_EnchantType == kEvolve) {
        return;
    }
    if (SelectCard()) {
        const int current = CurrentValue();
        // The label shows the number of steps, not the target: level 12 with target 15 reads 3. At
        // zero steps the pay buttons are switched off.
        SetText(m_TxEnchantLevel, eng::TextFormat::Format("{0}", std::max(level - current, 0)));
        SetStateButton(m_EnchantType, current < level);
    }
    ShowPrices();
    SetAfterAbility();
}

void NPanelInvadeDefenceEnchantDlg::SetStateButton(int /*enchantType*/, bool stateNormal) {
    if (m_EnchantType == kEvolve) {
        return;
    }
    NInvadeGuiParts::SwitchButton(m_BtnRuby, stateNormal);
    NInvadeGuiParts::SwitchButton(m_BtnGold, stateNormal);
}

// Uses the same difference that GetCostPrice charges for, so the count sent and the price shown
// agree: level 12 with target 15 sends 3.
int NPanelInvadeDefenceEnchantDlg::StepCount() const {
    if (m_EnchantType == kEvolve || !SelectCard()) {
        return 1;
    }
    return m_AfterEnchantLevel - CurrentValue();
}

void NPanelInvadeDefenceEnchantDlg::OnClick_EnchantMinus() {
    // The target may come down to the present value but not below it. From level 12 with target
    // 13, one press reaches 12 and the next does nothing.
    if (SelectCard() && CurrentValue() < m_AfterEnchantLevel) {
        SetEnchantLevel(m_AfterEnchantLevel - 1);
    }
}

void NPanelInvadeDefenceEnchantDlg::OnClick_EnchantPlus() {
    if (m_AfterEnchantLevel < Bound()) {
        SetEnchantLevel(m_AfterEnchantLevel + 1);
    }
}

void NPanelInvadeDefenceEnchantDlg::OnClick_EnchantMax() {
    if (m_AfterEnchantLevel < Bound()) {
        SetEnchantLevel(Bound());
    }
}

// The tool, mode and step count are read before the dialog closes. It closes even when there is no
// session and so nothing was sent.
void NPanelInvadeDefenceEnchantDlg::Send(int isRuby, std::vector<NetUseMaterial> materials) {
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeWeaponEnhance(static_cast<std::uint32_t>(ToolId()), m_EnchantType,
                                                                 StepCount(), isRuby, std::move(materials)),
                           "Process_InvadeWeaponEnhance");
    }
    OnClick_Close();
}

void NPanelInvadeDefenceEnchantDlg::OnClick_Ruby() {
    if (ToolId() == 0) {
        return;
    }
    // When the balance check fails the click ends here. Unlike the gold handler, this one opens no
    // exchange box of its own.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, GetCostPrice(m_EnchantType, true), 2)) {
        return;
    }
    Send(1, {});
}

void NPanelInvadeDefenceEnchantDlg::OnClick_Gold() {
    if (ToolId() == 0) {
        return;
    }
    const std::uint32_t price = GetCostPrice(m_EnchantType, false);
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price)) {
        // The handler's name is passed as text together with this dialog, so renaming OnClick_Gold
        // means changing this string, the button in RegisterTemplates and the operations list too.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, price, this, "OnClick_Gold", nullptr, "");
        return;
    }
    Send(0, {});
}

void NPanelInvadeDefenceEnchantDlg::OnClick_Mithril() {
    if (ToolId() == 0) {
        return;
    }
    const std::uint32_t price = GetCostPrice(m_EnchantType, false);
    // The price of an evolve is a number of mithril items, so the request has to name the stacks
    // that are used up. A missing list counts as empty.
    std::optional<std::vector<NetUseMaterial>> materials =
        NItemInven::Instance().GetNetUseMaterials(NItemType::Mithril, static_cast<int>(price));
    std::int64_t held = 0;
    for (const NetUseMaterial& material : materials.value_or(std::vector<NetUseMaterial>{})) {
        held += material.UseCount;
    }
    // The use counts of the stacks are added up and compared with the price: stacks of 3 and 2
    // make 5, which is short of a price of 6 and opens the message instead of sending.
    if (held < price) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Common_NotEnoughtMithril_Name"),
                                      NUtil::Localize("Message_Common_NotEnoughtMithril"), nullptr, "");
        return;
    }
    Send(0, std::move(*materials));
}

// Gives null when a dialog is already open, when there is no manager, or when the pushed object
// lacks the component. A dialog that is returned may still be unfilled, since SetSelectDefenceTool
// can turn the tool down.
NPanelInvadeDefenceEnchantDlg* NPanelInvadeDefenceEnchantDlg::Open(int enchantType,
                                                                   std::shared_ptr<NDefenceToolInstance> tool) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (sm_Instance || !manager) {
        return nullptr;
    }
    // The path decides which widgets exist, so it must match the mode: the evolve template has no
    // gold button or counter, and the other has no mithril button.
    eng::SceneObject* object = manager->PushDialog(enchantType == kEvolve ? kEvolvePath : kPath,
                                                   GameLoad::CachingType::Mortality_LoadStep);
    NPanelInvadeDefenceEnchantDlg* dlg = object ? object->GetComponent<NPanelInvadeDefenceEnchantDlg>() : nullptr;
    if (dlg) {
        dlg->SetSelectDefenceTool(enchantType, std::move(tool));
    }
    return dlg;
}

void NPanelInvadeDefenceEnchantDlg::RegisterTemplates() {
    // One builder serves both templates. The references of the widgets left out stay empty, and
    // the mode code still passes them to Show and SetText.
    const auto build = [](eng::SceneObject& root, bool evolve) {
        auto* dlg = root.AddComponent<NPanelInvadeDefenceEnchantDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 1000, 640);
        const auto label = [](eng::SceneObject& parent, const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 200));
        };
        // Returns the object that owns the button, not the button, because the dialog shows, hides
        // and switches whole objects. The op text must match a handler name known to the dialog.
        const auto button = [&](const char* name, float x, float y, const char* op,
                                const char* term = nullptr) {
            return eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(root, name, x, y, dlg, op, "Label", term)->Owner());
        };
        dlg->m_TxCaption = label(root, "lbCaption", 0.0f, 290.0f);
        dlg->m_TxTypeList.push_back(label(root, "lbType", 0.0f, 250.0f));
        eng::SceneObject* before = NMessageBoxSlots::AddChild(root, "Before", -250.0f, 60.0f);
        dlg->m_HeroCardInfoGuiParent = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*before, "CardParent", 0.0f, 100.0f));
        dlg->m_TxBeforeLevel = label(*before, "lbLevel", 0.0f, 0.0f);
        dlg->m_TxBeforeEnchant = label(*before, "lbEnchant", 0.0f, -40.0f);
        dlg->m_TxBeforeGrade = label(*before, "lbGrade", 0.0f, -80.0f);
        dlg->m_SelectPlayer = NInvadeGuiParts::AddStatsUnit(root, "SelectPlayer");
        auto* beforeStats = NMessageBoxSlots::AddChild(*before, "AbilityInfo", 0.0f, -160.0f)
                                ->AddComponent<NUpdateAbilityInfo>();
        NAbilityRows::AddLabels(beforeStats->Owner(), beforeStats->m_RowLabels, kToolStatRows);
        dlg->m_SelectAbilityInfo = eng::Ref<NUpdateAbilityInfo>(beforeStats);
        eng::SceneObject* after = NMessageBoxSlots::AddChild(root, "After", 250.0f, 60.0f);
        dlg->m_HeroCardInfoGuiParentAfter = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*after, "CardParent", 0.0f, 100.0f));
        dlg->m_TxAfterLevel = label(*after, "lbLevel", 0.0f, 0.0f);
        dlg->m_TxAfterEnchant = label(*after, "lbEnchant", 0.0f, -40.0f);
        dlg->m_TxAfterGrade = label(*after, "lbGrade", 0.0f, -80.0f);
        dlg->m_AfterPlayer = NInvadeGuiParts::AddStatsUnit(root, "AfterPlayer");
        auto* afterStats = NMessageBoxSlots::AddChild(*after, "AbilityInfo", 0.0f, -160.0f)
                               ->AddComponent<NAfterAbilityInfo>();
        // Both panels take the same row list, so the present and the later stats line up row by
        // row.
        NAbilityRows::AddLabels(afterStats->Owner(), afterStats->m_RowLabels, kToolStatRows);
        dlg->m_AfterAbilityInfo = eng::Ref<NAfterAbilityInfo>(afterStats);
        dlg->m_BtnRuby = button("Btn_Ruby", -200.0f, -250.0f, "OnClick_Ruby", "Label_Ruby");
        // The price label is a child of its button, so it is hidden and shown with it. The button
        // must therefore be made first.
        dlg->m_TxRuby = label(*dlg->m_BtnRuby.Get(), "lbPrice", 0.0f, 0.0f);
        if (evolve) {
            dlg->m_BtnMithril = button("Btn_Mithril", 200.0f, -250.0f, "OnClick_Mithril", "Item_NS_Mithril");
            dlg->m_TxMithril = label(*dlg->m_BtnMithril.Get(), "lbPrice", 0.0f, 0.0f);
        } else {
            dlg->m_BtnGold = button("Btn_Gold", 200.0f, -250.0f, "OnClick_Gold", "Label_Gold");
            dlg->m_TxGold = label(*dlg->m_BtnGold.Get(), "lbPrice", 0.0f, 0.0f);
            // The counter's buttons and label share one parent, which lets SetSelectDefenceTool
            // show or hide them together.
            eng::SceneObject* count = NMessageBoxSlots::AddChild(root, "EnchantNum", 0.0f, -160.0f);
            dlg->m_ObjEnchantNum = eng::Ref<eng::SceneObject>(count);
            NMessageBoxSlots::AddButton(*count, "Btn_Minus", -200.0f, 0.0f, dlg, "OnClick_EnchantMinus", "Label");
            NMessageBoxSlots::AddButton(*count, "Btn_Plus", 100.0f, 0.0f, dlg, "OnClick_EnchantPlus", "Label");
            NMessageBoxSlots::AddButton(*count, "Btn_Max", 270.0f, 0.0f, dlg, "OnClick_EnchantMax", "Label");
            dlg->m_TxEnchantLevel = label(*count, "lbEnchantLevel", -50.0f, 0.0f);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dlg, "OnClick_Close", "Label_Ok");
    };
    // The builder is copied into both lambdas, so they do not depend on this function's locals
    // after it returns.
    NObjectTemplate::Register(kPath, "UI", [build](eng::SceneObject& root) { build(root, false); });
    NObjectTemplate::Register(kEvolvePath, "UI", [build](eng::SceneObject& root) { build(root, true); });
}
