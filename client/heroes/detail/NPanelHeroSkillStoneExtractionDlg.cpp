/*
 * Asks the player to confirm taking the skill stones back out of one hero, paid for either with
 * tickets or with rubies, and sends the request. Open loads the template, pushes the dialog,
 * stores the hero and draws the stone count, the tickets held and the ruby price. Each way to pay
 * has two steps: an OnClick method checks the conditions and opens a question, and the method
 * named in that question, UseTicket or NoTicket, starts Process_SkillExtraction on the session and
 * closes the dialog. Both steps depend on m_Target, and without it no request is sent.
 */
#include "client/heroes/detail/NPanelHeroSkillStoneExtractionDlg.h"

#include "client/battle/screen/NYSPriceDlg.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NTemplateMissing.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Extraction = NConstantsCS::SkillExtraction;

// The balance check's popup forms: its OK message, and its price dialog that leads to the shop.
constexpr int kExtractionOkPopup = 1;
constexpr int kExtractionShopPopup = 2;

void SetExtractionText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* widget = label.Get()) {
        widget->SetText(text);
    }
}

void ShowItemIcon(eng::GuiSprite& sprite, const NItemData& row) {
    // A row without an atlas leaves the sprite's present atlas in place, and only the sprite name
    // changes.
    if (const auto atlas = row.GetItemAtlas()) {
        sprite.SetAtlasName(atlas->path);
    }
    sprite.SetSpriteName(row.GetItemSpriteName());
}

void ExtractionNotice(const char* key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

// The price depends on the hero's grade alone. The price line and the ruby question both take it
// from here, so they show the same amount.
int ExtractionPrice(const NCardInstance& hero) {
    return NDataManager::GetPriceSkillStoneExtraction(hero.GetCardGrade());
}

}  // namespace

void NPanelHeroSkillStoneExtractionDlg::Open(std::shared_ptr<NCardInstance> target) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!target || !manager) {
        return;
    }
    const auto prefab =
        AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true, GameLoad::CachingType::Mortality_LoadStep);
    // The template is loaded apart from the push so that a missing one can be logged and reported
    // to the player by its path.
    if (!prefab) {
        eng::Log::Debug("NPanelHeroSkillStoneExtractionDlg::Open - not found: {}", kPrefabPath);
        NTemplateMissing::Tell(kPrefabPath);
        return;
    }
    eng::SceneObject* made = manager->PushDialog(*prefab);
    NPanelHeroSkillStoneExtractionDlg* dialog =
        made ? made->GetComponent<NPanelHeroSkillStoneExtractionDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    dialog->m_Target = std::move(target);
    // The target is set only after the push, so a draw that runs during the push finds no hero and
    // returns at once. This call then draws with the hero in place, and Start draws again.
    dialog->UpdateGui();
}

// Adds up what each step up to the present level cost, from the top down to step 2. Level 4 gives
// cost(4) + cost(3) + cost(2); level 1 or below never enters the loop and gives 0. The ultimate
// skill has its own cost table.
std::int64_t NPanelHeroSkillStoneExtractionDlg::StonesOfSkill(NSKillInstType slot, int level) {
    std::int64_t stones = 0;
    for (int step = level; step >= 2; --step) {
        stones += slot == NSKillInstType::Skill_Ultimate ? NSkillData::GetUltimateSkillStoneCost(step)
                                                         : NSkillData::GetSkillStoneCost(step);
    }
    return stones;
}

NItemType NPanelHeroSkillStoneExtractionDlg::SkillStoneType(NAttribute attribute) {
    return NDataManager::GetAttributeToItemType(attribute);
}

std::shared_ptr<const NItemData> NPanelHeroSkillStoneExtractionDlg::TicketItem() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The row is looked up once and then kept. A failed lookup leaves the member null, so the next
    // call tries again. The row serves for icon and name only; the count of tickets doesn't need
    // it.
    if (!m_TicketItem && data) {
        m_TicketItem = data->FindItemData(NConstants::SKILL_STONE_EXTRACTION_PERFECT_DATA_INDEX);
    }
    return m_TicketItem;
}

std::shared_ptr<const NItemData> NPanelHeroSkillStoneExtractionDlg::SkillStoneItem() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The stone follows from the hero's attribute and is kept after the first find. The kept row
    // isn't tied to the hero, so code that gives an open dialog another target must also reset
    // m_SkillStoneItem.
    if (!m_SkillStoneItem && data && m_Target && m_Target->CardData()) {
        const NItemType stone = SkillStoneType(m_Target->CardData()->m_Attribute);
        if (stone != NItemType::None) {
            m_SkillStoneItem = data->FindItemDataByType(stone);
        }
    }
    return m_SkillStoneItem;
}

int NPanelHeroSkillStoneExtractionDlg::PossibleStoneCount() const {
    if (!m_Target) {
        return 0;
    }
    std::int64_t stones = 0;
    for (const NSKillInstType slot : NConstants::ExtractionTypes) {
        // A slot in which the hero has no skill adds nothing.
        if (const std::shared_ptr<NSkillInstance> skill = m_Target->GetSkillInst(slot)) {
            stones += StonesOfSkill(slot, skill->SkillLevel());
        }
    }
    // The sum is kept in 64 bits and capped before the cast: a total of 3,000,000,000 comes back
    // as 2,147,483,647 instead of wrapping to a negative number, which the button checks would
    // take for no stones.
    return static_cast<int>(std::min<std::int64_t>(stones, INT32_MAX));
}

std::int64_t NPanelHeroSkillStoneExtractionDlg::TicketsHeld() {
    // Every ticket of the type counts, whatever its row: the ticket road takes from all of them.
    std::int64_t held = 0;
    for (const NItemInven::ItemPtr& ticket :
         NItemInven::Instance().FindItemInstListByType(NItemType::Skill100Extract)) {
        if (ticket) {
            // A negative count is taken as 0 so that it can't eat into the other stacks: 5, -1 and
            // 3 make 8.
            held += std::max<std::int64_t>(ticket->ItemCount(), 0);
        }
    }
    return held;
}

// Gives the sequence number of the hero's equipped DevilCrystal, or 0 if there is no hero or no
// crystal. Both ways to pay send it with the request.
std::uint64_t NPanelHeroSkillStoneExtractionDlg::DevilSeq() const {
    const std::shared_ptr<NItemInstance> crystal =
        m_Target ? m_Target->GetEquipItem(NItemType::DevilCrystal) : nullptr;
    return crystal ? crystal->ItemSeq() : 0;
}

void NPanelHeroSkillStoneExtractionDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelHeroSkillStoneExtractionDlg>(this);
}

void NPanelHeroSkillStoneExtractionDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelHeroSkillStoneExtractionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have registered itself in the meantime; its entry must survive this one's
    // end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelHeroSkillStoneExtractionDlg::UpdateGui() {
    if (!m_Target) {
        return;
    }
    SetExtractionText(
        m_lbExtractionMessage,
        eng::TextFormat::Format(NUtil::Localize("SkillStone_Extraction_Ask"), m_Target->GetCardName()));
    SetExtractionText(m_lbSkillStoneCount, std::to_string(PossibleStoneCount()));
    if (eng::GuiSprite* icon = m_SkillStoneIcon.Get()) {
        // The name is cleared first, so a hero without a stone row doesn't keep the icon of an
        // earlier draw.
        icon->SetSpriteName(std::string());
        if (const std::shared_ptr<const NItemData> stone = SkillStoneItem()) {
            ShowItemIcon(*icon, *stone);
        }
    }
    if (const std::shared_ptr<const NItemData> ticket = TicketItem()) {
        for (const eng::Ref<eng::GuiSprite>& sprite : m_TicketIcons) {
            if (eng::GuiSprite* icon = sprite.Get()) {
                ShowItemIcon(*icon, *ticket);
            }
        }
    }
    // This count is a snapshot for the label; OnClick_UseTicket counts again before it decides.
    m_MyTicketCount = TicketsHeld();
    SetExtractionText(m_lbTicketCount, eng::TextFormat::Format(
                                           "X {0}", NUtil::GetMoneyString(std::to_string(m_MyTicketCount))));
    SetExtractionText(m_lbUseTicket, eng::TextFormat::Format("{0}", Extraction::NEED_TICKET_MIN));
    UpdateWealth(WealthType::Ruby, ExtractionPrice(*m_Target));
}

void NPanelHeroSkillStoneExtractionDlg::UpdateWealth(WealthType eWealthType, int Count) {
    // The icons and the label were filled in by AddPriceLine when the template was built.
    NYSPriceDlg::ShowPrice(m_WealthIcons, m_TxPrice.Get(), eWealthType, Count);
}

void NPanelHeroSkillStoneExtractionDlg::OnClick_UseTicket() {
    if (!m_Target) {
        return;
    }
    // With no skill above level 1 there is nothing to give back, so the click ends here before
    // tickets are looked at.
    if (PossibleStoneCount() < 1) {
        ExtractionNotice("SkillStone_Extraction_NotPossibleCnt");
        return;
    }
    // The inventory can change while the dialog is open, so the tickets are counted anew instead
    // of trusting the number drawn earlier.
    m_MyTicketCount = TicketsHeld();
    if (m_MyTicketCount < Extraction::NEED_TICKET_MIN) {
        ExtractionNotice("ERROR_SKILL_EXTRACTION_MATERIAL_IS_ZERO");
        return;
    }
    const std::shared_ptr<const NItemData> ticket = TicketItem();
    // The question still opens when the ticket's row is unknown, just without the item's name. The
    // method to run on yes is given as text, so renaming UseTicket means changing this string too.
    NMessageBoxYesNo::OpenMessageBoxYesNo(
        eng::TextFormat::Format(NUtil::Localize("SkillStone_Extraction_AskPrice"), m_Target->GetCardName(),
                                ticket ? ticket->GetItemNameNS() : std::string(),
                                Extraction::NEED_TICKET_MIN),
        NMessageBoxSlots::MakeRecord(this, "UseTicket"), std::nullopt);
}

void NPanelHeroSkillStoneExtractionDlg::UseTicket() {
    if (m_Target) {
        // The smallest stacks go first, so that the fewest stacks stay part-used.
        std::vector<NetUseMaterial> tickets = NItemInven::TakeFromSmallest(
            NItemInven::Instance().FindItemInstListByType(NItemType::Skill100Extract),
            Extraction::NEED_TICKET_MIN);
        // The task runs on the session and not on the dialog, which closes right below without
        // waiting for the reply. The list of tickets together with the final false marks this as
        // the ticket way.
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(
                session->Process_SkillExtraction(m_Target->CardGuid(), std::move(tickets), DevilSeq(), false),
                "Process_SkillExtraction");
        }
    }
    OnClick_Close();
}

void NPanelHeroSkillStoneExtractionDlg::OnClick_NoTicket() {
    if (!m_Target) {
        return;
    }
    if (PossibleStoneCount() < 1) {
        ExtractionNotice("SkillStone_Extraction_NotPossibleCnt");
        return;
    }
    const int price = ExtractionPrice(*m_Target);
    // A failed check ends the click, and the price dialog doesn't open.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, price, kExtractionShopPopup)) {
        return;
    }
    // One local price goes into both the question's text and the price dialog, so the two can't
    // differ. NoTicket is named as text here as well.
    NYSPriceDlg::OpenNYSPriceDlg(
        NUtil::Localize("SkillStone_Extraction"),
        eng::TextFormat::Format(NUtil::Localize("SkillStone_Extraction_AskPrice"), m_Target->GetCardName(),
                                NDataManager::GetWealthNs(WealthType::Ruby), price),
        NUtil::Localize("SkillStone_Extraction"), WealthType::Ruby, price, this, "NoTicket", nullptr, "");
}

void NPanelHeroSkillStoneExtractionDlg::NoTicket() {
    // Rubies spent since the question stop the road here; the dialog stays open.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, Extraction::NEED_RUBY_PRICE,
                                           kExtractionOkPopup)) {
        return;
    }
    if (m_Target) {
        if (NSession* session = NSession::sm_Session()) {
            // Having no ticket list and a final true marks the ruby way, the reverse of what
            // UseTicket sends.
            session->StartTask(
                session->Process_SkillExtraction(m_Target->CardGuid(), std::nullopt, DevilSeq(), true),
                "Process_SkillExtraction");
        }
    }
    // Reached even without a hero or a session; the dialog then closes with nothing sent.
    OnClick_Close();
}

void NPanelHeroSkillStoneExtractionDlg::RegisterTemplate() {
    // Runs on the root of the dialog being built and stores each widget in the member that
    // UpdateGui later writes to. A widget left out here is skipped by the null checks there, so it
    // would go missing without any error.
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelHeroSkillStoneExtractionDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 480);
        dialog->m_lbExtractionMessage =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxExtractionMessage", 180.0f));
        dialog->m_SkillStoneIcon = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("SpSkillStoneIcon", &root)->AddComponent<eng::GuiSprite>());
        dialog->m_lbSkillStoneCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxSkillStoneCount", 100.0f));
        eng::SceneObject* ticket = eng::SceneObject::Create("Ticket", &root);
        // Both sprites join m_TicketIcons, so UpdateGui gives them the same ticket icon in one
        // loop.
        for (const char* name : {"SpTicketIcon", "SpUseTicketIcon"}) {
            dialog->m_TicketIcons.emplace_back(
                eng::SceneObject::Create(name, ticket)->AddComponent<eng::GuiSprite>());
        }
        dialog->m_lbTicketCount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*ticket, "TxTicketCount", 20.0f));
        dialog->m_lbUseTicket =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*ticket, "TxUseTicket", -20.0f));
        eng::SceneObject* price = eng::SceneObject::Create("Price", &root);
        NYSPriceDlg::AddPriceLine(*price, dialog->m_TxPrice, dialog->m_WealthIcons);
        // Buttons find their handlers by name, so these strings must match the method names
        // exactly.
        NMessageBoxSlots::AddButton(root, "Btn_UseTicket", -150.0f, -160.0f, dialog, "OnClick_UseTicket",
                                    "Label_UseTicket");
        NMessageBoxSlots::AddButton(root, "Btn_NoTicket", 150.0f, -160.0f, dialog, "OnClick_NoTicket",
                                    "Label_UseRuby");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 200.0f, dialog, "OnClick_Close",
                                    "Label_Close");
    });
}
