/*
 * Lists defence tools and lets the player place one in a troop, take it out or open its growth
 * dialog. The list is drawn from the store, and a tap on a row leads to SetSelectDefenceTool,
 * which redraws the card, stats, position and buttons for that tool. The selected tool and the
 * troop number are the state that the button handlers work from. Placing goes through a yes/no
 * question and then a session request, while taking out sends its request directly. After a tool
 * has grown, UpdateWeaponEnchant draws it again from the store.
 */
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NDefenceToolInstance.h"
#include "client/modes/invade/NInvadeDefenceToolObjGui.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/modes/invade/NPanelInvadeDefenceEnchantDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

using NInvadeGuiParts::SetText;
using NInvadeGuiParts::Show;

// The instance carries just the table row. Level, enchant and evolve are looked up in the store
// when the tool is selected.
std::shared_ptr<NDefenceToolInstance> ToolOf(std::shared_ptr<const NInvadeDefenceToolData> row) {
    auto tool = std::make_shared<NDefenceToolInstance>();
    tool->SetInvadeDefenceToolData(std::move(row));
    return tool;
}

}  // namespace

void NPanelInvadeDefenceToolDlg::Awake() {
    sm_Instance = eng::Ref<NPanelInvadeDefenceToolDlg>(this);
}

void NPanelInvadeDefenceToolDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may already have registered itself, so the shared reference is cleared just
    // when it still points to this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelInvadeDefenceToolDlg::Start() {
    NGuiBase::Start();
    SetText(m_TxBtnLevelUp, NUtil::Localize("Tag_Invade_Defence_LevelUp"));
    SetText(m_TxBtnEnchant, NUtil::Localize("Tag_Invade_Defence_Enchant"));
    SetText(m_TxBtnEvolve, NUtil::Localize("Tag_Invade_Defence_Evolve"));
    // Nothing is selected yet, so the hint is shown in place of the selection area until a row is
    // tapped.
    ShowSelectTool(false);
    UpdateInvadeDefenceToolDlg();
}

// Gives 0 when there is no selection or the selection has no table row.
int NPanelInvadeDefenceToolDlg::SelectedId() const {
    return m_SelectDefenceTool && m_SelectDefenceTool->InvadeDefenceToolData()
               ? m_SelectDefenceTool->InvadeDefenceToolData()->m_Index
               : 0;
}

int NPanelInvadeDefenceToolDlg::SelectedGroup() const {
    return m_SelectDefenceTool && m_SelectDefenceTool->InvadeDefenceToolData()
               ? m_SelectDefenceTool->InvadeDefenceToolData()->CardGroup()
               : 0;
}

// Fills m_Listed first and then makes one row for each entry in the same order. A row's number is
// its index in m_Listed, so the two must be rebuilt together.
void NPanelInvadeDefenceToolDlg::UpdateInvadeDefenceToolDlg() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    m_Listed.clear();
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // With owned tools, the list follows the store's order and leaves out a weapon whose table row
    // or card is missing. With none owned, it shows the grade 1 tools of the table instead.
    if (invade && !invade->WeaponList.empty()) {
        for (const NetInvadeWeapon& weapon : invade->WeaponList) {
            for (const auto& [index, row] : data->InvadeDefenceToolDataMap()) {
                if (row && row->CardData() && static_cast<std::uint32_t>(row->m_Index) == weapon.weapon_idx) {
                    m_Listed.push_back(ToolOf(row));
                    // One weapon gives one row, so the search stops at the first match.
                    break;
                }
            }
        }
    } else {
        for (const auto& [index, row] : data->InvadeDefenceToolDataMap()) {
            if (row && row->CardData() && row->CardData()->m_InitGrade == 1) {
                m_Listed.push_back(ToolOf(row));
            }
        }
    }
    if (eng::SceneObject* grid = m_Grid.Get()) {
        // Children are removed from the last to the first, because each removal shortens the list.
        // Counting upwards would move the next child into the freed place and skip it.
        for (int i = grid->ChildCount() - 1; i >= 0; --i) {
            eng::World::DestroyImmediate(grid->GetChild(i));
        }
        for (std::size_t i = 0; i < m_Listed.size(); ++i) {
            // The name carries the index: OnClick_SelectRow turns "Row3" back into m_Listed[3].
            // Changing the prefix here means changing it there.
            const std::string name = "Row" + std::to_string(i);
            eng::SceneObject* row = m_RowPrefab ? m_RowPrefab->Instantiate(grid) : nullptr;
            if (row) {
                // The tool's own row: its card, portrait and stats; a tap selects it.
                row->SetName(name);
                if (auto* shown = row->GetComponent<NInvadeDefenceToolObjGui>()) {
                    shown->SetDefenceToolInstance(m_Listed[i]);
                }
            } else {
                // Without a row template, a plain row with a select button and the card's name
                // stands in, so the list can still be used. Its button sits directly under the
                // row, as OnClick_SelectRow expects.
                row = eng::SceneObject::Create(name, grid);
                NMessageBoxSlots::AddButton(*row, "Btn_Select", 0.0f, 0.0f, this, "OnClick_SelectRow", "Label");
                const auto card = m_Listed[i]->InvadeDefenceToolData()->CardData();
                NMessageBoxSlots::AddLabelAt(*row, "lbName", 120.0f, 0.0f, 200)
                    ->SetText(card ? card->GetCardNameNS() : std::string());
            }
            // Rows run downwards 70 units apart: row 0 sits at 0 and row 2 at -140.
            row->SetLocalPosition(eng::Vector3{0.0f, -70.0f * static_cast<float>(i), 0.0f});
        }
    }
    SetText(m_TxCaption, eng::TextFormat::Format(NUtil::Localize("Tag_Invade_Defence_Name"),
                                                 static_cast<int>(m_SelectTroopsNo)));
}

void NPanelInvadeDefenceToolDlg::OnClick_SelectRow() {
    // One handler serves all the plain rows, so the pressed button's parent tells which row was
    // meant.
    const eng::GuiButton* button = eng::GuiButton::Current();
    const eng::SceneObject* row = button ? button->Owner().Parent() : nullptr;
    // Searching for "Row" from position 0 backwards can match just the start of the name, so this
    // is a prefix test. Parents with other names are ignored.
    if (!row || row->Name().rfind("Row", 0) != 0) {
        return;
    }
    // Skips the three letters of the prefix: "Row12" gives 12. The rest of the name must begin
    // with digits, since std::stoul throws when it finds no number.
    const std::size_t index = std::stoul(row->Name().substr(3));
    if (index < m_Listed.size()) {
        SetSelectDefenceTool(m_Listed[index]);
    }
}

// The selection area and the hint are switched as a pair, so one of them is shown at a time.
void NPanelInvadeDefenceToolDlg::ShowSelectTool(bool show) {
    Show(m_SelectToolObj, show);
    Show(m_NoneSelectToolObj, !show);
}

// Slot 0 means not placed. Slots 1 and 2 are shown to the player as positions 4 and 5, the same
// numbers that the placing question uses. Adding 3 also turns the small slot type into an int, so
// it is formatted as a number.
void NPanelInvadeDefenceToolDlg::SetTroopPosition(std::uint8_t troopSlot) {
    SetText(m_TxTroopPosition,
            troopSlot == 0 ? NUtil::Localize("Tag_Invade_Defence_NotEquip")
                           : eng::TextFormat::Format(NUtil::Localize("Tag_Invade_Defence_Equip"), troopSlot + 3));
}

void NPanelInvadeDefenceToolDlg::ShowCard(const std::shared_ptr<NCardInstance>& card) {
    NInvadeGuiParts::ShowCardIn(m_HeroCardInfoGuiParent, m_HeroCardInfoGuiObj, m_HeroCardInfoGuiPrefab, card);
}

// Finds the tool's level, enchant and evolve, puts them on the stats unit and returns the card to
// draw. The caller must have checked the store and the unit, as both are used here without a test.
// The result is null when the tool is not known to the store or its grade has no table row.
std::shared_ptr<NCardInstance> NPanelInvadeDefenceToolDlg::SelectionCard(int id, int troop, std::uint8_t slot) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    NPlayer* unit = m_SelectPlayer.Get();
    int lv = 0;
    int enhance = 0;
    int evolve = 0;
    bool known = false;
    // A placed tool takes its values from the troop's slot, another from the owned list. If the
    // slot yields no card, the owned list is not tried.
    if (slot != 0) {
        if (const std::shared_ptr<NCardInstance> placed = invade->CreateDefenceToolCardInstance(troop, slot)) {
            lv = placed->Level();
            enhance = placed->GetCardEnhance();
            evolve = placed->m_CardTranscendence();
            known = true;
        }
    } else if (const NetInvadeWeapon* weapon = invade->FindInvadeWeapon(static_cast<std::uint32_t>(id))) {
        lv = weapon->lv;
        enhance = weapon->enhance;
        evolve = weapon->evolve;
        known = true;
    }
    // A flag is needed because zeros are valid values: a tool with enchant 0 and evolve 0 is still
    // a known one.
    if (!known) {
        return nullptr;
    }
    std::shared_ptr<NCardInstance> card;
    // Grades start at 1 and evolves at 0, so evolve 0 looks up grade 1 and evolve 2 looks up grade
    // 3.
    if (std::shared_ptr<const NCardData> row = NInvadeInven::FindCardData(id, evolve + 1)) {
        card = std::make_shared<NCardInstance>(row);
    }
    // Without the grade's row the unit's card keeps its row and takes the three values only.
    std::shared_ptr<NCardInstance> held =
        card ? card : (unit->CardInst() ? std::make_shared<NCardInstance>(*unit->CardInst()) : nullptr);
    // When the row was found, held and card are the same object, so the values set here also
    // appear on the returned card. Otherwise held is a copy of the unit's old card, used for the
    // stats alone, and null is returned.
    if (held) {
        held->SetLevel(lv);
        held->SetEnchance(enhance);
        held->SetCardTranscendence(evolve);
        unit->BuildPlayerNoModel(held);
    }
    return card;
}

void NPanelInvadeDefenceToolDlg::SetSelectDefenceTool(std::shared_ptr<NDefenceToolInstance> tool) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!tool || !tool->InvadeDefenceToolData() || !invade) {
        return;
    }
    // A template without the stats unit or its panel still selects; only the stats are left out.
    NPlayer* unit = m_SelectPlayer.Get();
    const bool stats = unit && unit->m_Ability.Get() && m_SelectAbilityInfo.Get();
    // The selection is stored before the redraw, because UpdateButton and SelectedId read it from
    // the member rather than from an argument.
    m_SelectDefenceTool = std::move(tool);
    UpdateButton();
    SetText(m_TxCaption, eng::TextFormat::Format(NUtil::Localize("Tag_Invade_Defence_Name"),
                                                 static_cast<int>(m_SelectTroopsNo)));
    const int id = SelectedId();
    const int troop = static_cast<int>(m_SelectTroopsNo);
    // This is the slot of this very tool in the chosen troop. UpdateButton asks by group instead,
    // so the position text can say "not placed" while an out button is showing for another tool of
    // the group.
    const std::uint8_t slot = invade->GetDefenceToolDeckSlot(id, troop);
    SetTroopPosition(slot);
    ShowSelectTool(true);
    std::shared_ptr<NCardInstance> card;
    if (stats) {
        card = SelectionCard(id, troop, slot);
        // The ability is worked out again from the unit's card before the panel gets it, so the
        // panel shows the values SelectionCard has just set.
        if (unit->CardInst()) {
            unit->m_Ability->BuildAbility(unit->CardInst());
        }
        m_SelectAbilityInfo->SetAbility(unit->m_Ability.Get());
    } else {
        // Without a stats unit the card comes straight from the store: by troop and slot for a
        // placed tool, by tool id for one that is not placed.
        card = slot != 0 ? invade->CreateDefenceToolCardInstance(troop, slot)
                         : invade->CreateDefenceToolCardInstance(static_cast<std::uint32_t>(id));
    }
    ShowCard(card);
    // The growth buttons and their figures depend on the card's level, enchant and evolve, so they
    // are updated just when there is a card.
    if (card) {
        UpdateButton(*card);
    }
}

void NPanelInvadeDefenceToolDlg::UpdateGui() {
    const auto row = m_SelectDefenceTool && m_SelectDefenceTool->InvadeDefenceToolData()
                         ? m_SelectDefenceTool->InvadeDefenceToolData()->CardData()
                         : nullptr;
    if (!row) {
        return;
    }
    // This card is made from the table row alone. The store is not asked for the owned level,
    // enchant or evolve, as SetSelectDefenceTool does.
    auto card = std::make_shared<NCardInstance>(row);
    ShowCard(card);
    UpdateButton(*card);
}

// Hides all four troop buttons and then shows one for each slot. If the group stands in slot 1,
// the player sees out for slot 1 and in for slot 2; if it stands in neither, both in buttons
// appear. The in and out buttons of a slot share one place, so showing both would stack them.
void NPanelInvadeDefenceToolDlg::UpdateButton() {
    for (const eng::Ref<eng::SceneObject>* button : {&m_BtnTroopIn1, &m_BtnTroopIn2, &m_BtnTroopOut1, &m_BtnTroopOut2}) {
        Show(*button, false);
    }
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    const std::uint8_t held = invade && m_SelectDefenceTool
                                  ? invade->GetDefenceToolDeckSlotByGroup(SelectedGroup(), static_cast<int>(m_SelectTroopsNo))
                                  : 0;
    Show(held == 1 ? m_BtnTroopOut1 : m_BtnTroopIn1, true);
    Show(held == 2 ? m_BtnTroopOut2 : m_BtnTroopIn2, true);
}

// Growth goes in a fixed order, so at most one growth button shows: level-up below the level
// limit, then enchant below the enchant limit, then evolve. A tool at full level with enchant 3 of
// 5 offers enchant alone, and one at all three limits offers none.
void NPanelInvadeDefenceToolDlg::UpdateButton(const NCardInstance& cardInst) {
    using D = NConstantsCS::InvadeDefine;
    // The 5 shown in both figures is written out here, while the button tests below read the
    // limits from the constants. A change of limit has to be made in both places.
    SetText(m_TxEnhance, eng::TextFormat::Format("{0}/{1}", cardInst.GetCardEnhance(), 5));
    SetText(m_TxEvolve, eng::TextFormat::Format("{0}/{1}", cardInst.m_CardTranscendence(), 5));
    const bool levelling = cardInst.Level() < D::INVADE_WEAPON_MAX_LEVEL;
    const bool enchanting = !levelling && cardInst.GetCardEnhance() < D::INVADE_WEAPON_MAX_ENHANCE;
    Show(m_BtnLevelUp, levelling);
    Show(m_BtnEnchant, enchanting);
    Show(m_BtnEvolve, !levelling && !enchanting && cardInst.m_CardTranscendence() < D::INVADE_WEAPON_MAX_EVOLVE);
}

void NPanelInvadeDefenceToolDlg::UpdateWeaponEnchant(int /*lv*/, int /*enchant*/, int /*evolve*/) {
    // The store already holds the grown tool: its rows and the selection are drawn again from it; the other
    // rows are unchanged.
    if (!m_SelectDefenceTool) {
        return;
    }
    const int grown = SelectedId();
    if (eng::SceneObject* grid = m_Grid.Get()) {
        for (int i = 0; i < grid->ChildCount(); ++i) {
            // Plain rows lack this component and are passed over. They show just a name.
            auto* row = grid->GetChild(i)->GetComponent<NInvadeDefenceToolObjGui>();
            const std::shared_ptr<NDefenceToolInstance> tool = row ? row->DefenceToolInstance() : nullptr;
            if (tool && tool->InvadeDefenceToolData() && tool->InvadeDefenceToolData()->m_Index == grown) {
                // Giving the row its tool again is what makes it redraw.
                row->SetDefenceToolInstance(m_SelectDefenceTool);
            }
        }
    }
    // The parameter is taken by value, so the call works on its own copy of the pointer and can
    // move it back into the same member.
    SetSelectDefenceTool(m_SelectDefenceTool);
}

// The position is the number the player sees, not the slot sent. The handler to run on yes is
// passed by name, so it must be a name the dialog can look up. The record for no is empty.
void NPanelInvadeDefenceToolDlg::AskTroopIn(int position, const char* onYes) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("Message_Invade_Arrange"), std::to_string(position)),
        NMessageBoxSlots::MakeRecord(this, onYes), NMessageBoxSlots::Record{});
}

// Positions 4 and 5 in the question stand for slots 1 and 2, which ProcTroopIn1 and ProcTroopIn2
// send.
void NPanelInvadeDefenceToolDlg::OnClick_TroopIn1() { AskTroopIn(4, "ProcTroopIn1"); }
void NPanelInvadeDefenceToolDlg::OnClick_TroopIn2() { AskTroopIn(5, "ProcTroopIn2"); }

void NPanelInvadeDefenceToolDlg::ProcTroopIn1() {
    SendTroopIn(1);
    // SendTroopIn returns before its own close when it refuses, so this call closes the dialog in
    // that case as well.
    OnClick_Close();
}

void NPanelInvadeDefenceToolDlg::ProcTroopIn2() {
    SendTroopIn(2);
    OnClick_Close();
}

void NPanelInvadeDefenceToolDlg::SendTroopIn(std::uint8_t tarSlot) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!m_SelectDefenceTool || !invade || !m_SelectDefenceTool->InvadeDefenceToolData()) {
        return;
    }
    const int id = SelectedId();
    const int troop = static_cast<int>(m_SelectTroopsNo);
    // Two cases are refused: the group already stands in the wanted slot, or this very tool
    // already stands in some slot of the troop. A tool in slot 1 asked into slot 2 is refused by
    // the second test. With another tool of its group in slot 1 and itself not placed, neither
    // test holds and the request is sent.
    const bool groupHoldsSlot = invade->GetDefenceToolDeckSlotByGroup(SelectedGroup(), troop) == tarSlot;
    const bool alreadyPlaced = invade->FindInvadeWeapon(static_cast<std::uint32_t>(id)) &&
                               invade->GetDefenceToolDeckSlot(id, troop) != 0;
    if (groupHoldsSlot || alreadyPlaced) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Tag_Invade_Already_Defence_Tool"), nullptr, "");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeWeaponTroopChange(id, m_SelectTroopsNo, tarSlot),
                           "Process_InvadeWeaponTroopChange");
    }
    OnClick_Close();
}

// The out button of a slot takes out the tool of the selected tool's group that stands in that very slot;
// when the group holds another slot (or none) there is nothing to take out of this one.
void NPanelInvadeDefenceToolDlg::TroopOut(std::uint8_t slot) {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!m_SelectDefenceTool || !m_SelectDefenceTool->InvadeDefenceToolData() || !invade) {
        return;
    }
    const int troop = static_cast<int>(m_SelectTroopsNo);
    if (invade->GetDefenceToolDeckSlotByGroup(SelectedGroup(), troop) != slot) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Tag_Invade_Already_Defence_Out"), nullptr, "");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(
            session->Process_InvadeWeaponTroopChange(invade->GetSlotDefenceTool(slot, troop), m_SelectTroopsNo, 0),
            "Process_InvadeWeaponTroopChange");
    }
}

void NPanelInvadeDefenceToolDlg::OnClick_TroopOut1() { TroopOut(1); }
void NPanelInvadeDefenceToolDlg::OnClick_LevelUp() { OpenGrowth(NPanelInvadeDefenceEnchantDlg::kLevelUp); }
void NPanelInvadeDefenceToolDlg::OnClick_Enchant() { OpenGrowth(NPanelInvadeDefenceEnchantDlg::kEnchant); }
void NPanelInvadeDefenceToolDlg::OnClick_Evolve() { OpenGrowth(NPanelInvadeDefenceEnchantDlg::kEvolve); }

// The growth dialog gets the same tool instance, not a copy. Its result is not used: when one is
// already open, Open returns null and the tap has no effect.
void NPanelInvadeDefenceToolDlg::OpenGrowth(int enchantType) {
    if (m_SelectDefenceTool && m_SelectDefenceTool->InvadeDefenceToolData()) {
        NPanelInvadeDefenceEnchantDlg::Open(enchantType, m_SelectDefenceTool);
    }
}
void NPanelInvadeDefenceToolDlg::OnClick_TroopOut2() { TroopOut(2); }

void NPanelInvadeDefenceToolDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelInvadeDefenceToolDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NPanelInvadeDefenceToolDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 1000, 640);
        const auto label = [&](eng::SceneObject& parent, const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(parent, name, x, y, 240));
        };
        const auto button = [&](eng::SceneObject& parent, const char* name, float x, float y, const char* op,
                                const char* term = nullptr) {
            return eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(parent, name, x, y, dlg, op, "Label", term)->Owner());
        };
        dlg->m_TxCaption = label(root, "lbCaption", 0.0f, 290.0f);
        dlg->m_Grid = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ToolList", -300.0f, 200.0f));
        // The row template is looked up when the dialog is built. If it is not registered by then,
        // the list falls back to plain rows.
        dlg->m_RowPrefab = NObjectTemplate::Find(NInvadeDefenceToolObjGui::kPath);
        eng::SceneObject* none = NMessageBoxSlots::AddChild(root, "NoneSelect", 200.0f, 0.0f);
        label(*none, "lbNoneSelect", 0.0f, 0.0f);
        dlg->m_NoneSelectToolObj = eng::Ref<eng::SceneObject>(none);
        // All widgets of the selection hang under this object, so ShowSelectTool hides or shows
        // them in one go.
        eng::SceneObject* select = NMessageBoxSlots::AddChild(root, "Select", 200.0f, 0.0f);
        dlg->m_SelectToolObj = eng::Ref<eng::SceneObject>(select);
        dlg->m_HeroCardInfoGuiParent = eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(*select, "CardParent", 0.0f, 150.0f));
        dlg->m_TxTroopPosition = label(*select, "lbTroopPosition", 0.0f, 60.0f);
        // The selection's stats: a unit without a model or touch, and its panel.
        eng::SceneObject* stats = NMessageBoxSlots::AddChild(*select, "Ability", 300.0f, 100.0f);
        auto* panel = stats->AddComponent<NUpdateAbilityInfo>();
        panel->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*stats, "TxName", 0.0f, 40.0f, 200));
        panel->TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*stats, "TxLevel", 0.0f, 0.0f, 120));
        panel->BindLabels();
        dlg->m_SelectAbilityInfo = eng::Ref<NUpdateAbilityInfo>(panel);
        dlg->m_SelectPlayer = NInvadeGuiParts::AddStatsUnit(*stats, "Player");
        dlg->m_TxEnhance = label(*select, "lbEnhance", -100.0f, 20.0f);
        dlg->m_TxEvolve = label(*select, "lbEvolve", 100.0f, 20.0f);
        // The in and out buttons of a slot are made at the same coordinates. UpdateButton keeps
        // one of each pair hidden, so moving one means moving its partner.
        dlg->m_BtnTroopIn1 =
            button(*select, "Btn_TroopIn1", -120.0f, -60.0f, "OnClick_TroopIn1", "Label_TroopIn1");
        dlg->m_BtnTroopOut1 =
            button(*select, "Btn_TroopOut1", -120.0f, -60.0f, "OnClick_TroopOut1", "Label_TroopOut1");
        dlg->m_BtnTroopIn2 =
            button(*select, "Btn_TroopIn2", 120.0f, -60.0f, "OnClick_TroopIn2", "Label_TroopIn2");
        dlg->m_BtnTroopOut2 = button(*select, "Btn_TroopOut2", 120.0f, -60.0f, "OnClick_TroopOut2", "Label_TroopOut2");
        // The three growth buttons also share one place and rely on UpdateButton to show at most
        // one. They are made without a text key, since Start writes their captions into the labels
        // added below.
        dlg->m_BtnLevelUp = button(*select, "Btn_LevelUp", 0.0f, -140.0f, "OnClick_LevelUp");
        dlg->m_BtnEnchant = button(*select, "Btn_Enchant", 0.0f, -140.0f, "OnClick_Enchant");
        dlg->m_BtnEvolve = button(*select, "Btn_Evolve", 0.0f, -140.0f, "OnClick_Evolve");
        dlg->m_TxBtnLevelUp = label(*dlg->m_BtnLevelUp.Get(), "lbCaption", 0.0f, 0.0f);
        dlg->m_TxBtnEnchant = label(*dlg->m_BtnEnchant.Get(), "lbCaption", 0.0f, 0.0f);
        dlg->m_TxBtnEvolve = label(*dlg->m_BtnEvolve.Get(), "lbCaption", 0.0f, 0.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dlg, "OnClick_Close", "Label_Ok");
    });
}
