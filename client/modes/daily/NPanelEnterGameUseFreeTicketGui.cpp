/*
 * Offers two ways to pay for a daily dungeon or raid entry: passes or rubies. OpenUseFreeTicketGui
 * pushes the dialog, stores the mode and refreshes the widgets, and everything afterwards is
 * derived from that stored mode. Each button first checks that the player can pay, then opens a
 * confirmation that leads by operation name to UseTicket or NoTicket. Those two ask the stage
 * instance to start the battle and close the panel.
 */
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

// The texts, pass item and passes needed of each mode the panel serves.
struct ModeTexts {
    const char* caption;
    const char* explanation;
    NItemType pass;
    std::uint32_t needed;
};

// The one place that decides which modes the panel serves. For other modes the empty result
// becomes blank texts, a pass count and price of 0, and a refusal when the pass button is pressed.
// A new mode also needs a branch in PriceOf, UseTicket and NoTicket.
std::optional<ModeTexts> TextsOf(NGameMode mode) {
    switch (mode) {
        case NGameMode::DailyDungeon:
            return ModeTexts{"Label_InGame_To_Day", "Message_Daily_EntranceChk",
                             NItemType::FreeTicketDailyDungeon, NConstantsCS::DailyDungeon::NEED_TICKET};
        case NGameMode::Raid:
            return ModeTexts{"Label_BattleMenu_Raid", "Raid_MSG_RubyStart", NItemType::FreeTicketRaid,
                             NConstantsCS::Raid::NEED_TICKET};
        default:
            return std::nullopt;
    }
}

// Gives null for a mode that is not served or while the data tables are absent, so callers test
// the row before reading it.
std::shared_ptr<const NItemData> PassRow(const std::optional<ModeTexts>& texts) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return texts && data ? data->FindItemDataByType(texts->pass) : nullptr;
}

}  // namespace

// A raid has one fixed price, while a daily entry's price depends on the dungeon and difficulty
// chosen in the daily manager, so it is asked for anew each time.
int NPanelEnterGameUseFreeTicketGui::PriceOf(NGameMode mode) {
    if (mode == NGameMode::Raid) {
        return static_cast<int>(NConstantsCS::Raid::NEED_RUBY);
    }
    return mode == NGameMode::DailyDungeon ? NDailyDungeonManager::GetUseRuby() : 0;
}

NPanelEnterGameUseFreeTicketGui* NPanelEnterGameUseFreeTicketGui::OpenUseFreeTicketGui(NGameMode game_mode) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    eng::SceneObject* object = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    NPanelEnterGameUseFreeTicketGui* panel =
        object ? object->GetComponent<NPanelEnterGameUseFreeTicketGui>() : nullptr;
    if (!panel) {
        eng::Log::Info(
            "OpenUseFreeTicketGui:: bundle/gui/etc/NPanelEnterGameUseFreeTicketGui.prefab not found.");
        return nullptr;
    }
    // The mode must be set before the refresh, because UpdateGui reads the texts, the pass and the
    // price from it. Start refreshes again; that does no harm, since UpdateGui only overwrites the
    // same widgets.
    panel->SetSelectGameMode(game_mode);
    panel->UpdateGui();
    return panel;
}

void NPanelEnterGameUseFreeTicketGui::Awake() {
    sm_Instance = eng::Ref<NPanelEnterGameUseFreeTicketGui>(this);
}

void NPanelEnterGameUseFreeTicketGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelEnterGameUseFreeTicketGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // The shared reference is cleared only if it still points to this panel. If a second panel has
    // woken up before the first is destroyed, the reference already belongs to the second and must
    // survive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelEnterGameUseFreeTicketGui::UpdateGui() {
    const std::optional<ModeTexts> texts = TextsOf(m_SelectGameMode);
    if (eng::GuiLabel* caption = m_lbCaption.Get()) {
        caption->SetText(texts ? NUtil::Localize(texts->caption) : std::string());
    }
    // Without an item row the icons keep the sprite they had, whereas the texts around them are
    // set to empty for a mode that is not served.
    if (const std::shared_ptr<const NItemData> row = PassRow(texts)) {
        for (const eng::Ref<eng::GuiSprite>& icon : m_TicketIcons) {
            if (eng::GuiSprite* live = icon.Get()) {
                live->SetSpriteName(row->GetItemSpriteName());
            }
        }
    }
    if (eng::GuiLabel* explanation = m_lbGameModeMessage.Get()) {
        explanation->SetText(texts ? NUtil::Localize(texts->explanation) : std::string());
    }
    m_MyTicketCount = texts ? NItemInven::Instance().GetNetUseMaterialsCount(texts->pass) : 0;
    if (eng::GuiLabel* count = m_lbTicketCount.Get()) {
        count->SetText(
            eng::TextFormat::Format("X {0}", NUtil::GetMoneyString(std::to_string(m_MyTicketCount))));
    }
    if (eng::GuiLabel* use = m_lbUseTicket.Get()) {
        use->SetText(std::to_string(NConstantsCS::ItemUnEquip::NEED_FREE_TICKET_MIN));
    }
    UpdateWealth(WealthType::Ruby, texts ? PriceOf(m_SelectGameMode) : 0);
}

void NPanelEnterGameUseFreeTicketGui::UpdateWealth(WealthType eWealthType, int Count) {
    NYSPriceDlg::ShowPrice(m_WealthIcons, m_TxPrice.Get(), eWealthType, Count);
}

void NPanelEnterGameUseFreeTicketGui::OnClick_UseTicket() {
    const std::optional<ModeTexts> texts = TextsOf(m_SelectGameMode);
    // Counted again at the press, since the number from the last refresh may be out of date by
    // now.
    m_MyTicketCount = texts ? NItemInven::Instance().GetNetUseMaterialsCount(texts->pass) : 0;
    const std::uint32_t needed = texts ? texts->needed : 0;
    // Holding exactly the needed number is enough. Returning here for a mode that is not served
    // also protects the uses of texts below, which read it without a further test.
    if (!texts || m_MyTicketCount < needed) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("GameEnter_ShotFreePass"), nullptr, "");
        return;
    }
    const std::shared_ptr<const NItemData> row = PassRow(texts);
    // Nothing is spent at this point: the box is given UseTicket as the operation for yes and
    // nothing for the other answer. If the item row is missing, the question is still asked, with
    // an empty item name.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        NUtil::Localize(texts->caption),
        eng::TextFormat::Format(NUtil::Localize("GameEnter_AskUse"),
                                row ? row->GetItemNameNS() : std::string(), needed),
        NMessageBoxSlots::MakeRecord(this, "UseTicket"), std::nullopt);
}

// Runs after the confirmation and picks the start call by the stored mode. The panel closes in
// every case, even when there is no stage instance and so nothing was started.
void NPanelEnterGameUseFreeTicketGui::UseTicket() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        if (m_SelectGameMode == NGameMode::Raid) {
            stage->StartRaidGameByTicket();
        } else if (m_SelectGameMode == NGameMode::DailyDungeon) {
            stage->StartDailyDungeonGameByTicket();
        }
    }
    OnClick_Close();
}

void NPanelEnterGameUseFreeTicketGui::OnClick_NoTicket() {
    const std::optional<ModeTexts> texts = TextsOf(m_SelectGameMode);
    // The price is read once, so the balance check, the question and the price dialog all work
    // with the same amount.
    const int price = PriceOf(m_SelectGameMode);
    // A failed balance check ends the press here, before the price dialog opens, and leaves this
    // panel open.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, price, 2)) {
        return;
    }
    NYSPriceDlg::OpenNYSPriceDlg(texts ? NUtil::Localize(texts->caption) : std::string(),
                                 eng::TextFormat::Format(NUtil::Localize("GameEnter_AskUse"),
                                                         NDataManager::GetWealthNs(WealthType::Ruby),
                                                         NUtil::GetMoneyString(std::to_string(price))),
                                 NUtil::Localize("GameEnter"), WealthType::Ruby, price, this, "NoTicket",
                                 nullptr, "");
}

// The ruby counterpart of UseTicket, reached from the price dialog by its operation name; it too
// closes the panel whether or not a battle was started.
void NPanelEnterGameUseFreeTicketGui::NoTicket() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        if (m_SelectGameMode == NGameMode::Raid) {
            stage->StartRaidGameByRuby();
        } else if (m_SelectGameMode == NGameMode::DailyDungeon) {
            stage->StartDailyDungeonGameByRuby();
        }
    }
    OnClick_Close();
}

void NPanelEnterGameUseFreeTicketGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelEnterGameUseFreeTicketGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 700, 420);
        panel->m_lbCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbCaption", 170.0f));
        panel->m_lbGameModeMessage =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGameModeMessage", 110.0f));
        eng::SceneObject* icon = eng::SceneObject::Create("TicketIcon", &root);
        // The icons form a list although only one is built here; UpdateGui gives the pass's sprite
        // to every icon in it, so further ones need only be added to the list.
        panel->m_TicketIcons.emplace_back(icon->AddComponent<eng::GuiSprite>());
        panel->m_lbTicketCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketCount", 40.0f));
        panel->m_lbUseTicket = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbUseTicket", 0.0f));
        // One icon is made for each value from 0 up to and including DragonScales3, so an icon's
        // index in the list equals its WealthType value. A currency added after DragonScales3 gets
        // no icon until this bound is moved.
        for (int value = 0; value <= static_cast<int>(WealthType::DragonScales3); ++value) {
            eng::SceneObject* wealth =
                eng::SceneObject::Create("Icon_" + eng::EnumToString(static_cast<WealthType>(value)), &root);
            wealth->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
            panel->m_WealthIcons.emplace_back(wealth);
        }
        panel->m_TxPrice = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txPrice", -60.0f));
        // Both buttons name their operations as text, so renaming a handler means changing it here
        // too.
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -150.0f, -150.0f, panel, "OnClick_UseTicket",
                                    "Label_Ticket");
        NMessageBoxSlots::AddButton(root, "Btn_NoTicket", 150.0f, -150.0f, panel, "OnClick_NoTicket",
                                    "GameEnter");
    });
}
