/*
 * Lets the player spend clear tickets on the current stage, one or the allowed maximum at a time.
 * Start takes a snapshot of the owned tickets and fills the labels; either use button goes through
 * AskUse, which stores the count and opens a confirmation. Its Yes reaches UseClearTicket, which
 * picks the ticket stacks from the inventory, draws the kills of each run, hands both to the
 * session and closes the popup. The stored count is the only link between the question and the
 * answer.
 */
#include "client/modes/adventure/NPanelAdvClearTicketPopup.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kMaxUse = NConstantsCS::AdventureDefine::MAX_USE_ADV_CLEAR_TICKET_COUNT;
// A troop member of this class is the wave's boss.
constexpr int kBossClass = 7;

void RefuseNoTicket() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("AdvClearTicket_NotExist"), nullptr, "");
}

std::string CountText(int count) {
    return eng::TextFormat::Format("X {0}", NUtil::GetMoneyString(static_cast<double>(count), 3));
}

}  // namespace

void NPanelAdvClearTicketPopup::Awake() {
    sm_Instance = eng::Ref<NPanelAdvClearTicketPopup>(this);
}

void NPanelAdvClearTicketPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another popup may have registered itself since, and its entry must not be cleared by this
    // one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NPanelAdvClearTicketPopup::MinUseCountOf(std::int64_t owned) {
    // Owning 0 gives 0, and owning 7 gives 1.
    return static_cast<int>(std::clamp<std::int64_t>(owned, 0, 1));
}

int NPanelAdvClearTicketPopup::MaxUseCountOf(std::int64_t owned) {
    // The clamp runs in 64 bits before the cast, so a huge count cannot wrap. Owning 4 gives 4,
    // and owning 25 gives 10.
    return static_cast<int>(std::clamp<std::int64_t>(owned, 0, kMaxUse));
}

std::shared_ptr<const NItemData> NPanelAdvClearTicketPopup::TicketItem() {
    if (!m_TicketItemLooked) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        m_TicketItem = data ? data->FindItemDataByType(NItemType::AdvClearTicket) : nullptr;
        // A table read later may still bring the row: only a found row is kept.
        m_TicketItemLooked = m_TicketItem != nullptr;
    }
    return m_TicketItem;
}

void NPanelAdvClearTicketPopup::Start() {
    const std::int64_t owned = NItemInven::Instance().GetNetUseMaterialsCount(NItemType::AdvClearTicket);
    // Limits the 64-bit count to the int range before narrowing, so a very large stock cannot turn
    // negative and look like no tickets. The count is not read again while the popup is open.
    m_MyTicketCount = static_cast<int>(std::clamp<std::int64_t>(owned, 0, INT32_MAX));
    UpdateGui();
}

void NPanelAdvClearTicketPopup::UpdateGui() {
    std::shared_ptr<const NItemData> ticket = TicketItem();
    // Without a ticket row the name, atlas and sprite are set to empty text, while the counts
    // below are still filled in.
    const std::string name = ticket ? ticket->GetItemNameNS() : std::string();
    for (const eng::Ref<eng::GuiLabel>& label : m_lbTicketNames) {
        if (eng::GuiLabel* text = label.Get()) {
            text->SetText(name);
        }
    }
    for (const eng::Ref<eng::GuiSprite>& icon : m_spIcons) {
        if (eng::GuiSprite* sprite = icon.Get()) {
            sprite->SetAtlasName(ticket ? ticket->m_IconAtlasPath.value_or(std::string()) : std::string());
            sprite->SetSpriteName(ticket ? ticket->GetItemSpriteName() : std::string());
        }
    }
    if (eng::GuiLabel* desc = m_lbTicketDesc.Get()) {
        desc->SetText(eng::TextFormat::Format(NUtil::Localize("AdvClearTicket_UseDesc"), kMaxUse));
    }
    if (eng::GuiLabel* owned = m_lbTicketCount.Get()) {
        owned->SetText(CountText(m_MyTicketCount));
    }
    if (eng::GuiLabel* least = m_lbTicketMin.Get()) {
        least->SetText(CountText(MIN_USE_TICKET_COUNT()));
    }
    if (eng::GuiLabel* most = m_lbTicketMax.Get()) {
        most->SetText(CountText(MAX_USE_TICKET_COUNT()));
    }
}

void NPanelAdvClearTicketPopup::OnClick_UseTicketMin() {
    AskUse(MIN_USE_TICKET_COUNT());
}

void NPanelAdvClearTicketPopup::OnClick_UseTicketMax() {
    AskUse(MAX_USE_TICKET_COUNT());
}

// Both buttons end here. With at least one ticket the count passed in is 1 or more, because both
// limits come from the same m_MyTicketCount that is checked first.
void NPanelAdvClearTicketPopup::AskUse(int count) {
    if (m_MyTicketCount < 1) {
        RefuseNoTicket();
        return;
    }
    // The confirmation calls back without an argument, so the count has to wait in this field.
    m_UseCount = count;
    std::shared_ptr<const NItemData> ticket = TicketItem();
    const std::string text = ticket ? eng::TextFormat::Format(NUtil::Localize("AdvClearTicket_UseItem"),
                                                              ticket->GetItemNameNS(), m_UseCount)
                                    : std::string();
    // The Yes handler is given by name. That name must match the method and its entry in
    // ENG_OPERATIONS, so all three are renamed together.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, this, "UseClearTicket",
                                  nullptr, "");
}

void NPanelAdvClearTicketPopup::UseClearTicket() {
    std::shared_ptr<const NItemData> ticket = TicketItem();
    // Needed again after the confirmation: the item index comes from the row, and a count of zero
    // would ask for no tickets.
    if (!ticket || m_UseCount <= 0) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        OnClick_Close();
        return;
    }
    // Asks the inventory for actual stacks instead of relying on the snapshot from Start, as the
    // stock may have changed since. If none come back the player is told so, and the popup stays
    // open.
    auto stacks = NItemInven::Instance().GetNetUseMaterials(ticket->m_ItemIndex, m_UseCount);
    if (!stacks || stacks->empty()) {
        RefuseNoTicket();
        return;
    }
    std::vector<std::uint16_t> monsterKill;
    std::vector<std::uint16_t> bossKill;
    // Fills one entry per ticket in both lists: 3 tickets give three monster counts and three boss
    // counts. Both stay empty if there is no stage row to draw from.
    MonsterKillCount(m_UseCount, monsterKill, bossKill);
    session->StartTask(session->Process_AdventureClearTicket(std::move(*stacks), std::move(monsterKill),
                                                             std::move(bossKill)));
    // Closes as soon as the task is started; the popup itself does nothing with the reply.
    OnClick_Close();
}

void NPanelAdvClearTicketPopup::MonsterKillCount(int try_count, std::vector<std::uint16_t>& monster_kill,
                                                 std::vector<std::uint16_t>& boss_kill) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    std::shared_ptr<const NStageData> row = stage ? stage->TryGameData().TryStageData() : nullptr;
    if (!data || !row) {
        return;
    }
    // The wave list is the same for all runs, so it is fetched once; only the troop drawn from
    // each wave differs between runs.
    const std::vector<NSpawnTroopData> waves = row->SpawnWaveTroopList();
    for (int run = 0; run < try_count; ++run) {
        std::uint16_t monsters = 0;
        std::uint16_t bosses = 0;
        for (const NSpawnTroopData& wave : waves) {
            const std::vector<int> troops = wave.TroopList();
            if (troops.empty()) {
                continue;
            }
            // The upper bound passed is the size, so the draw relies on Range leaving it out: with
            // three troops the index is 0, 1 or 2.
            const int drawn =
                troops[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(troops.size())))];
            auto troop = data->FindTroopData(drawn);
            // A troop id without a row adds nothing for this wave, and the run goes on with the
            // next one.
            if (!troop) {
                continue;
            }
            const auto heroes = troop->CardList();
            const auto classes = troop->ClassList();
            for (std::size_t at = 0; at < heroes.size(); ++at) {
                // Zero marks an empty place, and a hero missing from the card table is passed over
                // in the same way.
                if (heroes[at] == 0 || !data->FindCardData(heroes[at])) {
                    continue;
                }
                // Raises exactly one of the two counters. The class list may be shorter than the
                // hero list, and a member without a class counts as a monster: three valid heroes
                // with classes 1 and 7 give two monsters and one boss.
                ++(at < classes.size() && classes[at] == kBossClass ? bosses : monsters);
            }
        }
        // Added even when both counts are zero, so that entry n of each list stays the result of
        // run n.
        monster_kill.push_back(monsters);
        boss_kill.push_back(bosses);
    }
}

void NPanelAdvClearTicketPopup::RegisterTemplate() {
    // The builder creates the widgets and ties them to the fields that UpdateGui fills. Buttons
    // name their handlers as text, so each name has to match a method the popup offers.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPanelAdvClearTicketPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 640, 420);
        popup->m_lbTicketNames.emplace_back(NMessageBoxSlots::AddLabel(root, "lbTicketName", 170.0f));
        eng::SceneObject* icon = eng::SceneObject::Create("spIcon", &root);
        icon->SetLocalPosition({-220.0f, 100.0f, 0.0f});
        popup->m_spIcons.emplace_back(icon->AddComponent<eng::GuiSprite>());
        popup->m_lbTicketDesc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketDesc", 110.0f));
        popup->m_lbTicketCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketCount", 50.0f));
        popup->m_lbTicketMin =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketMin", -10.0f));
        popup->m_lbTicketMax =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbTicketMax", -70.0f));
        NMessageBoxSlots::AddButton(root, "Btn_UseMin", -150.0f, -150.0f, popup, "OnClick_UseTicketMin",
                                    "AdvClearTicket_UseMin");
        NMessageBoxSlots::AddButton(root, "Btn_UseMax", 150.0f, -150.0f, popup, "OnClick_UseTicketMax",
                                    "AdvClearTicket_UseMax");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, popup, "OnClick_Close", "Tag_Close");
    });
}
