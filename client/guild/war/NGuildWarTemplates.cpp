/*
 * Registers the templates of the guild war screens and builds the hero card they share. Fill holds
 * the card's whole layout and serves two paths: the template under kCardPath, which lists such as
 * the reward list look up and clone, and AddCard, which builds a card straight into a parent. A
 * change in Fill therefore reaches both kinds of card.
 */
#include "client/guild/war/NGuildWarTemplates.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/war/NGuildTroopInGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NGuildWarHelpScreens.h"
#include "client/guild/war/NGuildWarMemberRankGui.h"
#include "client/guild/war/NGuildWarMemberRewardGui.h"
#include "client/guild/war/NPanelGuildCamp.h"
#include "client/guild/war/NPanelGuildCampEnhance.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildDungeonDlg.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"
#include "client/guild/war/NPanelGuildInvadeClearGui.h"
#include "client/guild/war/NPanelGuildRewardGui.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/guild/war/NPanelGuildTroopSendHelpDlg.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/guild/war/NPanelGuildWarDlg.h"
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"
#include "client/guild/war/NPanelGuildWarRankDlg.h"
#include "client/guild/war/NPanelGuildWarResultlDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace NGuildWarTemplates {

namespace {

// The component must already sit on its object, because the button and the picture, name, level
// and owner references are tied to it here.
void Fill(eng::SceneObject& root, NUpdateCardInstInfo& card) {
    // The card's picture takes the touch: a tap on it is the card's tap.
    auto* picture = root.AddComponent<eng::GuiSprite>();
    picture->SetDimensions(80, 100);
    picture->SetCollider(true);
    // The handler is bound by name, so "OnClick_Pic" has to stay in step with the operation the
    // card's class offers.
    root.AddComponent<eng::GuiButton>()->onClick.emplace_back(&card, "OnClick_Pic");
    card.SpIcon = eng::Ref<eng::GuiSprite>(picture);
    card.TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0, -40, 100));
    card.TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxLevel", 0, 40, 100));
    card.m_OwnerName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "OwnerName", 0, -60, 100));
}

}  // namespace

// The caller gets a card with its layout in place but no hero yet; the name is that of the new
// child, where the template's root is called "Card".
NUpdateCardInstInfo* AddCard(eng::SceneObject& parent, const std::string& name, float x, float y) {
    eng::SceneObject* root = NMessageBoxSlots::AddChild(parent, name, x, y);
    auto* card = root->AddComponent<NUpdateCardInstInfo>();
    Fill(*root, *card);
    return card;
}

// Has to run before a screen is opened by its path or a template is looked up with Find.
void Register() {
    // Registered ahead of the screens, since the reward list's template looks this path up while
    // it is built.
    NObjectTemplate::Register(kCardPath, "UI", [](eng::SceneObject& root) {
        root.SetName("Card");
        Fill(root, *root.AddComponent<NUpdateCardInstInfo>());
    });
    NPanelGuildCastleDlg::RegisterTemplate();
    NPanelGuildCamp::RegisterTemplate();
    NPanelGuildCampEnhance::RegisterTemplate();
    NPanelGuildGateManagementDlg::RegisterTemplate();
    NGuildTroopInGui::RegisterTemplate();
    NPanelGuildSendDeckTroopDlg::RegisterTemplate();
    NPanelGuildHeroDetailDlg::RegisterTemplate();
    NPanelGuildTroopSendHelpDlg::RegisterTemplate();
    NGuildWarHelpScreens::RegisterTemplates();
    // The attack, matching, war, ranking, result and reward screens, the dungeon's and the invasion's
    // panels; rows first: the lists' templates look their row templates up.
    NPanelGuildWarContributivenessRankDlg::RegisterTemplate();
    // The row goes before the ranking list on the next line; swapping the two would let the list
    // search for a row template that isn't there yet.
    NGuildWarRankInfoGui::RegisterTemplate();
    NGuildWarMemberRankGui::RegisterTemplate();
    NGuildWarMemberRewardGui::RegisterTemplate();
    NGuildWarAttackDlg::RegisterTemplate();
    NPanelGuildWarMatchingDlg::RegisterTemplate();
    NPanelGuildWarDlg::RegisterTemplate();
    NPanelGuildWarRankDlg::RegisterTemplate();
    NPanelGuildWarResultlDlg::RegisterTemplate();
    NPanelGuildRewardGui::RegisterTemplate();
    NPanelGuildDungeonDlg::RegisterTemplate();
    NGuildInvadePanels::RegisterTemplates();
}

}  // namespace NGuildWarTemplates
