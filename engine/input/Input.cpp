/*
 * Queues injected events and, once per frame, turns them into the state that the getters report.
 * The early-update hook, installed by the first Push or AddProcessor, runs ProcessFrame: it
 * retires what ended last frame, swaps the queue into the frame list, applies the events in order
 * and then calls the processors with that list. The state sits in one function-local static shared
 * by the methods here. Getters describe the last processed frame, so an event pushed now shows
 * only after the next ProcessFrame.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"

#include <algorithm>
#include <map>
#include <set>

namespace eng {

namespace {

struct Processor {
    int id;
    int order;
    std::function<void(const std::vector<InputEvent>&)> call;
};

// Touches are keyed by finger id, so mouse buttons, with their negative ids, come before the
// fingers when the map is walked.
struct InputState {
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frame;
    std::map<int, Touch> touches;
    std::vector<int> endedTouches;
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    Vector2 mouse{0.0f};
    std::string text;
    std::vector<Processor> processors;
    // The list a pass walks once a processor was added or removed during it: the pass goes on over the
    // processors it began with (the running one's call stays where it is), the change shows from the next
    // frame. Taken only on such a change, so that a frame copies nothing.
    std::vector<Processor> running;
    bool runningTaken = false;
    // Above zero while the outer processor loop runs; KeepRunningList and a nested ProcessFrame
    // both check it.
    int passes = 0;
    int nextId = 1;
    bool hooked = false;
};

InputState& InputS() {
    static InputState state;
    return state;
}

// Button 0 becomes -1 and button 1 becomes -2, which keeps the mouse apart from finger ids of zero
// and up.
constexpr int MouseFinger(int button) {
    return -1 - button;
}

// Called before the processor list changes.
void KeepRunningList(InputState& s) {
    // Only the first change in a pass takes the snapshot; later ones edit just the new list.
    if (s.passes > 0 && !s.runningTaken) {
        // The move keeps the elements where they are; the list goes on as a copy.
        s.running = std::move(s.processors);
        s.processors = s.running;
        s.runningTaken = true;
    }
}

}  // namespace

// The flag is set once and survives Reset, so the hook is not registered twice.
void Input::EnsureHook() {
    if (!InputS().hooked) {
        InputS().hooked = true;
        Application::AddFrameHook(FramePhase::EarlyUpdate, [] { Input::ProcessFrame(); });
    }
}

void Input::Push(InputEvent event) {
    EnsureHook();
    InputS().queue.push_back(std::move(event));
}

void Input::TouchBegan(int fingerId, const Vector2& position) {
    Push({InputEvent::Kind::TouchBegan, fingerId, position, KeyCode::None, {}});
}
void Input::TouchMoved(int fingerId, const Vector2& position) {
    Push({InputEvent::Kind::TouchMoved, fingerId, position, KeyCode::None, {}});
}
void Input::TouchEnded(int fingerId, const Vector2& position) {
    Push({InputEvent::Kind::TouchEnded, fingerId, position, KeyCode::None, {}});
}
void Input::TouchCanceled(int fingerId, const Vector2& position) {
    Push({InputEvent::Kind::TouchCanceled, fingerId, position, KeyCode::None, {}});
}
// Both events are consumed together, so the frame's state shows the touch as Ended; its beginning
// is seen only in the event list.
void Input::Tap(const Vector2& position, int fingerId) {
    TouchBegan(fingerId, position);
    TouchEnded(fingerId, position);
}
void Input::MouseDown(const Vector2& position, int button) {
    TouchBegan(MouseFinger(button), position);
}
void Input::MouseUp(const Vector2& position, int button) {
    TouchEnded(MouseFinger(button), position);
}
// Carries button 0's id because ProcessFrame takes the mouse position from events with negative
// ids.
void Input::MouseMove(const Vector2& position) {
    Push({InputEvent::Kind::MouseMove, MouseFinger(0), position, KeyCode::None, {}});
}
void Input::KeyDown(KeyCode key) {
    Push({InputEvent::Kind::KeyDown, 0, {}, key, {}});
}
void Input::KeyUp(KeyCode key) {
    Push({InputEvent::Kind::KeyUp, 0, {}, key, {}});
}
void Input::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}
void Input::TypeText(std::string text) {
    Push({InputEvent::Kind::Text, 0, {}, KeyCode::None, std::move(text)});
}
std::size_t Input::PendingCount() {
    return InputS().queue.size();
}

const std::vector<InputEvent>& Input::FrameEvents() {
    return InputS().frame;
}

// Mouse buttons are left out; a finger that ended this frame still counts.
int Input::TouchCount() {
    int count = 0;
    for (const auto& [id, touch] : InputS().touches) {
        count += id >= 0 ? 1 : 0;
    }
    return count;
}

// The index runs over fingers in ascending id order, not order of arrival: with ids -1, 3 and 7,
// index 1 gives finger 7. An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    for (const auto& [id, touch] : InputS().touches) {
        if (id >= 0 && index-- == 0) {
            return touch;
        }
    }
    return {};
}

// A key released this frame still reads as held, since ProcessFrame drops it from the held set at
// the start of the next one.
bool Input::GetKey(KeyCode key) {
    return InputS().held.contains(key) || InputS().down.contains(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputS().down.contains(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputS().up.contains(key);
}

bool Input::GetMouseButton(int button) {
    return InputS().touches.contains(MouseFinger(button));
}

bool Input::GetMouseButtonDown(int button) {
    auto it = InputS().touches.find(MouseFinger(button));
    return it != InputS().touches.end() && it->second.phase == Touch::Phase::Began;
}

// A cancelled press does not count as a release.
bool Input::GetMouseButtonUp(int button) {
    auto it = InputS().touches.find(MouseFinger(button));
    return it != InputS().touches.end() && (it->second.phase == Touch::Phase::Ended);
}

Vector2 Input::MousePosition() {
    return InputS().mouse;
}
const std::string& Input::InputString() {
    return InputS().text;
}

// Clears the held and up sets too, so that GetKey and GetKeyUp also stop reporting the key. The
// event itself stays in FrameEvents.
bool Input::TakeKeyDown(KeyCode key) {
    InputState& s = InputS();
    if (s.down.erase(key) == 0) {
        return false;
    }
    s.held.erase(key);
    s.up.erase(key);
    return true;
}

// Ids come from a rising counter. The stable sort keeps processors of equal order in the sequence
// they were added.
int Input::AddProcessor(std::function<void(const std::vector<InputEvent>&)> processor, int order) {
    EnsureHook();
    InputState& s = InputS();
    KeepRunningList(s);
    int id = s.nextId++;
    s.processors.push_back({id, order, std::move(processor)});
    std::stable_sort(s.processors.begin(), s.processors.end(),
                     [](const Processor& a, const Processor& b) { return a.order < b.order; });
    return id;
}

// An unknown id removes nothing.
void Input::RemoveProcessor(int id) {
    InputState& s = InputS();
    KeepRunningList(s);
    std::erase_if(s.processors, [id](const Processor& p) { return p.id == id; });
}

void Input::ProcessFrame() {
    InputState& s = InputS();
    // Touches that ended last frame leave; the others stand still until an event moves them.
    // Most frames carry no input: what is empty is left as it is.
    if (!s.endedTouches.empty()) {
        for (int id : s.endedTouches) {
            s.touches.erase(id);
        }
        s.endedTouches.clear();
    }
    // Deltas must start from zero here, because moves add to them below.
    for (auto& [id, touch] : s.touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
    if (!s.up.empty()) {
        for (KeyCode key : s.up) {
            s.held.erase(key);
        }
        s.up.clear();
    }
    if (!s.down.empty()) {
        s.down.clear();
    }
    s.text.clear();
    // The swap reuses both buffers. Events that a processor pushes during the pass land in the
    // emptied queue and wait for the next frame.
    s.frame.swap(s.queue);
    s.queue.clear();

    for (const InputEvent& event : s.frame) {
        switch (event.kind) {
            case InputEvent::Kind::TouchBegan:
                s.touches[event.fingerId] = {event.fingerId, event.position, Vector2(0.0f),
                                             Touch::Phase::Began};
                break;
            case InputEvent::Kind::TouchMoved: {
                Touch& touch = s.touches[event.fingerId];
                touch.fingerId = event.fingerId;
                // Several moves in a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10.
                touch.deltaPosition += event.position - touch.position;
                touch.position = event.position;
                // A touch that began this frame keeps Began even when it also moved, so the press
                // is not hidden from GetMouseButtonDown.
                if (touch.phase != Touch::Phase::Began) {
                    touch.phase = Touch::Phase::Moved;
                }
                break;
            }
            case InputEvent::Kind::TouchEnded:
            case InputEvent::Kind::TouchCanceled: {
                Touch& touch = s.touches[event.fingerId];
                touch.fingerId = event.fingerId;
                touch.position = event.position;
                touch.phase =
                    event.kind == InputEvent::Kind::TouchEnded ? Touch::Phase::Ended : Touch::Phase::Canceled;
                // The touch stays in the map for now so that the getters can report how it ended.
                s.endedTouches.push_back(event.fingerId);
                break;
            }
            case InputEvent::Kind::MouseMove:
                break;
            case InputEvent::Kind::KeyDown:
                s.down.insert(event.key);
                s.held.insert(event.key);
                break;
            case InputEvent::Kind::KeyUp:
                s.up.insert(event.key);
                break;
            case InputEvent::Kind::Text:
                s.text += event.text;
                break;
        }
        // Mouse presses and releases update the position as well as moves do; fingers with ids of
        // zero and up leave it alone. Key and text events carry no position.
        if (event.fingerId < 0 && event.kind != InputEvent::Kind::KeyDown &&
            event.kind != InputEvent::Kind::KeyUp && event.kind != InputEvent::Kind::Text) {
            s.mouse = event.position;
        }
    }
    if (s.passes > 0) {
        // A pass from inside a processor walks a copy of its own.
        const auto processors = s.processors;
        // This is the current list, so it includes changes made during the outer pass.
        for (const Processor& processor : processors) {
            processor.call(s.frame);
        }
        return;
    }
    ++s.passes;
    for (std::size_t i = 0;; ++i) {
        // Chosen again at each step, since the last call may have caused the snapshot. The index
        // stays right because the snapshot holds the same processors in the same order.
        const std::vector<Processor>& list = s.runningTaken ? s.running : s.processors;
        if (i >= list.size()) {
            break;
        }
        list[i].call(s.frame);
    }
    --s.passes;
    // From here on the changed list is the one in use.
    if (s.runningTaken) {
        s.running.clear();
        s.runningTaken = false;
    }
}

// The id counter is kept along with the processors, so ids already given out are not issued again.
void Input::Reset() {
    InputState& s = InputS();
    s.queue.clear();
    s.frame.clear();
    s.touches.clear();
    s.endedTouches.clear();
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.mouse = Vector2(0.0f);
}

}  // namespace eng
