/*
 * Draws one guild gate, gathers the heroes offered to its engineers and marks the formation's
 * slots when a hero is to be placed. Start sends its requests through NGuildInven and draws at
 * once from what is already held. A redraw runs from UpdateGuildGateManagementDlg into
 * UpdateGateEnhance, which also runs by itself when a material hero is added or removed. The
 * material widgets are themselves the selection: EngineerMaterials reads them at the click and
 * again at the confirmation. The child order built in RegisterTemplate decides which layout
 * belongs to which formation and which widget to which slot.
 */
#include "client/guild/war/NPanelGuildGateManagementDlg.h"

#include "client/base/NConfigManager.h"
#include "client/battle/NCardManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NGuildTroopInGui.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/guild/war/NPanelGuildCamp.h"
#include "client/heroes/GameSort.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

using NGuildScreenParts::SetText;

// A dialog whose slider reference is empty drops the value without an error.
void SetGateSlider(const eng::Ref<eng::GuiSlider>& slider, float value) {
    if (eng::GuiSlider* s = slider.Get()) {
        s->SetValue(value);
    }
}

// The cards come back in child order, so index 0 is slot 1. A child without a card widget is
// passed over and would move the later ones down by one, so each slot child must hold its own card
// for the numbers to match.
std::vector<NUpdateCardInstInfo*> LayoutCards(eng::SceneObject& layout) {
    std::vector<NUpdateCardInstInfo*> cards;
    for (int i = 0; i < layout.ChildCount(); ++i) {
        if (auto* card = layout.GetChild(i)->GetComponent<NUpdateCardInstInfo>()) {
            cards.push_back(card);
        }
    }
    return cards;
}

}  // namespace

// From here on other screens reach the dialog through sm_Instance; the hero detail dialog uses it
// to ask for the slot markers.
void NPanelGuildGateManagementDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildGateManagementDlg>(this);
}

// SetGuildGate must have run before this, since both the war info request and the first drawing
// use m_GuildGate.
void NPanelGuildGateManagementDlg::Start() {
    NGuiBase::Start();
    NGuildSendTroopListGui* list = m_SendTroopList.Get();
    if (list) {
        // The sort function and the empty message are set before the first fill, so that fill
        // already uses them.
        list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_GateTroop"));
        list->UpdateGuildSendTroopListGui();
    }
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // When the card list call returns false, the pool is redrawn right here from the heroes
        // already held.
        if (!guilds->Request_GuildCardList(false) && list) {
            list->UpdateGuildSendTroopListGui();
        }
        guilds->Request_GuildWarSimpleInfo(m_GuildGate);
        guilds->Request_MyGuildTroopFormationInfo(true);
    }
    UpdateGuildGateManagementDlg();
}

void NPanelGuildGateManagementDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The pointer is cleared only while it still names this dialog; if a newer one has already
    // woken and taken it over, that one stays reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Formation values count from 1 and list indexes from 0: formation 2 shows m_TroopList[1] and
// hides the others. A value with no matching layout hides them all.
void NPanelGuildGateManagementDlg::ShowFormation(NFormationType formation) {
    for (std::size_t i = 0; i < m_TroopList.size(); ++i) {
        NGuildScreenParts::Show(m_TroopList[i], static_cast<int>(formation) == static_cast<int>(i) + 1);
    }
}

// Redraws the whole gate and may be called again whenever the castle data changes. Without an own
// castle it falls back to formation 32, level 1, 0 hit points and an empty deck, and leaves the
// layouts as they stand.
void NPanelGuildGateManagementDlg::UpdateGuildGateManagementDlg() {
    const std::string gateName = NUtil::Localize(eng::EnumToString(m_GuildGate));
    SetText(m_TxGateName, eng::TextFormat::Format(NUtil::Localize("Guild_Gate_Manager"), gateName));
    SetText(m_TxGateArrange, eng::TextFormat::Format(NUtil::Localize("Guild_Gate_Arrange"), gateName));

    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    NFormationType formation = NFormationType::FormationType_32;
    int level = 1;
    if (castle) {
        formation = castle->GetDeckCampType(static_cast<NGuildGate>(NConfigManager::LastGuildGate()));
        // A gate with no formation chosen is drawn as 32. The replacement must come before
        // ShowFormation and the level lookup, which both take the final value.
        if (formation == NFormationType::FormationType_None) {
            formation = NFormationType::FormationType_32;
        }
        ShowFormation(formation);
        level = castle->GetDeckCampLevel(formation);
    }
    if (!m_TroopList.empty()) {
        const NTroopDic::CardList deck =
            castle
                ? castle->TroopDic.GetDeckCardArray(TroopType::Troop_GuildGate, static_cast<int>(m_GuildGate))
                : NTroopDic::CardList{};
        // The same shift from 1-based formation to 0-based index as in ShowFormation. The bounds
        // check on the next line turns a formation without a layout into null, and the cards are
        // then skipped.
        const auto at = static_cast<std::size_t>(formation) - 1;
        eng::SceneObject* layout = at < m_TroopList.size() ? m_TroopList[at].Get() : nullptr;
        if (castle && layout) {
            const std::vector<NUpdateCardInstInfo*> cards = LayoutCards(*layout);
            // Every widget is emptied before the deck is laid out; otherwise a hero who has left
            // the gate would stay visible in his old slot.
            for (NUpdateCardInstInfo* card : cards) {
                card->SetCard_Inst(nullptr);
                card->InitCardInfo();
            }
            for (const NTroopDic::CardPtr& hero : deck) {
                // A slot from the reply outside the layout's widgets stands nowhere on this screen.
                const std::uint8_t slot = hero ? hero->GetDeckSlotPos(TroopType::Troop_GuildGate) : 0;
                // Slots count from 1, and 0 stands for a null entry or a hero without a slot. With
                // the five cards of the template, slot 5 fills cards[4], while slot 6 is left out.
                if (slot >= 1 && slot <= cards.size()) {
                    cards[slot - 1]->SetCard_Inst(hero);
                }
            }
        }
        // The power is counted over the whole deck, including a hero whose slot was left out
        // above.
        SetText(m_TxBattlePower,
                std::to_string(NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User)));
    }
    const std::string formationName = NUtil::Localize(eng::EnumToString(formation));
    SetText(m_TxFormationLevel, eng::TextFormat::Format("Lv.{0}", level));
    SetText(m_TxFormation, formationName);
    SetText(m_lbFormationLevelName, eng::TextFormat::Format("Lv.{0} {1}", level, formationName));
    SetText(m_TxGateHp, eng::TextFormat::Format("HP: {0}", castle ? castle->GetGateHPMax(m_GuildGate) : 0));
    SetText(m_TxGateLevel,
            eng::TextFormat::Format("Lv.{0}", castle ? castle->GetGateLevel(m_GuildGate) : 1u));
    SetGateSlider(m_Slider_GatePoint, 0.0f);
    // Comes last because it sets both sliders and the percentage texts from the chosen material
    // heroes, replacing the 0 put into the gate slider just before.
    UpdateGateEnhance();
}

// Shows how far the chosen heroes would carry the gate towards its next level. It reads the
// material widgets afresh on each call, so nothing has to be kept in step between calls; whoever
// changes a widget must call it afterwards.
void NPanelGuildGateManagementDlg::UpdateGateEnhance() {
    int level = 1;
    if (const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle()) {
        level = static_cast<int>(castle->GetGateLevel(m_GuildGate));
        SetText(m_TxGateHp, eng::TextFormat::Format("HP: {0}", castle->GetGateHPMax(m_GuildGate)));
        SetText(m_TxGateLevel, eng::TextFormat::Format("Lv.{0}", level));
    }
    // The castle record carries no gate experience: the gate's own share stands at 0.
    constexpr double current = 0.0;
    std::uint64_t points = 0;
    // Empty widgets and heroes without card data add no points. The others add an amount worked
    // out from their grade and their card's m_EnhanceAmp.
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInstInfoList) {
        const NUpdateCardInstInfo* card = widget.Get();
        const NCardInstance* hero = card ? card->Card_Inst().get() : nullptr;
        if (hero && hero->CardData()) {
            points += NCardData::EnhancePoint(static_cast<std::uint16_t>(hero->GetCardGrade()),
                                              hero->CardData()->m_EnhanceAmp);
        }
    }
    const std::uint32_t next = NDataManager::GetGuildGateLevelExp(level + 1);
    const std::uint32_t here = NDataManager::GetGuildGateLevelExp(level);
    // Equal figures for this level and the next leave no span to divide by. Both sliders are then
    // shown full and the percentage texts emptied, whatever heroes are chosen.
    if (next == here) {
        SetGateSlider(m_Slider_GatePoint, 1.0f);
        SetGateSlider(m_Slider_GateEnhance, 1.0f);
        SetText(m_TxGateAddPointPer, {});
        SetText(m_TxGateCurPointPer, {});
        return;
    }
    // The span is the experience between the two levels. With 1000 here and 1500 next it is 500,
    // so 125 points set the enhance slider to 0.25 and the text to 25 percent. The division is
    // done in double, as whole numbers would give 0. Points beyond the span are not cut: 750 give
    // 1.5 and 150 percent.
    const double span = static_cast<double>(next) - static_cast<double>(here);
    SetGateSlider(m_Slider_GatePoint, static_cast<float>(current / span));
    SetGateSlider(m_Slider_GateEnhance, static_cast<float>((current + static_cast<double>(points)) / span));
    // With no points the label is emptied, so no "+0%" is shown.
    SetText(m_TxGateAddPointPer,
            points < 1
                ? std::string()
                : "+" + NUtil::RoundToStr(static_cast<float>(static_cast<double>(points) / span * 100.0), 2) +
                      "%");
    SetText(m_TxGateCurPointPer, "0%");
}

// Puts the hero into the first empty material widget and returns false when none is free, in which
// case nothing changes. It does not look whether the hero already sits in another widget; that is
// left to the caller.
bool NPanelGuildGateManagementDlg::AddSelectCardEnhance(const std::shared_ptr<NCardInstance>& hero) {
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInstInfoList) {
        NUpdateCardInstInfo* card = widget.Get();
        if (card && !card->Card_Inst()) {
            card->SetCard_Inst(hero);
            card->SetSelected(true, true);
            UpdateGateEnhance();
            return true;
        }
    }
    return false;
}

// Finds the hero by object identity, not by card number, so the caller must pass the very instance
// that was added. Returns false and changes nothing when no widget holds it.
bool NPanelGuildGateManagementDlg::RemoveSelectCardEnhance(const NCardInstance& hero) {
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInstInfoList) {
        NUpdateCardInstInfo* card = widget.Get();
        if (card && card->Card_Inst().get() == &hero) {
            card->SetSelected(false, true);
            // The hero reference may belong to the pointer released here, so it must not be read
            // after this line.
            card->SetCard_Inst(nullptr);
            // An emptied widget is also reset, as in the full redraw, so that it does not go on
            // showing the old hero.
            card->InitCardInfo();
            UpdateGateEnhance();
            return true;
        }
    }
    return false;
}

// Empty widgets are skipped, so the result can be shorter than the widget list, and it is empty
// when no hero is chosen.
std::vector<std::uint64_t> NPanelGuildGateManagementDlg::EngineerMaterials() const {
    std::vector<std::uint64_t> seqs;
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInstInfoList) {
        const NUpdateCardInstInfo* card = widget.Get();
        if (card && card->Card_Inst()) {
            seqs.push_back(card->Card_Inst()->Card_Seq());
        }
    }
    return seqs;
}

// Sends nothing itself: with at least one hero chosen it opens the question, and the confirmation
// leads to SendGuildCastleEngineerSend.
void NPanelGuildGateManagementDlg::OnClick_GuildCastleEngineerSend() {
    if (EngineerMaterials().empty()) {
        NGuildWarScreens::Refuse("Message_Guild_Engineer_NoSelect");
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Guild_Engineer_Send"),
                                          NMessageBoxSlots::MakeRecord(this, "SendGuildCastleEngineerSend"),
                                          std::nullopt);
}

void NPanelGuildGateManagementDlg::SendGuildCastleEngineerSend() {
    if (NSession* session = NSession::Existing()) {
        // The heroes are read again here, so the request carries what the widgets hold at the
        // confirmation, not at the first click. Without a session nothing is sent.
        session->StartTask(session->Process_GuildCastleEngineerSend(m_GuildGate, EngineerMaterials()));
    }
}

void NPanelGuildGateManagementDlg::UpdateGuildTroopIn() {
    // Markers left by an earlier call would stand twice on every slot, one of them for a hero no longer
    // chosen: the slots are marked afresh.
    ClearGuildTroopIn();
    const std::shared_ptr<const NObjectTemplate> marker = AssetLoader::LoadAsset<NObjectTemplate>(
        NConstants::NGuildTroopInGui_Path, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!marker) {
        return;
    }
    eng::SceneObject* layout = nullptr;
    // ShowFormation leaves at most one layout active, so the first active one is the formation on
    // screen. If none is active, no marker is made.
    for (const eng::Ref<eng::SceneObject>& candidate : m_TroopList) {
        if (candidate && candidate->ActiveSelf()) {
            layout = candidate.Get();
            break;
        }
    }
    if (!layout) {
        return;
    }
    for (int i = 0; i < layout->ChildCount(); ++i) {
        // Each marker goes onto the slot object and not onto the layout, so the layout's child
        // count stays the same while the loop runs.
        eng::SceneObject* made = marker->Instantiate(layout->GetChild(i));
        if (!made) {
            continue;
        }
        // Recorded before the component is looked up, so that ClearGuildTroopIn also removes a
        // marker that has no NGuildTroopInGui.
        m_GuildTroopInList.emplace_back(made);
        if (auto* troopIn = made->GetComponent<NGuildTroopInGui>()) {
            // Child 0 is slot 1, the same numbering that GetDeckSlotPos uses when the deck is
            // drawn.
            troopIn->InitTroopIn(static_cast<std::uint8_t>(i + 1));
        }
    }
}

// Can be called at any time: references whose object is already gone are skipped, and once the
// list is emptied a second call does nothing.
void NPanelGuildGateManagementDlg::ClearGuildTroopIn() {
    for (const eng::Ref<eng::SceneObject>& entry : m_GuildTroopInList) {
        if (eng::SceneObject* object = entry.Get()) {
            eng::World::Destroy(object);
        }
    }
    m_GuildTroopInList.clear();
}

// The war state is tested before the right to send troops, so during Ready, War or Rest even a
// member without that right is told about the war. Without NGuildInven the state counts as None
// and the click ends in the permission message.
void NPanelGuildGateManagementDlg::OnClick_OpenCampSelectDlg() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildWarState state = guilds ? guilds->WarState() : NGuildWarState::None;
    if (guilds &&
        (state == NGuildWarState::Ready || state == NGuildWarState::War || state == NGuildWarState::Rest)) {
        NGuildWarScreens::Refuse("CantDeckEditGuildInWar");
        return;
    }
    if (guilds && guilds->HaveAuthority(NGuildAuthority::SendTroop)) {
        // A member with the right but without a guild manager or a template path gets neither a
        // dialog nor a message.
        if (NGuildManager* manager = NGuildManager::sm_Instance.Get();
            manager && !m_GuildCampTemplate.empty()) {
            manager->PushDialog(m_GuildCampTemplate, GameLoad::CachingType::Mortality_LoadStep);
        }
        return;
    }
    NGuildWarScreens::Refuse("ERROR_GUILD_PERMISSION");
}

void NPanelGuildGateManagementDlg::OnClick_Help() {
    NWebPage::OpenHelpPage(sm_HelpPage);
}

// Registers the builder of the dialog's object tree under kPath. The builder fills the references
// that the methods above read, so a new label or slider has to be added both here and in the
// header.
void NPanelGuildGateManagementDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildGateManagementDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 620);
        dialog->m_GuildCampTemplate = NPanelGuildCamp::kPath;
        const auto label = [&root](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 260));
        };
        dialog->m_TxGateName = label("TxGateName", -300, 280);
        dialog->m_TxGateArrange = label("TxGateArrange", -300, 250);
        eng::SceneObject* troops = NMessageBoxSlots::AddChild(root, "TroopList", -300, 100);
        // Layouts are added in the order of the formation values 1 to 4, which is what lets
        // ShowFormation match index plus 1 against the formation.
        for (int formation = 1; formation <= 4; ++formation) {
            eng::SceneObject* layout = NMessageBoxSlots::AddChild(
                *troops, eng::EnumToString(static_cast<NFormationType>(formation)), 0, 0);
            for (int slot = 1; slot <= 5; ++slot) {
                // The slots stand 80 apart around the layout's middle: slot 1 at -160, slot 3 at
                // 0, slot 5 at 160.
                NGuildWarTemplates::AddCard(*layout, "Slot_" + std::to_string(slot), -240.0f + 80.0f * slot,
                                            0);
            }
            // One layout starts active, so UpdateGuildTroopIn finds a formation even if
            // ShowFormation has not run yet.
            layout->SetActive(formation == 1);
            dialog->m_TroopList.emplace_back(layout);
        }
        dialog->m_TxBattlePower = label("TxBattlePower", -300, 20);
        dialog->m_TxFormationLevel = label("TxFormationLevel", -300, -10);
        dialog->m_TxFormation = label("TxFormation", -300, -40);
        dialog->m_lbFormationLevelName = label("lbFormationLevelName", -300, -70);
        dialog->m_TxGateHp = label("TxGateHp", -300, -100);
        dialog->m_TxGateLevel = label("TxGateLevel", -300, -130);
        eng::SceneObject* engineer = NMessageBoxSlots::AddChild(root, "Engineer", -300, -200);
        // The number of widgets made here is also the limit of heroes in one engineer request:
        // with all four filled, AddSelectCardEnhance returns false.
        for (int i = 1; i <= 4; ++i) {
            dialog->m_CardInstInfoList.emplace_back(NGuildWarTemplates::AddCard(
                *engineer, "Material_" + std::to_string(i), -200.0f + 80.0f * i, 0));
        }
        dialog->m_TxGateAddPointPer = label("TxGateAddPointPer", -100, -250);
        dialog->m_TxGateCurPointPer = label("TxGateCurPointPer", -400, -250);
        dialog->m_Slider_GatePoint = eng::Ref<eng::GuiSlider>(
            eng::SceneObject::Create("Slider_GatePoint", &root)->AddComponent<eng::GuiSlider>());
        dialog->m_Slider_GateEnhance = eng::Ref<eng::GuiSlider>(
            eng::SceneObject::Create("Slider_GateEnhance", &root)->AddComponent<eng::GuiSlider>());
        dialog->m_SendTroopList =
            eng::Ref<NGuildSendTroopListGui>(NGuildSendTroopListGui::AddTo(root, 300, 0));
        // The buttons name their operations as text, so each name must stay equal to the method's
        // registered name.
        NMessageBoxSlots::AddButton(root, "Btn_EngineerSend", -300, -290, dialog,
                                    "OnClick_GuildCastleEngineerSend", "Label_Guild_EngineerSend");
        NMessageBoxSlots::AddButton(root, "Btn_Camp", -100, -290, dialog, "OnClick_OpenCampSelectDlg",
                                    "Label_Guild_Formation");
        NMessageBoxSlots::AddButton(root, "Btn_Help", 100, -290, dialog, "OnClick_Help", "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500, 280, dialog, "OnClick_Close", "Tag_Close");
    });
}
