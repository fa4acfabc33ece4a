/*
 * Turns one guild log record into coloured text for a row or a message box. SetGuildHistory copies
 * the record and triggers a redraw, which asks GetLogString for a chain of two lines: the time,
 * then a localised format with its words. The record's data is comma-separated text, split afresh
 * for each build, and the record's kind decides which field means what. Missing or malformed
 * fields become empty text or 0 instead of stopping the build.
 */
#include "client/guild/records/NGuildLogObjGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/wire/NGuildGrade.h"
#include "client/wire/NGuildLaboratory.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/FormatArg.h"
#include "engine/text/TextFormat.h"

#include <charconv>

namespace {

constexpr const char* kLogGreen = "00ff00";
constexpr const char* kLogRed = "ff0000";
constexpr const char* kLogGold = "ffd800";
constexpr const char* kLogDate = "ffae00";

// Passes the field through an int, so the output is normalised: "007" is shown as "7", and "12a"
// or a missing field as "0".
std::string LogNumber(const std::vector<std::string>& fields, std::size_t index) {
    return std::to_string(NGuildLogObjGui::GetInt(fields, index));
}

std::string LogLaboratoryName(int number) {
    const auto lab = static_cast<NGuildLaboratory>(number);
    // A number outside the enum has no name, so the number itself completes the key: an undefined
    // 99 looks up "GuildLaboratory_99".
    const std::string name = eng::EnumIsDefined(lab) ? eng::EnumToString(lab) : std::to_string(number);
    return NUtil::Localize("GuildLaboratory_" + name);
}

std::string LogSkillName(int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NRowRef<NGuildSkillData> row = data ? data->FindGuildSkillData(id) : NRowRef<NGuildSkillData>();
    // An unknown skill gives an empty string, which callers still add as a word so that later
    // words keep their positions.
    return row ? NUtil::Localize("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType)) : std::string();
}

// The item's name in its grade's colour; nothing for an unknown item.
void LogItemWord(NGuildLogObjGui::LogLine& line, int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NRowRef<NItemData> row = data ? data->FindItemData(id) : NRowRef<NItemData>();
    if (!row) {
        // The empty word holds the item's place in the format; without it the amount that follows
        // would move into the item's slot.
        line.AddWord("");
        return;
    }
    line.AddWord(row->GetItemNameNS(), NUtil::ToRGBHex(row->GetItemGradeColor()));
}

}  // namespace

std::string NGuildLogObjGui::LogLine::LogWord::GetString() const {
    // Words carry other players' text (nicknames, guild names): shown as written, never as markup.
    const std::string shown = eng::GuiLabel::EscapeMarkup(text);
    // Text "Bob" with hex "ff0000" becomes "[ff0000]Bob[ffffff]". The closing tag sets white and
    // does not restore an earlier colour. Escaping comes first, so that the tags added here remain
    // markup.
    return hex.empty() ? shown : "[" + hex + "]" + shown + "[ffffff]";
}

void NGuildLogObjGui::LogLine::AddWord(std::string text, std::string hex) {
    m_Words.push_back(LogWord{std::move(text), std::move(hex)});
}

// Takes ownership and returns the new line for filling. The argument must not be null, as it is
// dereferenced, and a chain already attached is destroyed.
NGuildLogObjGui::LogLine& NGuildLogObjGui::LogLine::SetNext(std::unique_ptr<LogLine> next) {
    m_Next = std::move(next);
    return *m_Next;
}

// Works recursively down the chain. A line with a format but no words, or more than five, gives
// empty text, yet the line break before the next line is still added.
std::string NGuildLogObjGui::LogLine::GetString() const {
    std::string text;
    if (m_Format.empty()) {
        for (std::size_t i = 0; i < m_Words.size(); ++i) {
            text += (i ? " " : "") + m_Words[i].GetString();
        }
    } else if (!m_Words.empty() && m_Words.size() <= 5) {
        std::vector<eng::FormatArg> args;
        std::vector<std::string> words;
        words.reserve(m_Words.size());
        for (const LogWord& word : m_Words) {
            words.push_back(word.GetString());
        }
        // Arguments are built only after the word list is complete, so the strings no longer move
        // and stay alive through the FormatList call.
        for (const std::string& word : words) {
            args.emplace_back(word);
        }
        text = eng::TextFormat::FormatList(m_Format, args);
    }
    return m_Next ? text + "\n" + m_Next->GetString() : text;
}

void NGuildLogObjGui::SetGuildHistory(const NetGuildHistory* history) {
    // Set before the comparison below, because FindGuildLogObjGui matches by address: the same
    // content at a new address must update the pointer even though the text is kept. The address
    // serves for identity, while the text is built from the copy.
    m_ShownEntry = history;
    if (!history) {
        m_GuildHistory.reset();
        m_ShowsText = false;
        return;
    }
    // The same entry again (a redraw after a page of older entries) keeps the text it shows.
    const bool same = m_GuildHistory && m_GuildHistory->Sub_Cd == history->Sub_Cd &&
                      m_GuildHistory->reg_time == history->reg_time &&
                      m_GuildHistory->History_Data == history->History_Data;
    if (same) {
        return;
    }
    m_GuildHistory = *history;
    // The copy must be in place first, since the redraw reads m_GuildHistory and not the argument.
    UpdateGuildLogObjGui();
}

void NGuildLogObjGui::UpdateGuildLogObjGui() {
    eng::GuiLabel* label = m_TxLog.Get();
    std::unique_ptr<LogLine> lines = GetLogString();
    // Recorded before the label check, so ShowsText is right even for a row without a label.
    // NGuildLogGui reads it straight after SetGuildHistory to decide whether the entry takes a
    // row.
    m_ShowsText = lines != nullptr;
    if (!label) {
        return;
    }
    // A reused row must not keep the text of the entry it showed before: a kind without text shows none.
    if (!lines) {
        label->SetText("");
        return;
    }
    // The row may have been widened to fit the list, so the label follows the row's width before
    // its text is set. A label that is itself the row's widget already has that width.
    if (const auto* own = Owner().GetComponent<eng::GuiWidget>(); own && own != label) {
        label->SetWidth(own->Width());
    }
    label->SetText(lines->GetString());
}

// Builds the date line and hangs the detail line from it. Words must be added in the order the
// localised format expects, which for several kinds differs from the order of the fields in the
// data.
std::unique_ptr<NGuildLogObjGui::LogLine> NGuildLogObjGui::GetLogString() const {
    if (!m_GuildHistory) {
        return nullptr;
    }
    const NetGuildHistory& entry = *m_GuildHistory;
    const std::vector<std::string> f = SplitFields(entry.History_Data);
    auto first = std::make_unique<LogLine>();
    first->AddWord(NUtil::GetDateTimeString(entry.reg_time), kLogDate);
    // Refers to the second line, which the first one owns; returning first hands over both.
    LogLine& line = first->SetNext(std::make_unique<LogLine>());
    // The key is this exact prefix plus the enumerator's name, so renaming an enumerator changes
    // which text is looked up.
    line.m_Format = NUtil::Localize("Fomat_" + eng::EnumToString(entry.Sub_Cd));
    using H = NGuildHistory;
    switch (entry.Sub_Cd) {
        case H::Guild_History_Create:
        case H::Guild_History_Join_Public:
        case H::Guild_History_Secede:
        case H::Guild_History_Member_Deportation:
        case H::Guild_History_Join_Req_Accept:
        case H::Guild_History_Tax_Change:
            line.AddWord(GetString(f, 0), kLogGreen);
            break;
        case H::Guild_History_Member_Grade_Change:
            line.AddWord(GetString(f, 0));
            line.AddWord(
                NUtil::Localize("Label_Guild_" + eng::EnumToString(static_cast<NGuildGrade>(GetInt(f, 1)))),
                kLogRed);
            break;
        case H::Guild_History_Gold_Send:
            line.AddWord(GetString(f, 0));
            line.AddWord(GetString(f, 1));
            line.AddWord(LogNumber(f, 2), kLogGold);
            break;
        case H::Guild_History_Lab_Research:
            line.AddWord(GetString(f, 0));
            // Field 2 goes in ahead of field 1: data "Ann,3,5" gives the words Ann, 5 and the name
            // of laboratory 3.
            line.AddWord(LogNumber(f, 2));
            line.AddWord(LogLaboratoryName(GetInt(f, 1)));
            break;
        case H::Guild_Histroy_Lab_Research_Assist:
            line.AddWord(GetString(f, 0));
            // Unlike the research entry above, this one keeps the order of the fields: name,
            // laboratory, number.
            line.AddWord(LogLaboratoryName(GetInt(f, 1)));
            line.AddWord(LogNumber(f, 2), kLogRed);
            break;
        case H::Guild_History_Lab_Research_Clear:
            // There is no player name here: field 0 is the laboratory and field 1 the number,
            // added in reverse.
            line.AddWord(LogNumber(f, 1));
            line.AddWord(LogLaboratoryName(GetInt(f, 0)));
            break;
        case H::Guild_History_Skill_Research:
            line.AddWord(GetString(f, 0));
            line.AddWord(LogNumber(f, 2));
            line.AddWord(LogSkillName(GetInt(f, 1)));
            break;
        case H::Guild_Histroy_Skill_Research_Assist:
            line.AddWord(GetString(f, 0));
            line.AddWord(LogSkillName(GetInt(f, 1)));
            line.AddWord(LogNumber(f, 2), kLogRed);
            break;
        case H::Guild_History_Skill_Research_Clear:
            line.AddWord(LogNumber(f, 1));
            line.AddWord(LogSkillName(GetInt(f, 0)));
            break;
        case H::Guild_History_inven_Add:
            line.AddWord(GetString(f, 0));
            LogItemWord(line, GetInt(f, 1));
            line.AddWord(LogNumber(f, 2));
            break;
        case H::Guild_History_inven_Out:
            line.AddWord(GetString(f, 0));
            line.AddWord(GetString(f, 1));
            // With two names in front, the item id is field 2 and the amount field 3, one place
            // later than in the entry above.
            LogItemWord(line, GetInt(f, 2));
            line.AddWord(LogNumber(f, 3));
            break;
        case H::Guild_History_Guild_War_Reward:
        case H::Guild_History_Guild_War_Match:
        case H::Guild_History_Guild_War_Match_Cancle:
            line.AddWord(LogNumber(f, 0));
            break;
        default:
            // Drops the date line already built as well, so a kind without words gives no text at
            // all and not a lone date.
            return nullptr;
    }
    return first;
}

void NGuildLogObjGui::OnClick_LogDetail() {
    // Built again from the row's own copy, so the box does not depend on the label or on the
    // store's entry still existing.
    std::unique_ptr<LogLine> lines = GetLogString();
    if (lines) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Guild_Record"), lines->GetString(), nullptr, "");
    }
}

// Empty fields are kept so that positions hold: "a,,b" gives "a", "" and "b". Empty data gives no
// fields at all.
std::vector<std::string> NGuildLogObjGui::SplitFields(std::string_view data) {
    std::vector<std::string> fields;
    while (!data.empty() && fields.size() < kMaxHistoryFields) {
        const std::size_t comma = data.find(',');
        fields.emplace_back(data.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        data.remove_prefix(comma + 1);
        // The loop ends on empty data, so a trailing comma needs its empty last field added here:
        // "a," gives "a" and "".
        if (data.empty()) {
            fields.emplace_back();
        }
    }
    return fields;
}

int NGuildLogObjGui::GetInt(const std::vector<std::string>& array, std::size_t index) {
    if (index >= array.size()) {
        return 0;
    }
    const std::string& text = array[index];
    int value = 0;
    // The conversion must use up the whole field: "-5" gives -5, while "12a", "+5", " 5" and an
    // empty field give 0. It does not throw, so malformed data cannot interrupt a redraw.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Not a whole decimal number (or out of range): shown as 0, as a missing field.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string NGuildLogObjGui::GetString(const std::vector<std::string>& array, std::size_t index) {
    return index < array.size() ? array[index] : std::string();
}

void NGuildLogObjGui::SplitHistoryData(std::string_view text, std::string& name1, int& value) {
    const std::vector<std::string> fields = SplitFields(text);
    name1 = GetString(fields, 0);
    value = GetInt(fields, 1);
}

// "Ann,Bob,300" gives Ann, Bob and 300; the shorter overload would read field 1, "Bob", as the
// number and give 0.
void NGuildLogObjGui::SplitHistoryData(std::string_view text, std::string& name1, std::string& name2,
                                       int& value) {
    const std::vector<std::string> fields = SplitFields(text);
    name1 = GetString(fields, 0);
    name2 = GetString(fields, 1);
    value = GetInt(fields, 2);
}
