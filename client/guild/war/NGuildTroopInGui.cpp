/*
 * Decides whether the selected hero may enter this marker's slot of the saved gate and starts the
 * session task that places it. The checks run in order and the first refusal ends the tap: war
 * state, castle and hero, a hero of the same group elsewhere in the deck, then an unchanged place.
 * A hero on the wrong line is not refused; the player is asked, and agreeing leads to the same
 * send step.
 */
#include "client/guild/war/NGuildTroopInGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSprite.h"

void NGuildTroopInGui::OnClick_GuildTroopIn() {
    const NGuildWarState state = NGuildWarScreens::WarState();
    if (state == NGuildWarState::Ready || state == NGuildWarState::War || state == NGuildWarState::Rest) {
        NGuildWarScreens::Refuse("Cant_Gate_Deck_In_War");
        return;
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NSession* session = NSession::Existing();
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    // No hero chosen reads as card 0, which would go out as a placement of nothing.
    const std::uint64_t chosen = session ? NEncoder::StrToULong(session->SelectCardGuid()) : 0;
    const NTroopDic::CardPtr hero =
        guilds && chosen != 0 ? guilds->Find_CardInst_InSendTroops(chosen) : nullptr;
    if (!castle || !hero || !hero->CardData()) {
        NTroopPlacement::Refuse(NUtil::Localize("NotExistCard"), *this);
        return;
    }
    const int gate = NConfigManager::LastGuildGate();
    const int group = hero->CardData()->m_CardGroup;
    // A gate deck takes one hero per card group. The hero itself is skipped so it can move within
    // the gate, and so is the holder of the target slot: for slot 3, a hero of the same group in
    // slot 3 passes, but one in slot 2 refuses the tap.
    for (const NTroopDic::CardPtr& other :
         castle->TroopDic.GetDeckCardArray(TroopType::Troop_GuildGate, gate)) {
        if (other && other->Card_Seq() != hero->Card_Seq() && other->CardData() &&
            other->CardData()->m_CardGroup == group &&
            other->GetDeckSlotPos(TroopType::Troop_GuildGate) != m_DeckSlot) {
            NTroopPlacement::Refuse(NUtil::Localize("Message_Hero_Troop_Error_001"), *this);
            return;
        }
    }
    // Same gate and same slot would change nothing. The same gate with another slot passes as a
    // move.
    if (hero->GetTroopNo(TroopType::Troop_GuildGate) == static_cast<NTroopsNo>(gate) &&
        hero->GetDeckSlotPos(TroopType::Troop_GuildGate) == m_DeckSlot) {
        NTroopPlacement::Refuse(NUtil::Localize("Message_Hero_Troop_Error_004"), *this);
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NSkillData> skill =
        data ? data->FindSkillData(hero->CardData()->m_BaseSkillDataId0) : nullptr;
    // Without skill data there is no melee or ranged type to compare with the line, so the
    // placement goes out without a question.
    if (!skill) {
        _SendTroopsCardChange();
        return;
    }
    const bool melee = skill->m_TargetingType == NTargetingType::Melee;
    const bool front = NTroopPlacement::IsFrontSlot(castle->GetDeckCampType(static_cast<NGuildGate>(gate)),
                                                    TroopType::Troop_GuildGate, m_DeckSlot);
    // Melee in front (true == true) and ranged behind (false == false) both fit. A mismatch asks
    // first, with the text chosen by the hero's type.
    if (melee == front) {
        _SendTroopsCardChange();
        return;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize(melee ? "Label_Troop_WaringMeele" : "Label_Troop_WaringProj"),
        NMessageBoxSlots::MakeRecord(this, "_SendTroopsCardChange"), std::nullopt);
}

// Also runs as the message box's answer, and repeats none of the checks made at the tap. The slot
// is the one value handed over.
void NGuildTroopInGui::_SendTroopsCardChange() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildTroopIn(m_DeckSlot));
    }
}

void NGuildTroopInGui::ClearTroopInGuiList() {
    if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
        gates->ClearGuildTroopIn();
    }
}

// The template leaves m_DeckSlot at 0, so InitTroopIn has to give each marker its slot before a
// tap.
void NGuildTroopInGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* marker = root.AddComponent<NGuildTroopInGui>();
        eng::GuiButton* button = NMessageBoxSlots::AddButton(root, "Btn_TroopIn", 0, 0, marker,
                                                             "OnClick_GuildTroopIn", "Label_TroopIn");
        // No wider than the slot card it marks: the slots stand 80 apart, and a wider marker took the
        // touches meant for its neighbour's.
        if (auto* sprite = button->Owner().GetComponent<eng::GuiSprite>()) {
            sprite->SetDimensions(76, 60);
        }
    });
}
