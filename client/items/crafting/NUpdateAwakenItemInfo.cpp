/*
 * Draws the awakening screen's view of one item and starts its three paid steps: adding an option
 * line, amplifying the lines and converting them. UpdateByItemInst is the centre: it clears the
 * widget, derives the line maximum, line count and amplification from the item, then draws rows,
 * texts, counters and prices from those fields. The click handlers price their step from the same
 * fields, so they rely on an earlier UpdateByItemInst. Awaken and convert ask yes or no and then
 * send through SendStep, while amplify hands its stones to the protection dialog. The before and
 * after texts also depend on the step and old item held by NpanelAwakenItemGui.
 */
#include "client/items/crafting/NUpdateAwakenItemInfo.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NItemOptDescGui.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/crafting/NItemAmplifyProtectionGui.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using Awaken = NConstantsCS::ItemBuffAwaken;
using State = NUpdateAwakenItemInfo::AWAKEN_ITME_STATE;
using Step = NpanelAwakenItemGui::ENHANCE_STEP;

// Colour tag for the "before" side of a pair; it goes into GetItemBuffText as an argument and is
// not joined to the text here.
constexpr const char* kOldColor = "[ffe5cc]";
constexpr const char* kChangedFormat = "{0}[ff0000]";

// An unset label is skipped, so a layout that lacks one of the labels still draws the rest.
void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// Switches the label's whole scene object, so anything placed under it appears and disappears with
// it.
void ShowLabel(const eng::Ref<eng::GuiLabel>& label, bool shown) {
    if (eng::GuiLabel* l = label.Get()) {
        l->Owner().SetActive(shown);
    }
}

void ShowButton(const eng::Ref<eng::GuiButton>& button, bool shown) {
    if (eng::GuiButton* b = button.Get()) {
        b->Owner().SetActive(shown);
    }
}

// The "#,###" pattern has no mandatory digit, so zero would come out as empty text in the usual
// format rules; values below 1 therefore return "0" directly. 1234567 becomes "1,234,567".
std::string Amount(std::int64_t value) {
    return value < 1 ? std::string("0") : eng::TextFormat::Format("{0:#,###}", value);
}

// The price of a step, never negative and within an int.
int Clamp(std::int64_t value) {
    // Clamping happens in 64 bits before the cast, so a large price saturates where a bare cast
    // would change its value: 3,000,000,000 becomes 2,147,483,647, and -5 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Borrows the item's own list without copying it, so the pointer must not outlive the item or a
// replacement of its buffs. Null stands for both no item and no list; an item with an empty list
// gives a non-null pointer.
const std::vector<NetItemBuffInfo>* Lines(const NItemInstance* item) {
    if (!item || !item->BaseInfo().buffs) {
        return nullptr;
    }
    return &*item->BaseInfo().buffs;
}

// The wire index is unsigned while the table is searched by int. An index above the int maximum
// would turn negative in the cast, so it is treated as an unknown buff, like a missing data
// manager.
std::shared_ptr<const NBuffData> BuffOf(std::uint32_t buffIdx) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || buffIdx > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    return data->FindBuffData(static_cast<int>(buffIdx));
}

// One option line's value text at an amplification, in its colour; the plain "NotExistBuff" without a row.
std::string LineText(const NBuffData* buff, float randAmp, int amplification, const std::string& color) {
    if (!buff) {
        return "NotExistBuff";
    }
    return NDataManager::GetItemBuffText(buff, randAmp, 0, amplification, 1, 1, color);
}

// Without an open panel the step reads as STEP_NONE, which makes DrawStateTexts show the plain
// current state with no before and after pair.
Step PanelStep() {
    const NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get();
    return panel ? panel->EnhanceStep() : Step::STEP_NONE;
}

}  // namespace

void NUpdateAwakenItemInfo::Awake() {
    NUpdateItem::Awake();
    // The item slot is built only when both its parent and its prefab are set. Otherwise
    // m_itemInfo stays empty, which is why UpdateByItemInst tests it before use.
    if (m_wgInfoBase && m_objInfoPrefab) {
        if (eng::SceneObject* slot = NGuiBase::AddChild(m_wgInfoBase.Get(), *m_objInfoPrefab, false)) {
            m_itemInfo = eng::Ref<NUpdateItemInfo>(slot->GetComponent<NUpdateItemInfo>());
        }
    }
}

// Picks the step open to the item, and also writes to the fields: once the lines are full it caps
// m_AddBuffCnt, and at full amplification it caps m_AmplifyCnt. Texts and prices drawn after this
// call use the capped values, so it must run before them. With a maximum of 3, a count of 2
// returns AIS_AWAKEN and changes nothing, while a count of 4 sets m_AddBuffCnt to 3 and goes on to
// the amplification test.
NUpdateAwakenItemInfo::AWAKEN_ITME_STATE NUpdateAwakenItemInfo::GetCurrentAwakenItemState(int buffCnt,
                                                                                          int enhance) {
    if (buffCnt < m_Max_Opt_Cnt) {
        return State::AIS_AWAKEN;
    }
    m_AddBuffCnt = m_Max_Opt_Cnt;
    // UpdateByItemInst passes m_AmplifyCnt as enhance, so from there both tests look at the same
    // number. Another caller could pass a different level, and then either one being low keeps the
    // state at amplify.
    if (m_AmplifyCnt < 1 || enhance < Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL) {
        return State::AIS_AMPLIFY;
    }
    m_AmplifyCnt = Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL;
    return State::AIS_ABILITYCONVERT;
}

namespace {

// The step's price by the awakening rule (NConstantsCS::ItemBuffAwaken), which the stand-in takes too.
Awaken::Cost StepCostOf(State state, int buffCnt, int amplifyLevel) {
    // Only amplifying is priced by the amplification level; awakening and converting are priced by
    // the number of lines. A state outside the three gives a default Cost.
    switch (state) {
        case State::AIS_AWAKEN:
            return Awaken::AwakenCost(buffCnt);
        case State::AIS_AMPLIFY:
            return Awaken::AmplifyCost(amplifyLevel);
        case State::AIS_ABILITYCONVERT:
            return Awaken::ChangeCost(buffCnt);
    }
    return {};
}

}  // namespace

// The price labels, the stone check and the number of stones sent all come through here with the
// same fields, so what is shown and what is paid agree as long as those fields do not change in
// between.
int NUpdateAwakenItemInfo::GetStoneCost(AWAKEN_ITME_STATE state, int buffCnt, int amplifyLevel) {
    return Clamp(StepCostOf(state, buffCnt, amplifyLevel).stone);
}

int NUpdateAwakenItemInfo::GetGoldCost(AWAKEN_ITME_STATE state, int buffCnt, int amplifyLevel) {
    return Clamp(StepCostOf(state, buffCnt, amplifyLevel).gold);
}

// Returns the widget to an empty look by hiding and not destroying. The option rows left inactive
// here are the ones TakeOptionRow picks up again, so this has to run before BuildOptionRows;
// otherwise the previous item's rows would stay visible beside the new ones.
void NUpdateAwakenItemInfo::InitItemInfo() {
    NUpdateItem::InitItemInfo();
    if (eng::GuiTable* table = m_TableOption.Get()) {
        NGuiBase::UnActiveChild(&table->Owner());
    }
    ShowLabel(m_lbCurrentState, false);
    ShowLabel(m_lbNextState, false);
    ShowButton(m_btnAwaken, false);
    ShowButton(m_btnAmplify, false);
    ShowButton(m_btnAbilityConvert, false);
    for (std::size_t i = 0; i < kAbilityLabels; ++i) {
        ShowLabel(m_lbCurrentAbility[i], false);
        ShowLabel(m_lbNextAbility[i], false);
    }
}

void NUpdateAwakenItemInfo::UpdateByItemInst() {
    InitItemInfo();
    NUpdateItem::UpdateByItemInst();
    // The slot is updated ahead of the null check below, so it is also told when there is no item.
    if (NUpdateItemInfo* slot = m_itemInfo.Get()) {
        slot->SetItem_Inst(mItemInst);
    }
    const NItemInstance* item = mItemInst.get();
    // The number of option lines allowed is the grade's numeric value less 2, so a grade value of
    // 5 allows 3 lines. It is worked out again on each update because the grade belongs to the
    // item shown.
    m_Max_Opt_Cnt = item ? static_cast<int>(item->GetItemGrade()) - 2 : 0;
    const std::vector<NetItemBuffInfo>* lines = Lines(item);
    // The size is limited to 64 before the cast to int, which bounds the count whatever length the
    // list has.
    m_AddBuffCnt = lines ? static_cast<int>(std::min<std::size_t>(lines->size(), 64)) : 0;
    m_AmplifyCnt = item ? item->GetItemAmplify() : 0;
    // Prices are blanked before the early return, so a widget left without an item does not keep
    // the last item's prices.
    for (const auto* label : {&m_lbConvertStoneCost, &m_lbAwakenStoneCost, &m_lbAmplyStoneCost,
                              &m_lbConvertGoldCost, &m_lbAwakenGoldCost, &m_lbAmplyGoldCost}) {
        Write(*label, "");
    }
    if (!item) {
        return;
    }
    // Awaken and amplify share one condition and its opposite, so exactly one of them is visible:
    // awaken while lines are still to be added, amplify once they are full. Convert appears as
    // soon as the item has one line.
    ShowButton(m_btnAwaken, m_AddBuffCnt < m_Max_Opt_Cnt);
    ShowButton(m_btnAmplify, m_AddBuffCnt >= m_Max_Opt_Cnt);
    ShowButton(m_btnAbilityConvert, m_AddBuffCnt > 0);
    const State state = GetCurrentAwakenItemState(m_AddBuffCnt, m_AmplifyCnt);
    if (state == State::AIS_AWAKEN) {
        SetButton(m_btnAwaken, true);
    } else {
        // At the amplification maximum the button stays visible but is disabled.
        SetButton(m_btnAmplify, m_AmplifyCnt < Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL);
        if (m_AddBuffCnt == m_Max_Opt_Cnt) {
            SetButton(m_btnAbilityConvert, true);
        }
    }
    // Item data may be absent even with an item present; the option rows are then left out while
    // texts, counters and prices are still drawn.
    if (mItemData) {
        BuildOptionRows(*mItemData);
    }
    DrawStateTexts();
    UpdateCounters();
    DrawPrices();
}

// Reuses a hidden row before creating one, so repeated updates do not keep adding objects to the
// table. It dereferences m_TableOption and m_PrefabOption unchecked; BuildOptionRows tests both
// before calling. Null is returned when no row could be made or the row lacks its component.
NItemOptDescGui* NUpdateAwakenItemInfo::TakeOptionRow() {
    eng::SceneObject* table = &m_TableOption->Owner();
    eng::SceneObject* row = NGuiBase::GetUnActiveChild(table);
    if (row) {
        row->SetActive(true);
    } else {
        row = NGuiBase::AddChild(table, *m_PrefabOption, false);
    }
    return row ? row->GetComponent<NItemOptDescGui>() : nullptr;
}

// Adds rows in a fixed order: the item type's own buffs, the awakened lines, then the skill text.
// The type's buffs are scaled by the item's enhancement, the awakened lines by m_AmplifyCnt.
void NUpdateAwakenItemInfo::BuildOptionRows(const NItemData& row) {
    if (!m_TableOption || !m_PrefabOption || !mItemInst) {
        return;
    }
    const NItemInstance& item = *mItemInst;
    const float randAmp = item.GetRandAmp();
    if (const auto buffs = row.m_BuffList()) {
        for (const auto& buff : *buffs) {
            // The buff is tested before a row is taken, since taking one activates it and a
            // missing buff would leave an unfilled row in the table.
            if (NItemOptDescGui* option = buff ? TakeOptionRow() : nullptr) {
                StartTask(option->UpdateItemOptDescGuiCo(buff, randAmp, item.GetItemEnhance(), 0, 1, 0, 0, false));
            }
        }
    }
    if (const std::vector<NetItemBuffInfo>* lines = Lines(&item)) {
        // m_AddBuffCnt may have been capped below the real list length, so lines beyond the
        // maximum are not listed; the size test guards the index on its own.
        for (int i = 0; i < m_AddBuffCnt && i < static_cast<int>(lines->size()); ++i) {
            const std::shared_ptr<const NBuffData> buff = BuffOf((*lines)[i].buffIdx);
            if (NItemOptDescGui* option = buff ? TakeOptionRow() : nullptr) {
                StartTask(option->UpdateItemOptDescGuiCo(buff, randAmp, 0, m_AmplifyCnt, 1, 1, 0, false));
            }
        }
    }
    if (const std::shared_ptr<const NSkillData> skill = row.m_SkillData(); skill && !row.IsDevilCrystal()) {
        if (NItemOptDescGui* option = TakeOptionRow()) {
            if (eng::GuiLabel* text = option->m_txItemOptDesc.Get()) {
                // The skill level is the enhancement plus one, so an unenhanced item describes
                // level 1 and a +4 item level 5.
                text->SetText(skill->GetSkillDesc(nullptr, item.GetItemEnhance() + 1));
            }
        }
    }
    // Layout waits until the last row has been taken, and the scroll view is reset after that so
    // it starts from the finished table.
    m_TableOption->Reposition();
    if (eng::GuiScrollView* scroll = m_ScrollViewOption.Get()) {
        scroll->ResetPosition();
    }
}

// Writes the state line and the ability labels for the step the panel is in. It needs a non-null
// mItemInst, which UpdateByItemInst ensures by returning early. The item already carries the
// step's result, so the "before" side comes from the panel's old item or is worked back from the
// current level.
void NUpdateAwakenItemInfo::DrawStateTexts() {
    ShowLabel(m_lbCurrentState, true);
    const NItemInstance& item = *mItemInst;
    const float randAmp = item.GetRandAmp();
    const std::vector<NetItemBuffInfo>* lines = Lines(&item);
    const NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get();
    const NItemInstance* old = panel ? panel->OldItem().get() : nullptr;
    const std::vector<NetItemBuffInfo>* oldLines = Lines(old);
    // A missing list gives zero shown lines, so the loops below never dereference a null pointer.
    // The second bound keeps the index within the label arrays when an item has more lines than
    // there are labels.
    const int shownLines = std::min<int>(m_AddBuffCnt, lines ? static_cast<int>(lines->size()) : 0);
    const int labels = std::min<int>(shownLines, static_cast<int>(kAbilityLabels));
    const auto pair = [&](int i, const std::string& before, const std::string& after) {
        ShowLabel(m_lbCurrentAbility[i], true);
        ShowLabel(m_lbNextAbility[i], true);
        Write(m_lbCurrentAbility[i], before);
        Write(m_lbNextAbility[i], after);
    };
    switch (PanelStep()) {
        case Step::STEP_NONE:
            Write(m_lbCurrentState,
                  eng::TextFormat::Format(NUtil::Localize("Amplify_0004"), m_AddBuffCnt, m_Max_Opt_Cnt));
            for (int i = 0; i < labels; ++i) {
                const auto buff = BuffOf((*lines)[i].buffIdx);
                ShowLabel(m_lbCurrentAbility[i], true);
                Write(m_lbCurrentAbility[i], LineText(buff.get(), randAmp, m_AmplifyCnt, "[00FF00]"));
            }
            break;
        case Step::STEP_ABILTYCONVERT:
            ShowLabel(m_lbNextState, true);
            Write(m_lbCurrentState, NUtil::Localize("Amplify_0006"));
            Write(m_lbNextState, NUtil::Localize("Amplify_0007"));
            for (int i = 0; i < labels; ++i) {
                const NetItemBuffInfo& line = (*lines)[i];
                const auto buff = BuffOf(line.buffIdx);
                const bool oldHas = oldLines && static_cast<int>(oldLines->size()) > i;
                // Old and new lines are matched by position. A position the old item did not have
                // yields a null row, and LineText then writes "NotExistBuff". Both sides use the
                // current amplification and random factor, so apart from colour the pair differs
                // only through the buff itself.
                const auto oldBuff = oldHas ? BuffOf((*oldLines)[i].buffIdx) : nullptr;
                std::string after = LineText(buff.get(), randAmp, m_AmplifyCnt, "[00FF00]");
                if (!panel || !panel->CheckBuffInfo(line)) {
                    after = eng::TextFormat::Format(kChangedFormat, after);
                }
                pair(i, LineText(oldBuff.get(), randAmp, m_AmplifyCnt, kOldColor), after);
            }
            break;
        case Step::STEP_AMPLIFY: {
            const bool success = panel && panel->m_bAmplify;
            int before = m_AmplifyCnt;
            int after = m_AmplifyCnt;
            if (success) {
                ShowLabel(m_lbNextState, true);
                Write(m_lbCurrentState, NUtil::Localize("Amplify_0008"));
                Write(m_lbNextState, NUtil::Localize(m_AmplifyCnt < Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL
                                                         ? "Amplify_0009"
                                                         : "Amplify_0010"));
                // On success the item is already at its new level, so the level before is one
                // less: an item now at 4 shows its values at 3 beside those at 4.
                before = m_AmplifyCnt - 1;
            } else {
                Write(m_lbCurrentState, NUtil::Localize("Amplify_0039"));
                Write(m_lbNextState, NUtil::Localize("Amplify_0040"));
                before = old ? old->GetItemAmplify() : m_AmplifyCnt;
                const auto failType = static_cast<NItemAmplifyFailType>(panel ? panel->m_amplifyType : 0);
                // After a failure the resulting level is computed from the old one. From level 5,
                // protection or fail type None keeps 5, Minus gives 4, and any other type gives 0.
                // Protection is tested first and overrides the type. Minus stops at 0, so an item
                // at 0 stays there.
                if (panel && panel->m_isProtection) {
                    after = before;
                } else {
                    switch (failType) {
                        case NItemAmplifyFailType::None:
                            after = before;
                            break;
                        case NItemAmplifyFailType::Minus:
                            after = std::max(0, before - 1);
                            break;
                        default:
                            after = 0;
                            break;
                    }
                }
            }
            for (int i = 0; i < labels; ++i) {
                const auto buff = BuffOf((*lines)[i].buffIdx);
                // A line without a buff row leaves its two labels hidden, as InitItemInfo set
                // them, where the other steps would show "NotExistBuff".
                if (!buff) {
                    continue;
                }
                const std::string beforeText = LineText(buff.get(), randAmp, before, kOldColor);
                const std::string afterText =
                    success ? eng::TextFormat::Format(kChangedFormat,
                                                      LineText(buff.get(), randAmp, after, "[00ff00]"))
                            : LineText(buff.get(), randAmp, after, "[ff0000]");
                pair(i, beforeText, afterText);
            }
            break;
        }
    }
}

// Fills in all three prices whatever the current state, since more than one button can be visible.
// It reads the counts after GetCurrentAwakenItemState may have capped them.
void NUpdateAwakenItemInfo::DrawPrices() {
    const std::string stoneIcon = [] {
        NDataManager* data = NDataManager::sm_Instance.Get();
        const auto row = data ? data->FindItemDataByType(NItemType::MaterialAmplify) : nullptr;
        return row ? row->GetItemSpriteName() : std::string();
    }();
    for (const auto* sprite : {&m_spConvertStone, &m_spAwakenStone, &m_spAmplyStone}) {
        // With no item row, or a row without a sprite name, the sprite keeps the image it already
        // has.
        if (eng::GuiSprite* shown = sprite->Get(); shown && !stoneIcon.empty()) {
            shown->SetSpriteName(stoneIcon);
        }
    }
    const auto price = [this](State state, const eng::Ref<eng::GuiLabel>& stone,
                              const eng::Ref<eng::GuiLabel>& gold) {
        Write(stone, Amount(GetStoneCost(state, m_AddBuffCnt, m_AmplifyCnt)));
        Write(gold, Amount(GetGoldCost(state, m_AddBuffCnt, m_AmplifyCnt)));
    };
    price(State::AIS_ABILITYCONVERT, m_lbConvertStoneCost, m_lbConvertGoldCost);
    price(State::AIS_AWAKEN, m_lbAwakenStoneCost, m_lbAwakenGoldCost);
    price(State::AIS_AMPLIFY, m_lbAmplyStoneCost, m_lbAmplyGoldCost);
}

void NUpdateAwakenItemInfo::SetButton(const eng::Ref<eng::GuiButton>& btn, bool isAct) {
    if (eng::GuiButton* button = btn.Get()) {
        button->SetIsEnabled(isAct);
    }
}

// Tells whether the inventory holds enough stones and, if not, opens the shortage message itself,
// so callers just return on false. Without a user instance it returns false with no message.
// Nothing is reserved here; the stones are picked later by GetNetUseMaterials.
bool NUpdateAwakenItemInfo::CostCheck(int stoneCost) {
    if (!NUserInstance::sm_Instance) {
        return false;
    }
    if (NItemInven::Instance().GetItemInstCountByType(NItemType::MaterialAmplify, 0) >= stoneCost) {
        return true;
    }
    if (NpanelAwakenItemGui* panel = NpanelAwakenItemGui::sm_Instance.Get()) {
        panel->AwakenItemPopupMessage(2, 0);
    } else {
        // This branch has no panel, so PanelStep gives STEP_NONE here.
        NpanelAwakenItemGui::ShowStoneShortage(PanelStep());
    }
    return false;
}

namespace {

// Pays a step's stones and starts its request, or offers the ruby exchange on a gold shortfall (its yes
// runs `again` on the widget).
template <class Start>
void SendStep(NUpdateAwakenItemInfo& widget, const std::shared_ptr<NItemInstance>& item, int gold, int stones,
              const char* again, Start start) {
    NSession* session = NSession::Existing();
    if (!session || !item) {
        return;
    }
    // Gold is checked before the stones are gathered, so a shortfall leaves through the exchange
    // offer with nothing collected. GetGoldCost never returns a negative price, so the cast to
    // unsigned keeps its value.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(gold),
                                           &widget, again, nullptr, "");
        return;
    }
    std::optional<std::vector<NetUseMaterial>> paid =
        NItemInven::Instance().GetNetUseMaterials(NItemType::MaterialAmplify, stones);
    // The inventory can have changed while the question was open. If the stones can no longer be
    // gathered, CostCheck counts them again and shows the shortage message.
    if (!paid) {
        widget.CostCheck(stones);
        return;
    }
    // The request runs as a task of the session, not of this widget, and takes over the gathered
    // stones by move.
    session->StartTask(start(*session, item, std::move(*paid)));
}

}  // namespace

void NUpdateAwakenItemInfo::OnClick_Awaken() {
    // Ignored while the protection dialog is open, so a second step cannot be started beside a
    // pending amplification.
    if (NItemAmplifyProtectionGui::sm_Instance || !mItemInst) {
        return;
    }
    if (!CostCheck(GetStoneCost(State::AIS_AWAKEN, m_AddBuffCnt, m_AmplifyCnt))) {
        return;
    }
    // Only stones have been checked so far; gold is checked in SendItemAwaken after the yes. The
    // method is named by a string, so a rename must change the string as well, and the compiler
    // will not point it out.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Amplify_YesNo_Ability_Enchant"),
                                          NMessageBoxSlots::MakeRecord(this, "SendItemAwaken"), std::nullopt);
}

// Prices are worked out again from the fields at the time of the yes, not carried over from the
// click. The same name is passed as the retry, so accepting the ruby exchange comes back to this
// method.
void NUpdateAwakenItemInfo::SendItemAwaken() {
    SendStep(*this, mItemInst, GetGoldCost(State::AIS_AWAKEN, m_AddBuffCnt, m_AmplifyCnt),
             GetStoneCost(State::AIS_AWAKEN, m_AddBuffCnt, m_AmplifyCnt), "SendItemAwaken",
             [](NSession& session, std::shared_ptr<NItemInstance> item, std::vector<NetUseMaterial> stones) {
                 return session.Process_ItemAwaken(std::move(item), std::move(stones));
             });
}

void NUpdateAwakenItemInfo::OnClick_AbilityConvert() {
    if (NItemAmplifyProtectionGui::sm_Instance || !mItemInst) {
        return;
    }
    if (!CostCheck(GetStoneCost(State::AIS_ABILITYCONVERT, m_AddBuffCnt, m_AmplifyCnt))) {
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Amplify_YesNo_Ability_Convert"),
                                          NMessageBoxSlots::MakeRecord(this, "SendAbilityConvert"),
                                          std::nullopt);
}

// Follows the same path as awakening, with the convert prices and the buff change request.
void NUpdateAwakenItemInfo::SendAbilityConvert() {
    SendStep(*this, mItemInst, GetGoldCost(State::AIS_ABILITYCONVERT, m_AddBuffCnt, m_AmplifyCnt),
             GetStoneCost(State::AIS_ABILITYCONVERT, m_AddBuffCnt, m_AmplifyCnt), "SendAbilityConvert",
             [](NSession& session, std::shared_ptr<NItemInstance> item, std::vector<NetUseMaterial> stones) {
                 return session.Process_ItemBuffChange(std::move(item), std::move(stones));
             });
}

// Sends no request itself: it checks the step and opens the protection dialog with the gathered
// stones. The checks run as stones, gold, then maximum level, and the first that fails decides
// which message the player sees. After a ruby exchange the whole method runs again, so every check
// is repeated.
void NUpdateAwakenItemInfo::OnClick_Amplify() {
    if (NMessageBoxYesNo::sm_Instance || !mItemInst) {
        return;
    }
    const int stones = GetStoneCost(State::AIS_AMPLIFY, m_AddBuffCnt, m_AmplifyCnt);
    if (!CostCheck(stones)) {
        return;
    }
    const int gold = GetGoldCost(State::AIS_AMPLIFY, m_AddBuffCnt, m_AmplifyCnt);
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(gold),
                                           this, "OnClick_Amplify", nullptr, "");
        return;
    }
    if (m_AmplifyCnt >= Awaken::ITEM_BUFF_MAX_AMPLIFY_LEVEL) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Amplify_0010"),
                                      nullptr, "");
        return;
    }
    std::optional<std::vector<NetUseMaterial>> paid =
        NItemInven::Instance().GetNetUseMaterials(NItemType::MaterialAmplify, stones);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // Stones that cannot be gathered, or a missing manager, end the click without a message.
    if (!paid || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NItemAmplifyProtectionGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (NItemAmplifyProtectionGui* dialog = object ? object->GetComponent<NItemAmplifyProtectionGui>() : nullptr) {
        // Loading runs as a task of the dialog, which receives the item and the stones; the local
        // list is empty of use after the move.
        dialog->StartTask(dialog->Load_Gui(mItemInst, std::move(*paid)));
    }
}

void NUpdateAwakenItemInfo::Onclick_GoShop() {
    // The page is chosen before either branch, so it is already set when the open shop is notified
    // or the shop stage is loaded.
    NShopInven::Instance().TryShopPage = NShopPage::ShopPage_Ticket;
    NSession* session = NSession::Existing();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Shop) {
        NUserInstance::sm_OnShopPageChosen.Run();
        return;
    }
    if (session) {
        // The target stage has to be set before LoadToSceneStage, which takes no argument naming
        // it.
        session->SetToSceneStage(NSceneStage::SceneStage_Shop);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

// Shows how many amplify stones and protection tickets the player holds. The count is written even
// when the item row is missing; only the icon then stays as it was.
void NUpdateAwakenItemInfo::UpdateCounters() {
    const auto show = [](NItemType type, const eng::Ref<eng::GuiSprite>& icon,
                         const eng::Ref<eng::GuiLabel>& value) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (const std::shared_ptr<const NItemData> row = data ? data->FindItemDataByType(type) : nullptr) {
            if (eng::GuiSprite* sprite = icon.Get()) {
                sprite->SetSpriteName(row->GetItemSpriteName());
            }
        }
        Write(value, Amount(NItemInven::Instance().GetItemInstCountByType(type, 0)));
    };
    show(NItemType::MaterialAmplify, m_spStone, m_lpStoneValue);
    show(NItemType::BrokeAmplifyProtect, m_spProtectTicket, m_lpTicketValue);
}
