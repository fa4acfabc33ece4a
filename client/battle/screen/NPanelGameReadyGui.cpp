/*
 * Shows the chosen troop before a battle and starts the battle that fits. Start caches the card
 * slots of each camp layout, sets up the parts that depend on the screen and calls UpdateTroop,
 * which fills the troop and either lays it out at once or leaves that to the reply it asked for.
 * UpdateGui then picks one layout and puts each hero in its slot. The start button goes by the
 * running battle's mode if there is one, otherwise by the current screen. Troop type, selected
 * troop number and slot lists are the state these methods share.
 */
#include "client/battle/screen/NPanelGameReadyGui.h"

#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPolicyLockContent.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// Without a session the stage is SceneStage_None, which the switches and comparisons below treat
// like any screen they do not list.
NSceneStage CurrentStage() {
    const NSession* session = NSession::sm_Session();
    return session ? session->CurrentStage() : NSceneStage::SceneStage_None;
}

void SetReadyPartShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// Opens a dialog through the current scene's manager; with no manager the click has no effect.
void PushOnScene(const char* path) {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

}  // namespace

void NPanelGameReadyGui::Awake() {
    sm_Instance = eng::Ref<NPanelGameReadyGui>(this);
    // The troop replies may reach the panel before its first frame.
    m_troopType = NCardTroopInven::SelectedTroopType();
}

void NPanelGameReadyGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer panel may have registered itself in the meantime; its reference is left in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGameReadyGui::Start() {
    NGuiBase::Start();
    if (eng::GuiLabel* title = m_titleLabel.Get()) {
        title->SetText(sm_titleName);
    }
    if (eng::GuiLabel* troop = m_Troop_Name.Get()) {
        troop->SetText(sm_troopName);
    }
    // One list per deck, made in advance so the indexes of both vectors stay in step: a deck that
    // is not set leaves an empty list at its place instead of shifting the later ones.
    m_CampCardList.assign(m_CampDecks.size(), {});
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* layout = m_CampDecks[i].Get();
        if (!layout) {
            continue;
        }
        for (NUpdateCardInstInfo* slot : layout->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
            m_CampCardList[i].emplace_back(slot);
        }
        // Every layout starts hidden; UpdateGui shows the one that belongs to the formation.
        layout->SetActive(false);
    }
    if (NSession::sm_Session()) {
        m_troopType = NCardTroopInven::SelectedTroopType();
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // The raid troop also needs its in-game card infos, which are requested from the stage here.
    if (m_troopType == TroopType::Troop_Raid && stage) {
        stage->Request_InGameCardInfos(TroopType::Troop_Raid);
    }
    const NSceneStage current = CurrentStage();
    if (eng::GuiSprite* icon = m_spCostIcon.Get()) {
        icon->SetSpriteName(GetWealthSprite(m_troopType));
    }
    const NStageData* tried = stage ? stage->TryGameData().TryStageData().get() : nullptr;
    // The crystal count is written only on the story screen, and only once a stage to try is
    // known; a need of 5 reads "X 5".
    if (current == NSceneStage::SceneStage_Story && tried) {
        if (eng::GuiLabel* count = m_lbCount.Get()) {
            count->SetText(eng::TextFormat::Format("X {0}", tried->m_NeedCrystal));
        }
    }
    // With a battle running its mode decides whether the mercenary button shows, otherwise the
    // current screen does. Both branches allow the same two cases, adventure and raid, and have to
    // be changed together.
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        const NGameMode mode = battle->GetGameMode();
        SetReadyPartShown(m_BtnMecenary, mode == NGameMode::Raid || mode == NGameMode::Adventure);
    } else {
        SetReadyPartShown(m_BtnMecenary, current == NSceneStage::SceneStage_Aventure ||
                                             current == NSceneStage::SceneStage_Raid);
    }
    ShowWidgetGroups(current);
    UpdateTroop();
    SetReadyPartShown(m_BtnSkillMacro, !NUserInstance::IsLockContent(NPolicyLockContent::Skill_Macro, false));
}

// Exactly one of the three groups is shown. Visit and friend screens get the friend group, the
// league gets the PvP group, and any other stage, SceneStage_None included, falls to the game
// group.
void NPanelGameReadyGui::ShowWidgetGroups(NSceneStage stage) {
    const bool friendly =
        stage == NSceneStage::SceneStage_LobbyVisit || stage == NSceneStage::SceneStage_Friend;
    const bool league = stage == NSceneStage::SceneStage_Challenge;
    SetReadyPartShown(m_wgFriend, friendly);
    SetReadyPartShown(m_wgPvp, league);
    SetReadyPartShown(m_wgGame, !friendly && !league);
}

// Goes back to the first troop number and shows what is known of it. The layout step is left out
// when a request has just gone out, as its reply brings the formation.
void NPanelGameReadyGui::UpdateTroop() {
    m_SelectTroop = NTroopsNo::TroopsNo_1;
    const NFormationType formation = NCardTroopInven::GetCampFormation(m_troopType, m_SelectTroop, 0);
    // Asked at most once per troop, so the detail reply that calls this does not ask again.
    const bool asked = NCardTroopInven::Request_TroopsInfo(m_troopType);
    const bool raid = m_troopType == TroopType::Troop_Raid;
    if (eng::GuiLabel* camp = m_lbCampName.Get()) {
        // The camp name and the deck's ability summary take turns: the raid shows the summary, the
        // other troops the name.
        camp->Owner().SetActive(!raid);
    }
    if (NHeroDeckAbilityGui* ability = m_HeroDeckAbilityGui.Get()) {
        ability->Owner().SetActive(raid);
        if (raid) {
            ability->UpdateHeroDeckAbilityGui(TroopType::Troop_Raid, false);
        }
    }
    // The troop as the collection knows it now; a reply that was asked for lays it out again.
    m_Troop.Fill(m_troopType, m_SelectTroop);
    if (!asked) {
        UpdateGui(formation);
    }
}

// Lays out the number already selected, where UpdateTroop would return to the first one.
void NPanelGameReadyGui::UpdateChangeTroopNo() {
    UpdateGui(NCardTroopInven::GetCampFormation(m_troopType, m_SelectTroop, 0));
}

// Rebuilds the whole card area for a formation, so it can be run again after each reply or change
// of troop. It chooses the layout, empties every slot of it and then places the heroes by their
// deck position.
void NPanelGameReadyGui::UpdateGui(NFormationType formation) {
    m_SelectTroopCamp = formation;
    m_Troop.Fill(m_troopType, m_SelectTroop);
    m_Troop.SetFormation(formation);
    NFormationType camp = NCardTroopInven::GetCampFormation(m_troopType, m_SelectTroop, 0);
    // The fallback serves the name label only, so that it has a camp to name; the layout below
    // follows the formation passed in.
    if (camp == NFormationType::FormationType_None) {
        camp = NFormationType::FormationType_32;
    }
    if (eng::GuiLabel* name = m_lbCampName.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The shown level is at least 1, also when no user is loaded or the stored level is 0.
        const int level = std::max(1, user ? user->GetCampTypeLevel(camp) : 1);
        name->SetText(eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(camp), level));
    }
    // Formations count from 1 and layouts from 0: formation 3 gives layout 2. The clamp sends a
    // value below 1 to the first layout and one above the range to the last, so the index always
    // names one of the kCampLayouts layouts.
    const int layout = std::clamp(static_cast<int>(formation) - 1, 0, kCampLayouts - 1);
    m_CardInfos.clear();
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* deck = m_CampDecks[i].Get();
        if (!deck) {
            continue;
        }
        deck->SetActive(static_cast<int>(i) == layout);
        if (static_cast<int>(i) == layout) {
            for (NUpdateCardInstInfo* slot : deck->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
                m_CardInfos.emplace_back(slot);
            }
        }
    }
    // Start's cached list replaces the slots just gathered. If a reply gets here before Start has
    // run, the cache is still empty and the gathered slots are used.
    if (static_cast<std::size_t>(layout) < m_CampCardList.size()) {
        m_CardInfos = m_CampCardList[static_cast<std::size_t>(layout)];
    }
    // All slots are emptied and hidden before any is filled; otherwise a hero of the previous
    // troop would remain in a slot the new troop leaves open.
    for (const eng::Ref<NUpdateCardInstInfo>& slot : m_CardInfos) {
        if (NUpdateCardInstInfo* live = slot.Get()) {
            live->SetCard_Inst(nullptr);
            live->InitCardInfo();
            live->Owner().SetActive(false);
        }
    }
    for (const NTroopDic::CardPtr& hero :
         NCardTroopInven::TroopDic().GetDeckCardArray(m_troopType, m_SelectTroop)) {
        // Deck positions count from 1, and 0 stands for a missing hero or one without a place.
        // Position 3 goes to index 2; a position beyond the layout's slots is skipped, as the
        // index would run past the list.
        const std::uint8_t position = hero ? hero->GetDeckSlotPos(m_troopType, m_SelectTroop) : 0;
        if (position == 0 || position > m_CardInfos.size()) {
            continue;
        }
        if (NUpdateCardInstInfo* slot = m_CardInfos[position - 1u].Get()) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(hero);
        }
    }
}

// Picks the icon for what an attempt with this troop costs. A troop type not listed gets an empty
// name, which Start still hands to the icon.
std::string NPanelGameReadyGui::GetWealthSprite(TroopType troopType) {
    switch (troopType) {
        case TroopType::Troop_Base:
            return "stamina";
        case TroopType::Troop_Pvp:
            return "staminaPvp";
        case TroopType::Troop_Raid:
            return "icRaidAttack";
        case TroopType::Troop_DeathTemple:
            return "staminaSuvival";
        case TroopType::Troop_RoadTrial:
            return "staminaRoadTrial";
        default:
            return {};
    }
}

// Names the deck editor that belongs to a screen. Several screens may share one, as the league,
// visit and friend screens do; no value means the screen has none, and OnClick_ChangeHero then
// does nothing.
std::optional<NSceneStage> NPanelGameReadyGui::DeckEditorOf(NSceneStage stage) {
    switch (stage) {
        case NSceneStage::SceneStage_InfiniteSelect:
            return NSceneStage::SceneStage_InfinityDeck;
        case NSceneStage::SceneStage_Survival:
            return NSceneStage::SceneStage_SurvivalDeck;
        case NSceneStage::SceneStage_Challenge:
        case NSceneStage::SceneStage_LobbyVisit:
        case NSceneStage::SceneStage_Friend:
            return NSceneStage::SceneStage_ChallengeDeck;
        case NSceneStage::SceneStage_Story:
            return NSceneStage::SceneStage_Hero;
        case NSceneStage::SceneStage_Guild:
            return NSceneStage::SceneStage_GuildDeck;
        case NSceneStage::SceneStage_Raid:
            return NSceneStage::SceneStage_RaidDeck;
        case NSceneStage::SceneStage_RoadTrial:
            return NSceneStage::SceneStage_RoadTrialDeck;
        default:
            return std::nullopt;
    }
}

void NPanelGameReadyGui::OnClick_ChangeHero() {
    const NSceneStage current = CurrentStage();
    const std::optional<NSceneStage> editor = DeckEditorOf(current);
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The panel comes back after the deck editor; where no editor opens, a queued panel would pop up later
    // over whatever screen the player has moved on to.
    if (!editor || !manager) {
        return;
    }
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        // Queued under the stage read before the scene changes, so the panel is tied to the screen
        // being left: from the raid screen it is queued for SceneStage_Raid while RaidDeck opens.
        popups->Add_Popup(kPath, current, 0.2f);
    }
    manager->ChangeSceneNotify(*editor);
}

// One handler serves all three start buttons. A running battle settles the choice by its mode and
// returns, so the current screen is looked at only when no battle exists.
void NPanelGameReadyGui::OnClick_GameStart() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        const NGameMode mode = battle->GetGameMode();
        // Handled ahead of the stage check because this path may only open a question box, and it
        // tests the stage itself before sending.
        if (mode == NGameMode::Challenge) {
            StartPvpWithTrophyCheck();
            return;
        }
        if (!stage) {
            return;
        }
        switch (mode) {
            case NGameMode::Raid:
                stage->SendStartRaidGame();
                break;
            case NGameMode::PvPFriend:
                stage->SendStartPvpGameWithFriend();
                break;
            case NGameMode::Story:
                stage->StartStoryGame();
                break;
            case NGameMode::RoadTrial:
                stage->SendStartRoadTrialGame();
                break;
            case NGameMode::DeathTemple:
                stage->SendStartSurvivalGame();
                break;
            // Modes not listed, such as Adventure, start nothing from this panel.
            default:
                break;
        }
        return;
    }
    switch (CurrentStage()) {
        case NSceneStage::SceneStage_Challenge:
            StartPvpWithTrophyCheck();
            break;
        case NSceneStage::SceneStage_Story:
            if (stage) {
                stage->SetStoryGame();
            }
            break;
        case NSceneStage::SceneStage_Raid:
        case NSceneStage::SceneStage_Survival:
            // Their screens' roots start the battle (the raid's sets the selected raid's stage first).
            NBattleHooks::OnReadyStart.Run(CurrentStage());
            break;
        default:
            // The visit and friend screens start their own battles from their roots.
            if (sm_OnOwnStart) {
                sm_OnOwnStart(CurrentStage());
            }
            break;
    }
}

// Asks first when the user's trophies have reached the maximum, the exact maximum included; the
// box's yes then runs the start by its operation name. Below the maximum, or with no user loaded,
// the start is sent straight away.
void NPanelGameReadyGui::StartPvpWithTrophyCheck() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->Trophy() >= NConstantsCS::WealthDefine::TROPHY_CNT_MAX) {
        NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Challange_MaxTrophy"), this,
                                      "TrySendStartPvpGame", nullptr, "");
        return;
    }
    TrySendStartPvpGame();
}

// Reached both directly and by name from the message box, so renaming it means changing the text
// in StartPvpWithTrophyCheck as well.
void NPanelGameReadyGui::TrySendStartPvpGame() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(true);
    }
}

void NPanelGameReadyGui::OnClick_SkillMacro() {
    PushOnScene(NConstants::NPanelSkillMacroDlg_Path);
}

void NPanelGameReadyGui::OnClick_ContinueDlg() {
    // The continue dialog belongs to the league screen's manager.
    if (CurrentStage() == NSceneStage::SceneStage_Challenge) {
        PushOnScene(kContinueDlgPath);
    }
}

void NPanelGameReadyGui::OnClick_Mecenary() {
    // The reference to the opened dialog guards against a second one: while it is set, further
    // clicks are ignored. Locked content ends the click before any dialog is made.
    if (NUserInstance::IsLockContent(NPolicyLockContent::Mercenary, true) || m_MercenaryDlg) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        m_MercenaryDlg = eng::Ref<eng::SceneObject>(
            manager->PushDialog(kMercenaryPath, GameLoad::CachingType::Mortality_LoadStep));
    }
}

// Registers the builder that makes the panel in code and connects each part to the field that the
// methods above read. Buttons name their operations as text, so those names must match the panel's
// methods.
void NPanelGameReadyGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGameReadyGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_titleLabel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TitleLabel", 260.0f));
        panel->m_Troop_Name = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TroopName", 220.0f));
        panel->m_lbCampName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCampName", 180.0f));
        // The order matters here: UpdateGui picks a deck by its index in m_CampDecks and a card by
        // its position less one, so Card_1 is meant for position 1.
        for (int layout = 0; layout < kCampLayouts; ++layout) {
            eng::SceneObject* deck = eng::SceneObject::Create("CampDeck_" + std::to_string(layout), &root);
            for (std::uint32_t slot = 0; slot < NConstantsCS::Troops::Troop_Member_Max; ++slot) {
                eng::SceneObject* card = eng::SceneObject::Create("Card_" + std::to_string(slot + 1), deck);
                auto* info = card->AddComponent<NUpdateCardInstInfo>();
                info->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", 0.0f));
            }
            panel->m_CampDecks.emplace_back(deck);
        }
        eng::SceneObject* ability = eng::SceneObject::Create("HeroDeckAbility", &root);
        auto* summary = ability->AddComponent<NHeroDeckAbilityGui>();
        summary->m_DeckTotalPower =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*ability, "DeckTotalPower", 0.0f));
        panel->m_HeroDeckAbilityGui = eng::Ref<NHeroDeckAbilityGui>(summary);
        eng::SceneObject* cost = eng::SceneObject::Create("spCostIcon", &root);
        panel->m_spCostIcon = eng::Ref<eng::GuiSprite>(cost->AddComponent<eng::GuiSprite>());
        panel->m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCount", -180.0f));
        // Makes a group under the root, stores it in the panel's field for ShowWidgetGroups and
        // returns it so that buttons can be placed inside.
        const auto group = [&](const char* name, eng::Ref<eng::SceneObject>& field) {
            eng::SceneObject* made = eng::SceneObject::Create(name, &root);
            field = eng::Ref<eng::SceneObject>(made);
            return made;
        };
        eng::SceneObject* game = group("wgGame", panel->m_wgGame);
        eng::GuiButton* start = NMessageBoxSlots::AddButton(
            *game, "BtnStart", 300.0f, -250.0f, panel, "OnClick_GameStart", "lbButtonName", "Label_Start");
        // The child's name must equal the label name given to AddButton just above, since the
        // lookup's result is used directly.
        panel->m_lbButtonName =
            eng::Ref<eng::GuiLabel>(start->Owner().FindChild("lbButtonName")->GetComponent<eng::GuiLabel>());
        eng::SceneObject* friendly = group("wgFriend", panel->m_wgFriend);
        NMessageBoxSlots::AddButton(*friendly, "BtnStartFriend", 300.0f, -250.0f, panel, "OnClick_GameStart",
                                    "Label", "Label_StartFriend");
        eng::SceneObject* league = group("wgPvp", panel->m_wgPvp);
        NMessageBoxSlots::AddButton(*league, "BtnStartPvp", 300.0f, -250.0f, panel, "OnClick_GameStart",
                                    "Label", "Label_Start");
        NMessageBoxSlots::AddButton(*league, "BtnContinue", 100.0f, -250.0f, panel, "OnClick_ContinueDlg",
                                    "Label", "Label_Common_Continue");
        // These buttons hang on the root instead of a group, so ShowWidgetGroups does not affect
        // them. The macro and mercenary ones are kept in fields because Start shows or hides each
        // by a rule of its own.
        NMessageBoxSlots::AddButton(root, "BtnChangeHero", -300.0f, -250.0f, panel, "OnClick_ChangeHero",
                                    "Label", "Label_ChangeHero");
        NMessageBoxSlots::AddButton(root, "BtnSkillMacro", -100.0f, -250.0f, panel, "OnClick_SkillMacro",
                                    "Label", "Label_SkillMacro");
        panel->m_BtnSkillMacro = eng::Ref<eng::SceneObject>(root.FindChild("BtnSkillMacro"));
        NMessageBoxSlots::AddButton(root, "BtnMecenary", -100.0f, 250.0f, panel, "OnClick_Mecenary", "Label",
                                    "Mercenary_Hire");
        panel->m_BtnMecenary = eng::Ref<eng::SceneObject>(root.FindChild("BtnMecenary"));
    });
}
