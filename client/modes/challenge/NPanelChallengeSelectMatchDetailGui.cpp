/*
 * Compares the player's league troop with that of a chosen opponent, side by side. Open pushes the
 * dialog under kPath, and RegisterTemplate supplies the builder that creates its widgets for that
 * path. Start then fills both halves: the player's from the local models, the opponent's from the
 * match list entry that sm_SelectRivalSeq picks out. Leaving for the deck screen or a hero's book
 * page first records this panel as the one to restore.
 */
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeCampDeck.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/text/TextFormat.h"

#include <string>

using NChallengeRowParts::SetText;

namespace {

// The number passes through GetMoneyString as text, the same formatting the league points get, and
// follows the localized caption after a colon.
std::string PowerText(std::uint32_t power) {
    return eng::TextFormat::Format("{0} : {1}", NUtil::Localize("Label_AttackPower"),
                                   NUtil::GetMoneyString(std::to_string(power)));
}

// A troop without a formation is shown as FormationType_32, so that the camp name and the layout
// index always get a real formation.
NFormationType Shown(NFormationType formation) {
    return formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
}

}  // namespace

void NPanelChallengeSelectMatchDetailGui::Awake() {
    NGuiBase::Awake();
    // Registering here is what makes Open refuse a second copy while this one exists.
    sm_Instance = eng::Ref<NPanelChallengeSelectMatchDetailGui>(this);
}

void NPanelChallengeSelectMatchDetailGui::Start() {
    NGuiBase::Start();
    UpdateTroop();
    UpdateEnemyTroop();
}

void NPanelChallengeSelectMatchDetailGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the registered panel clears the reference, so destroying an older one leaves a newer
    // one reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Fills the player's half. Each source is checked separately: if the league, user or guild data is
// missing, its labels keep their text and the rest is still drawn.
void NPanelChallengeSelectMatchDetailGui::UpdateTroop() {
    if (const NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        SetText(m_lbLP, NUtil::GetMoneyString(std::to_string(league->m_PvpInfo.PvpPoint())));
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user) {
        // One's own name is one's own text too; the markup reader never sees it raw.
        SetText(m_lbNickName,
                eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(user->m_NickName()),
                                        NChallengeRankObjGui::MyUserSeq()));
    }
    if (const NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        SetText(m_lbGuildName, eng::GuiLabel::EscapeMarkup(guild->m_GuildName));
    }
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    SetText(m_lbBattlePower, PowerText(troops.GetBsetBattlePoint(TroopType::Troop_Pvp)));
    // The substitute formation is settled once, and the name, the level and the layout below all
    // use it, so they cannot disagree.
    const NFormationType formation =
        Shown(NCardTroopInven::GetCampFormation(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1, 0));
    // Without user data the camp name is built with level 1.
    SetText(m_lbCampName,
            NChallengeCampDeck::CampName(formation, user ? user->GetCampTypeLevel(formation) : 1));
    NChallengeCampDeck::Draw(m_CampDecks, NChallengeCampDeck::LayoutIndex(formation),
                             troops.GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1));
}

// Fills the opponent's half from the match list. If there is no list or the chosen opponent is not
// on it, it returns before touching any label.
void NPanelChallengeSelectMatchDetailGui::UpdateEnemyTroop() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league || !league->m_SelectMatchList) {
        return;
    }
    const NChallengeInven::RivalInstance* found = nullptr;
    // Entries without network data are passed over and the first matching user number wins. The
    // pointer kept refers into the list itself, which is fine because nothing in this method
    // changes the list.
    for (const NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
        if (rival.net && rival.net->user_seq == sm_SelectRivalSeq) {
            found = &rival;
            break;
        }
    }
    if (!found) {
        return;
    }
    const NetRivalInfo& net = *found->net;
    SetText(m_lbEnemyLP, NUtil::GetMoneyString(std::to_string(net.mmr_point)));
    // The nickname and the guild name come from another player, so both are escaped and appear as
    // plain text.
    SetText(m_lbEnemyNickName, eng::GuiLabel::EscapeMarkup(net.nick_name));
    SetText(m_lbEnemyGuildName, eng::GuiLabel::EscapeMarkup(net.guild_name));
    SetText(m_lbEnemyBattlePower, PowerText(net.battle_point));
    const NFormationType formation = Shown(found->fmt);
    // The name uses the substituted formation but the level as received with the opponent.
    SetText(m_lbEnemyCampName, NChallengeCampDeck::CampName(formation, found->fmt_lv));
    // The list is emptied first, or a second call would add the same cards again. Being a member,
    // it keeps the card instances alive after this method returns.
    m_EnemyCards.clear();
    for (const NetCardInfo& record : found->rival_card_list) {
        m_EnemyCards.push_back(std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(record)));
    }
    NChallengeCampDeck::Draw(m_EnemyCampDecks, NChallengeCampDeck::LayoutIndex(formation), m_EnemyCards);
}

void NPanelChallengeSelectMatchDetailGui::OnClick_ChangeTroop() {
    // The restore mark is set before the change of screen, so it is already in place when the
    // league scene is next built.
    NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::SelectMatchDetail);
    if (NChallengeManager* manager = NChallengeManager::sm_Instance.Get()) {
        manager->ChangeToChallengeDeck();
    }
}

void NPanelChallengeSelectMatchDetailGui::OnClick_BookDetail(NUpdateCardInstInfo* info) {
    // Checked before the restore mark is set: a tap on an empty slot, or on a card that is not to
    // be shown, leaves the mark as it was.
    if (!info || !info->Card_Data() || !info->Card_Data()->IsShowCard()) {
        return;
    }
    NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::SelectMatchDetail);
    info->OnClick_BooksDetail();
}

// Does nothing if the panel is already open or no scene manager exists to push it.
void NPanelChallengeSelectMatchDetailGui::Open() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (sm_Instance.Get() || !manager) {
        return;
    }
    manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
}

void NPanelChallengeSelectMatchDetailGui::RegisterTemplate() {
    // The builder is stored under the same path that Open pushes. It creates the widgets and ties
    // them to the panel's fields; their contents come later, from Start.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        using NChallengeTemplateParts::Label;
        auto* panel = root.AddComponent<NPanelChallengeSelectMatchDetailGui>();
        // The frame has to be built first, since the depth is set on the root's GuiPanel without a
        // null check.
        NMessageBoxSlots::BuildFrame(root, *panel, 1000, 640);
        // It opens over the offer panel, a frame of the same size: above it, so that a tap on a hero here is
        // not taken by the offer's buttons underneath.
        root.GetComponent<eng::GuiPanel>()->SetDepth(1001);
        // The player on the left, the opponent on the right, each troop in its formation's layout.
        eng::SceneObject* mine = NMessageBoxSlots::AddChild(root, "My", -300.0f, 0.0f);
        // Positions are relative to the half's own object, so both halves use the same numbers:
        // five labels 40 apart from 240 down to 80, then the troop layouts around -40. Moving a
        // row means changing it in both halves.
        panel->m_lbLP = Label(*mine, "lbLP", 0.0f, 240.0f);
        panel->m_lbNickName = Label(*mine, "lbNickName", 0.0f, 200.0f);
        panel->m_lbGuildName = Label(*mine, "lbGuildName", 0.0f, 160.0f);
        panel->m_lbBattlePower = Label(*mine, "lbBattlePower", 0.0f, 120.0f);
        panel->m_lbCampName = Label(*mine, "lbCampName", 0.0f, 80.0f);
        panel->m_CampDecks = NChallengeTemplateParts::AddCampDecks(*mine, "CampDeck", 0.0f, -40.0f);
        eng::SceneObject* theirs = NMessageBoxSlots::AddChild(root, "Enemy", 300.0f, 0.0f);
        panel->m_lbEnemyLP = Label(*theirs, "lbEnemyLP", 0.0f, 240.0f);
        panel->m_lbEnemyNickName = Label(*theirs, "lbEnemyNickName", 0.0f, 200.0f);
        panel->m_lbEnemyGuildName = Label(*theirs, "lbEnemyGuildName", 0.0f, 160.0f);
        panel->m_lbEnemyBattlePower = Label(*theirs, "lbEnemyBattlePower", 0.0f, 120.0f);
        panel->m_lbEnemyCampName = Label(*theirs, "lbEnemyCampName", 0.0f, 80.0f);
        panel->m_EnemyCampDecks =
            NChallengeTemplateParts::AddCampDecks(*theirs, "EnemyCampDeck", 0.0f, -40.0f);
        // A tap on a hero of either side opens its book page.
        const eng::Ref<NPanelChallengeSelectMatchDetailGui> held(panel);
        // This loop has to follow both AddCampDecks calls, because it finds only the hero widgets
        // that already exist. It covers the layouts of all formations, including those not shown
        // at the moment.
        for (NUpdateCardInstInfo* card : root.GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
            card->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(
                [held, widget = eng::Ref<NUpdateCardInstInfo>(card)] {
                    if (NPanelChallengeSelectMatchDetailGui* detail = held.Get()) {
                        detail->OnClick_BookDetail(widget.Get());
                    }
                });
        }
        // The buttons are bound to the panel's methods by name, so these strings have to match the
        // operation names exactly.
        NMessageBoxSlots::AddButton(root, "Btn_ChangeTroop", -250.0f, -280.0f, panel, "OnClick_ChangeTroop",
                                    "Label", "Label_ChangeTroop");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, panel, "OnClick_Close", "Tag_Confirm");
    });
}
