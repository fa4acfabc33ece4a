#include "testing/player/CommandPlayer.h"

#include "client/base/NUtil.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/net/session/NSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiDragDropItem.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiPassThrough.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/text/NumberText.h"
#include "engine/text/Utf.h"
#include "testing/player/FieldUnits.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/RawRequest.h"
#include "testing/player/RequestWatch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace testing_player {
namespace {

using Kind = PlayerCommand::Kind;

// The steps of a drag between its press and its release.
constexpr int kDragMoves = 4;

// The transcript lines a missed expectation repeats, and the most kept for the expectations to look
// through (a long session without one forgets its oldest lines).
constexpr std::size_t kRecentLines = 10;
constexpr std::size_t kHeardLines = 100'000;

// The labels that hold a box's caption and its content, in the names the message-box families use.
constexpr std::array<const char*, 2> kCaptionLabels{"spCaptionText", "Label_Title"};
constexpr std::array<const char*, 2> kContentLabels{"spContentText", "Label_Message"};

// The labels under a dialog, hidden ones too, in the order of its tree: one collection serves both the
// question whether it is a box and its texts.
using Labels = std::vector<eng::GuiLabel*>;

Labels LabelsUnder(eng::SceneObject& root) {
    return root.GetComponentsInChildren<eng::GuiLabel>(true);
}

// The text of the first shown label of that name.
std::string LabelText(const Labels& labels, const char* name) {
    for (eng::GuiLabel* label : labels) {
        if (label->Owner().ActiveInHierarchy() && label->Owner().Name() == name) {
            return label->Text();
        }
    }
    return {};
}

template <std::size_t N>
std::string FirstLabelText(const Labels& labels, const std::array<const char*, N>& names) {
    for (const char* name : names) {
        if (std::string text = LabelText(labels, name); !text.empty()) {
            return text;
        }
    }
    return {};
}

bool IsMessageBox(const Labels& labels) {
    for (eng::GuiLabel* label : labels) {
        const std::string& name = label->Owner().Name();
        if (name == kCaptionLabels[0] || name == kContentLabels[0] || name == kContentLabels[1]) {
            return true;
        }
    }
    return false;
}

// The objects of the dialogs and panels standing now (shown, in a loaded scene, not closing), each once, in
// the order a depth-first walk of the world meets them: the active scene's first, then the persistent one's.
std::vector<eng::SceneObject*> StandingGuiObjects() {
    struct Standing {
        // The scene's rank, then the sibling number of each object from the root down.
        std::vector<int> place;
        eng::SceneObject* object;
    };
    std::vector<Standing> standing;
    eng::World& world = eng::World::Get();
    for (NGuiBase* gui : NGuiBase::Existing()) {
        eng::SceneObject* owner = gui->OwnerIfAttached();
        if (!owner || gui->m_WillClose || !owner->ActiveInHierarchy()) {
            continue;
        }
        const eng::Scene* scene = owner->GetScene();
        const int rank = scene == &world.ActiveScene() ? 0 : scene == &world.PersistentScene() ? 1 : -1;
        if (rank < 0 || std::any_of(standing.begin(), standing.end(),
                                    [owner](const Standing& known) { return known.object == owner; })) {
            continue;
        }
        std::vector<int> place;
        for (const eng::SceneObject* node = owner; node; node = node->Parent()) {
            place.push_back(node->SiblingIndex());
        }
        place.push_back(rank);
        std::reverse(place.begin(), place.end());
        standing.push_back({std::move(place), owner});
    }
    // A parent's place is a prefix of its children's and sorts before them, as the walk visits it first.
    std::sort(standing.begin(), standing.end(),
              [](const Standing& a, const Standing& b) { return a.place < b.place; });
    std::vector<eng::SceneObject*> objects;
    for (const Standing& known : standing) {
        objects.push_back(known.object);
    }
    return objects;
}

// The widget a touch on the object lands on: its own, else the first below it (a marker's body).
eng::GuiWidget* WidgetOf(eng::SceneObject& object) {
    if (eng::GuiWidget* own = object.GetComponent<eng::GuiWidget>()) {
        return own;
    }
    const std::vector<eng::GuiWidget*> below = object.GetComponentsInChildren<eng::GuiWidget>(false);
    return below.empty() ? nullptr : below.front();
}

// One name of a path, and the number among same-named siblings that "Name[N]" gives it (0: any of them).
struct PathName {
    std::string_view name;
    int index = 0;
};

// The names of a path from the root down; none when a number is malformed ("[0]", "[x]", "[]") or stands on
// the first name, which has no parent named to count it under.
std::optional<std::vector<PathName>> PathNames(std::string_view path) {
    std::vector<PathName> names;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        PathName part{name, 0};
        if (name.size() >= 2 && name.back() == ']') {
            const std::size_t open = name.rfind('[');
            const std::optional<std::int64_t> number =
                open == std::string_view::npos
                    ? std::nullopt
                    : eng::NumberText::ParseInt64(name.substr(open + 1, name.size() - open - 2));
            if (!number || *number < 1 || *number > 1000 || open == 0 || names.empty()) {
                return std::nullopt;
            }
            part = {name.substr(0, open), static_cast<int>(*number)};
        }
        names.push_back(part);
        if (slash == std::string_view::npos) {
            return names;
        }
        start = slash + 1;
    }
}

// The object's number among its parent's children of its name (from 1), 1 for a root.
int SiblingNumber(const eng::SceneObject& object, int* count = nullptr) {
    const eng::SceneObject* parent = object.Parent();
    int number = 1;
    int seen = 0;
    for (int i = 0; parent && i < parent->ChildCount(); ++i) {
        const eng::SceneObject* child = parent->GetChild(i);
        if (child && child->Name() == object.Name()) {
            ++seen;
            number = child == &object ? seen : number;
        }
    }
    if (count) {
        *count = parent ? seen : 1;
    }
    return number;
}

bool Matches(const eng::SceneObject& object, const std::vector<PathName>& names) {
    const eng::SceneObject* node = &object;
    for (std::size_t i = names.size(); i > 0; --i) {
        if (!node || node->Name() != names[i - 1].name ||
            (names[i - 1].index > 0 && SiblingNumber(*node) != names[i - 1].index)) {
            return false;
        }
        node = node->Parent();
    }
    return true;
}

// The object a path names: the world's first of that path, else the first whose names and numbers match.
// Active objects come first; `inactive` looks among the hidden ones too, to say why a path finds no widget.
eng::SceneObject* ObjectAt(const std::string& path, bool inactive = false) {
    if (eng::SceneObject* object = eng::World::Get().Find(path)) {
        return object;
    }
    const std::optional<std::vector<PathName>> names = PathNames(path);
    eng::SceneObject* found = nullptr;
    if (names) {
        eng::World::Get().ForEachObject(
            [&](eng::SceneObject& object) {
                if (!found && Matches(object, *names)) {
                    found = &object;
                }
            },
            inactive);
    }
    return found;
}

// The object's own line of the dump, or its first below it; "nothing" for an object the dump leaves out.
std::string DumpLine(eng::SceneObject& object) {
    std::string line = CommandPlayer::DumpForTranscript(
        [&object] { return eng::GuiDump::Tree(object, CommandPlayer::NumberedPath); },
        "the dump of " + CommandPlayer::NumberedPath(object));
    line = line.substr(0, line.find('\n'));
    return line.empty() ? "nothing" : "\"" + line + "\"";
}

// A widget that takes no touch: a button made not enabled, or a component of its object switched off.
bool IsDisabled(eng::GuiWidget& widget) {
    for (const auto& component : widget.Owner().Components()) {
        // A card's drag item is switched off outside the troop screens, and its tap still works.
        if (dynamic_cast<const eng::GuiDragDropItem*>(component.get())) {
            continue;
        }
        const auto* button = dynamic_cast<const eng::GuiButton*>(component.get());
        if (!component->Enabled() || (button && !button->IsEnabled())) {
            return true;
        }
    }
    return false;
}

// The widget that a path names, with its screen point (a GUI camera's or, for a widget standing over the
// 3D scene, the scene camera's); null when the path finds no visible widget, with the reason in `problem`:
// what the dump shows of it.
eng::GuiWidget* WidgetAt(const std::string& path, eng::Vector2& point, std::string& problem,
                         eng::Ref<eng::SceneObject>* named = nullptr) {
    const std::string quoted = PlayerCommand::Quoted(path);
    eng::SceneObject* object = ObjectAt(path);
    if (named) {
        *named = object;
    }
    if (!object) {
        eng::SceneObject* hidden = ObjectAt(path, true);
        problem =
            hidden ? quoted + " is hidden; the dump shows " + DumpLine(*hidden) : "no widget at " + quoted;
        return nullptr;
    }
    eng::GuiWidget* widget = WidgetOf(*object);
    if (!widget || !eng::GuiCamera::ScreenPointOf(*widget, point)) {
        problem = "no widget at " + quoted + "; the dump shows " + DumpLine(*object);
        return nullptr;
    }
    return widget;
}

// Why the widget cannot take the input that starts on it; empty when it can. A drag's end only marks
// where the finger lifts, so it is not asked.
std::string DisabledProblem(eng::GuiWidget& widget, const std::string& path) {
    return IsDisabled(widget)
               ? PlayerCommand::Quoted(path) + " is disabled; the dump shows " + DumpLine(widget.Owner())
               : std::string();
}

// Why a finger cannot touch the widget where it is: a clipping panel above it (a scroll list's) leaves it
// out of sight, so a touch there lands on the list or on nothing. Empty when it is in sight.
std::string ClippedProblem(eng::GuiWidget& widget, const std::string& path) {
    const eng::GuiPanel* panel = eng::GuiPanel::Find(widget.Owner());
    const eng::Rect world = widget.WorldRect();
    const eng::GuiPanel* clipper =
        panel ? panel->ClipperOf({world.Center().x, world.Center().y, widget.Owner().Position().z}) : nullptr;
    if (!clipper) {
        return {};
    }
    return PlayerCommand::Quoted(path) + " lies outside the clip of " +
           PlayerCommand::Quoted(CommandPlayer::NumberedPath(clipper->Owner())) +
           ": it is out of sight (scroll-to it, or drag the list, to bring it into view first); the dump "
           "shows " +
           DumpLine(widget.Owner());
}

// Why a finger cannot start a touch on the widget the path names (none there, hidden, disabled or out of a
// clip's sight); empty when it can, with the widget's point and the object aimed at.
std::string TouchProblem(const std::string& path, eng::Vector2& point, eng::Ref<eng::SceneObject>& aimed) {
    std::string problem;
    if (eng::GuiWidget* widget = WidgetAt(path, point, problem, &aimed)) {
        problem = DisabledProblem(*widget, path);
        if (problem.empty()) {
            problem = ClippedProblem(*widget, path);
        }
    }
    return problem;
}

// Why the press of a touch aimed at the object named by the path went elsewhere: what took it instead (a
// tutorial's talk frame over a lobby button), or that nothing did; empty when the object, one inside it or
// one holding it took it. Asked in the frame that took the touch in, of the press as the GUI kit dispatched
// it: a hit test of our own in the frame the touch went out can disagree with that dispatch.
std::string MissedProblem(const eng::Ref<eng::SceneObject>& aimed, const std::string& path) {
    const eng::GuiPress& press = eng::GuiCamera::LastPress();
    const eng::SceneObject* target = aimed.Get();
    const eng::SceneObject* taker = press.object.Get();
    // A press that went to an object gone since, or a target gone, cannot be told apart from a touch that
    // did its work (a button that closed its own dialog at once).
    if (press.frame != eng::Time::FrameCount() || !target || (press.hit && !taker)) {
        return {};
    }
    if (taker && (taker->IsChildOf(target) || target->IsChildOf(taker))) {
        return {};
    }
    return "the touch did not reach " + PlayerCommand::Quoted(path) + ": " +
           (taker ? PlayerCommand::Quoted(CommandPlayer::NumberedPath(*taker)) + " took it"
                  : std::string("no widget took it"));
}

// Whether the last press went to the waiting box ("Waiting for the server..."), which takes every touch
// while it stands.
bool TakenByTheWaitingBox() {
    const eng::SceneObject* box = NPopupMessageBox::sm_PopupMessageBox.Get();
    const eng::SceneObject* taker = eng::GuiCamera::LastPress().object.Get();
    return box && taker && taker->IsChildOf(box);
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
        // One line whatever the box says: line breaks and quotes are written as escapes, and every other
        // byte that is not printable text (a peer's terminal control) as "\xNN".
        std::string kept = *part;
        std::erase(kept, '\r');
        text += " \"";
        for (char c : eng::Utf::Printable(kept, true, "\"\\")) {
            text += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        text += '"';
    }
    return text;
}

bool CommandPlayer::ScreenStands() {
    return !eng::GuiDump::Screen(NumberedPath).empty();
}

std::string CommandPlayer::DumpForTranscript(const std::function<std::string()>& make,
                                             const std::string& what) {
    std::function<std::string(std::string_view)> keys =
        std::exchange(eng::GuiLabel::sm_TermKeyQuery, nullptr);
    std::string plain = make();
    eng::GuiLabel::sm_TermKeyQuery = std::move(keys);
    if (eng::GuiLabel::sm_TermKeyQuery && eng::Log::ConsoleLevel() <= eng::LogLevel::Debug) {
        if (std::string keyed = make(); keyed != plain) {
            eng::Log::Debug("{} with the terms' keys:\n{}", what, keyed);
        }
    }
    return plain;
}

std::string DialogView::TermKeys() const {
    std::string keys;
    for (const auto& [what, part] : {std::pair{"caption", &caption}, std::pair{"content", &content}}) {
        if (const std::string key = part->empty() ? std::string() : NUtil::TermKeyOf(*part); !key.empty()) {
            keys += (keys.empty() ? "" : ", ") + std::string(what) + " " + key;
        }
    }
    return keys;
}

CommandPlayer::CommandPlayer(Report report) : m_Report(std::move(report)) {}

CommandPlayer::~CommandPlayer() = default;

void CommandPlayer::Heard(const std::string& text) {
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        m_Recent.push_back(line);
        if (m_Recent.size() > kRecentLines) {
            m_Recent.pop_front();
        }
        // A screen template that could not load fails the script where it stood.
        if (line.rfind("error: template ", 0) == 0 && m_Failure.empty()) {
            m_Failure = LastStep() + ": " + line.substr(7);
            ++m_Failures;
        }
        m_Heard.push_back(std::move(line));
        if (m_Heard.size() > kHeardLines) {
            m_Heard.pop_front();
        }
        start = end + 1;
    }
}

void CommandPlayer::ReportRecent() {
    std::string text = "the last " + std::to_string(m_Recent.size()) + " transcript lines:";
    for (const std::string& line : m_Recent) {
        text += "\n  " + line;
    }
    m_Report(text);
}

bool CommandPlayer::Add(std::string_view line, int lineNumber) {
    std::string error;
    int column = 1;
    std::optional<PlayerCommand> command = PlayerCommand::Parse(line, lineNumber, error, column);
    if (!command) {
        if (!error.empty()) {
            const std::string text = PlayerCommand::Where(lineNumber, column) + ": error: " + error;
            m_Report(text);
            if (m_BadLine.empty()) {
                m_BadLine = text;
            }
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
    if (!m_Numbered) {
        return m_Current.source;
    }
    return "line " + std::to_string(m_Current.line) + ": " + m_Current.source;
}

std::string CommandPlayer::PathOf(const eng::SceneObject& object) {
    const std::string path = object.Path();
    if (eng::World::Get().Find(path) == &object) {
        return path;
    }
    // Markers and selectors of one kind share their name, and so do the rows of a list that hold them: the
    // path counts the object among its same-named siblings, and so each parent that the plain path would
    // not find (a button of a list's third row is "Row[3]/Button", not the first row's "Row/Button").
    const eng::SceneObject* parent = object.Parent();
    if (!parent) {
        return path;
    }
    int count = 0;
    const int number = SiblingNumber(object, &count);
    return PathOf(*parent) + "/" + object.Name() + (count > 1 ? "[" + std::to_string(number) + "]" : "");
}

std::string CommandPlayer::NumberedPath(const eng::SceneObject& object) {
    int count = 0;
    const int number = SiblingNumber(object, &count);
    std::string name = object.Name();
    if (count > 1) {
        name += "[" + std::to_string(number) + "]";
    }
    return object.Parent() ? NumberedPath(*object.Parent()) + "/" + name : name;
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
    std::vector<Labels> labels;
    eng::SceneObject* mainGui = nullptr;
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        mainGui = manager->m_MainGui.Get();
        for (const eng::Ref<NGuiBase>& dialog : manager->m_DialogList) {
            if (NGuiBase* gui = dialog.Get(); gui && gui->Owner().ActiveInHierarchy() && !gui->m_WillClose) {
                objects.push_back(&gui->Owner());
                labels.push_back(LabelsUnder(gui->Owner()));
            }
        }
    }
    // Boxes and popups opened outside the dialog stack, straight under a GUI camera, count too, and so do
    // the battle screen's step panels (the clear, reward and result panels of a battle's end).
    for (eng::SceneObject* owner : StandingGuiObjects()) {
        if (owner == mainGui || std::find(objects.begin(), objects.end(), owner) != objects.end()) {
            continue;
        }
        const eng::SceneObject* parent = owner->Parent();
        const bool underCamera =
            parent && (parent->Name().starts_with("UI Camera") || parent->Name() == "GameStepGroup");
        Labels under = LabelsUnder(*owner);
        if (underCamera || IsMessageBox(under)) {
            objects.push_back(owner);
            labels.push_back(std::move(under));
        }
    }
    std::vector<DialogView> views;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        views.push_back({objects[i]->Name(), FirstLabelText(labels[i], kCaptionLabels),
                         FirstLabelText(labels[i], kContentLabels), eng::Ref<eng::SceneObject>(objects[i])});
    }
    return views;
}

void CommandPlayer::OnFrame() {
    // A command that fails ends the frame's commands there: the run decides what follows, and nothing after
    // a failed expectation goes out meanwhile (a tap, a send).
    const int failedBefore = m_Failures;
    while (!m_Quit && !Stuck() && m_Failures == failedBefore) {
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
    m_Seconds = 0.0;
}

namespace {

// The finger the field's picker reads: a touch on a phone, the mouse elsewhere, as the device gives them.
struct FieldFinger {
    bool phone = false;
    void Press(const eng::Vector2& at) const {
        phone ? eng::Input::TouchBegan(0, at) : eng::Input::MouseDown(at);
    }
    void Move(const eng::Vector2& at) const {
        phone ? eng::Input::TouchMoved(0, at) : eng::Input::MouseMove(at);
    }
    void Lift(const eng::Vector2& at) const {
        phone ? eng::Input::TouchEnded(0, at) : eng::Input::MouseUp(at);
    }
};

}  // namespace

bool CommandPlayer::AdvanceTouch(int phase) {
    const PlayerCommand& command = m_Current;
    const NPickManagerBase* picker = NPickManagerBase::sm_Instance.Get();
    const FieldFinger finger{picker && picker->m_PhonePlatform};
    const bool drawn = !command.second.empty();
    if (phase == 0) {
        std::string problem;
        const std::optional<eng::Vector2> from = FieldPoint(command.first, problem);
        const std::optional<eng::Vector2> to = from && drawn ? FieldPoint(command.second, problem) : from;
        if (!from || !to) {
            return Fail(problem);
        }
        // A widget over the point takes the finger, as it takes a player's.
        if (!picker->IgnoreGui() && eng::GuiBlocksPoint(*from, picker->m_ThroughGuiTagList)) {
            const eng::SceneObject* widget = eng::GuiCamera::LastHitObject();
            return Fail("a widget stands over " + PlayerCommand::Quoted(command.first) + " at " +
                        std::to_string(static_cast<int>(from->x)) + "," +
                        std::to_string(static_cast<int>(from->y)) +
                        (widget ? " (" + PlayerCommand::Quoted(PathOf(*widget)) + " takes it)" : ""));
        }
        m_From = *from;
        m_To = *to;
        finger.Press(m_From);
        m_Report("touch " + command.first + (drawn ? " to " + command.second : ""));
        return false;
    }
    if (!drawn) {
        if (phase == 1) {
            finger.Lift(m_From);
            return false;
        }
        return true;
    }
    if (phase <= kDragMoves) {
        // A unit walks on while the finger is down: the finger follows it, as an eye would.
        std::string unseen;
        if (const std::optional<eng::Vector2> to = FieldPoint(command.second, unseen)) {
            m_To = *to;
        }
        const float share = static_cast<float>(phase) / static_cast<float>(kDragMoves);
        finger.Move(m_From + (m_To - m_From) * share);
        return false;
    }
    if (phase == kDragMoves + 1) {
        finger.Lift(m_To);
        return false;
    }
    return true;
}

std::string CommandPlayer::ErrorPlace(const PlayerCommand& command) const {
    return m_Numbered ? PlayerCommand::Where(command.line, command.column) : command.source;
}

bool CommandPlayer::Fail(const std::string& text) {
    m_Report(ErrorPlace(m_Current) + ": error: " + text);
    m_Failure = LastStep() + ": " + text;
    ++m_Failures;
    if (m_Diverged.empty()) {
        m_Diverged = "line " + std::to_string(m_Current.line) + ": " + text;
    }
    return true;
}

// The waiting box ("Waiting for the server...") stands over the screen while a request is out and takes
// every touch: it is no refusal, so a touch waits it out as a player would, up to kWaitingBoxSeconds of game
// time (past the client's own give-up: three tries of 60 s); past that the touch fails naming the requests
// still out. nullopt: no box, the touch goes on.
std::optional<bool> CommandPlayer::WaitOutTheWaitingBox() {
    const eng::SceneObject* box = NPopupMessageBox::sm_PopupMessageBox.Get();
    if (!box || !box->ActiveInHierarchy()) {
        m_BoxSeconds = 0.0;
        return std::nullopt;
    }
    m_Phase = 0;
    m_BoxSeconds += static_cast<double>(eng::Time::UnscaledDeltaTime());
    if (m_BoxSeconds <= kWaitingBoxSeconds) {
        return false;
    }
    return Fail("the waiting box \"Waiting for the server...\" stood over the screen for " +
                std::to_string(static_cast<long long>(kWaitingBoxSeconds)) + " seconds of game time" +
                RequestWatch::PendingNote());
}

bool CommandPlayer::Advance() {
    const PlayerCommand& command = m_Current;
    const int phase = m_Phase++;
    eng::Vector2 point;
    const bool touches = command.kind == Kind::Tap || command.kind == Kind::Drag ||
                         command.kind == Kind::Press || command.kind == Kind::Type || command.kind == Kind::Touch;
    if (touches && phase == 0 && m_Held) {
        // One finger: a touch while it is held would lift it.
        return Fail("a finger is held since line " + std::to_string(m_HeldLine) + ": release it first");
    }
    if (touches && phase == 0) {
        if (const std::optional<bool> waited = WaitOutTheWaitingBox()) {
            return *waited;
        }
    }
    switch (command.kind) {
        case Kind::Dump: {
            std::string screen;
            if (command.first.empty()) {
                screen = DumpForTranscript([] { return eng::GuiDump::Screen(NumberedPath); },
                                           "line " + std::to_string(command.line) + ": dump");
            } else if (eng::SceneObject* root = ObjectAt(command.first, true)) {
                screen = DumpForTranscript([root] { return eng::GuiDump::Tree(*root, NumberedPath); },
                                           "line " + std::to_string(command.line) + ": dump " +
                                               PlayerCommand::Quoted(command.first));
            } else {
                return Fail("no object at " + PlayerCommand::Quoted(command.first));
            }
            while (!screen.empty() && screen.back() == '\n') {
                screen.pop_back();
            }
            if (screen.empty() && command.first.empty()) {
                const std::string scene = SceneName();
                m_Report((scene.empty() ? std::string("dump") : "dump scene " + scene) +
                         ": nothing stands yet");
                return true;
            }
            m_Report("dump scene " + SceneName() + (command.first.empty() ? "" : " at " + command.first) +
                     "\n" + screen);
            return true;
        }
        case Kind::Tap:
            if (phase == 0) {
                if (std::string problem = TouchProblem(command.first, point, m_Aimed); !problem.empty()) {
                    return Fail(problem);
                }
                eng::Input::Tap(point);
                m_Report("tap " + command.first);
                return false;
            }
            // The touch was taken in at the start of this frame and answered by its updates; one the waiting
            // box took (it opened as the touch went out) goes again once the box is gone. One another widget
            // took fails at once: that widget did its own work, a request perhaps, and each try would send it
            // again.
            if (std::string problem = MissedProblem(m_Aimed, command.first); !problem.empty()) {
                if (TakenByTheWaitingBox()) {
                    if (const std::optional<bool> waited = WaitOutTheWaitingBox()) {
                        return *waited;
                    }
                }
                return Fail(problem);
            }
            return true;
        case Kind::Drag:
            if (phase == 0) {
                std::string problem;
                if (eng::GuiWidget* start = WidgetAt(command.first, m_From, problem, &m_Aimed)) {
                    // A drag may start on a list's item out of sight: the press moves the list, as a
                    // finger's on the list's edge does.
                    problem = DisabledProblem(*start, command.first);
                    if (problem.empty()) {
                        WidgetAt(command.second, m_To, problem);
                    }
                }
                if (!problem.empty()) {
                    return Fail(problem);
                }
                eng::Input::TouchBegan(0, m_From);
                m_Report("drag " + command.first + " to " + command.second);
                return false;
            }
            if (phase == 1) {
                if (std::string problem = MissedProblem(m_Aimed, command.first); !problem.empty()) {
                    eng::Input::TouchCanceled(0, m_From);
                    return Fail(problem);
                }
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
        case Kind::Press:
            if (phase == 0) {
                if (std::string problem = TouchProblem(command.first, m_HeldAt, m_Aimed); !problem.empty()) {
                    return Fail(problem);
                }
                eng::Input::TouchBegan(0, m_HeldAt);
                m_Held = true;
                m_HeldLine = command.line;
                m_Report("press " + command.first);
                return false;
            }
            if (std::string problem = MissedProblem(m_Aimed, command.first); !problem.empty()) {
                eng::Input::TouchCanceled(0, m_HeldAt);
                m_Held = false;
                return Fail(problem);
            }
            return true;
        case Kind::Release:
            if (phase == 0) {
                if (!m_Held) {
                    return Fail("no finger is held (press PATH holds one)");
                }
                m_From = m_HeldAt;
                m_To = m_HeldAt;
                if (!command.first.empty()) {
                    std::string problem;
                    if (!WidgetAt(command.first, m_To, problem)) {
                        return Fail(problem);
                    }
                }
                m_Report("release" + (command.first.empty() ? std::string() : " to " + command.first));
            }
            if (!command.first.empty() && phase < kDragMoves) {
                const float share = static_cast<float>(phase + 1) / static_cast<float>(kDragMoves);
                eng::Input::TouchMoved(0, m_From + (m_To - m_From) * share);
                return false;
            }
            if (m_Held) {
                eng::Input::TouchEnded(0, m_To);
                m_Held = false;
                return false;
            }
            return true;
        case Kind::Touch:
            return AdvanceTouch(phase);
        case Kind::Type: {
            if (phase == 0) {
                std::string problem;
                eng::GuiWidget* widget = WidgetAt(command.first, point, problem, &m_Aimed);
                if (!widget) {
                    return Fail(problem);
                }
                if (!widget->Owner().GetComponent<eng::GuiInput>()) {
                    return Fail("no input field at " + PlayerCommand::Quoted(command.first) +
                                "; the dump shows " + DumpLine(widget->Owner()));
                }
                if (std::string problem = DisabledProblem(*widget, command.first); !problem.empty()) {
                    return Fail(problem);
                }
                if (std::string problem = ClippedProblem(*widget, command.first); !problem.empty()) {
                    return Fail(problem);
                }
                // A touch selects the field, as a finger would.
                eng::Input::Tap(point);
                return false;
            }
            if (phase == 1) {
                eng::SceneObject* object = ObjectAt(command.first);
                eng::GuiInput* input = object ? object->GetComponent<eng::GuiInput>() : nullptr;
                if (!input || !input->IsSelected()) {
                    const std::string missed = MissedProblem(m_Aimed, command.first);
                    return Fail(missed.empty()
                                    ? "the input field at " + PlayerCommand::Quoted(command.first) +
                                          " did not take the touch"
                                    : missed);
                }
                // The text replaces the field's: a backspace for each character it holds, then the text.
                eng::Input::TypeText(std::string(eng::Utf::CodePointCount(input->Value()), '\b') +
                                     command.second);
                m_Report("type " + command.first + " \"" + command.second + "\"");
                return false;
            }
            return true;
        }
        case Kind::ScrollTo: {
            if (phase > 0) {
                return true;
            }
            std::string problem;
            eng::GuiWidget* widget = WidgetAt(command.first, point, problem, &m_Aimed);
            if (!widget) {
                return Fail(problem);
            }
            eng::GuiScrollView* list = nullptr;
            for (eng::SceneObject* above = widget->Owner().Parent(); above && !list;
                 above = above->Parent()) {
                list = above->GetComponent<eng::GuiScrollView>();
            }
            if (!list || !list->BringIntoView(*widget)) {
                return Fail("no scroll list holds " + PlayerCommand::Quoted(command.first) +
                            "; the dump shows " + DumpLine(widget->Owner()));
            }
            m_Report("scroll-to " + command.first);
            // The list's widgets take their new places in the next frame.
            return false;
        }
        case Kind::Key:
            if (phase == 0) {
                eng::Input::PressKey(command.key);
                m_Report("key " + command.first);
                return false;
            }
            return true;
        case Kind::App: {
            const bool background = command.first == "background";
            eng::Application::SetPaused(background);
            m_Report("app " + command.first);
            if (background) {
                // What the phone shows later: the notifications the game left as it went.
                for (const eng::LocalNotification& notice : eng::Platform::GetNotifications().Pending()) {
                    m_Report("notification " + std::to_string(notice.id) + " in " +
                             std::to_string(static_cast<long long>(notice.dueSeconds)) +
                             " s: " + PlayerCommand::Quoted(notice.title) + " " +
                             PlayerCommand::Quoted(notice.message));
                }
            }
            return true;
        }
        case Kind::WaitFrames:
            return ++m_Frames > command.frames;
        case Kind::WaitSeconds:
            // The game time of the frames after the one it started in; the small margin keeps a step's
            // rounding from adding a frame.
            if (phase > 0) {
                m_Seconds += static_cast<double>(eng::Time::UnscaledDeltaTime());
            }
            return phase > 0 && m_Seconds + 1e-6 >= command.seconds;
        case Kind::Walk:
            return AdvanceWalk();
        case Kind::Expect:
        case Kind::ExpectNot:
            return AdvanceExpect();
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
        case Kind::Send: {
            if (!NSession::Existing()) {
                return Fail("no game session to send " + command.first + " through");
            }
            auto request = std::make_shared<RawRequest>(command.first, command.second);
            request->Send({}, {});
            m_Report("send " + command.first + " " + command.second);
            return true;
        }
        case Kind::Sounds: {
            const std::vector<std::string> playing = eng::AudioSystem::Playing();
            if (playing.empty()) {
                m_Report("sounds: none");
            }
            for (const std::string& line : playing) {
                m_Report("sound " + line);
            }
            return true;
        }
        case Kind::Help:
            m_Report(PlayerCommand::Help());
            return true;
        case Kind::Quit:
            m_Quit = true;
            return true;
    }
    return true;
}

bool CommandPlayer::AdvanceWalk() {
    const PlayerCommand& command = m_Current;
    if (!m_Walk) {
        // Already there: the walk has nothing to do.
        const bool there =
            command.goal == PlayerCommand::Goal::Lobby ? LoginWalk::AtLobby() : LoginWalk::AtTitle();
        if (there) {
            m_Report("walk " + command.first + ": already there");
            return true;
        }
        LoginWalk::Options options;
        options.goal = command.goal;
        options.ownTranscript = false;
        options.dumpAtEnd = false;
        options.freeName = m_FreeName;
        m_Walk = std::make_unique<LoginWalk>(m_Nickname, m_Report, options);
    }
    m_Walk->OnFrame();
    if (m_Walk->Stuck()) {
        m_StuckAt = LastStep() + ": " + m_Walk->StuckAt();
        m_Walk.reset();
        return true;
    }
    if (m_Walk->Done()) {
        m_Walk.reset();
        return true;
    }
    return false;
}

bool CommandPlayer::AdvanceExpect() {
    const PlayerCommand& command = m_Current;
    const auto holds = [&command](const std::string& line) {
        return line.find(command.first) != std::string::npos;
    };
    // "expect not" leaves the mark where it is, so that several can look back to the same expectation.
    if (command.kind == Kind::ExpectNot) {
        const auto seen = std::find_if(m_Heard.begin(), m_Heard.end(), holds);
        if (seen != m_Heard.end()) {
            Fail(PlayerCommand::Quoted(command.first) + " appeared: " + PlayerCommand::Quoted(*seen));
            ReportRecent();
        }
        return true;
    }
    // The mark moves past the line that met the expectation, so that the next one looks after it.
    if (auto seen = std::find_if(m_Heard.begin(), m_Heard.end(), holds); seen != m_Heard.end()) {
        m_Heard.erase(m_Heard.begin(), seen + 1);
        return true;
    }
    if (++m_Frames > command.frames) {
        Fail(PlayerCommand::Quoted(command.first) + " did not appear within " +
             std::to_string(command.frames) + " frames");
        ReportRecent();
        return true;
    }
    return false;
}

}  // namespace testing_player
