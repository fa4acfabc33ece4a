#pragma once

#include "client/wire/NetGuildHistory.h"
#include "engine/core/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

// One guild log entry as coloured text: the entry's time on the first line, the kind's localised format
// filled with the entry's fields on the second. The combat log's rows build on it.
class NGuildLogObjGui : public eng::Component {
    ENG_CLASS(NGuildLogObjGui, eng::Component)
public:
    // One line of the text: its words, and the format they fill (none: the words joined by spaces).
    class LogLine {
    public:
        struct LogWord {
            std::string text;
            std::string hex;
            std::string GetString() const;
        };
        std::string m_Format;
        std::vector<LogWord> m_Words;

        void AddWord(std::string text, std::string hex = {});
        LogLine* Next() const { return m_Next.get(); }
        LogLine& SetNext(std::unique_ptr<LogLine> next);
        // The line, and after a line break the lines that follow it.
        std::string GetString() const;

    private:
        std::unique_ptr<LogLine> m_Next;
    };

    // The fields of an entry's data are at most this many: the longest kind reads four, and a longer text
    // from outside is cut rather than split without end.
    static constexpr std::size_t kMaxHistoryFields = 8;

    eng::Ref<eng::GuiLabel> m_TxLog;

    const std::optional<NetGuildHistory>& GuildHistory() const { return m_GuildHistory; }
    // A shown entry redraws the row; the row keeps a pointer-free copy and the address of the store's
    // entry, which the log list uses to tell what it already shows.
    void SetGuildHistory(const NetGuildHistory* history);
    const NetGuildHistory* ShownEntry() const { return m_ShownEntry; }
    // Whether the last redraw found words for the entry (a kind the news has none for shows no text).
    bool ShowsText() const { return m_ShowsText; }

    virtual void UpdateGuildLogObjGui();
    // The entry's text as lines; none without an entry or for a kind without text.
    virtual std::unique_ptr<LogLine> GetLogString() const;
    void OnClick_LogDetail();

    static std::vector<std::string> SplitFields(std::string_view data);
    static int GetInt(const std::vector<std::string>& array, std::size_t index);
    static std::string GetString(const std::vector<std::string>& array, std::size_t index);
    // The text's first field (or first two) and the number after them (0 when missing or not a number).
    static void SplitHistoryData(std::string_view text, std::string& name1, int& value);
    static void SplitHistoryData(std::string_view text, std::string& name1, std::string& name2, int& value);

private:
    std::optional<NetGuildHistory> m_GuildHistory;
    const NetGuildHistory* m_ShownEntry = nullptr;
    bool m_ShowsText = false;
};

ENG_OPERATIONS(NGuildLogObjGui, ENG_OP(OnClick_LogDetail))
