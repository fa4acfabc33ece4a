#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// A collector of log lines for the whole run; a collector on a scene shows the lines gathered so far when it
// starts.
class GameDebug : public eng::Component {
    ENG_CLASS(GameDebug, eng::Component)
public:
    struct GameLog {
        enum class Type { None = 0, Log = 1, Warring = 2, Error = 3, Max = 4 };
        Type m_Type = Type::None;
        std::string m_Message;
        void Initialization() {
            m_Type = Type::None;
            m_Message.clear();
        }
    };

    static inline eng::Ref<GameDebug> sm_Instance;
    // Every line of the run, never emptied.
    static std::vector<GameLog>& m_Logs();

    bool m_PrintMessage = false;
    eng::Ref<eng::GuiLabel> m_PrintLabel;
    eng::Ref<eng::GuiLabel> m_ChildLogLabel;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::GuiScrollView> m_ScrollView;

    static void Log(const std::string& message) { AddLog(GameLog::Type::Log, message); }
    static void LogWarning(const std::string& message) { AddLog(GameLog::Type::Warring, message); }
    static void LogError(const std::string& message) { AddLog(GameLog::Type::Error, message); }
    static void AddLog(GameLog::Type type, const std::string& message);

    void Start() override;
    void OnDestroy() override;
    // The non-empty messages joined by line breaks on the print label.
    void PrintAll();
    // One entry as a line of the grid and in the platform log.
    void PrintMessage(const GameLog* log);
};

ENG_OPERATIONS(GameDebug)
