#include "testing/player/CommandPlayer.h"

#include "client/app/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"

#include <algorithm>
#include <array>

namespace testing_player {
namespace {

using Kind = PlayerCommand::Kind;

// The steps of a drag between its press and its release.
constexpr int kDragMoves = 4;

// The labels that hold a box's caption and its content, in the names the message-box families use.
constexpr std::array<const char*, 2> kCaptionLabels{"spCaptionText", "Label_Title"};
constexpr std::array<const char*, 2> kContentLabels{"spContentText", "Label_Message"};

std::string LabelText(eng::SceneObject& root, const char* name) {
    for (eng::GuiLabel* label : root.GetComponentsInChildren<eng::GuiLabel>()) {
        if (label->Owner().Name() == name) {
            return label->Text();
        }
    }
    return {};
}

template <std::size_t N>
std::string FirstLabelText(eng::SceneObject& root, const std::array<const char*, N>& names) {
    for (const char* name : names) {
        if (std::string text = LabelText(root, name); !text.empty()) {
            return text;
        }
    }
    return {};
}

bool IsMessageBox(eng::SceneObject& object) {
    for (eng::GuiLabel* label : object.GetComponentsInChildren<eng::GuiLabel>(true)) {
        const std::string& name = label->Owner().Name();
        if (name == kCaptionLabels[0] || name == kContentLabels[0] || name == kContentLabels[1]) {
            return true;
        }
    }
    return false;
}

// The widget a touch on the object lands on: its own, else the first below it (a marker's body).
eng::GuiWidget* WidgetOf(eng::SceneObject& object) {
    if (eng::GuiWidget* own = object.GetComponent<eng::GuiWidget>()) {
        return own;
    }
    const std::vector<eng::GuiWidget*> below = object.GetComponentsInChildren<eng::GuiWidget>(false);
    return below.empty() ? nullptr : below.front();
}

// A last name ending in "[N]" (N from 1): its Nth child of that name under the object the rest names.
bool SplitIndex(const std::string& path, std::string& parent, std::string& name, int& index) {
    if (path.size() < 4 || path.back() != ']') {
        return false;
    }
    const std::size_t open = path.rfind('[');
    const std::size_t slash = path.rfind('/');
    if (open == std::string::npos || slash == std::string::npos || open < slash ||
        open + 2 > path.size() - 1) {
        return false;
    }
    const std::optional<std::int64_t> number =
        eng::NumberText::ParseInt64(std::string_view(path).substr(open + 1, path.size() - open - 2));
    if (!number || *number < 1 || *number > 1000) {
        return false;
    }
    parent = path.substr(0, slash);
    name = path.substr(slash + 1, open - slash - 1);
    index = static_cast<int>(*number);
    return !name.empty();
}

// The object a path names: the world's first of that path, or the numbered one of same-named siblings.
eng::SceneObject* ObjectAt(const std::string& path) {
    if (eng::SceneObject* object = eng::World::Get().Find(path)) {
        return object;
    }
    std::string parentPath;
    std::string name;
    int index = 0;
    if (!SplitIndex(path, parentPath, name, index)) {
        return nullptr;
    }
    eng::SceneObject* parent = eng::World::Get().Find(parentPath);
    for (int i = 0, seen = 0; parent && i < parent->ChildCount(); ++i) {
        eng::SceneObject* child = parent->GetChild(i);
        if (child && child->Name() == name && ++seen == index) {
            return child;
        }
    }
    return nullptr;
}

// The widget that a path names, with its screen point (a GUI camera's or, for a widget standing over the
// 3D scene, the scene camera's); null when the path finds no visible widget.
eng::GuiWidget* WidgetAt(const std::string& path, eng::Vector2& point) {
    eng::SceneObject* object = ObjectAt(path);
    eng::GuiWidget* widget = object ? WidgetOf(*object) : nullptr;
    if (!widget || !eng::GuiCamera::ScreenPointOf(*widget, point)) {
        return nullptr;
    }
    return widget;
}

CommandPlayer::StartHook& CurrentStartHook() {
    static CommandPlayer::StartHook hook;
    return hook;
}

}  // namespace

std::string DialogView::Describe() const {
    std::string text = name;
    for (const std::string* part : {&caption, &content}) {
        if (part->empty()) {
            continue;
        }
        // One line whatever the box says: line breaks and quotes are written as escapes.
        text += " \"";
        for (char c : *part) {
            if (c == '\n') {
                text += "\\n";
            } else if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (c != '\r') {
                text += c;
            }
        }
        text += '"';
    }
    return text;
}

CommandPlayer::CommandPlayer(Report report) : m_Report(std::move(report)) {}

bool CommandPlayer::Add(std::string_view line, int lineNumber) {
    std::string error;
    std::optional<PlayerCommand> command = PlayerCommand::Parse(line, lineNumber, error);
    if (!command) {
        if (!error.empty()) {
            m_Report("line " + std::to_string(lineNumber) + ": error: " + error);
        }
        return error.empty();
    }
    m_Queue.push_back(std::move(*command));
    return true;
}

bool CommandPlayer::AddAt(std::string_view line, int lineNumber, std::int64_t frame) {
    if (!Add(line, lineNumber)) {
        return false;
    }
    if (!m_Queue.empty()) {
        m_Queue.back().frame = frame;
    }
    return true;
}

void CommandPlayer::SetStartHook(StartHook hook) {
    CurrentStartHook() = std::move(hook);
}

std::string CommandPlayer::LastStep() const {
    if (!m_HasRun) {
        return "before the first command";
    }
    return "line " + std::to_string(m_Current.line) + ": " + m_Current.source;
}

std::string CommandPlayer::PathOf(const eng::SceneObject& object) {
    const std::string path = object.Path();
    if (eng::World::Get().Find(path) == &object) {
        return path;
    }
    // Markers and selectors of one kind share their name: the path counts the object among its siblings.
    const eng::SceneObject* parent = object.Parent();
    int seen = 0;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        const eng::SceneObject* child = parent->GetChild(i);
        seen += child && child->Name() == object.Name() ? 1 : 0;
        if (child == &object) {
            return path + "[" + std::to_string(seen) + "]";
        }
    }
    return path;
}

bool CommandPlayer::IsUp(const eng::SceneObject* object) {
    return object && !object->IsDestroying() && object->ActiveInHierarchy();
}

std::string CommandPlayer::TapLine(const eng::SceneObject& object) {
    std::string quoted;
    for (char c : PathOf(object)) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return "tap \"" + quoted + "\"";
}

std::string CommandPlayer::SceneName() {
    return eng::SceneManager::ActiveScene().Name();
}

std::vector<DialogView> CommandPlayer::OpenDialogs() {
    std::vector<eng::SceneObject*> objects;
    eng::SceneObject* mainGui = nullptr;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        mainGui = manager->m_MainGui.Get();
        for (const eng::Ref<NGuiBase>& dialog : manager->m_DialogList) {
            if (NGuiBase* gui = dialog.Get(); gui && gui->Owner().ActiveInHierarchy() && !gui->m_WillClose) {
                objects.push_back(&gui->Owner());
            }
        }
    }
    // Boxes and popups opened outside the dialog stack, straight under a GUI camera, count too.
    for (NGuiBase* gui : eng::World::Get().FindObjectsOfType<NGuiBase>()) {
        eng::SceneObject& owner = gui->Owner();
        const eng::SceneObject* parent = owner.Parent();
        const bool underCamera = parent && parent->Name().starts_with("UI Camera");
        if (!gui->m_WillClose && &owner != mainGui && (underCamera || IsMessageBox(owner)) &&
            std::find(objects.begin(), objects.end(), &owner) == objects.end()) {
            objects.push_back(&owner);
        }
    }
    std::vector<DialogView> views;
    for (eng::SceneObject* object : objects) {
        views.push_back({object->Name(), FirstLabelText(*object, kCaptionLabels),
                         FirstLabelText(*object, kContentLabels)});
    }
    return views;
}

void CommandPlayer::OnFrame() {
    while (!m_Quit && !Stuck()) {
        if (!m_Running) {
            if (m_Queue.empty() || m_Queue.front().frame > eng::Time::FrameCount()) {
                return;
            }
            Start(std::move(m_Queue.front()));
            m_Queue.pop_front();
        }
        if (!Advance()) {
            return;
        }
        m_Running = false;
    }
}

void CommandPlayer::Start(PlayerCommand command) {
    const std::int64_t frame = eng::Time::FrameCount();
    if (command.frame >= 0 && frame > command.frame && m_Diverged.empty()) {
        m_Diverged = "line " + std::to_string(command.line) + ": " + command.source + ": recorded in frame " +
                     std::to_string(command.frame) + ", its turn came only in frame " + std::to_string(frame);
    }
    if (const StartHook& hook = CurrentStartHook()) {
        hook(command, frame);
    }
    m_Current = std::move(command);
    m_Running = true;
    m_HasRun = true;
    m_Phase = 0;
    m_Frames = 0;
}

bool CommandPlayer::Fail(const std::string& text) {
    m_Report("line " + std::to_string(m_Current.line) + ": error: " + text);
    if (m_Diverged.empty()) {
        m_Diverged = "line " + std::to_string(m_Current.line) + ": " + text;
    }
    return true;
}

bool CommandPlayer::Advance() {
    const PlayerCommand& command = m_Current;
    const int phase = m_Phase++;
    eng::Vector2 point;
    switch (command.kind) {
        case Kind::Dump: {
            std::string screen = eng::GuiDump::Screen();
            while (!screen.empty() && screen.back() == '\n') {
                screen.pop_back();
            }
            m_Report("dump scene " + SceneName() + "\n" + screen);
            return true;
        }
        case Kind::Tap:
            if (phase == 0) {
                if (!WidgetAt(command.first, point)) {
                    return Fail("no widget at \"" + command.first + "\"");
                }
                eng::Input::Tap(point);
                m_Report("tap " + command.first);
                return false;
            }
            // The touch was taken in at the start of this frame and answered by its updates.
            return true;
        case Kind::Drag:
            if (phase == 0) {
                if (!WidgetAt(command.first, m_From)) {
                    return Fail("no widget at \"" + command.first + "\"");
                }
                if (!WidgetAt(command.second, m_To)) {
                    return Fail("no widget at \"" + command.second + "\"");
                }
                eng::Input::TouchBegan(0, m_From);
                m_Report("drag " + command.first + " to " + command.second);
                return false;
            }
            if (phase <= kDragMoves) {
                const float share = static_cast<float>(phase) / static_cast<float>(kDragMoves);
                eng::Input::TouchMoved(0, m_From + (m_To - m_From) * share);
                return false;
            }
            if (phase == kDragMoves + 1) {
                eng::Input::TouchEnded(0, m_To);
                return false;
            }
            return true;
        case Kind::Type: {
            if (phase == 0) {
                eng::GuiWidget* widget = WidgetAt(command.first, point);
                if (!widget) {
                    return Fail("no widget at \"" + command.first + "\"");
                }
                if (!widget->Owner().GetComponent<eng::GuiInput>()) {
                    return Fail("no input field at \"" + command.first + "\"");
                }
                // A touch selects the field, as a finger would.
                eng::Input::Tap(point);
                return false;
            }
            if (phase == 1) {
                eng::SceneObject* object = ObjectAt(command.first);
                eng::GuiInput* input = object ? object->GetComponent<eng::GuiInput>() : nullptr;
                if (!input || !input->IsSelected()) {
                    return Fail("the input field at \"" + command.first + "\" did not take the touch");
                }
                // The text replaces the field's: a backspace for each character it holds, then the text.
                eng::Input::TypeText(std::string(eng::Utf::CodePointCount(input->Value()), '\b') +
                                     command.second);
                m_Report("type " + command.first + " \"" + command.second + "\"");
                return false;
            }
            return true;
        }
        case Kind::Key:
            if (phase == 0) {
                eng::Input::PressKey(command.key);
                m_Report("key " + command.first);
                return false;
            }
            return true;
        case Kind::WaitFrames:
            return ++m_Frames > command.frames;
        case Kind::WaitScene:
        case Kind::WaitDialog: {
            const bool reached = command.kind == Kind::WaitScene ? SceneName() == command.first : [&] {
                for (const DialogView& dialog : OpenDialogs()) {
                    if (dialog.name == command.first) {
                        return true;
                    }
                }
                return false;
            }();
            if (reached) {
                return true;
            }
            if (++m_Frames > command.frames) {
                // The wait is over either way; the run decides whether play goes on.
                m_StuckAt = LastStep() + ": not within " + std::to_string(command.frames) + " frames";
                return true;
            }
            return false;
        }
        case Kind::Quit:
            m_Quit = true;
            return true;
    }
    return true;
}

}  // namespace testing_player
