/*
 * Drives the dialog for attacking one enemy gate, working from the guild store, the troop store
 * and the gate the opener set. Start sends three requests and, where one returns false, draws that
 * part at once from what the stores hold. The defence side leaves its power in m_EnemyTotalPower,
 * and both the defence and the attack side end in UpdateDeckPowerInfo, so the comparison is
 * renewed whichever is drawn last. The start button passes through a chain of refusals, and only
 * after the last one is the gate stored and the stage request sent.
 */
#include "client/guild/war/NGuildWarAttackDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NTeamFlag.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/war/NGuildWarLogGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/guild/NGuildWarInstance.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// The drawing, the power comparison and the checks at the start all read this one troop, so the
// deck the player sees is the deck that is tested.
constexpr NTroopsNo kGuildWarAttackTroop = NTroopsNo::TroopsNo_1;

void AttackNotify(const std::string& text, eng::Component* target = nullptr, std::string_view callback = {}) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, target, callback);
}

// The enum's string form is the text key, so renaming a gate value also changes the key that is
// looked up.
std::string AttackGateName(NGuildGate gate) {
    return NUtil::Localize(eng::EnumToString(gate));
}

// The enemy guild of the current war, when the store has seen it.
std::shared_ptr<NGuildInstance> AttackEnemyGuild() {
    // Null means there is no store, no war or no guild found for the war's enemy number. The
    // shared pointer also keeps the guild alive for callers that go on to use its castle.
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->GuildWarInst()) {
        return nullptr;
    }
    return guilds->Find_GuildInst(guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_seq);
}

// The enemy castle when it has been told; a castle that has received nothing shows no gates.
const NGuildCastleInstance* AttackEnemyCastle(const NGuildInstance* enemy) {
    // The result is a bare pointer into the guild's castle, so the caller has to hold the guild's
    // shared pointer for as long as it uses the castle. The callers here do so with a local named
    // enemy.
    return enemy && enemy->GuildCastleInst && enemy->GuildCastleInst->RecvCastleInfo()
               ? enemy->GuildCastleInst.get()
               : nullptr;
}

// The card widgets of the formation's object (index formation - 1, within the objects), shown alone.
std::vector<eng::Ref<NUpdateCardInstInfo>> AttackShowFormation(
    const std::vector<eng::Ref<eng::SceneObject>>& decks, NFormationType formation) {
    std::vector<eng::Ref<NUpdateCardInstInfo>> cards;
    // Formation value 3 gives index 2. A value of 0 or less is held at 0 and one above 5 at 4, so
    // the cast never sees a negative number. If there are fewer decks than the index needs, all
    // decks are hidden and the result is empty.
    const auto shown = static_cast<std::size_t>(std::clamp(static_cast<int>(formation) - 1, 0, 4));
    for (std::size_t i = 0; i < decks.size(); ++i) {
        eng::SceneObject* deck = decks[i].Get();
        if (!deck) {
            continue;
        }
        deck->SetActive(i == shown);
        if (i == shown) {
            // AttackShowCard deactivates the object of an empty slot, so the search has to reach
            // inactive children too. If it missed them, a slot that was once empty would drop out
            // of the list and the widgets after it would move to wrong slot numbers.
            for (NUpdateCardInstInfo* card : deck->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
                cards.emplace_back(card);
            }
        }
    }
    return cards;
}

void AttackShowCard(NUpdateCardInstInfo& card, const NTroopDic::CardPtr& hero) {
    // The widget is emptied and reset before the new hero goes in, so nothing of the earlier hero
    // remains. A null hero leaves it empty and hidden.
    card.SetCard_Inst(nullptr);
    card.InitCardInfo();
    card.Owner().SetActive(hero != nullptr);
    if (hero) {
        card.SetCard_Inst(hero);
    }
}

// Drops the null entries that stand for empty slots and keeps the order: {A, null, B} becomes {A,
// B}. The power calculation is given this list, while m_DefenceCards keeps its nulls.
NTroopDic::CardList AttackPlaced(const NTroopDic::CardList& heroes) {
    NTroopDic::CardList placed;
    for (const NTroopDic::CardPtr& hero : heroes) {
        if (hero) {
            placed.push_back(hero);
        }
    }
    return placed;
}

}  // namespace

void NGuildWarAttackDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NGuildWarAttackDlg>(this);
    // The cache is built from m_CampDecks as it stands now, so the decks must be assigned by then.
    // For a deck without cached widgets, UpdateChangeTroopNo falls back on a fresh search.
    InitCampList();
}

void NGuildWarAttackDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog may have taken over the shared reference in the meantime, so it is cleared
    // only while it still names this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildWarAttackDlg::InitCampList() {
    // One list per deck, null decks included, so that a list's index stays equal to its deck's
    // index.
    m_CampCardList.assign(m_CampDecks.size(), {});
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* deck = m_CampDecks[i].Get();
        if (!deck) {
            continue;
        }
        // The deck is switched on for the search, which here does not ask for inactive widgets,
        // and off again afterwards, so no formation shows until UpdateChangeTroopNo picks one.
        deck->SetActive(true);
        for (NUpdateCardInstInfo* card : deck->GetComponentsInChildren<NUpdateCardInstInfo>()) {
            m_CampCardList[i].emplace_back(card);
        }
        deck->SetActive(false);
    }
}

void NGuildWarAttackDlg::Start() {
    NGuiBase::Start();
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        // True means a request is under way and the drawing waits for its answer; false draws now.
        // Without a war the guild number passed is 0. The history request below follows the same
        // rule.
        if (!guilds->Request_GuildWarCastleTroop(
                guilds->GuildWarInst() ? guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_seq : 0, m_GuildGate, true)) {
            UpdateGuildWarAttackDlg();
        }
        if (!guilds->Request_GuildWarHistory(m_GuildGate)) {
            UpdateCombatLog();
        }
    }
    // UpdateGuildWarAttackDlg reads the formation as well, but it is skipped above while the gate
    // request is under way. UpdateChangeTroopNo chooses its deck by this field, so it has to be
    // set here in any case.
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_GuildWar, kGuildWarAttackTroop, 0);
    if (NCardTroopInven::Request_TroopsInfo(TroopType::Troop_GuildWar)) {
        return;
    }
    UpdateChangeTroopNo();
}

void NGuildWarAttackDlg::UpdateGuildWarAttackDlg() {
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_GuildWar, kGuildWarAttackTroop, 0);
    const std::shared_ptr<NGuildInstance> enemy = AttackEnemyGuild();
    // Until the castle has been received, the hit point labels and the slider keep what they show,
    // rather than display a false zero.
    if (const NGuildCastleInstance* castle = AttackEnemyCastle(enemy.get())) {
        const std::int64_t hp = castle->GetGateHP(m_GuildGate);
        const std::int64_t max = castle->GetGateHPMax(m_GuildGate);
        if (eng::GuiLabel* label = m_txGateHp.Get()) {
            label->SetText(eng::TextFormat::Format("{0}/{1}", hp, max));
        }
        if (eng::GuiLabel* desc = m_txGateHpDesc.Get()) {
            desc->SetText(
                eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Hp_Desc"), AttackGateName(m_GuildGate)));
        }
        if (eng::GuiSlider* slider = m_SlGateHp.Get()) {
            // The division is done in floating point because whole numbers would give 0 for any
            // damaged gate: 750 of 1000 must give 0.75. A maximum of 0 gives an empty bar instead
            // of a division by zero.
            slider->SetValue(max > 0 ? static_cast<float>(static_cast<double>(hp) / static_cast<double>(max))
                                     : 0.0f);
        }
    }
    // The title needs just the guild, so it appears even while the castle is unknown. The guild's
    // name is escaped, so markup characters in it are shown as plain text.
    if (enemy) {
        if (eng::GuiLabel* title = m_txGateName.Get()) {
            title->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Gate_Attack"),
                                                   eng::GuiLabel::EscapeMarkup(enemy->GuildName()),
                                                   AttackGateName(m_GuildGate)));
        }
    }
    // Also runs without a castle: the deck then falls back on placeholder defenders, and the
    // powers are still compared.
    UpdateDefenceDeck();
}

NTroopDic::CardPtr NGuildWarAttackDlg::MakeDefaultDefender(NFormationType formation, std::uint8_t slot) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    // Front or back depends on the formation as well as the slot, so the same slot number can get
    // a different card under another formation.
    const int index = NCardManager::IsFrontLine(formation, slot)
                          ? NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX
                          : NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX;
    NRowRef<NCardData> row = data->FindCardData(index);
    // The row supplies the initial grade that the experience is worked out from, so without it no
    // defender can be made.
    if (!row) {
        return nullptr;
    }
    NCardInfo info(index);
    // The level is given as the experience that reaches it at this grade. A negative result is
    // raised to 0 before the cast, since -1 would turn into 4294967295 as an unsigned number.
    info.card_exp = static_cast<std::uint32_t>(std::max(
        0, NDataManager::GetCardLevelExp(NConstantsCS::Restriction::MaxCardLevel, row->m_InitGrade)));
    return std::make_shared<NCardInstance>(std::move(info));
}

void NGuildWarAttackDlg::UpdateDefenceDeck() {
    const std::shared_ptr<NGuildInstance> enemy = AttackEnemyGuild();
    const NGuildCastleInstance* castle = AttackEnemyCastle(enemy.get());
    NTroopDic::CardList defenders;
    // This formation stands in when there is no castle to ask, so that the name and the deck below
    // still have one to show.
    NFormationType formation = NFormationType::FormationType_14;
    if (castle) {
        // The gate's number doubles as the number of its defending troop: gate 2 reads troop 2 of
        // the gate troops. The slot lookup below uses the same cast, and the two must agree.
        defenders =
            castle->TroopDic.GetDeckCardList(TroopType::Troop_GuildGate, static_cast<NTroopsNo>(m_GuildGate));
        formation = castle->GetDeckCampType(m_GuildGate);
    }
    if (eng::GuiLabel* name = m_lbDefenceCampName.Get()) {
        name->SetText(NConstants::GetCampName(formation));
    }
    // Refilled with one entry per widget, nulls included, so entry i belongs to slot i + 1. With
    // no defence decks it stays empty, and the enemy's power becomes 0.
    m_DefenceCards.clear();
    if (!m_DefenceCampDecks.empty()) {
        const std::vector<eng::Ref<NUpdateCardInstInfo>> cards =
            AttackShowFormation(m_DefenceCampDecks, formation);
        const auto gateTroop = static_cast<NTroopsNo>(m_GuildGate);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Widgets count from 0 and slots from 1, so widget 0 shows slot 1.
            const auto slot = static_cast<std::uint8_t>(i + 1);
            NTroopDic::CardPtr hero;
            // Placeholders fill the deck only when the list of defenders is empty. Once it has
            // entries, a slot that none of them claims stays null and its widget is hidden. If two
            // defenders name the same slot, the first in the list is shown.
            if (defenders.empty()) {
                hero = MakeDefaultDefender(formation, slot);
            } else {
                for (const NTroopDic::CardPtr& defender : defenders) {
                    if (defender && defender->GetDeckSlotPos(TroopType::Troop_GuildGate, gateTroop) == slot) {
                        hero = defender;
                        break;
                    }
                }
            }
            m_DefenceCards.push_back(hero);
            if (NUpdateCardInstInfo* card = cards[i].Get()) {
                AttackShowCard(*card, hero);
            }
        }
    }
    // The enemy's power is the deck the dialog shows, so that the comparison matches what the player sees.
    const NTroopDic::CardList shown = AttackPlaced(m_DefenceCards);
    // Computed after m_DefenceCards is complete. The sum is kept in a field because
    // UpdateChangeTroopNo also renews the comparison, without reading the castle again.
    m_EnemyTotalPower =
        shown.empty() ? 0 : NCardManager::GetTotalDeckBattleAbility(shown, {}, true, NTeamFlag::Enemy);
    UpdateDeckPowerInfo();
}

void NGuildWarAttackDlg::UpdateChangeTroopNo() {
    // Fill comes first because the label takes its formation and level from m_Troop. A level below
    // 1 is shown as Lv.1.
    m_Troop.Fill(TroopType::Troop_GuildWar, kGuildWarAttackTroop);
    if (eng::GuiLabel* label = m_lbCampName.Get()) {
        label->SetText(eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(m_Troop.m_Formation),
                                               std::max(m_Troop.m_FormationLevel, 1)));
    }
    // This call is needed even when the cache is used below, because it also switches the decks on
    // and off. Its result stands only if the cache has no widgets for this formation.
    m_CardInfos = AttackShowFormation(m_CampDecks, m_SelectTroopCamp);
    // The same mapping as in AttackShowFormation. If one changes without the other, heroes would
    // be put on the widgets of a hidden deck.
    const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(m_SelectTroopCamp) - 1, 0, 4));
    if (index < m_CampCardList.size() && !m_CampCardList[index].empty()) {
        m_CardInfos = m_CampCardList[index];
    }
    // All widgets are emptied first because the next loop goes through heroes, not slots.
    // Otherwise a slot whose hero has left the troop would keep the old card.
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInfos) {
        if (NUpdateCardInstInfo* card = widget.Get()) {
            AttackShowCard(*card, nullptr);
        }
    }
    for (const NTroopDic::CardPtr& hero :
         NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_GuildWar, kGuildWarAttackTroop)) {
        // A null hero gets slot 0, which the range test below rejects. Slot 3 goes to widget index
        // 2, and a slot number beyond the last widget is passed over.
        const std::size_t slot =
            hero ? hero->GetDeckSlotPos(TroopType::Troop_GuildWar, kGuildWarAttackTroop) : 0;
        if (slot >= 1 && slot <= m_CardInfos.size()) {
            if (NUpdateCardInstInfo* card = m_CardInfos[slot - 1].Get()) {
                AttackShowCard(*card, hero);
            }
        }
    }
    UpdateDeckPowerInfo();
}

void NGuildWarAttackDlg::UpdateDeckPowerInfo() {
    // The troop compared is the one this dialog attacks with, against the defenders it shows.
    const NTroopDic::CardList deck =
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_GuildWar, kGuildWarAttackTroop);
    // The troop is read from the store on each call, not from the widgets, so the number is right
    // even before the attack deck has been drawn. An empty troop counts as 0.
    const int own =
        deck.empty() ? 0 : NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
    NUtil::ShowPowerComparison(own, m_EnemyTotalPower, m_lbMyDeckTroopPower.Get(), m_spPowerArrow.Get(),
                               m_lbDeckTotalPower.Get());
}

void NGuildWarAttackDlg::UpdateCombatLog() {
    eng::GuiGrid* grid = m_CombatLogGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    // Rows are hidden and reused rather than destroyed. With five rows and three entries, the
    // first three are shown again and the last two stay hidden. This comes before the store is
    // tested, so without a store the log is blank.
    for (int i = 0; i < rows.ChildCount(); ++i) {
        rows.GetChild(i)->SetActive(false);
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    int next = 0;
    // A log the store does not hold counts as empty. value_or returns its own vector, which the
    // loop keeps alive until it ends.
    for (const NetGuildWarHistory& entry : guilds->WarHistory().value_or(std::vector<NetGuildWarHistory>{})) {
        // Existing rows are used up first, then new ones are made from the template under the
        // grid. The child count is read afresh on each pass because new rows add to it.
        eng::SceneObject* row = next < rows.ChildCount() ? rows.GetChild(next) : nullptr;
        if (!row && m_CombatLogTemplate) {
            row = m_CombatLogTemplate->Instantiate(&rows);
        }
        ++next;
        if (!row) {
            continue;
        }
        row->SetActive(true);
        // The width must be set before the record, because SetGuildWarHistory redraws at once and
        // copies the row's width to its label. In the other order the text would be fitted to the
        // old width.
        if (eng::GuiScrollView* view = m_CombatLogSV.Get()) {
            if (auto* widget = row->GetComponent<eng::GuiWidget>()) {
                if (const auto* frame = view->Owner().GetComponent<eng::GuiWidget>()) {
                    widget->SetWidth(frame->Width());
                }
            }
        }
        if (auto* log = row->GetComponent<NGuildWarLogGui>()) {
            log->SetGuildWarHistory(entry);
        }
    }
    // The layout waits until the rows are active and filled, and the scroll position is reset
    // after it, when the content has its new extent.
    grid->Reposition();
    if (eng::GuiScrollView* view = m_CombatLogSV.Get()) {
        view->ResetPosition();
    }
}

void NGuildWarAttackDlg::OnClick_StartGuildWarGame() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    if (!stages || !guilds) {
        return;
    }
    if (guilds->WarState() != NGuildWarState::War) {
        // The system shows this one text as written, not as a key.
        AttackNotify("전쟁 준비 기간입니다.");
        return;
    }
    const std::shared_ptr<NGuildInstance> enemy = AttackEnemyGuild();
    const NGuildCastleInstance* castle = AttackEnemyCastle(enemy.get());
    // The lambda uses castle without a test, so it must not be called when castle is null. That is
    // why CheckAttack gets its address only when there is a castle.
    const auto gateHp = [castle](NGuildGate gate) { return castle->GetGateHP(gate); };
    const NTroopDic::CardList troop =
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_GuildWar, kGuildWarAttackTroop);
    // The server refuses by the same checks; the gate checks wait for the enemy's castle in the store.
    using Refusal = NGuildWarInstance::AttackRefusal;
    const NGuildWarInstance::AttackCheck check =
        NGuildWarInstance::CheckAttack(m_GuildGate, castle ? &gateHp : nullptr, troop.size());
    // The notices name the gate the check returns, not m_GuildGate, since the gate that stands in
    // the way can be a different one.
    switch (check.refusal) {
        case Refusal::GateFallen:
            AttackNotify(eng::TextFormat::Format(NUtil::Localize("Guild_War_AlreadyFallGate"),
                                                 AttackGateName(check.gate)));
            return;
        case Refusal::EarlierGateStands:
            AttackNotify(eng::TextFormat::Format(NUtil::Localize("Guild_War_YetFallGate"),
                                                 AttackGateName(check.gate)));
            return;
        case Refusal::EmptyTroop:
            // The box is given this dialog and the method's name, which leads the player from the
            // notice to the scene where the troop can be filled.
            AttackNotify(NUtil::Localize("NeedToSetGuildWarDeck"), this, "OnClick_ChangeHeroDetail");
            return;
        case Refusal::None:
            break;
    }
    // Without war data no country counts as banned, and the loop over the troop is skipped.
    const NCountry banned = guilds->GuildWarInst()
                                ? guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_ban_country
                                : NCountry::None;
    if (banned != NCountry::None) {
        for (const NTroopDic::CardPtr& hero : troop) {
            // One hero of the banned country is enough to refuse the whole attack. A hero without
            // card data has no country to compare and is passed over.
            if (hero && hero->CardData() &&
                NGuildWarInstance::IsBannedNation(hero->CardData()->m_Country, banned)) {
                AttackNotify(NUtil::Localize("Guild_War_CanNotJoinBanNationExist"), this,
                             "OnClick_ChangeHeroDetail");
                return;
            }
        }
    }
    // The seals come after the gate, the troop and the ban, so the player hears of those first. A
    // shortfall ends the start before anything is stored.
    if (!NUserInstance::CheckWealthBalance(WealthType::Seal,
                                           NConstantsCS::GuildWarDefine::GUILD_WAR_NEED_SEAL_CNT, 1)) {
        return;
    }
    // Preparing the stage data can fail, so it comes before the three settings below, which then
    // stay untouched.
    if (!stages->TryGameData().TryStageData()) {
        eng::Log::Warning("OnClick_StartGuildWarGame:: no try stage data");
        return;
    }
    // The menu to open, the last guild screen and the gate are stored outside the dialog before
    // the request goes out, so they do not depend on the dialog staying open.
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_CASTLE);
    guilds->SetGuildLastScreen(NGuildLastScreen::GuildWar_Lobby);
    guilds->SetEnemyGuildGate(m_GuildGate);
    stages->SendStartGuildGame();
}

void NGuildWarAttackDlg::OnClick_ChangeHeroDetail() {
    const NSession* session = NSession::Existing();
    // With no session there is no battle to protect, and the change of scene goes ahead.
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Game) {
        AttackNotify(NUtil::Localize("Message_InGame_Cant_To_Hero"));
        return;
    }
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_CASTLE);
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        const int gate = static_cast<int>(m_GuildGate);
        // Gates 1 to 4 are cast straight to NGuildLastScreen, so the two enums must keep the same
        // numbers for them. Any other gate leaves the last screen as it was.
        if (gate >= 1 && gate <= 4) {
            guilds->SetGuildLastScreen(static_cast<NGuildLastScreen>(gate));
        }
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_GuildDeck);
    }
}

void NGuildWarAttackDlg::RegisterTemplate() {
    // The dialog's builder looks this row up by its path, so the row has to be registered before a
    // dialog is built.
    NObjectTemplate::Register(NGuildWarLogGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildWarLogGui>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(420, 60);
        row->m_TxLog = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxLog", 0.0f, 0.0f, 420));
    });
    NObjectTemplate::Register(NConstants::NGuildWarAttackDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuildWarAttackDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 640);
        // Captures root by reference, which is fine only because the helper is used up while the
        // builder is still running.
        auto label = [&root](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 320));
        };
        dialog->m_txGateName = label("TxGateName", 0.0f, 290.0f);
        dialog->m_txGateHp = label("TxGateHp", -300.0f, 240.0f);
        dialog->m_txGateHpDesc = label("TxGateHpDesc", -300.0f, 210.0f);
        eng::SceneObject* hp = NMessageBoxSlots::AddChild(root, "SlGateHp", -300.0f, 180.0f);
        auto* slider = hp->AddComponent<eng::GuiSlider>();
        dialog->m_SlGateHp = eng::Ref<eng::GuiSlider>(slider);
        dialog->m_lbDefenceCampName = label("LbDefenceCampName", 0.0f, 140.0f);
        dialog->m_DefenceCampDecks =
            NChallengeTemplateParts::AddCampDecks(root, "DefenceCampDeck", 0.0f, 80.0f);
        dialog->m_lbCampName = label("LbCampName", 0.0f, -20.0f);
        dialog->m_CampDecks = NChallengeTemplateParts::AddCampDecks(root, "CampDeck", 0.0f, -90.0f);
        dialog->m_lbMyDeckTroopPower = label("LbMyDeckTroopPower", -200.0f, -190.0f);
        dialog->m_lbDeckTotalPower = label("LbDeckTotalPower", 200.0f, -190.0f);
        dialog->m_spPowerArrow = NChallengeTemplateParts::Sprite(root, "SpPowerArrow", 0.0f, -190.0f);
        const NChallengeTemplateParts::List log =
            NChallengeTemplateParts::AddList(root, 380.0f, 120.0f, 60.0f);
        dialog->m_CombatLogSV = eng::Ref<eng::GuiScrollView>(log.scroll);
        dialog->m_CombatLogGrid = eng::Ref<eng::GuiGrid>(log.grid);
        // While this is empty, UpdateCombatLog can still fill rows the grid already has, but
        // entries beyond them are skipped.
        dialog->m_CombatLogTemplate = NObjectTemplate::Find(NGuildWarLogGui::kPath);
        // Buttons find their methods by name, so renaming one means changing the string here, the
        // message box callbacks and the ENG_OPERATIONS line together.
        NMessageBoxSlots::AddButton(root, "Btn_Start", 200.0f, -260.0f, dialog, "OnClick_StartGuildWarGame",
                                    "Label");
        NMessageBoxSlots::AddButton(root, "Btn_ChangeHero", -200.0f, -260.0f, dialog,
                                    "OnClick_ChangeHeroDetail", "Label", "Label_ChangeHero");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 480.0f, 290.0f, dialog, "OnClick_Close", "Label");
    });
}
