/*
 * Shows one guild hero in detail and lets a member with the right place him at a gate or take him
 * out. Start draws a complete hero at once and asks the session for the details of one marked
 * dirty; UpdateGuildHeroDetailDlg then fills the texts and picks the buttons that fit his present
 * place. TroopIn only notes the hero in the session and has the gate management dialog mark its
 * slots, while OnClick_TroopOut sends a request. Both pass through Refused first and end by
 * closing the dialog. m_CardInst has to be set before Start.
 */
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/heroes/detail/NHeroDetailInfoGui.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NPanelHeroDetailDlg.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/heroes/detail/NHeroDetailItemFrameGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiViewport.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NPanelGuildHeroDetailDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildHeroDetailDlg>(this);
}

void NPanelGuildHeroDetailDlg::Start() {
    NGuiBase::Start();
    if (eng::GuiViewport* viewport = m_ViewPortCam.Get()) {
        viewport->SetSourceCamera(NUtil::GetUICamera());
    }
    // All three buttons stay hidden until UpdateGuildHeroDetailDlg knows where the hero stands, so
    // none can be pressed while his details are still on the way.
    NGuildScreenParts::Show(m_btnTroopOutObj, false);
    NGuildScreenParts::Show(m_btnTroopSwapObj, false);
    NGuildScreenParts::Show(m_btnTroopInObj, false);
    if (!m_CardInst) {
        return;
    }
    // A hero that is not dirty already has his details, so he is drawn without a request.
    if (!m_CardInst->DirtyFlag) {
        UpdateGuildHeroDetailDlg();
        return;
    }
    // A lent hero comes without its items and skills: the detail answer brings them and redraws.
    if (NSession* session = NSession::Existing()) {
        // The request names the owner as well as the card. Without a session it is not sent, and
        // the window stays undrawn with its buttons hidden.
        session->StartTask(
            session->Process_GuildCardDetailInfo(m_CardInst->Owner_Seq(), m_CardInst->Card_Seq()));
    }
}

// Hides the unit's viewport while an item info window is open and brings it back afterwards,
// checking on each update.
void NPanelGuildHeroDetailDlg::Update() {
    NGuiBase::Update();
    if (eng::GuiViewport* viewport = m_ViewPortCam.Get()) {
        const bool itemInfo = NPanelItemInfoBaseGui::sm_Instance != nullptr;
        // Being active must be the opposite of an open item window, so equal values mean a change
        // is due: active with a window open is hidden, inactive with none open is shown. In the
        // other two cases SetActive is not called.
        if (viewport->Owner().ActiveSelf() == itemInfo) {
            viewport->Owner().SetActive(!itemInfo);
        }
    }
}

void NPanelGuildHeroDetailDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // If another instance has already taken over sm_Instance, it is left in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Can run repeatedly: each pass sets all three buttons, so a hero who has moved since the last
// drawing does not keep the buttons of his old place.
void NPanelGuildHeroDetailDlg::UpdateGuildHeroDetailDlg() {
    if (!m_CardInst) {
        return;
    }
    if (NPlayer* player = m_Player.Get()) {
        NPanelHeroDetailDlg::StandUnit(*player, m_CardInst);
    }
    BuildDetailGui();
    using NGuildScreenParts::SetText;
    using NGuildScreenParts::Show;
    if (!m_CardInst->Owner_NickName.empty()) {
        // A member's nickname is his own text: escaped before it meets the label's colours.
        SetText(m_TxOwnerName,
                eng::TextFormat::Format("[ffff00]{0}[ffffff]",
                                        eng::GuiLabel::EscapeMarkup(m_CardInst->Owner_NickName)));
    }
    // The deck calculation is given a list of just this hero, with the same flags as the gate
    // screen, so the two figures are worked out in the same way.
    const int power = NCardManager::GetTotalDeckBattleAbility({m_CardInst}, {}, true, NTeamFlag::User);
    SetText(m_TxBattlePower, eng::TextFormat::Format("[00ffff]{0}[ffffff]", power));
    const std::uint8_t slot = m_CardInst->GetDeckSlotPos(TroopType::Troop_GuildGate);
    // Slot 0 means the hero stands at no gate. Otherwise he can be taken out, and his troop number
    // tells the gate: slot 3 is shown as the gate's name followed by "- 3".
    if (slot != 0) {
        const auto gate = static_cast<NGuildGate>(m_CardInst->GetTroopNo(TroopType::Troop_GuildGate));
        Show(m_btnTroopOutObj, true);
        Show(m_btnTroopInObj, false);
        // Swapping is offered only when his gate is the one NConfigManager holds as the last guild
        // gate.
        Show(m_btnTroopSwapObj, static_cast<int>(gate) == NConfigManager::LastGuildGate());
        SetText(m_TxTroopGate,
                eng::TextFormat::Format("{0} - {1}", NUtil::Localize(eng::EnumToString(gate)), slot));
    } else {
        Show(m_btnTroopOutObj, false);
        Show(m_btnTroopSwapObj, false);
        Show(m_btnTroopInObj, true);
        // Emptied on purpose, or a hero taken out of a gate would still show its name after a
        // redraw.
        SetText(m_TxTroopGate, {});
    }
}

void NPanelGuildHeroDetailDlg::BuildDetailGui() {
    if (m_CardInst) {
        NPanelHeroDetailDlg::InitPanes(m_CardInst, m_Player.Get(), m_CurHeroDetailInfoGui.Get(),
                                       m_CurHeroDetailMenuGui.Get());
    }
}

// Besides testing, this shows the player the reason, so it should be called once per action and
// not as a silent check, for instance to decide which buttons to show. The war state comes first,
// so only one message appears when both reasons apply.
bool NPanelGuildHeroDetailDlg::Refused() const {
    const NGuildWarState state = NGuildWarScreens::WarState();
    // Gate decks stay fixed from the match on until the rest is over.
    if (state == NGuildWarState::Ready || state == NGuildWarState::War || state == NGuildWarState::Rest) {
        NGuildWarScreens::Refuse("Cant_Gate_Deck_In_War");
        return true;
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::SendTroop)) {
        NGuildWarScreens::Refuse("ERROR_GUILD_PERMISSION");
        return true;
    }
    return false;
}

// Sends no request: placing the hero is finished by choosing one of the marked slots in the gate
// dialog.
void NPanelGuildHeroDetailDlg::TroopIn() {
    if (!Refused() && m_CardInst) {
        if (NSession* session = NSession::Existing()) {
            // The selection is stored before the markers are made, since they stand for the hero
            // the session has selected.
            session->SetSelectCardGuid(std::to_string(m_CardInst->Card_Seq()));
        }
        if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
            gates->UpdateGuildTroopIn();
        }
    }
    // Reached on every path, so the dialog closes after a refusal too. After a success this
    // uncovers the gate dialog with its markers.
    OnClick_Close();
}

// The request is handed to the session as a task and its answer is not read here; the dialog
// closes right away, also when the action was refused.
void NPanelGuildHeroDetailDlg::OnClick_TroopOut() {
    if (!Refused() && m_CardInst) {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_GuildTroopOut(m_CardInst->Card_Seq()));
        }
    }
    OnClick_Close();
}

// TroopIn and OnClick_TroopOut end here as well, so the unit's fade is started however the dialog
// is left. The base class does the actual closing and is called last.
void NPanelGuildHeroDetailDlg::OnClick_Close() {
    if (NPlayer* player = m_Player.Get()) {
        player->SetFadeModel(true, NPanelHeroDetailDlg::kFadeSeconds, false);
    }
    NGuiBase::OnClick_Close();
}

void NPanelGuildHeroDetailDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildHeroDetailDlg>();
        // A panel of its own: opened over the gate management dialog, whose panel would take its touches.
        NMessageBoxSlots::BuildFrame(root, *dialog, 1200, 700);
        // The unit, viewport and panes are built by NPanelHeroDetailDlg, whose functions also fill
        // them later; this dialog just keeps references to them.
        const NPanelHeroDetailDlg::Parts parts = NPanelHeroDetailDlg::AddParts(root);
        dialog->m_Player = eng::Ref<NPlayer>(parts.player);
        dialog->m_ViewPortCam = eng::Ref<eng::GuiViewport>(parts.viewport);
        dialog->m_CurHeroDetailInfoGui = eng::Ref<NHeroDetailInfoGui>(parts.info);
        dialog->m_CurHeroDetailMenuGui = eng::Ref<NHeroDetailMenuGui>(parts.menu);
        dialog->m_CurHeroDetailItemFrameGui = eng::Ref<NHeroDetailItemFrameGui>(parts.items);
        const auto label = [&root](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, -380, y, 300));
        };
        dialog->m_TxOwnerName = label("TxOwnerName", -80);
        dialog->m_TxBattlePower = label("TxBattlePower", -110);
        dialog->m_TxTroopGate = label("TxTroopGate", -140);
        const auto button = [&](const char* name, float x, const char* operation, const char* text) {
            // The button's owner object is kept, not the button component, because Show switches
            // whole objects on and off.
            return eng::Ref<eng::SceneObject>(
                &NMessageBoxSlots::AddButton(root, name, x, -290, dialog, operation, text)->Owner());
        };
        dialog->m_btnTroopInObj = button("Btn_TroopIn", -200, "OnClick_TroopIn", "Label_TroopIn");
        dialog->m_btnTroopOutObj = button("Btn_TroopOut", 0, "OnClick_TroopOut", "Label_TroopOut");
        dialog->m_btnTroopSwapObj = button("Btn_TroopSwap", 200, "OnClick_TroopSwap", "Label_TroopSwap");
        // No reference is kept to this button, as it stays visible whatever the hero's place is.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 560, 320, dialog, "OnClick_Close",
                                    "Label_Common_Close");
    });
}
