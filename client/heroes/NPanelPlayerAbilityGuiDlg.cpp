/*
 * Stops battle time while it is open and lists one unit's worn items and active effects.
 * UpdatePlayerAbilityGuiDlg stores the unit, rebuilds the item list and hands over to
 * UpdatePlayerBuff, which passes each buff through LineOf and gives the resulting lines to text
 * widgets. The all-effects switch flips m_AllBuffCheckFlag and repeats just the effect half for
 * the unit kept in m_Player. RegisterTemplate builds the widgets and fills the references that
 * these methods work through.
 */
#include "client/heroes/NPanelPlayerAbilityGuiDlg.h"

#include "client/battle/NGameOption.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/slots/NItemOptDescGui.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

void NPanelPlayerAbilityGuiDlg::Start() {
    NAddScrollViewItem::Start();
    // A scale of 0 holds the battle still; OnDestroy is the counterpart that restores the speed.
    NSession::SetTimeScale(0.0f);
    // The mark is set from the flag, not left as the template built it, so the two agree from the
    // first frame.
    if (eng::SceneObject* check = m_AllBuffCheck.Get()) {
        check->SetActive(m_AllBuffCheckFlag);
    }
}

void NPanelPlayerAbilityGuiDlg::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // The tactical command mode keeps the battle paused itself. Without its screen the speed comes back
    // too, so that a battle screen lacking it is never left standing still.
    NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    if (tactical && tactical->IsOpenTacticalSystem()) {
        return;
    }
    const NGameOption* option = NGameOption::sm_Instance.Get();
    // Goes back to the speed chosen in the options, or to 1 when no options object exists.
    NSession::SetTimeScale(option ? option->GameAcceleration() : 1.0f);
}

// A null unit, or one without a card, leaves the dialog as it was, including the unit shown
// before.
void NPanelPlayerAbilityGuiDlg::UpdatePlayerAbilityGuiDlg(NPlayer* nPlayer) {
    if (!nPlayer || !nPlayer->CardInst()) {
        return;
    }
    // Must be stored before UpdatePlayerBuff runs, which takes the unit from here, as do later
    // clicks on the switch.
    m_Player = eng::Ref<NPlayer>(nPlayer);
    if (eng::GuiLabel* name = m_TxCardName.Get()) {
        // The bracketed colour tag has to lead the text: yellow for the User team, red for any
        // other.
        const char* colour = nPlayer->TeamFlag() == NTeamFlag::User ? "[FFFF00]" : "[FF0000]";
        name->SetText(colour + eng::TextFormat::Format("{0}_{1}", nPlayer->CardInst()->GetCardName(),
                                                       eng::EnumName(nPlayer->TeamFlag())));
    }
    ClearScrollView();
    m_EquipShown.clear();
    for (const std::shared_ptr<NItemInstance>& item : nPlayer->CardInst()->EquipList()) {
        // An item without a data row or buff list has no options to show, so it gets neither a
        // slot nor an entry in m_EquipShown.
        if (!item || !item->ItemData() || !item->ItemData()->m_BuffList()) {
            continue;
        }
        // Recorded before the slot is made, so the item is listed here even if no widget comes
        // back.
        m_EquipShown.push_back(item);
        if (auto* slot = AddItemSelf<NUpdateItemInfo>()) {
            slot->SetItem_Inst(item);
        }
    }
    // Positions are reset after the loop, once all the slots are in the list.
    StartTask(ResetPositionCo());
    UpdatePlayerBuff();
}

// Picks the scaling values that the buff's source calls for. A buff without an item uses the skill
// level alone, while an item buff sets flag, enhance, amplification and randAmp according to its
// m_ItemBuffType. Fields not set keep the defaults of BuffLine.
std::optional<NPanelPlayerAbilityGuiDlg::BuffLine> NPanelPlayerAbilityGuiDlg::LineOf(
    const NBuffInstance& buff, bool allBuffs) {
    const std::shared_ptr<NSkillInstance>& skill = buff.BySkillInst();
    // Effects of Base skills are left out even when allBuffs is set, since this test comes first.
    if (skill && skill->m_SkillData && skill->m_SkillData->m_SkillType == NSkillType::Base) {
        return std::nullopt;
    }
    const std::shared_ptr<NItemInstance>& item = buff.ByItemInst();
    if (item && !allBuffs) {
        return std::nullopt;
    }
    BuffLine line;
    line.buff = buff.BuffData();
    // Buffs with no skill behind them count as level 1.
    line.skillLevel = skill ? skill->SkillLevel() : 1;
    if (!item) {
        return line;
    }
    // An item shown from its table row alone has no record and so no rolled amplification.
    const float rolled = item->BaseInfoRecord() ? item->GetRandAmp() : 0.0f;
    // m_ItemAmp counts in hundredths: a rolled 0.05 with an m_ItemAmp of 20 gives 0.05 + 0.20 =
    // 0.25.
    const float randAmp = rolled + static_cast<float>(buff.m_ItemAmp) * 0.01f;
    switch (buff.m_ItemBuffType) {
        // Takes the item's amplification alone; enhance and randAmp stay 0.
        case NItemBuffType::Item_Amp:
            line.flag = 1;
            line.amplification = item->GetItemAmplify();
            break;
        case NItemBuffType::Item_Set:
        case NItemBuffType::Item_Charm:
            // Set and charm effects scale alike and differ in the flag, 3 for a set and 4 for a
            // charm.
            line.flag = buff.m_ItemBuffType == NItemBuffType::Item_Set ? 3 : 4;
            line.enhance = item->GetItemEnhance();
            line.randAmp = randAmp;
            break;
        // Other item buffs use all three scalings and keep flag 0.
        default:
            line.amplification = item->GetItemAmplify();
            line.enhance = item->GetItemEnhance();
            line.randAmp = randAmp;
            break;
    }
    return line;
}

void NPanelPlayerAbilityGuiDlg::UpdatePlayerBuff() {
    NAddScrollViewItem* list = m_BuffScrollViewItem.Get();
    NPlayer* player = m_Player.Get();
    // Cleared ahead of the guard, so a unit without abilities leaves no lines of an earlier fill
    // behind.
    m_BuffLines.clear();
    if (!list || !player || !player->m_Ability) {
        return;
    }
    list->UnActiveChild();
    for (const std::shared_ptr<NBuffInstance>& buff : player->m_Ability->BuffInstList()) {
        if (!buff) {
            continue;
        }
        if (std::optional<BuffLine> line = LineOf(*buff, m_AllBuffCheckFlag)) {
            // Each line writes its effect at the buff's scaling.
            if (auto* widget = list->AddItemSelf<NItemOptDescGui>()) {
                // Reads the line's fields, so it has to come before the move into m_BuffLines
                // below.
                widget->StartTask(widget->UpdateItemOptDescGuiCo(line->buff, line->randAmp, line->enhance,
                                                                 line->amplification, line->skillLevel,
                                                                 line->flag, 0, false));
            }
            m_BuffLines.push_back(std::move(*line));
        }
    }
    list->StartTask(list->ResetPositionCo());
}

void NPanelPlayerAbilityGuiDlg::OnClick_CheckAllBuff() {
    eng::SceneObject* check = m_AllBuffCheck.Get();
    if (check) {
        check->SetActive(!check->ActiveSelf());
    }
    // With a mark present the flag copies its new state, so the two cannot drift apart; without
    // one the flag simply flips.
    m_AllBuffCheckFlag = check ? check->ActiveSelf() : !m_AllBuffCheckFlag;
    UpdatePlayerBuff();
}

void NPanelPlayerAbilityGuiDlg::RegisterTemplate() {
    NObjectTemplate::Register(NPanelDeckAbilityGuiDlg::kPlayerAbilityPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelPlayerAbilityGuiDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 760, 520);
        dialog->m_TxCardName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxCardName", 0.0f, 220.0f, 400));
        // The worn items on the left, each with its options; the unit's effects on the right.
        NMessageBoxSlots::AddLabelAt(root, "Label_Equipment", -200.0f, 170.0f, 200)
            ->Owner()
            .AddComponent<NTermCaption>()
            ->Show("Label_Equipment");
        eng::SceneObject* equipment = NMessageBoxSlots::AddChild(root, "Equipment", -200.0f, -20.0f);
        // The dialog itself is the scroll view of the items, which is why AddItemSelf and
        // ClearScrollView work on this list.
        NAddScrollViewItem::AddTemplateParts(*equipment, *dialog, 300.0f, 340.0f, 100.0f, 110.0f, 3,
                                             NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path));
        NMessageBoxSlots::AddLabelAt(root, "Label_Buff", 180.0f, 170.0f, 200)
            ->Owner()
            .AddComponent<NTermCaption>()
            ->Show("Label_Buff");
        eng::SceneObject* effects = NMessageBoxSlots::AddChild(root, "Effects", 180.0f, -20.0f);
        // The effects need a scroll view component of their own, because the dialog's is taken by
        // the items.
        auto* lines = effects->AddComponent<NAddScrollViewItem>();
        NAddScrollViewItem::AddTemplateParts(*effects, *lines, 340.0f, 340.0f, 330.0f, 40.0f, 0,
                                             NObjectTemplate::Find(NConstants::NItemOptDescGui_Path));
        dialog->m_BuffScrollViewItem = eng::Ref<NAddScrollViewItem>(lines);
        // The switch that lists the item effects too, its mark shown while it does.
        eng::GuiButton* all =
            NMessageBoxSlots::AddButton(root, "Btn_CheckAllBuff", 180.0f, -220.0f, dialog,
                                        "OnClick_CheckAllBuff", "Label_PlayerAbility_AllBuff");
        eng::SceneObject* check = NMessageBoxSlots::AddChild(all->Owner(), "AllBuffCheck", -70.0f, 0.0f);
        check->AddComponent<eng::GuiSprite>()->SetDimensions(24, 24);
        check->GetComponent<eng::GuiSprite>()->SetSpriteName("icon_check");
        // Hidden at first to match the initial false of m_AllBuffCheckFlag.
        check->SetActive(false);
        dialog->m_AllBuffCheck = eng::Ref<eng::SceneObject>(check);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 320.0f, 220.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
