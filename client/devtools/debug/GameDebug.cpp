/*
 * Gathers log entries in one static list shared by all collectors. AddLog only stores an entry;
 * Start, when the gate is open, calls PrintAll to join the stored messages on a label.
 * PrintMessage works apart from the list: it takes one entry, adds a grid line for it and passes
 * it to the engine log by type.
 */
#include "client/devtools/debug/GameDebug.h"

#include "client/devtools/debug/NDebugGate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

std::vector<GameDebug::GameLog>& GameDebug::m_Logs() {
    // Built on the first call, so lines logged before any collector exists are kept.
    static std::vector<GameLog> logs;
    return logs;
}

void GameDebug::AddLog(GameLog::Type type, const std::string& message) {
    GameLog log;
    log.Initialization();
    log.m_Type = type;
    log.m_Message = message;
    m_Logs().push_back(std::move(log));
}

void GameDebug::Start() {
    sm_Instance = eng::Ref<GameDebug>(this);
    if (NDebugGate::Open()) {
        PrintAll();
    }
}

void GameDebug::OnDestroy() {
    // Only the registered collector clears the reference, so an older one destroyed late leaves
    // its successor registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void GameDebug::PrintAll() {
    std::string text;
    bool first = true;
    for (const GameLog& log : m_Logs()) {
        if (log.m_Message.empty()) {
            continue;
        }
        text = first ? log.m_Message : text + "\n" + log.m_Message;
        first = false;
    }
    if (eng::GuiLabel* label = m_PrintLabel.Get()) {
        label->SetText(text);
    }
}

void GameDebug::PrintMessage(const GameLog* log) {
    if (!log || !m_PrintMessage) {
        return;
    }
    eng::GuiLabel* line = m_ChildLogLabel.Get();
    eng::GuiGrid* grid = m_Grid.Get();
    // Without a template line or a grid, the entry still reaches the engine log below.
    if (line && grid) {
        // A line like the template's, under the grid.
        eng::SceneObject* copy = eng::SceneObject::Create(line->Owner().Name(), &grid->Owner());
        auto* label = copy->AddComponent<eng::GuiLabel>();
        label->SetDimensions(line->Width(), line->Height());
        label->SetText(log->m_Message);
        grid->Reposition();
    }
    switch (log->m_Type) {
        case GameLog::Type::Log:
            eng::Log::Info(log->m_Message);
            break;
        case GameLog::Type::Warring:
            eng::Log::Warning(log->m_Message);
            break;
        case GameLog::Type::Error:
            eng::Log::Error(log->m_Message);
            break;
        default:
            break;
    }
}
