/*
 * Builds the event window's tabs from the running event records and opens a page when its tab is
 * switched on. Start fills the per-kind tables, makes the tabs and switches on the first, whose
 * callback leads to OnClick_Tab. That method creates the page or takes it from m_PageList, and the
 * refresh and message methods then walk the same list. The maps are keyed by event kind, so a kind
 * has one tab entry and one page entry. RegisterTemplate supplies the templates for the window and
 * its tabs.
 */
#include "client/social/events/NEventDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTemplateMissing.h"
#include "client/model/NUserInstance.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/NEventPage.h"
#include "client/social/events/NEventTab.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <optional>

namespace {

// Looked up exactly as written, without the extension that page paths get, so it must stay the
// string RegisterTemplate registers the tab under.
constexpr const char* kTabPath = "Resources/gui/event/NEventTab";

// The page of each kind: its template (the resource store's template extension added), tab label and caption.
struct PageRow {
    NEventType type;
    // Held without the extension, which LoadPage adds.
    const char* path;
    // This and the caption are localization terms; AddPage translates them once, when the window
    // starts.
    const char* tabLabel;
    const char* caption;
};

// Row order does not matter, since tabs follow the records' sorted kinds. Two kinds may share a
// template, as the two expedition kinds do, and still get separate pages. A kind with no row can
// have a tab, but with an empty name and no page to open.
constexpr PageRow kPages[] = {
    {NEventType::ShopFirstRubyPurchase, "bundle/gui/event/NEventFirstRubyPurchase",
     "Event_FirstRubyPurchase_Tab", "Event_FirstRubyPurchase"},
    {NEventType::ShopRepurchaseDiscount, "bundle/gui/event/NEventSaleAgainSummon",
     "Event_RepurchaseDiscount_Tab", "Event_RepurchaseDiscount"},
    {NEventType::MultipleReward, "bundle/gui/event/NEventBurning", "Event_MultipleReward",
     "Event_MultipleReward"},
    {NEventType::ExchangeObject, "bundle/gui/event/NEventCollection", "Event_Exchange", "Event_Exchange"},
    {NEventType::RubyChargeBonus, "bundle/gui/event/NEventChargeBonus", "Event_RubyChargeBonus",
     "Event_RubyChargeBonus"},
    {NEventType::LoginTimeReward, "bundle/gui/event/NEventJoin", "Event_LoginTimeReward",
     "Event_LoginTimeReward"},
    {NEventType::DiceGame, "bundle/gui/event/NEventDiceGui", "Event_DiceGame", "Event_DiceGame"},
    {NEventType::RouletteGame, "bundle/gui/event/NEventRouletteGui", "Event_RouletteGame",
     "Event_RouletteGame"},
    {NEventType::Expedition, "bundle/gui/event/NEventExpeditionGui", "Event_Expdition", "Event_Expdition"},
    {NEventType::ExpeditionReturnUser, "bundle/gui/event/NEventExpeditionGui", "Event_ExpditionReturnUser",
     "Event_ExpditionReturnUser"},
    {NEventType::PurchaseStep, "bundle/gui/event/NEventChargeStep", "Event_PurchaseStep",
     "Event_PurchaseStep"},
    {NEventType::ShopRateUp, "bundle/gui/event/NEventShopRateUp", "Event_ShopRateUp_Tab", "Event_ShopRateUp"},
    {NEventType::ShopPlusOne, "bundle/gui/event/NEventShopPlusOne", "Event_ShopPlusOne", "Event_ShopPlusOne"},
    {NEventType::Attendence, "bundle/gui/event/NEventAttendanceGui", "Event_Attendence", "Event_Attendence"},
    {NEventType::WeekAttribute, "bundle/gui/event/NEventWeekAttributeGui", "Event_WeekAttribute",
     "Event_WeekAttribute"},
    {NEventType::AppointTarget, "bundle/gui/event/NEventIntentionPointGui", "Event_IntentionPoint",
     "Event_IntentionPoint"},
    {NEventType::BingoGame, "bundle/gui/event/NEventBingGoGui", "Event_BingoGame", "Event_BingoGame"},
    {NEventType::CoinDozer, "bundle/gui/event/NEventCoinDozerGui", "Event_CoinDozer", "Event_CoinDozer"},
    {NEventType::ShopTotalCash, "bundle/gui/event/NEventShopTotalCash", "Event_ShopTotalCash",
     "Event_ShopTotalCash"},
    {NEventType::LimitCard, "bundle/gui/event/NEventLimitSummon", "Event_LimitCard", "Event_LimitCard"},
    {NEventType::AdventStage, "bundle/gui/event/NEventAdventStage", "Event_AdventStage", "Event_AdventStage"},
    {NEventType::CardShop1, "bundle/gui/event/NEventCardShop1", "Event_CardShop1", "Event_CardShop1"},
    {NEventType::CardShop2, "bundle/gui/event/NEventCardShop2", "Event_CardShop2", "Event_CardShop2"},
    {NEventType::CardShop3, "bundle/gui/event/NEventCardShop3", "Event_CardShop3", "Event_CardShop3"},
    {NEventType::Attendence7Day, "bundle/gui/event/NAttendence7DayGui", "Event_Attendance7Day",
     "Event_Attendance7Day"},
    {NEventType::SpecialMerit, "bundle/gui/event/NEventSpecialMeritGui", "Event_SpecialMerit",
     "Event_SpecialMerit"},
    {NEventType::ShopAppointCharm, "bundle/gui/event/NEventShopAppointCharm", "Event_ShopAppointCharm",
     "Event_ShopAppointCharm"},
};
// Adding or removing a row stops the build until this number is changed with it.
static_assert(std::size(kPages) == 27, "the event window registers 27 pages");

std::string TemplatePath(const std::string& path) {
    return path + ".prefab";
}

// The page template through the resource loader (cached for the load step); the registry itself when no
// loader runs.
std::optional<NObjectTemplate> LoadPage(const std::string& path) {
    if (auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(TemplatePath(path), true,
                                                              GameLoad::CachingType::Mortality_LoadStep)) {
        return *loaded;
    }
    // Also reached when the loader returns nothing for this path. An empty result means that
    // neither source had the template.
    return NObjectTemplate::Find(TemplatePath(path));
}

void SetCaption(eng::GuiLabel* caption, const std::string& text) {
    if (caption) {
        caption->SetText(text);
    }
}

}  // namespace

void NEventDlg::Awake() {
    sm_Instance = eng::Ref<NEventDlg>(this);
}

void NEventDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Guards against clearing a newer window's registration when an older one is destroyed late.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NEventDlg::AddPage(NEventType type, const std::string& path, std::string_view tabLabel,
                        std::string_view caption) {
    // A missing template is only logged here and the kind is registered all the same. Its tab
    // still appears, and OnClick_Tab tries the load again and tells the player if that fails too.
    if (!LoadPage(path)) {
        eng::Log::Error("event page res cant find " + path);
    }
    m_PrefabName[type] = path;
    m_TabName[type] = NUtil::Localize(tabLabel);
    m_PageName[type] = NUtil::Localize(caption);
}

void NEventDlg::Start() {
    NGuiBase::Start();
    SetCaption(m_TxCaption.Get(), "");
    if (eng::SceneObject* prefab = m_TabPrefab.Get()) {
        prefab->SetActive(false);
    }
    // Nothing is built without the event inventory, or when the grid already has children, which
    // keeps a second set of tabs from being added.
    NEventInven* events = NEventInven::sm_Instance.Get();
    eng::GuiGrid* grid = m_TabParent.Get();
    if (!events || (grid && grid->Owner().ChildCount() > 0)) {
        return;
    }
    // The tables must be full before any tab is made: tab names come from them, and switching on
    // the first tab reads the caption and path at once.
    for (const PageRow& row : kPages) {
        AddPage(row.type, row.path, row.tabLabel, row.caption);
    }
    std::vector<const NetEventInfo*> records = events->GetEnableEventListByType(false);
    // Tabs run in the numeric order of their kinds. The stable sort keeps records of the same kind
    // in the order the inventory gave them.
    std::stable_sort(records.begin(), records.end(), [](const NetEventInfo* a, const NetEventInfo* b) {
        return static_cast<std::int32_t>(a->eventType) < static_cast<std::int32_t>(b->eventType);
    });
    const std::optional<NObjectTemplate> tabTemplate = NObjectTemplate::Find(kTabPath);
    // The first pass only creates tabs, so that all of them exist before the second pass switches
    // one on and a page opens.
    for (const NetEventInfo* info : records) {
        if (!events->IsEventTab(info) || !events->IsAlive(info) || !grid || !tabTemplate) {
            continue;
        }
        if (eng::SceneObject* tab = NGuiBase::AddChild(&grid->Owner(), *tabTemplate, false)) {
            if (auto* toggle = tab->GetComponent<eng::GuiToggle>()) {
                m_TabList[info->eventType] = eng::Ref<eng::GuiToggle>(toggle);
            }
        }
    }
    bool first = true;
    for (const NetEventInfo* info : records) {
        const auto found = m_TabList.find(info->eventType);
        // A kind whose tab was not made in the first pass has no toggle here and is passed over,
        // which is why IsAlive is not asked again.
        eng::GuiToggle* toggle = found == m_TabList.end() ? nullptr : found->second.Get();
        if (!events->IsEventTab(info) || !toggle) {
            continue;
        }
        toggle->Owner().SetActive(true);
        NEventTab* tab = toggle->Owner().GetComponent<NEventTab>();
        const int kind = static_cast<std::int32_t>(info->eventType);
        if (tab) {
            tab->SetIndex(kind);
            tab->SetEventType(info->eventType);
            const auto name = m_TabName.find(info->eventType);
            tab->SetName(name == m_TabName.end() ? std::string() : name->second);
        }
        // The tab's toggle tells the window which kind was chosen; the first tab opens its page.
        toggle->onChange.clear();
        // The callback keeps a Ref, not a bare pointer, so a toggle that fires after the window is
        // gone does nothing. It is attached before Set below, so that switching on the first tab
        // already reaches OnClick_Tab.
        toggle->onChange.emplace_back([self = eng::Ref<NEventDlg>(this), kind] {
            if (NEventDlg* dlg = self.Get()) {
                dlg->OnClick_Tab(kind);
            }
        });
        toggle->Set(first);
        // Cleared only once a tab has been set up, so skipped records do not use up the opening
        // tab: if the first two records have none, the third one's tab opens.
        first = false;
    }
    Relayout();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->Account1stDone(NAccount1st::Event);
    }
}

// The grid places the tabs before the scroll view resets, so the view settles on the new layout
// rather than the old one.
void NEventDlg::Relayout() {
    if (eng::GuiGrid* grid = m_TabParent.Get()) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_TabScrollView.Get()) {
        scroll->ResetPosition();
    }
}

// Pages are only switched off and stay in m_PageList, so returning to a tab shows the same object
// again.
void NEventDlg::HidePages() {
    for (const auto& [type, page] : m_PageList) {
        if (eng::SceneObject* shown = page.Get()) {
            shown->SetActive(false);
        }
    }
}

void NEventDlg::OnClick_Tab(int tagPage) {
    // Help goes off first and comes back only at the very end, so each early return below leaves
    // it hidden.
    if (eng::SceneObject* help = m_BtnHelp.Get()) {
        help->SetActive(false);
    }
    const auto type = static_cast<NEventType>(tagPage);
    const auto found = m_TabList.find(type);
    eng::GuiToggle* toggle = found == m_TabList.end() ? nullptr : found->second.Get();
    // A call for a tab that is not switched on stops here, before it can change the remembered
    // kind or the shown page.
    if (!toggle || !toggle->Value() || !toggle->Owner().GetComponent<NEventTab>()) {
        return;
    }
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        // OnClick_Help reads this kind back to choose its dialog.
        events->SetLastEventType(type);
    }
    const auto caption = m_PageName.find(type);
    SetCaption(m_TxCaption.Get(), caption == m_PageName.end() ? std::string() : caption->second);
    // The old page is hidden before the new one is found, so if loading fails the caption stands
    // over an empty area, not over another kind's page.
    HidePages();
    // The count check keeps the lookup from inserting an empty entry. A page object that no longer
    // exists reads as null and is made again.
    eng::SceneObject* page = m_PageList.count(type) ? m_PageList[type].Get() : nullptr;
    if (!page) {
        const auto path = m_PrefabName.find(type);
        if (path == m_PrefabName.end() || path->second.empty()) {
            return;
        }
        const std::optional<NObjectTemplate> pageTemplate = LoadPage(path->second);
        if (!pageTemplate) {
            eng::Log::Error("event page res cant find " + path->second);
            NTemplateMissing::Tell(path->second);
            return;
        }
        // The page learns its kind after it wakes and before it starts.
        page = NGuiBase::AddChild(m_PageParent.Get(), *pageTemplate, false);
        if (!page) {
            return;
        }
        page->SetActive(true);
        m_PageList[type] = eng::Ref<eng::SceneObject>(page);
        // Kinds that share a template can be told apart only by this value.
        if (NEventPage* base = page->GetComponent<NEventPage>()) {
            base->m_EventType = type;
        }
    }
    page->SetActive(true);
    // These are the same two kinds that OnClick_Help has a dialog for; a new help page needs both
    // places changed.
    if ((type == NEventType::DiceGame || type == NEventType::RouletteGame) && m_BtnHelp) {
        m_BtnHelp->SetActive(true);
    }
}

void NEventDlg::OnClick_Help() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NEventInven* events = NEventInven::sm_Instance.Get();
    if (!manager || !events) {
        return;
    }
    if (events->LastEventType() == NEventType::RouletteGame) {
        manager->PushDialog("bundle/gui/event/NEventRouletteHelp.prefab",
                            GameLoad::CachingType::Mortality_LoadStep);
    } else if (events->LastEventType() == NEventType::DiceGame) {
        manager->PushDialog("bundle/gui/event/NEventDiceHelp.prefab",
                            GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NEventDlg::ActiveTab(const NetEventInfo* eventInfo, bool active) {
    NEventInven* events = NEventInven::sm_Instance.Get();
    // Without an inventory the IsEventTab test is skipped and the tab is still switched.
    if (!eventInfo || (events && !events->IsEventTab(eventInfo))) {
        return;
    }
    const auto found = m_TabList.find(eventInfo->eventType);
    eng::GuiToggle* toggle = found == m_TabList.end() ? nullptr : found->second.Get();
    if (!toggle) {
        return;
    }
    toggle->Owner().SetActive(active);
    HidePages();
    // The number of visible tabs may have changed, so the strip is laid out again and scrolled
    // back to its start.
    if (toggle->Owner().GetComponent<NEventTab>()) {
        Relayout();
    }
}

void NEventDlg::UpdateGui() {
    for (const auto& [type, page] : m_PageList) {
        eng::SceneObject* shown = page.Get();
        // Asks about the whole hierarchy, so a page that is itself on but sits under a hidden
        // parent is not redrawn. Tab marks are refreshed regardless of which page is open.
        if (shown && shown->ActiveInHierarchy()) {
            if (NEventPage* base = shown->GetComponent<NEventPage>()) {
                base->UpdateGui();
            }
        }
    }
    UpdateNewMark();
}

void NEventDlg::UpdateNewMark() {
    for (const auto& [type, toggle] : m_TabList) {
        if (eng::GuiToggle* shown = toggle.Get()) {
            if (NEventTab* tab = shown->Owner().GetComponent<NEventTab>()) {
                tab->UpdateNewMark();
            }
        }
    }
}

void NEventDlg::Send(std::string_view method) {
    if (method.empty()) {
        return;
    }
    for (const auto& [type, page] : m_PageList) {
        eng::SceneObject* shown = page.Get();
        NEventPage* base = shown ? shown->GetComponent<NEventPage>() : nullptr;
        if (!shown || !shown->ActiveInHierarchy() || !base) {
            continue;
        }
        // A page without the operation ignores the message.
        const auto& components = shown->Components();
        // The class information of the page's components is searched for the name first, and the
        // message goes out only if at least one of them has the operation.
        const bool answers =
            std::any_of(components.begin(), components.end(), [method](const auto& component) {
                return component && component->GetClassInfo().FindOperation(method) != nullptr;
            });
        if (answers) {
            shown->SendMessage(method);
        }
    }
}

// The first entry for the kind wins; a kind without one gives an empty name.
std::string NEventDlg::FindTabSpriteName(NEventType type) const {
    for (const NEventIcon& icon : m_TabIconNameList) {
        if (icon.m_EventType == type) {
            return icon.m_SpriteName;
        }
    }
    return {};
}

void NEventDlg::Update() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->UpdateChangeLoginTime();
    }
}

// The builders run on a template's root and fill in the references that the rest of the class
// reads, so a part left unassigned here is silently skipped by the null checks elsewhere.
void NEventDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NEventDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 1000, 640);
        // The strip runs down from the top edge to the bottom one, one 48-pixel row a tab, a dozen in sight;
        // the tabs of more events scroll into it (they ran off the window and the screen).
        constexpr float kTabHeight = 48.0f;
        // The top is 250 + 24 = 274 and the height 48 * 12 = 576, so the strip's middle lies at
        // 274 - 288 = -14 and its bottom at -302, within the 640-high frame.
        constexpr float kStripTop = 250.0f + kTabHeight * 0.5f;
        constexpr float kStripHeight = kTabHeight * 12.0f;
        eng::GuiScrollView* strip = nullptr;
        eng::SceneObject* lines = NMessageBoxSlots::AddScrollList(
            root, "TabScroll", -420.0f, kStripTop - kStripHeight * 0.5f, 180.0f, kStripHeight, &strip);
        dlg->m_TabScrollView = eng::Ref<eng::GuiScrollView>(strip);
        // Half a row down, at -24, so that a 48-high tab centred there has its top edge at the
        // list's origin.
        eng::SceneObject* tabs = NMessageBoxSlots::AddChild(*lines, "TabGrid", 0.0f, -kTabHeight * 0.5f);
        auto* grid = tabs->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellWidth(180.0f);
        grid->SetCellHeight(kTabHeight);
        dlg->m_TabParent = eng::Ref<eng::GuiGrid>(grid);
        dlg->m_TabPrefab =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "TabPrefab", 0.0f, 0.0f));
        dlg->m_PageParent =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Pages", 100.0f, 0.0f));
        dlg->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCaption", 290.0f));
        eng::GuiButton* help =
            NMessageBoxSlots::AddButton(root, "Btn_Help", 400.0f, 290.0f, dlg, "OnClick_Help", "Label_Help");
        // The button's object is kept, not the button, because the window only ever shows or hides
        // it.
        dlg->m_BtnHelp = eng::Ref<eng::SceneObject>(&help->Owner());
        NMessageBoxSlots::AddButton(root, "Btn_Close", 460.0f, 290.0f, dlg, "OnClick_Close", "Tag_Close");
    });
    NObjectTemplate::Register(kTabPath, "UI", [](eng::SceneObject& root) {
        // The tab's face takes the touch that switches its toggle.
        auto* face = root.AddComponent<eng::GuiSprite>();
        // Smaller than the 180 by 48 cell, which leaves a gap of 4 between neighbouring tabs.
        face->SetDimensions(170, 44);
        face->SetCollider(true);
        root.AddComponent<eng::GuiToggle>()->SetGroup(7);
        auto* tab = root.AddComponent<NEventTab>();
        tab->m_TxNameList.emplace_back(NMessageBoxSlots::AddLabel(root, "TxName", 0.0f));
        // The event's icon stands inside the tab's face (a larger one reached over the tab above).
        auto* icon = NMessageBoxSlots::AddChild(root, "SpIcon", -60.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        // Centred at -60, the icon spans -80 to -40, inside the face's left edge at -85, and its
        // height of 40 fits the face's 44.
        icon->SetDimensions(40, 40);
        tab->m_SpIcon = eng::Ref<eng::GuiSprite>(icon);
        auto* mark = eng::SceneObject::Create("NewMark", &root);
        // The mark starts hidden, so a new tab shows none until something switches it on.
        mark->SetActive(false);
        tab->m_NewMark = eng::Ref<eng::SceneObject>(mark);
    });
}
