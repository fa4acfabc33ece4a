/*
 * Turns one chat record into a row of labels laid out by a table. UpdateGui resets the row, then
 * picks a fill by the record's type: talk and notices go into the first label as one text, while a
 * gain line is cut at its placeholders into several labels and a nested block for the gained hero
 * or item. The tables sort by object name, so the fills number the pieces in reading order. The
 * fills report through m_FirstPlaced whether the first label may stay visible.
 */
#include "client/social/chat/NChatGetInfoFormGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "engine/core/CountedWarnings.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiTools.h"
#include "engine/text/TextFormat.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// Bounds the placeholders read from a gain sentence. Each pass handles one together with the text
// before it, so anything after a ninth is dropped.
constexpr int kMaxPasses = 9;
constexpr eng::Color kSenderColor{0.73f, 0.02f, 0.18f, 1.0f};
constexpr eng::Color kGradeColor{1.0f, 1.0f, 0.0f, 1.0f};

// Accepts the text only when the whole of it is one number that fits an int: "12" gives 12, while
// "12a", " 12" and an empty text give none.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// The way a gain line names in its text: a value's name or number; empty is None.
NBroadcastChatWay WayOf(const std::string& text) {
    if (text.empty()) {
        return NBroadcastChatWay::None;
    }
    const auto& table = eng::EnumTableOf<NBroadcastChatWay>();
    std::optional<std::int64_t> value = table.ValueOf(text);
    if (!value) {
        // Names are tried first. A number counts only if the enum defines it, so the cast below
        // yields a defined value.
        if (const std::optional<int> number = WholeNumber(text); number && table.IsDefined(*number)) {
            value = *number;
        }
    }
    if (!value) {
        // A peer's field: a room where someone sends such lines would otherwise log one error a line.
        static eng::CountedWarnings told("chat");
        told.Warn("NBroadcastChatWay parse error",
                  eng::TextFormat::Format("NBroadcastChatWay parse error: '{0}'", text));
        return NBroadcastChatWay::None;
    }
    return static_cast<NBroadcastChatWay>(*value);
}

void Show(eng::Component* component, bool shown) {
    if (component) {
        component->Owner().SetActive(shown);
    }
}

}  // namespace

std::int32_t NChatGetInfoFormGui::Table_Width() {
    eng::GuiTable* table = m_Table.Get();
    if (!table) {
        return 0;
    }
    // A fill leaves the layout pending, and measuring before it is done would use the positions of
    // the previous line.
    if (table->RepositionNow()) {
        table->Reposition();
    }
    const eng::Bounds bounds = eng::GuiTools::CalculateRelativeWidgetBounds(table->Owner(), table->Owner());
    return static_cast<std::int32_t>(bounds.Size().x);
}

void NChatGetInfoFormGui::UpdateGui(const tsChatData& data) {
    // The fills below read chat_info rather than `data`, so the base class's update has to run
    // before them.
    NChatGuiObject::UpdateGui(data);
    // As Init, but the first label, which nearly every fill shows again, stays up until the fill is done.
    eng::GuiLabel* first = GetLabel(m_Labels, 0);
    Init(first);
    // Lowered before the fill, which raises it when it writes the first label. A type without a
    // fill leaves it down, and the label that Init kept up is then hidden below.
    m_FirstPlaced = false;
    switch (static_cast<NChatType>(data.chat_type)) {
        case NChatType::Normal:
            UpdateChat_Chat();
            break;
        case NChatType::GainItem:
            UpdateChat_Item();
            break;
        case NChatType::GainCard:
            UpdateChat_Card();
            break;
        case NChatType::Guild:
            UpdateChat_Chat_Guild();
            break;
        case NChatType::Tip:
        case NChatType::Notice:
            UpdateChat_Notice();
            break;
        default:
            break;
    }
    if (first && !m_FirstPlaced) {
        first->Owner().SetActive(false);
    }
    // The labels are laid out on the frame's update; Table_Width lays them out first when asked sooner.
    if (eng::GuiTable* table = m_Table.Get()) {
        table->SetRepositionNow(true);
    }
}

void NChatGetInfoFormGui::Init() {
    Init(nullptr);
}

void NChatGetInfoFormGui::Init(const eng::GuiLabel* keepShown) {
    // The name and grade labels are hidden singly as well as with their block, since an item line
    // shows only the name when it brings the block back.
    for (const Labels* labels : {&m_Labels, &m_GetLaels}) {
        for (const auto& label : *labels) {
            if (eng::GuiLabel* shown = label.Get()) {
                if (shown != keepShown) {
                    shown->Owner().SetActive(false);
                }
                // The kept label is whitened too: a gain line that began with the sender's name
                // has left it in the sender's colour.
                shown->SetColor(eng::Color::White());
            }
        }
    }
    if (eng::SceneObject* star = m_Star.Get()) {
        star->SetActive(false);
    }
    Show(m_GetTable.Get(), false);
}

eng::GuiLabel* NChatGetInfoFormGui::GetLabel(const Labels& labels, std::size_t index) {
    return index < labels.size() ? labels[index].Get() : nullptr;
}

// Writes the next free label and moves `index` on only when there was one; with the labels used up
// it returns null and the text is dropped. The object name is the label's sort key in the table.
eng::GuiLabel* NChatGetInfoFormGui::SetString(const Labels& labels, std::size_t& index, std::string txt,
                                              const std::string& change_name) {
    eng::GuiLabel* label = GetLabel(labels, index);
    if (!label) {
        return nullptr;
    }
    label->Owner().SetActive(true);
    label->Owner().SetName(change_name);
    label->SetText(std::move(txt));
    ++index;
    return label;
}

std::string NChatGetInfoFormGui::CutText(std::string text) const {
    // A negative maximum means no limit; without this test the cast would turn -1 into a huge
    // length.
    if (!m_CutMaxString || m_ChatMaxString < 0) {
        return text;
    }
    return CutShown(text, static_cast<std::size_t>(m_ChatMaxString));
}

void NChatGetInfoFormGui::UpdateChat_Line(const char* formatKey) {
    const std::string& format = NUtil::LocalizeKept(formatKey);
    // Leaving here keeps m_FirstPlaced false, so UpdateGui hides the first label and the row stays
    // blank.
    if (format.empty() || !GetLabel(m_Labels, 0)) {
        return;
    }
    std::size_t index = 0;
    std::string text = eng::TextFormat::Format(format, ShownText(chat_info, chat_info.nick_name),
                                               ShownText(chat_info, chat_info.chat));
    // The cut comes after formatting, so the sender's name and the format's own words use up part
    // of the limit.
    m_FirstPlaced = SetString(m_Labels, index, CutText(std::move(text)), "0") != nullptr;
}

void NChatGetInfoFormGui::UpdateChat_Chat() {
    UpdateChat_Line("Format_Chat_Channel");
}

void NChatGetInfoFormGui::UpdateChat_Chat_Guild() {
    UpdateChat_Line("Format_Chat_Guild");
}

void NChatGetInfoFormGui::UpdateChat_Notice() {
    std::size_t index = 0;
    m_FirstPlaced = SetString(m_Labels, index, CutText(ShownText(chat_info, chat_info.chat)), "0") != nullptr;
}

void NChatGetInfoFormGui::UpdateChat_Item() {
    UpdateChat_Gain(false);
}

void NChatGetInfoFormGui::UpdateChat_Card() {
    UpdateChat_Gain(true);
}

// Splits the localized sentence at its placeholders: {0} is the sender, {1} the way the thing was
// gained, {2} the thing itself. For "{0} won {2}!" the sender becomes piece "0", " won " piece
// "1", the nested block "2" and "!" piece "3", which takes three labels and the block. An id with
// no row leaves the name empty, and the sentence is still built.
void NChatGetInfoFormGui::UpdateChat_Gain(bool isCard) {
    std::string name;
    std::string grade;
    int initGrade = 0;
    eng::Color color = eng::Color::White();
    const auto id = static_cast<std::uint32_t>(chat_info.index);
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        if (isCard) {
            if (const auto card = data->FindCardData(id)) {
                name = card->GetCardNameNS();
                initGrade = card->m_InitGrade;
                color = card->GetCardGradeColor();
            }
        } else if (const auto item = data->FindItemData(id)) {
            name = item->GetItemNameNS();
            grade = item->GetItemGradeNS();
            color = item->GetItemGradeColor();
        }
    }
    // The names come from the tables; the sender and the way from the line, which anyone may have sent.
    name = eng::GuiLabel::EscapeMarkup(name);
    std::string rest = NUtil::Localize("Format_Item_Get_Chat");
    // Counted apart from `piece`, because the nested block takes a place in the sentence but no
    // label from m_Labels: after it, `piece` runs ahead.
    std::size_t labelIndex = 0;
    // Written out as the object's name and sorted as text, so reading order holds for one-digit
    // numbers; "10" would sort before "2".
    int piece = 0;
    auto place = [&](const std::string& text) -> eng::GuiLabel* {
        eng::GuiLabel* label = SetString(m_Labels, labelIndex, text, std::to_string(piece));
        if (label) {
            ++piece;
            m_FirstPlaced = true;
        }
        return label;
    };
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const std::size_t open = rest.find('{');
        if (open == std::string::npos) {
            place(rest);
            break;
        }
        // Skipped when a placeholder comes first or directly follows another, as an empty text
        // would use up a label.
        if (open > 0) {
            place(rest.substr(0, open));
        }
        const std::size_t close = rest.find('}', open);
        if (close == std::string::npos) {
            break;
        }
        // For "{12}" at the start, `open` is 0 and `close` 3, so two characters from offset 1 are
        // read. Empty braces or a form such as "{0:N0}" are not whole numbers and end the sentence
        // there.
        const std::optional<int> number = WholeNumber(std::string_view(rest).substr(open + 1, close - open - 1));
        if (!number) {
            break;
        }
        switch (*number) {
            case 0:
                if (eng::GuiLabel* label = place(eng::GuiLabel::EscapeMarkup(chat_info.nick_name))) {
                    label->SetColor(kSenderColor);
                }
                break;
            case 1:
                place(GetWayString(WayOf(chat_info.chat), static_cast<NChatType>(chat_info.chat_type),
                                   chat_info.index));
                break;
            case 2: {
                // Numbers the parts inside the block for its own sorted table: a hero gets name
                // "0", star "1" and grade "2", an item only name "0".
                int inner = 0;
                if (eng::GuiLabel* label = GetLabel(m_GetLaels, 0)) {
                    label->Owner().SetActive(true);
                    label->SetText(isCard ? name : eng::TextFormat::Format("{0}({1})", name, grade));
                    label->SetColor(color);
                    label->SetCollider(true);
                    label->Owner().SetName(std::to_string(inner++));
                }
                if (isCard) {
                    if (eng::SceneObject* star = m_Star.Get()) {
                        star->SetActive(true);
                        star->SetName(std::to_string(inner++));
                    }
                    if (eng::GuiLabel* label = GetLabel(m_GetLaels, 1)) {
                        label->Owner().SetActive(true);
                        label->SetText(eng::TextFormat::Format("x{0}", initGrade));
                        label->SetColor(kGradeColor);
                        label->SetCollider(true);
                        label->Owner().SetName(std::to_string(inner++));
                    }
                }
                if (eng::GuiTable* block = m_GetTable.Get()) {
                    block->Owner().SetActive(true);
                    // Laid out at once, so that the block has its new size when the outer table
                    // places the pieces around it.
                    block->Reposition();
                    block->Owner().SetName(std::to_string(piece++));
                }
                break;
            }
            // An unknown number shows nothing, but the sentence goes on after it.
            default:
                break;
        }
        rest.erase(0, close + 1);
    }
}

std::string NChatGetInfoFormGui::GetWayString(NBroadcastChatWay way, NChatType chat_type, std::int32_t index) {
    using W = NBroadcastChatWay;
    // Answered before the item lookup, because for a hero line `index` is a hero's id and not an
    // item's.
    if (chat_type == NChatType::GainCard) {
        switch (way) {
            case W::Adventrue: return NUtil::Localize("Label_Adventure");
            case W::Shop: return NUtil::Localize("Label_HeroLottery");
            case W::ShopTen: return NUtil::Localize("Label_HeroLotteryTen");
            case W::LotteryItem: return NUtil::Localize("Label_HeroLotteryItem");
            case W::SelectItem: return NUtil::Localize("Label_HeroSelect");
            case W::MakeItem: return NUtil::Localize("Label_ItemMake");
            case W::Evolution: return NUtil::Localize("Label_HeroEvolution");
            case W::Compose: return NUtil::Localize("Tag_Hero_Compose");
            case W::SpecialCompose: return NUtil::Localize("Tag_Hero_Compose_Special");
            default: return {};
        }
    }
    if (chat_type != NChatType::GainItem) {
        return {};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NItemData> item = data ? data->FindItemData(static_cast<std::uint32_t>(index)) : NRowRef<NItemData>();
    // Both flags stay false when the item is not found, and the general labels are used. For
    // ShopTen, a charm gives Label_ItemCharmLotteryTen and an unknown id Label_ItemLotteryTen.
    const bool potential = item && item->m_ItemGroup == NItemGroup::Potential;
    const bool charm = item && item->m_ItemGroup == NItemGroup::Charm;
    switch (way) {
        case W::Adventrue: return NUtil::Localize("Label_Adventure");
        case W::Shop: return NUtil::Localize("Label_ItemLottery");
        case W::ShopTen:
            return NUtil::Localize(potential ? "Label_ItemPotentialLotteryTen"
                                   : charm   ? "Label_ItemCharmLotteryTen"
                                             : "Label_ItemLotteryTen");
        case W::LotteryItem:
            return NUtil::Localize(potential ? "Label_ItemPotentialLottery"
                                   : charm   ? "Label_ItemCharmLottery"
                                             : "Label_ItemLotteryItem");
        case W::SelectItem:
            return NUtil::Localize(potential ? "Label_ItemPotentialSelect"
                                   : charm   ? "Label_ItemCharmSelect"
                                             : "Label_ItemSelect");
        case W::MakeItem: return NUtil::Localize("Label_ItemMake");
        case W::Make:
            // An unknown item is worded like equipment here; only a known item that isn't
            // equipment gets the other label.
            return NUtil::Localize(item && !item->IsEquipmentItem() ? "Label_ItemMakeEtc" : "Label_ItemMake");
        default: return {};
    }
}

void NChatGetInfoFormGui::OnClick_Info() {
    if (BattleRunning() || !m_HasInfo) {
        return;
    }
    const auto kind = static_cast<NChatType>(chat_info.chat_type);
    // While sm_OpenGainInfo is unset the click does nothing.
    if ((kind == NChatType::GainCard || kind == NChatType::GainItem) && sm_OpenGainInfo) {
        sm_OpenGainInfo(kind, chat_info.index);
    }
}

NChatGetInfoFormGui* NChatGetInfoFormGui::Build(eng::SceneObject& row) {
    auto* area = row.AddComponent<eng::GuiWidget>();
    area->SetDimensions(560, 36);
    auto* form = row.AddComponent<NChatGetInfoFormGui>();
    eng::SceneObject* lineObject = eng::SceneObject::Create("Line", &row);
    auto* table = lineObject->AddComponent<eng::GuiTable>();
    // The pieces of a sentence are named in their order, the gained thing's block among them.
    table->SetSorting(eng::GuiSorting::Alphabetic);
    table->SetHideInactive(true);
    form->m_Table = eng::Ref<eng::GuiTable>(table);
    // Four labels bound the texts a gain sentence can show, and SetString drops those beyond. The
    // names given here last until a fill replaces them.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Label" + std::to_string(i);
        eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*lineObject, name.c_str(), 0.0f, 0.0f, 0);
        label->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
        form->m_Labels.emplace_back(label);
    }
    eng::SceneObject* getObject = eng::SceneObject::Create("Get", lineObject);
    auto* getTable = getObject->AddComponent<eng::GuiTable>();
    getTable->SetSorting(eng::GuiSorting::Alphabetic);
    getTable->SetHideInactive(true);
    form->m_GetTable = eng::Ref<eng::GuiTable>(getTable);
    eng::GuiLabel* name = NMessageBoxSlots::AddLabelAt(*getObject, "Name", 0.0f, 0.0f, 0);
    name->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
    name->Owner().AddComponent<eng::GuiButton>()->onClick.emplace_back(form, "OnClick_Info");
    eng::SceneObject* star = eng::SceneObject::Create("Star", getObject);
    star->AddComponent<eng::GuiSprite>()->SetDimensions(24, 24);
    form->m_Star = eng::Ref<eng::SceneObject>(star);
    eng::GuiLabel* grade = NMessageBoxSlots::AddLabelAt(*getObject, "Grade", 0.0f, 0.0f, 0);
    grade->SetOverflowMethod(eng::GuiLabel::Overflow::ResizeFreely);
    // The order matters: UpdateChat_Gain writes the name through index 0 and the grade through
    // index 1.
    form->m_GetLaels = {eng::Ref<eng::GuiLabel>(name), eng::Ref<eng::GuiLabel>(grade)};
    form->Init();
    return form;
}

void NChatGetInfoFormGui::RegisterTemplate() {
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) { Build(root); });
}
