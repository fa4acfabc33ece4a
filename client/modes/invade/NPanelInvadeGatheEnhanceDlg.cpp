/*
 * Plans a rise of the gold mine by one or more levels and sends it through the session. The plan
 * is a single number, m_AfterEnchantLevel; the minus, plus and max buttons change it and then
 * redraw through UpdateInvadeGatheEnhanceDlg, which corrects the number before showing it. The
 * present level is read from NInvadeInven again for every use, so price and level count follow the
 * inventory. Sending goes from OnClick_MiningEnhance through a yes/no box to
 * SendPacketMiningEnhance, which checks the gold first.
 */
#include "client/modes/invade/NPanelInvadeGatheEnhanceDlg.h"

#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using NInvadeGuiParts::SetText;
using NInvadeGuiParts::Show;

using D = NConstantsCS::InvadeDefine;
// Held as int so that it compares directly with the int levels below.
constexpr int kTop = static_cast<int>(D::MAX_MINING_ENHANCE);

}  // namespace

void NPanelInvadeGatheEnhanceDlg::Awake() {
    sm_Instance = eng::Ref<NPanelInvadeGatheEnhanceDlg>(this);
}

void NPanelInvadeGatheEnhanceDlg::OnDestroy() {
    // Clears the shared reference only when it still points here; a dialog that woke later has
    // already put itself there and must stay reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

// Falls back to level 1 while there is no inventory, so the callers need no null check of their
// own.
int NPanelInvadeGatheEnhanceDlg::CurrentLevel() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    return invade ? invade->m_MineEnhance : 1;
}

// The target must be set before the refresh, which draws the right-hand column and the price from
// it. It starts one level up, or on the present level when the mine is already at the top.
void NPanelInvadeGatheEnhanceDlg::Start() {
    NGuiBase::Start();
    const int current = CurrentLevel();
    m_AfterEnchantLevel = current >= kTop ? current : current + 1;
    SetText(m_TxEnchantMax, NUtil::Localize("Label_Invade_Mine_Enchant_Max"));
    UpdateInvadeGatheEnhanceDlg();
}

// Counts levels, not the target itself: a mine at 3 with a target of 5 gives 2. This is the number
// the request carries.
int NPanelInvadeGatheEnhanceDlg::GetEnchantNum() const {
    return m_AfterEnchantLevel - CurrentLevel();
}

std::int32_t NPanelInvadeGatheEnhanceDlg::GetMiningEnhanceGold() const {
    return D::MineEnhanceGold(CurrentLevel(), m_AfterEnchantLevel);
}

void NPanelInvadeGatheEnhanceDlg::UpdateInvadeGatheEnhanceDlg() {
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    const int current = invade->m_MineEnhance;
    const std::string perMinute = NUtil::Localize("Invade_Mine_PoducePerMin");
    const std::string level = eng::TextFormat::Format("Lv.{0}", current);
    SetText(m_TxCurMiningLevel, level);
    SetText(m_TxCurGoldOreLevel, level);
    SetText(m_TxCurMiningTime, eng::TextFormat::Format(perMinute, D::MINING_MINUTE));
    SetText(m_TxCurMiningCount, std::to_string(NInvadeInven::GetMiningCount(current)));
    SetText(m_TxCurGoldOreCount, std::to_string(invade->GetGoldOreStorageMax()));
    // Keeps the target above the mine's level while there is still room. If the mine has risen
    // from 3 to 5 with the target left at 5, the target moves on to 6. A target already at kTop
    // stays, so the column never goes past the top through this step.
    if (m_AfterEnchantLevel < kTop && m_AfterEnchantLevel <= current) {
        m_AfterEnchantLevel = current + 1;
    }
    // Comes after the correction above, so the count and the button state belong to the same
    // target as the labels below.
    SetEnchantLevel(m_AfterEnchantLevel);
    const std::string next = eng::TextFormat::Format("Lv.{0}", m_AfterEnchantLevel);
    SetText(m_TxNextMiningLevel, next);
    SetText(m_TxNextGoldOreLevel, next);
    SetText(m_TxNextMiningTime, eng::TextFormat::Format(perMinute, D::MINING_MINUTE));
    SetText(m_TxNextMiningCount, std::to_string(NInvadeInven::GetMiningCount(m_AfterEnchantLevel)));
    SetText(m_TxNextGoldOreCount, std::to_string(NInvadeInven::GetGoldOreStorageMax(m_AfterEnchantLevel)));
    if (current < kTop) {
        const std::int32_t cost = GetMiningEnhanceGold();
        const std::string money = NUtil::GetMoneyString(std::to_string(cost));
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // A missing user counts as having enough, so the price is then shown without the red
        // colour tag. The real balance check is in SendPacketMiningEnhance.
        const bool short_ = user && user->Gold() < cost;
        SetText(m_TxMiningEnhanceGold, short_ ? eng::TextFormat::Format("[ff0000]{0}", money) : money);
    } else {
        SetText(m_TxMiningEnhanceGold, "0");
    }
}

// Takes the target level but displays the difference to the present one, cut off at zero: target 6
// on a mine at 4 shows 2.
void NPanelInvadeGatheEnhanceDlg::SetEnchantLevel(int level) {
    const int current = CurrentLevel();
    SetText(m_TxEnchantLevel, std::to_string(std::max(level - current, 0)));
    SetStateButton(current < level);
}

// The enhance button and the top-level notice share one place on the panel, and exactly one of
// them is shown. That choice rests on the mine's level alone; stateNormal affects only the look of
// the enhance button.
void NPanelInvadeGatheEnhanceDlg::SetStateButton(bool stateNormal) {
    NInvadeGuiParts::SwitchButton(m_BtnEnchant, stateNormal);
    const bool top = CurrentLevel() >= kTop;
    Show(m_BtnEnchant, !top);
    Show(m_BtnEnchantMax, top);
}

// Below kTop the lowest plan that lasts is one level: with the mine at 3 and the target at 4, this
// lowers the target to 3 and the refresh puts it back to 4.
void NPanelInvadeGatheEnhanceDlg::OnClick_EnchantMinus() {
    if (m_AfterEnchantLevel > CurrentLevel()) {
        --m_AfterEnchantLevel;
    }
    UpdateInvadeGatheEnhanceDlg();
}

void NPanelInvadeGatheEnhanceDlg::OnClick_EnchantPlus() {
    if (m_AfterEnchantLevel < kTop) {
        ++m_AfterEnchantLevel;
    }
    UpdateInvadeGatheEnhanceDlg();
}

// Only moves the plan to the top level; nothing is sent until the enhance button is used and
// confirmed.
void NPanelInvadeGatheEnhanceDlg::OnClick_EnchantMax() {
    if (CurrentLevel() >= kTop) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Invade_Mine_Study"),
                                      NUtil::Localize("Message_Invade_Mine_Max"), nullptr, "");
        return;
    }
    m_AfterEnchantLevel = kTop;
    UpdateInvadeGatheEnhanceDlg();
}

void NPanelInvadeGatheEnhanceDlg::OnClick_MiningEnhance() {
    if (CurrentLevel() >= kTop) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Invade_Mine_Study"),
                                      NUtil::Localize("Message_Invade_Mine_Max"), nullptr, "");
        return;
    }
    // The box gets the follow-up as text, so the name must match the ENG_OP entry in the header;
    // renaming the method means changing both.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Invade_Mine_Study"),
                                  NUtil::Localize("Message_Invade_Mine_Study"), this, "SendPacketMiningEnhance",
                                  nullptr, "");
}

void NPanelInvadeGatheEnhanceDlg::SendPacketMiningEnhance() {
    // Worked out again here, since this runs after a box has been answered and the level or target
    // may have changed meanwhile.
    const std::int32_t cost = GetMiningEnhanceGold();
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, cost)) {
        // The exchange dialog is given this same method as its follow-up, so the balance is
        // checked again before anything is sent. The cost is held at zero or more because a
        // negative one would turn into a huge unsigned amount.
        NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold,
                                           static_cast<std::uint32_t>(std::max(cost, 0)), this,
                                           "SendPacketMiningEnhance", nullptr, "");
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeMineEnhance(GetEnchantNum()), "Process_InvadeMineEnhance");
    }
}

// Builds the panel in code under kPath. The left column (x -200) holds the present level's labels
// and the right column (x 200) the planned level's, on matching heights.
void NPanelInvadeGatheEnhanceDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NPanelInvadeGatheEnhanceDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 800, 560);
        const auto label = [&](const char* name, float x, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, 200));
        };
        dlg->m_TxCurMiningLevel = label("lbCurMiningLevel", -200.0f, 180.0f);
        dlg->m_TxCurMiningTime = label("lbCurMiningTime", -200.0f, 140.0f);
        dlg->m_TxCurMiningCount = label("lbCurMiningCount", -200.0f, 100.0f);
        dlg->m_TxCurGoldOreLevel = label("lbCurGoldOreLevel", -200.0f, 60.0f);
        dlg->m_TxCurGoldOreCount = label("lbCurGoldOreCount", -200.0f, 20.0f);
        dlg->m_TxNextMiningLevel = label("lbNextMiningLevel", 200.0f, 180.0f);
        dlg->m_TxNextMiningTime = label("lbNextMiningTime", 200.0f, 140.0f);
        dlg->m_TxNextMiningCount = label("lbNextMiningCount", 200.0f, 100.0f);
        dlg->m_TxNextGoldOreLevel = label("lbNextGoldOreLevel", 200.0f, 60.0f);
        dlg->m_TxNextGoldOreCount = label("lbNextGoldOreCount", 200.0f, 20.0f);
        dlg->m_TxEnchantLevel = label("lbEnchantLevel", 0.0f, -80.0f);
        dlg->m_TxMiningEnhanceGold = label("lbMiningEnhanceGold", 0.0f, -140.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Minus", -120.0f, -80.0f, dlg, "OnClick_EnchantMinus", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Plus", 120.0f, -80.0f, dlg, "OnClick_EnchantPlus", "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Max", 290.0f, -80.0f, dlg, "OnClick_EnchantMax", "Label");
        eng::GuiButton* enhance =
            NMessageBoxSlots::AddButton(root, "Btn_Enchant", 0.0f, -220.0f, dlg, "OnClick_MiningEnhance", "Label",
                                        "Label_Invade_Mine_Study");
        // The reference is to the button's scene object, as SetStateButton shows and hides the
        // whole object.
        dlg->m_BtnEnchant = eng::Ref<eng::SceneObject>(&enhance->Owner());
        eng::SceneObject* top = NMessageBoxSlots::AddChild(root, "BtnEnchantMax", 0.0f, -220.0f);
        dlg->m_TxEnchantMax = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*top, "lbEnchantMax", 0.0f, 0.0f, 200));
        // Starts hidden, at the same position as Btn_Enchant; SetStateButton brings it up once the
        // mine is at the top.
        top->SetActive(false);
        dlg->m_BtnEnchantMax = eng::Ref<eng::SceneObject>(top);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 360.0f, 240.0f, dlg, "OnClick_Close", "Label_Ok");
    });
}
