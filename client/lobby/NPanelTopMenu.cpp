/*
 * Lays out the strip of currency counters and buttons that a screen's menu type selects.
 * SetMenuType picks a row of kLayouts, UpdateTopMenuGui walks kPlaced and hands the counters whose
 * bit is in the row's mask to AddWealth, which fills the tables from a shared cursor
 * (m_TableIndex, m_MenuCnt), and UpdatePanelTopMenu then writes the texts. Refresh must clear
 * before it lays out again, since clearing also resets that cursor. One menu is current at a time:
 * a new one closes its predecessor in Awake. The template creates the counters parked under an
 * inactive object.
 */
#include "client/lobby/NPanelTopMenu.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NSceneShopRootGui.h"
#include "client/shop/catalogue/NTopMenuWealthInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"

namespace {

using WT = NPanelTopMenu::TopeMenuWealthType;
using TM = NManagerBase::NTopMenu;
using Counter = eng::Ref<NTopMenuWealthInfo> NPanelTopMenu::*;

// Folds a list of counter bits into one mask; constexpr, so the shared masks can be built at
// compile time.
constexpr std::int32_t Bits(std::initializer_list<WT> bits) {
    std::int32_t mask = 0;
    for (WT bit : bits) {
        mask |= static_cast<std::int32_t>(bit);
    }
    return mask;
}

// Part of the layouts 1 to 22; the lobby still leaves the quick menu out when it places the
// counters.
constexpr std::int32_t kChatQuick = Bits({WT::WT_Chat, WT::WT_Quick});

// One row per layout value: its counters and its main currency (none: the previous one stays).
struct Layout {
    // The row index is the numeric menu type, so rows must keep the enum's order. An empty main
    // differs from WealthType::None: layout 9 keeps the currency set before, while layout 11
    // overwrites it with None.
    std::int32_t mask;
    std::optional<WealthType> main;
};

// Layouts 8 and 14 carry the Gcrystal and RedKey bits, which no counter places; layout 19 has no ruby
// bit although its name says R. Both are kept as the menus have always shown them.
const std::array<Layout, NPanelTopMenu::kMaskCount> kLayouts = {{
    {0, std::nullopt},
    {Bits({WT::WT_Crystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia}) | kChatQuick, WealthType::Crystal},
    {Bits({WT::WT_Crystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Crystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Crystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor}) | kChatQuick, WealthType::Crystal},
    {Bits({WT::WT_Dagger, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia}) | kChatQuick,
     WealthType::Dagger},
    {Bits({WT::WT_LightKey, WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia}) | kChatQuick, WealthType::LightKey},
    {Bits({WT::WT_Skull, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia}) | kChatQuick,
     WealthType::Skull},
    {Bits({WT::WT_Gcrystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia}) | kChatQuick,
     WealthType::Gcrystal},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia, WT::WT_Stone}) | kChatQuick, std::nullopt},
    {Bits({WT::WT_Flag, WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia}) | kChatQuick, WealthType::Flag},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia}) | kChatQuick, WealthType::None},
    {Bits({WT::WT_Crystal, WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia, WT::WT_DragonScale}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia, WT::WT_DragonScale}) | kChatQuick, WealthType::None},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia, WT::WT_RedKey}) | kChatQuick, std::nullopt},
    {Bits({WT::WT_Flag, WT::WT_Gold, WT::WT_Ruby, WT::WT_GuildGold}) | kChatQuick, WealthType::Flag},
    {Bits({WT::WT_Crystal, WT::WT_Ruby, WT::WT_Honor, WT::WT_Dia, WT::WT_DragonScale}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Dagger, WT::WT_Gold, WT::WT_Ruby, WT::WT_Trophy}) | kChatQuick, WealthType::Dagger},
    {Bits({WT::WT_Crystal, WT::WT_Ruby, WT::WT_Dia, WT::WT_DragonScale, WT::WT_Trophy}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Crystal, WT::WT_Honor, WT::WT_DragonScale, WT::WT_Trophy}) | kChatQuick,
     WealthType::Crystal},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_Dia, WT::WT_Seal}) | kChatQuick, std::nullopt},
    {Bits({WT::WT_Gold, WT::WT_Ruby, WT::WT_GuildGold, WT::WT_Seal}) | kChatQuick, std::nullopt},
    {Bits({WT::WT_Ruby, WT::WT_DragonScale, WT::WT_DragonScale2, WT::WT_DragonScale3}) | kChatQuick,
     WealthType::DragonScales},
    {static_cast<std::int32_t>(WT::WT_Max), std::nullopt},
}};

// The counters in the order they are placed, with the bit that selects each and whether it runs its
// own charge timer.
struct Placed {
    // A pointer to the panel's member, so one constant table serves whichever panel walks it.
    Counter counter;
    WT bit;
    bool timeUpdate;
};

// This order, not the order of bits in a layout, decides the place on the screen: layout 1 shows
// crystal, gold, ruby, dia, chat, then the quick menu. A counter missing here is not placed by any
// mask, not even by the full one.
constexpr std::array<Placed, 18> kPlaced = {{
    {&NPanelTopMenu::m_Crystal, WT::WT_Crystal, true},
    {&NPanelTopMenu::m_Dagger, WT::WT_Dagger, true},
    {&NPanelTopMenu::m_LightKey, WT::WT_LightKey, false},
    {&NPanelTopMenu::m_Skull, WT::WT_Skull, true},
    {&NPanelTopMenu::m_Stone, WT::WT_Stone, true},
    {&NPanelTopMenu::m_GuildGold, WT::WT_GuildGold, false},
    {&NPanelTopMenu::m_Gold, WT::WT_Gold, false},
    {&NPanelTopMenu::m_Ruby, WT::WT_Ruby, false},
    {&NPanelTopMenu::m_Dia, WT::WT_Dia, false},
    {&NPanelTopMenu::m_Honor, WT::WT_Honor, false},
    {&NPanelTopMenu::m_Flag, WT::WT_Flag, false},
    {&NPanelTopMenu::m_Trohpy, WT::WT_Trophy, false},
    {&NPanelTopMenu::m_DragonScale, WT::WT_DragonScale, false},
    {&NPanelTopMenu::m_DragonScale2, WT::WT_DragonScale2, false},
    {&NPanelTopMenu::m_DragonScale3, WT::WT_DragonScale3, false},
    {&NPanelTopMenu::m_GuildSeal, WT::WT_Seal, false},
    {&NPanelTopMenu::m_Chat, WT::WT_Chat, false},
    {&NPanelTopMenu::m_QuickMenu, WT::WT_Quick, false},
}};

// The counters with a value text, in the order their texts are written.
constexpr std::array<std::pair<Counter, WT>, 12> kTexts = {{
    {&NPanelTopMenu::m_Honor, WT::WT_Honor},
    {&NPanelTopMenu::m_Flag, WT::WT_Flag},
    {&NPanelTopMenu::m_GuildGold, WT::WT_GuildGold},
    {&NPanelTopMenu::m_Gold, WT::WT_Gold},
    {&NPanelTopMenu::m_Ruby, WT::WT_Ruby},
    {&NPanelTopMenu::m_Dia, WT::WT_Dia},
    {&NPanelTopMenu::m_DragonScale, WT::WT_DragonScale},
    {&NPanelTopMenu::m_DragonScale2, WT::WT_DragonScale2},
    {&NPanelTopMenu::m_DragonScale3, WT::WT_DragonScale3},
    {&NPanelTopMenu::m_LightKey, WT::WT_LightKey},
    {&NPanelTopMenu::m_GuildSeal, WT::WT_Seal},
    {&NPanelTopMenu::m_Trohpy, WT::WT_Trophy},
}};

// The counters parked by ClearWealth; the red key and the quick menu keep their place.
constexpr std::array<Counter, 18> kParked = {
    &NPanelTopMenu::m_Crystal,      &NPanelTopMenu::m_Dagger,       &NPanelTopMenu::m_Gcrystal,
    &NPanelTopMenu::m_LightKey,     &NPanelTopMenu::m_Skull,        &NPanelTopMenu::m_GuildGold,
    &NPanelTopMenu::m_Gold,         &NPanelTopMenu::m_Ruby,         &NPanelTopMenu::m_Honor,
    &NPanelTopMenu::m_Dia,          &NPanelTopMenu::m_Trohpy,       &NPanelTopMenu::m_Flag,
    &NPanelTopMenu::m_GuildSeal,    &NPanelTopMenu::m_Stone,        &NPanelTopMenu::m_DragonScale,
    &NPanelTopMenu::m_DragonScale2, &NPanelTopMenu::m_DragonScale3, &NPanelTopMenu::m_Chat,
};

// These counters refresh themselves through their own UpdateWealtInfo. The light key is also in
// kTexts and gets a text from TextOf; the other five have none there.
constexpr std::array<Counter, 6> kTimed = {&NPanelTopMenu::m_Crystal,  &NPanelTopMenu::m_Dagger,
                                           &NPanelTopMenu::m_LightKey, &NPanelTopMenu::m_Skull,
                                           &NPanelTopMenu::m_RedKey,   &NPanelTopMenu::m_Stone};

// The value passes through a double, which is exact up to 2^53.
std::string Money(std::uint64_t value) {
    return NUtil::GetMoneyString(static_cast<double>(value), 1);
}
std::string Separated(std::uint64_t value) {
    return NUtil::GetMoneyString(std::to_string(value));
}

// Over the cap the text is "+" and the cap, grouped or in plain digits as the counter has always shown it.
std::string Capped(std::uint64_t value, std::uint64_t cap, std::string (*text)(std::uint64_t),
                   bool capGrouped) {
    // The cap itself still counts as within range. With a cap of 1000, a value of 1000 is written
    // by the text function, while 1001 gives "+" and the cap, which is not put through that
    // function.
    if (value > cap) {
        return "+" + (capGrouped ? Separated(cap) : std::to_string(cap));
    }
    return text(value);
}

// False without a session too, so a caller that must tell the two cases apart tests the session
// itself.
bool InLobby() {
    NSession* session = NSession::sm_Session();
    return session && session->CurrentStage() == NSceneStage::SceneStage_Lobby;
}

}  // namespace

// Creates the panel on the current manager; null when there is no manager, the prefab gives no
// object or the object has no such component.
NPanelTopMenu* NPanelTopMenu::OpenTopMenu(NManagerBase::NTopMenu topMenu) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    eng::SceneObject* object = manager->CreateGui(kPath, nullptr, GameLoad::CachingType::Mortality_LoadStep);
    NPanelTopMenu* panel = object ? object->GetComponent<NPanelTopMenu>() : nullptr;
    if (panel) {
        // The type has to be set before the panel lays itself out in Start, because a menu of type
        // TopMenu_None places nothing.
        panel->SetMenuType(topMenu);
    }
    return panel;
}

std::int32_t NPanelTopMenu::MaskOf(NManagerBase::NTopMenu menuType) {
    const auto index = static_cast<std::size_t>(menuType);
    // The sign is tested on the integer and the upper end on the unsigned index; a value outside
    // the table yields 0, a mask that selects no counter.
    return static_cast<std::int32_t>(menuType) >= 0 && index < kLayouts.size() ? kLayouts[index].mask : 0;
}

void NPanelTopMenu::SetMenuType(NManagerBase::NTopMenu menuType) {
    m_menuType = menuType;
    const auto value = static_cast<std::int32_t>(menuType);
    // Rows 0 and 23 carry no main currency, so the range leaves them out, and it also keeps the
    // index inside the table.
    if (value >= 1 && value <= 22) {
        if (const std::optional<WealthType>& main = kLayouts[static_cast<std::size_t>(value)].main) {
            MainWealthType = *main;
        }
    }
}

void NPanelTopMenu::Awake() {
    // The predecessor is closed before the new menu takes the instance: CloseTopMenu clears the
    // static while it still points to the old menu, and the later OnDestroy of that menu finds
    // another instance and leaves it alone.
    if (NPanelTopMenu* previous = sm_Instance.Get(); previous && previous != this) {
        previous->CloseTopMenu();
    }
    sm_Instance = eng::Ref<NPanelTopMenu>(this);
}

void NPanelTopMenu::Start() {
    NGuiBase::Start();
    // A fresh panel has its counters still parked, so resetting the cursor is enough and no
    // ClearWealth is needed.
    m_TableIndex = 0;
    m_MenuCnt = 0;
    UpdateTopMenuGui();
}

void NPanelTopMenu::OnDestroy() {
    NGuiBase::OnDestroy();
    // By now a successor may own the instance; it is cleared just when it is still this menu.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelTopMenu::CloseTopMenu() {
    eng::World::Destroy(&Owner());
    // Cleared here as well as in OnDestroy, so that the closing menu can no longer be found
    // through the instance, whenever its destruction takes place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Lays the counters out anew, as after a change of menu type. Without the clearing, placing would
// go on from the cell after the last one used, and counters of the former layout would stay on the
// screen.
void NPanelTopMenu::Refresh() {
    ClearWealth();
    UpdateTopMenuGui();
}

void NPanelTopMenu::UpdateTopMenuGui() {
    if (m_menuType == TM::TopMenu_None) {
        return;
    }
    const std::int32_t mask = MaskOf(m_menuType);
    // WT_Max is compared as a whole value and stands for every entry of kPlaced; it is not read as
    // a set of bits.
    const bool every = mask == static_cast<std::int32_t>(WT::WT_Max);
    for (const Placed& placed : kPlaced) {
        NTopMenuWealthInfo* info = (this->*placed.counter).Get();
        if (!info || !(every || (mask & static_cast<std::int32_t>(placed.bit)) != 0)) {
            continue;
        }
        // The lobby has no quick menu: it is the screen the quick menu leads back to.
        if (placed.bit == WT::WT_Quick && (!NSession::sm_Session() || InLobby())) {
            continue;
        }
        // The active flag alone does not show a counter that is parked under an inactive object;
        // it appears once AddWealth has moved it to a table. Both steps are needed.
        info->Owner().SetActive(true);
        if (placed.timeUpdate) {
            info->SetUseTimeUpdate(true);
        }
        AddWealth(info);
    }
    UpdatePanelTopMenu();
    // AddWealth repositions a table when its row fills up, so a last, partly filled row gets its
    // positions here.
    for (const eng::Ref<eng::GuiTable>& table : m_uiTableList) {
        if (eng::GuiTable* live = table.Get()) {
            live->Reposition();
        }
    }
}

// Puts a counter into the next free cell. With a line count of 4, six counters fill the first
// table and take two cells of the second. Once the tables are used up, further counters stay where
// they were parked.
void NPanelTopMenu::AddWealth(NTopMenuWealthInfo* info) {
    if (!info || m_TableIndex < 0 || m_TableIndex >= static_cast<int>(m_uiTableList.size())) {
        return;
    }
    eng::GuiTable* table = m_uiTableList[static_cast<std::size_t>(m_TableIndex)].Get();
    if (!table) {
        return;
    }
    table->SetColumns(m_LindeCnt);
    eng::SceneObject& object = info->Owner();
    // The local transform is reset after the move, so nothing of the former place carries over,
    // and the counter takes the layer of the table it now belongs to.
    object.SetParent(&table->Owner(), false);
    object.SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.SetLocalRotation(eng::Quaternion::Identity());
    object.SetLocalScale({1.0f, 1.0f, 1.0f});
    object.SetLayer(table->Owner().Layer());
    // The row is full: the table is arranged now, and the cursor moves to the first cell of the
    // next one.
    if (++m_MenuCnt >= m_LindeCnt) {
        table->Reposition();
        m_MenuCnt = 0;
        ++m_TableIndex;
    }
}

// Undoes a layout: the cursor goes back to the first cell, the tables are emptied, and the
// counters of kParked are switched off and moved to the parking object.
void NPanelTopMenu::ClearWealth() {
    m_TableIndex = 0;
    m_MenuCnt = 0;
    for (const eng::Ref<eng::GuiTable>& table : m_uiTableList) {
        if (eng::GuiTable* live = table.Get()) {
            live->Owner().DetachChildren();
        }
    }
    // Without a parking object the counters go under the panel itself. That parent is visible,
    // which is why they are also switched off one by one.
    eng::SceneObject* parking = m_UnActiveRoot ? m_UnActiveRoot.Get() : &Owner();
    for (Counter counter : kParked) {
        if (NTopMenuWealthInfo* info = (this->*counter).Get()) {
            info->Owner().SetActive(false);
            info->Owner().SetParent(parking, false);
        }
    }
}

// Gives the text for one counter from the user's balances, or nothing for a bit without a text
// here, such as the chat button or the crystal with its own timer; the caller then leaves the
// label untouched.
std::optional<std::string> NPanelTopMenu::TextOf(const NUserInstance& user, TopeMenuWealthType counter) {
    using C = NConstantsCS::WealthDefine;
    switch (counter) {
        case WT::WT_Honor:
            // Honor and flag write an exceeded cap in plain digits; the other capped counters
            // group it.
            return Capped(user.Honor(), C::HONOR_CNT_MAX, Separated, false);
        case WT::WT_Flag:
            return Capped(user.Flag(), C::FLAG_CNT_MAX, Money, false);
        case WT::WT_GuildGold: {
            // This balance belongs to the guild, not to the user, and is shown uncapped; a player
            // without a guild, or without the guild store, sees "0".
            const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
            const NGuildInstance* guild = guilds ? guilds->MyGuildInst() : nullptr;
            return guild ? Money(guild->BaseInfo().guild_gold) : std::string("0");
        }
        case WT::WT_Gold:
            // Gold is signed while Capped takes an unsigned value. Without the clamp, -5 would
            // turn into a huge number and be shown as over the cap; with it the text is that of 0.
            return Capped(static_cast<std::uint64_t>(std::max<std::int64_t>(user.Gold(), 0)), C::GOLD_CNT_MAX,
                          Money, true);
        case WT::WT_Ruby:
            return Capped(user.Ruby(), C::RUBY_CNT_MAX, Money, true);
        case WT::WT_Dia:
            return Capped(user.Diamond(), C::DIA_CNT_MAX, Separated, true);
        case WT::WT_DragonScale:
            return Capped(user.Scales(), C::SCALES_CNT_MAX, Money, true);
        case WT::WT_DragonScale2:
            return Capped(user.Scales2(), C::SCALES2_CNT_MAX, Money, true);
        case WT::WT_DragonScale3:
            return Capped(user.Scales3(), C::SCALES3_CNT_MAX, Money, true);
        case WT::WT_LightKey:
            // Keys held against the charge count, with no cap on the first number: 7 keys with a
            // charge count of 5 read "7/5".
            return eng::TextFormat::Format("{0}/{1}", user.TowerKey(), C::LIGHTKEY_CHARGE_CNT);
        case WT::WT_Seal:
            return Capped(user.Seal(), C::SEAL_CNT_MAX, Separated, true);
        case WT::WT_Trophy:
            return Capped(user.Trophy(), C::TROPHY_CNT_MAX, Money, true);
        default:
            return std::nullopt;
    }
}

void NPanelTopMenu::UpdatePanelTopMenu() {
    // The user counts just while a session exists; without one the labels keep their last texts.
    const NUserInstance* user = NSession::sm_Session() ? NUserInstance::sm_Instance.Get() : nullptr;
    if (!user) {
        eng::Log::Info("UpdatePanelTopMenu::userInst is null");
        return;
    }
    // The layout is not asked here: parked counters get their text too, and are up to date when a
    // later layout shows them.
    for (const auto& [counter, bit] : kTexts) {
        NTopMenuWealthInfo* info = (this->*counter).Get();
        if (!info) {
            continue;
        }
        if (std::optional<std::string> text = TextOf(*user, bit)) {
            info->UpdateGui(*text);
        }
    }
}

// Passes the refresh on to the charging counters now on the screen; parked ones are inactive and
// are skipped.
void NPanelTopMenu::UpdateWealtInfo() {
    for (Counter counter : kTimed) {
        NTopMenuWealthInfo* info = (this->*counter).Get();
        if (info && info->Owner().ActiveInHierarchy()) {
            info->UpdateWealtInfo();
        }
    }
}

void NPanelTopMenu::ChangeToShop(NShopPage page) {
    // Stored before either path below, so the wanted page is known both to a shop already open and
    // to one that is still to be loaded.
    NShopInven::Instance().TryShopPage = page;
    // When the shop is already the open screen, changing its tab is enough and no scene is loaded.
    if (NSceneShopRootGui* shop = NSceneShopRootGui::sm_Instance.Get()) {
        shop->UpdateTabPage();
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        // The target stage must be set before LoadToSceneStage, which is given no stage of its
        // own.
        session->SetToSceneStage(NSceneStage::SceneStage_Shop);
    }
    manager->LoadToSceneStage();
}

void NPanelTopMenu::OnClick_ChangeToShopTicket() {
    ChangeToShop(NShopPage::ShopPage_Ticket);
}
// Opened by the dia counter; its page is the exchange.
void NPanelTopMenu::OnClick_ChangeToShopJewel() {
    ChangeToShop(NShopPage::ShopPage_Exchange);
}
// Shared by the gold and the ruby counter, which both open the ruby page.
void NPanelTopMenu::OnClick_ChangeToShopGold() {
    ChangeToShop(NShopPage::ShopPage_Ruby);
}

void NPanelTopMenu::OnClick_QuickMenu() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kQuickMenuPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelTopMenu::OnPress_CheckRuby() {
    // The request runs as a task of the session; without a session the press does nothing.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CheckRuby(), "Process_CheckRuby");
    }
}

// Registers the builder of the panel: an inactive parking object, three tables, and one object for
// each counter or button, stored in the member that the layout code reads.
void NPanelTopMenu::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* menu = root.AddComponent<NPanelTopMenu>();
        menu->m_UnActiveRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("UnActive", &root));
        // Inactive, so the counters built below stay hidden until a layout moves them out.
        menu->m_UnActiveRoot->SetActive(false);
        // Three rows at y 360, 300 and 240, filled in the order they are added here. Their number
        // bounds the menu: three times the line count of counters find a place.
        for (int row = 0; row < 3; ++row) {
            eng::SceneObject* table = eng::SceneObject::Create("Table" + std::to_string(row), &root);
            // Rows start at the screen's left edge, so a full row of counters stays on the screen, and go
            // down from its top edge: the first row is a strip above every screen's content, whose top
            // buttons and tabs stand below it.
            table->SetLocalPosition({-600.0f, 360.0f - 60.0f * static_cast<float>(row), 0.0f});
            menu->m_uiTableList.emplace_back(table->AddComponent<eng::GuiTable>());
        }
        // The member to fill, the name used for object and icon, the wealth type, whether it needs
        // timer labels, and the menu operation a click calls; a null click makes a plain counter.
        struct Part {
            Counter counter;
            const char* name;
            WealthType type;
            bool timer;
            const char* click;
        };
        // The order of these parts has no effect on the screen, as kPlaced decides the places.
        const Part parts[] = {
            {&NPanelTopMenu::m_Crystal, "Crystal", WealthType::Crystal, true, "OnClick_ChangeToShopTicket"},
            {&NPanelTopMenu::m_Dagger, "Dagger", WealthType::Dagger, true, "OnClick_ChangeToShopTicket"},
            {&NPanelTopMenu::m_Gcrystal, "Gcrystal", WealthType::Gcrystal, true, nullptr},
            {&NPanelTopMenu::m_LightKey, "LightKey", WealthType::LightKey, false, nullptr},
            {&NPanelTopMenu::m_Skull, "Skull", WealthType::Skull, true, nullptr},
            {&NPanelTopMenu::m_Stone, "Stone", WealthType::Stone, true, nullptr},
            {&NPanelTopMenu::m_RedKey, "RedKey", WealthType::RedKey, true, nullptr},
            {&NPanelTopMenu::m_GuildGold, "GuildGold", WealthType::GuildGold, false, nullptr},
            {&NPanelTopMenu::m_Gold, "Gold", WealthType::Gold, false, "OnClick_ChangeToShopGold"},
            {&NPanelTopMenu::m_Ruby, "Ruby", WealthType::Ruby, false, "OnClick_ChangeToShopGold"},
            {&NPanelTopMenu::m_Dia, "Dia", WealthType::Diamond, false, "OnClick_ChangeToShopJewel"},
            {&NPanelTopMenu::m_Honor, "Honor", WealthType::Honor, false, nullptr},
            {&NPanelTopMenu::m_Flag, "Flag", WealthType::Flag, false, nullptr},
            {&NPanelTopMenu::m_Trohpy, "Trophy", WealthType::Trophy, false, nullptr},
            {&NPanelTopMenu::m_DragonScale, "DragonScale", WealthType::DragonScales, false, nullptr},
            {&NPanelTopMenu::m_DragonScale2, "DragonScale2", WealthType::DragonScales2, false, nullptr},
            {&NPanelTopMenu::m_DragonScale3, "DragonScale3", WealthType::DragonScales3, false, nullptr},
            {&NPanelTopMenu::m_GuildSeal, "Seal", WealthType::Seal, false, nullptr},
            {&NPanelTopMenu::m_Chat, "Chat", WealthType::None, false, "OpenChatDlg"},
            {&NPanelTopMenu::m_QuickMenu, "QuickMenu", WealthType::None, false, "OnClick_QuickMenu"},
        };
        for (const Part& part : parts) {
            eng::SceneObject* object =
                eng::SceneObject::Create(std::string("Wealth_") + part.name, menu->m_UnActiveRoot.Get());
            auto* area = object->AddComponent<eng::GuiSprite>();
            area->SetDimensions(150, 50);
            // A button takes touches on its area; a counter alone lets them through.
            area->SetCollider(part.click != nullptr);
            auto* info = object->AddComponent<NTopMenuWealthInfo>();
            info->m_MainWealthType = part.type;
            // Three kinds of part: a charging counter gets separate Time and Over objects, a plain
            // counter a single value label, and a part of type None no label at all.
            if (part.timer) {
                // A charging counter: the count with its timer while one runs, else the count alone.
                eng::SceneObject* time = eng::SceneObject::Create("Time", object);
                info->m_objTime = eng::Ref<eng::SceneObject>(time);
                info->m_txValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*time, "lbValue", 0.0f, 0.0f, 140));
                info->m_txTimer = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*time, "lbTime", 0.0f, -20.0f, 140));
                eng::SceneObject* over = eng::SceneObject::Create("Over", object);
                info->m_objOver = eng::Ref<eng::SceneObject>(over);
                info->m_txOver = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*over, "lbOver", 0.0f, 0.0f, 140));
            } else if (part.type != WealthType::None) {
                info->m_txValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, "lbValue", 0.0f, 0.0f, 140));
            }
            if (part.click) {
                // The click is bound by name to the menu, not to the counter, so the name must
                // match an operation of the menu.
                object->AddComponent<eng::GuiButton>()->onClick.emplace_back(menu, part.click);
            }
            // The chat and quick-menu buttons count nothing: they show their icons. A counter shows its
            // wealth's icon beside the count, which stays empty until the server has answered for it.
            if (part.type == WealthType::None) {
                area->SetSpriteName(std::string("icon_") + part.name);
            } else {
                eng::SceneObject* icon = NMessageBoxSlots::AddChild(*object, "Icon", -60.0f, 0.0f);
                auto* picture = icon->AddComponent<eng::GuiSprite>();
                picture->SetDimensions(40, 40);
                picture->SetSpriteName(std::string("icon_") + part.name);
                // Pointers to members compare by the member they name, so this picks out the
                // ruby's part alone.
                if (part.counter == &NPanelTopMenu::m_Ruby) {
                    // The ruby's icon asks how much of the balance was bought; the count beside it leads
                    // to the shop.
                    picture->SetDepth(1);
                    picture->SetCollider(true);
                    icon->AddComponent<eng::GuiButton>()->onClick.emplace_back(menu, "OnPress_CheckRuby");
                }
            }
            // Fills the menu's member through the pointer in the table. A member left empty is
            // skipped by the layout and text code, so that counter would not appear.
            menu->*part.counter = eng::Ref<NTopMenuWealthInfo>(info);
        }
    });
}
