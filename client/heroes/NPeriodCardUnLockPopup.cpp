/*
 * Removes the time limit of one hero or one item by spending a ticket. A Load_Gui overload stores
 * the target and its kind, then DrawLoaded draws the owned tickets, the diamonds and both prices
 * at the end of the frame. m_PeriodType decides which of the two held targets counts when tickets
 * are looked up and the request is sent. OnClick_UseTicket asks for confirmation, and
 * Try_UseTicket picks the ticket again, sends the request through the session and closes. The
 * diamond price is for display; the requests sent here carry a ticket.
 */
#include "client/heroes/NPeriodCardUnLockPopup.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <utility>

namespace {

using PT = NPeriodCardUnLockPopup::PERIODTYPE;

std::string CountText(std::int64_t count) {
    return eng::TextFormat::Format("X {0}", NUtil::GetMoneyString(std::to_string(count)));
}

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* l = label.Get()) {
        l->SetText(text);
    }
}

void ShowIcon(eng::GuiSprite* sprite, const NItemData& row) {
    // A row without an atlas leaves the sprite on the one it had.
    if (const auto atlas = row.GetItemAtlas()) {
        sprite->SetAtlasName(atlas->path);
    }
    sprite->SetSpriteName(row.GetItemSpriteName());
    // Start hides the icons, so drawing one has to switch its object on again.
    sprite->Owner().SetActive(true);
}

void NeedTicket() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_DurationChk_Name"),
                                  NUtil::Localize("Period_MSG_NeedTicket"), nullptr, {});
}

}  // namespace

// Ticket kinds cover groups of equipment: weapons, then armor with gloves and shoes, then rings
// with necklaces. Anything else, None included, takes the general item ticket.
NItemType NPeriodCardUnLockPopup::TicketTypeOf(NItemType itemType) {
    switch (itemType) {
        case NItemType::Weapon:
            return NItemType::WePeriodRemove;
        case NItemType::Armor:
        case NItemType::Gloves:
        case NItemType::Shose:
            return NItemType::ArPeriodRemove;
        case NItemType::Ring:
        case NItemType::Necklace:
            return NItemType::AcPeriodRemove;
        default:
            return NItemType::ItemPeriodRemove;
    }
}

int NPeriodCardUnLockPopup::DiamondCostOf(int grade) {
    // Linear in the grade: grade 3 costs three times DIAMOND_FACTOR, and grade 0 costs nothing.
    return grade * NConstantsCS::RemovePeriodDefine::DIAMOND_FACTOR;
}

// Besides the ticket of its group, a weapon accepts a WeOffPeriodGrade ticket of exactly its own
// grade. A grade 4 weapon takes a grade 4 one but not a grade 3 or 5, and a ring takes none of
// them.
bool NPeriodCardUnLockPopup::LiftsPeriodOf(NItemType itemType, int itemGrade, NItemType ticketType,
                                           int ticketGrade) {
    return ticketType == TicketTypeOf(itemType) ||
           (itemType == NItemType::Weapon && ticketType == NItemType::WeOffPeriodGrade &&
            ticketGrade == itemGrade);
}

void NPeriodCardUnLockPopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPeriodCardUnLockPopup>(this);
}

void NPeriodCardUnLockPopup::Start() {
    NGuiBase::Start();
    m_tmpState = -1;
    // Both icons stay hidden until UpdateGui finds a data row to draw them from.
    for (const eng::Ref<eng::GuiSprite>* sprite : {&m_spTicketIcon, &m_spCostTicketIcon}) {
        if (eng::GuiSprite* s = sprite->Get()) {
            s->Owner().SetActive(false);
        }
    }
    // The owned tickets are known only once the item list has been read; its answer redraws the popup
    // (NManagerBase::OnProcess_ItemListAll).
    NSession* session = NSession::sm_Session();
    // An empty inventory is taken as not read yet, so an account that owns no items asks again
    // each time the popup starts.
    if (session && NItemInven::Instance().ItemCount() == 0) {
        session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
    }
}

void NPeriodCardUnLockPopup::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPeriodCardUnLockPopup::Load_Gui(std::shared_ptr<NItemInstance> data, std::string Message) {
    if (!data) {
        // A null target is logged and yields a task that ends without drawing; the target and kind
        // held before stay in place.
        eng::Log::Error("ItemInst is null");
        return DrawLoaded(false);
    }
    m_ItemInstance = std::move(data);
    return Loaded(PT::PT_ITEM, Message);
}

eng::Task NPeriodCardUnLockPopup::Load_Gui(std::shared_ptr<NCardInstance> data, std::string Message) {
    if (!data) {
        eng::Log::Error("CardInst is null");
        return DrawLoaded(false);
    }
    m_CardInstance = std::move(data);
    return Loaded(PT::PT_CARD, Message);
}

// Not a coroutine itself, so the notice and the kind are set during the call, while the caller's
// Message still exists. Only the drawing is put off.
eng::Task NPeriodCardUnLockPopup::Loaded(PERIODTYPE type, const std::string& Message) {
    SetText(m_lbNotice, Message);
    m_PeriodType = type;
    return DrawLoaded(true);
}

eng::Task NPeriodCardUnLockPopup::DrawLoaded(bool loaded) {
    if (!loaded) {
        co_return;
    }
    // Drawing waits for the end of the frame and then uses whatever target and kind are held by
    // that time.
    co_await eng::EndOfFrame();
    UpdateGui(m_PeriodType);
    co_await eng::NextFrame();
}

void NPeriodCardUnLockPopup::UpdateGui() {
    UpdateGui(m_PeriodType);
}

// Returns no value when the kind is neither card nor item, which differs from an empty list,
// meaning that no fitting ticket is owned.
std::optional<std::vector<std::shared_ptr<NItemInstance>>> NPeriodCardUnLockPopup::GetItemsPeriodRemove()
    const {
    const NItemInven& store = NItemInven::Instance();
    if (m_PeriodType == PT::PT_CARD) {
        return store.FindItemInstListByType(NItemType::CardPeriodRemove);
    }
    if (m_PeriodType != PT::PT_ITEM) {
        return std::nullopt;
    }
    const NItemType itemType = m_ItemInstance ? m_ItemInstance->GetItemType() : NItemType::None;
    std::vector<std::shared_ptr<NItemInstance>> tickets =
        store.FindItemInstListByType(TicketTypeOf(itemType));
    if (itemType == NItemType::Weapon) {
        // A weapon also takes the grade tickets of its own grade.
        for (std::shared_ptr<NItemInstance>& ticket :
             store.FindItemInstListByType(NItemType::WeOffPeriodGrade)) {
            // The store is searched by type alone, so the grade is checked here; the search
            // through tickets keeps a stack from being listed, and later counted, twice.
            if (ticket &&
                LiftsPeriodOf(itemType, m_ItemInstance->GetItemGrade(), ticket->GetItemType(),
                              ticket->GetItemGrade()) &&
                std::find(tickets.begin(), tickets.end(), ticket) == tickets.end()) {
                tickets.push_back(std::move(ticket));
            }
        }
    }
    return tickets;
}

// Picks the stack to spend from: the smallest one, so that small remainders are used up first. For
// a weapon the grade tickets go first whatever their size. With ordinary stacks of 5 and 2 and a
// grade stack of 9 it returns the 9; without the grade stack it returns the 2.
std::shared_ptr<NItemInstance> NPeriodCardUnLockPopup::GetItemPeriodRemove() const {
    const auto tickets = GetItemsPeriodRemove();
    if (!tickets || tickets->empty()) {
        return nullptr;
    }
    const auto smallest = [](const std::vector<std::shared_ptr<NItemInstance>>& from,
                             bool gradeOnly) -> std::shared_ptr<NItemInstance> {
        std::shared_ptr<NItemInstance> best;
        for (const std::shared_ptr<NItemInstance>& ticket : from) {
            if (!ticket || (gradeOnly && ticket->GetItemType() != NItemType::WeOffPeriodGrade)) {
                continue;
            }
            // The strict comparison keeps the earlier of two equal stacks.
            if (!best || ticket->ItemCount() < best->ItemCount()) {
                best = ticket;
            }
        }
        return best;
    };
    const bool weapon =
        m_PeriodType == PT::PT_ITEM && m_ItemInstance && m_ItemInstance->GetItemType() == NItemType::Weapon;
    if (weapon) {
        if (std::shared_ptr<NItemInstance> grade = smallest(*tickets, true)) {
            return grade;
        }
    }
    return smallest(*tickets, false);
}

// Recomputes the totals from the inventory on every call, so it can be repeated whenever the items
// change. The tickets follow m_PeriodType while the icon and grade follow the argument; the
// callers here pass m_PeriodType for both to agree.
void NPeriodCardUnLockPopup::UpdateGui(PERIODTYPE type) {
    m_DiaCost = 0;
    m_MyTicketCount = 0;
    if (const auto tickets = GetItemsPeriodRemove()) {
        for (const std::shared_ptr<NItemInstance>& ticket : *tickets) {
            // Adds up stack sizes, not stacks: stacks of 3 and 2 count as 5 tickets.
            m_MyTicketCount += ticket ? ticket->ItemCount() : 0;
        }
    }
    const NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NItemData> row;
    // Stays -1 when there is no target, which marks the diamond price as unknown; 0 is a valid
    // grade.
    int grade = -1;
    if (type == PT::PT_CARD) {
        row = data ? data->FindItemDataByType(NItemType::CardPeriodRemove) : nullptr;
        grade = m_CardInstance ? m_CardInstance->GetCardGrade() : -1;
    } else if (type == PT::PT_ITEM) {
        const NItemType itemType = m_ItemInstance ? m_ItemInstance->GetItemType() : NItemType::None;
        row = data ? data->FindItemDataByType(TicketTypeOf(itemType)) : nullptr;
        grade = m_ItemInstance ? m_ItemInstance->GetItemGrade() : -1;
    }
    if (row) {
        eng::GuiSprite* owned = m_spTicketIcon.Get();
        eng::GuiSprite* cost = m_spCostTicketIcon.Get();
        // The two icons are drawn as a pair, both from the same row, or not at all.
        if (owned && cost) {
            ShowIcon(owned, *row);
            ShowIcon(cost, *row);
        }
        // When the row, the label or the grade is missing, m_DiaCost remains 0 and the label keeps
        // its earlier text.
        if (m_lbUseDiaCount && grade >= 0) {
            m_DiaCost = DiamondCostOf(grade);
            SetText(m_lbUseDiaCount, CountText(m_DiaCost));
        }
    }
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        SetText(m_lbDiaCount, CountText(user->Diamond()));
    }
    SetText(m_lbTicketCount, CountText(m_MyTicketCount));
    // The ticket price is always one, matching the UseCount that Try_UseTicket sends.
    SetText(m_lbUseTicket, CountText(1));
}

void NPeriodCardUnLockPopup::OnClick_UseTicket() {
    const std::shared_ptr<NItemInstance> ticket = GetItemPeriodRemove();
    if (!ticket) {
        NeedTicket();
        return;
    }
    // The methods are given by name: yes leads to Try_UseTicket and no closes this popup as well.
    // The ticket's name in the question is the one GetItemPeriodRemove would spend now.
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Message_Hero_DurationChk_Name"),
        eng::TextFormat::Format(NUtil::Localize("Period_MSG_UseRemove"), ticket->GetItemName()), this,
        "Try_UseTicket", this, "OnClick_Close");
}

void NPeriodCardUnLockPopup::Try_UseTicket() {
    // Looked up again, because the inventory may have changed while the question was open.
    const std::shared_ptr<NItemInstance> ticket = GetItemPeriodRemove();
    if (!ticket) {
        NeedTicket();
        return;
    }
    NetUseMaterial material;
    material.ItemSeq = ticket->ItemSeq();
    // One ticket is taken from the stack, whatever its size.
    material.UseCount = 1;
    std::vector<NetUseMaterial> materials{material};
    if (NSession* session = NSession::sm_Session()) {
        // The kind and its target must both be present; otherwise nothing is sent and the popup
        // just closes.
        if (m_PeriodType == PT::PT_CARD && m_CardInstance) {
            session->StartTask(session->Process_PeriodCard(m_CardInstance, true, std::move(materials)),
                               "Process_PeriodCard");
        } else if (m_PeriodType == PT::PT_ITEM && m_ItemInstance) {
            session->StartTask(session->Process_PeriodItem(m_ItemInstance, true, std::move(materials)),
                               "Process_PeriodItem");
        }
    }
    // Closes without waiting for the answer, as the request runs as a task of the session and not
    // of this popup.
    OnClick_Close();
}

void NPeriodCardUnLockPopup::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* popup = root.AddComponent<NPeriodCardUnLockPopup>();
        NMessageBoxSlots::BuildFrame(root, *popup, 700, 420);
        // These helpers wrap each new widget in a reference, so the assignments below connect the
        // popup's fields to its template. A field left unassigned would simply not be drawn by
        // SetText.
        const auto label = [&root](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, name, y));
        };
        const auto icon = [&root](const char* name, float x, float y) {
            auto* sprite = NMessageBoxSlots::AddChild(root, name, x, y)->AddComponent<eng::GuiSprite>();
            sprite->SetDimensions(60, 60);
            return eng::Ref<eng::GuiSprite>(sprite);
        };
        popup->m_lbNotice = label("lbNotice", 150.0f);
        popup->m_spTicketIcon = icon("spTicketIcon", -200.0f, 70.0f);
        popup->m_lbTicketCount = label("lbTicketCount", 70.0f);
        popup->m_lbDiaCount = label("lbDiaCount", 20.0f);
        popup->m_spCostTicketIcon = icon("spCostTicketIcon", -200.0f, -40.0f);
        popup->m_lbUseTicket = label("lbUseTicket", -40.0f);
        popup->m_lbUseDiaCount = label("lbUseDiaCount", -80.0f);
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -150.0f, -160.0f, popup, "OnClick_UseTicket",
                                    "Label_UseTicket");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 150.0f, -160.0f, popup, "OnClick_Close", "Tag_Close");
    });
}
