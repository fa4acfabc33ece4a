/*
 * Turns touch events into one-finger and two-finger gestures and hands each to the handlers
 * subscribed to its type. The first subscription hooks ProcessEvents to the input. One shared
 * state holds at most two fingers: the second to land switches to the path of BeginTwo, MoveTwo
 * and EndTwo, which lasts until either lifts. The picker and the GUI test are asked as a finger
 * lands, and their answers travel with its later gestures.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <map>

namespace eng {

namespace {

struct Subscription {
    int id;
    GestureType type;
    GestureRecognizer::Handler handler;
};

struct Finger {
    int id;
    // The drag threshold is measured from here; it is moved to the current position when the other
    // finger of a pair lifts.
    Vector2 start;
    Vector2 position;
    double startTime;
    // Not owned; kept from the landing of the finger until it lifts.
    SceneObject* picked;
    bool overGui;
    bool dragging = false;
};

struct GestureState {
    std::vector<Subscription> handlers;
    int nextId = 1;
    bool hooked = false;
    std::function<SceneObject*(const Vector2&)> picker;
    std::function<bool(const Vector2&)> guiTest;
    std::vector<Finger> fingers;
    // Two-finger state.
    bool two = false;
    // The midpoint where the pair began, against which the drag threshold is measured; twoMid,
    // distance and angle instead follow each move and are the base of the next change.
    Vector2 twoStart{0.0f};
    Vector2 twoMid{0.0f};
    float distance = 0.0f;
    float angle = 0.0f;
    bool pinching = false;
    bool twisting = false;
    bool dragging2 = false;
    double twoStartTime = 0.0;
};

GestureState& GestureS() {
    static GestureState state;
    return state;
}

void Fire(GestureType type, const Gesture& gesture) {
    // The matching handlers are copied first, so a handler may subscribe or unsubscribe while it
    // runs. One removed during this call is still called if it was in the copy.
    std::vector<GestureRecognizer::Handler> calls;
    for (const Subscription& s : GestureS().handlers) {
        if (s.type == type) {
            calls.push_back(s.handler);
        }
    }
    for (auto& call : calls) {
        call(gesture);
    }
}

// The pointer leads into the fingers vector and holds only until a finger is added or erased.
Finger* FindFinger(int id) {
    for (Finger& f : GestureS().fingers) {
        if (f.id == id) {
            return &f;
        }
    }
    return nullptr;
}

Gesture OneFinger(const Finger& f, const Vector2& delta) {
    Gesture g;
    g.fingerIndex = f.id;
    g.touchCount = 1;
    g.position = f.position;
    g.startPosition = f.start;
    g.deltaPosition = delta;
    // Subtracted in double and narrowed afterwards, so a long running time does not cost the short
    // interval its precision.
    g.actionTime = static_cast<float>(Time::UnscaledTime() - f.startTime);
    g.pickedObject = f.picked;
    g.isOverGui = f.overGui;
    return g;
}

Gesture TwoFingers(const Vector2& delta) {
    GestureState& s = GestureS();
    Gesture g;
    g.touchCount = 2;
    g.position = s.twoMid;
    g.startPosition = s.twoStart;
    g.deltaPosition = delta;
    g.actionTime = static_cast<float>(Time::UnscaledTime() - s.twoStartTime);
    // The fingers stand in landing order, so the pair reports the object and GUI cover of the one
    // that landed first.
    g.pickedObject = s.fingers.empty() ? nullptr : s.fingers.front().picked;
    g.isOverGui = !s.fingers.empty() && s.fingers.front().overGui;
    return g;
}

float AngleOf(const Vector2& a, const Vector2& b) {
    return std::atan2(b.y - a.y, b.x - a.x) * Mathf::Rad2Deg;
}

// Sends an end for each gesture that had begun, then TouchUp2Fingers. It must run while both
// fingers are still listed, because TwoFingers reads the first one.
void EndTwo(bool canceled) {
    GestureState& s = GestureS();
    if (!s.two) {
        return;
    }
    Gesture g = TwoFingers(Vector2(0.0f));
    if (s.pinching) {
        Fire(GestureType::PinchEnd, g);
    }
    if (s.twisting) {
        Fire(GestureType::TwistEnd, g);
    }
    if (s.dragging2) {
        // A cancelled two-finger drag closes with Cancel2Fingers alone, whereas a one-finger drag
        // gets Cancel and then DragEnd.
        Fire(canceled ? GestureType::Cancel2Fingers : GestureType::DragEnd2Fingers, g);
    } else if (canceled) {
        Fire(GestureType::Cancel2Fingers, g);
    }
    Fire(GestureType::TouchUp2Fingers, g);
    s.two = s.pinching = s.twisting = s.dragging2 = false;
}

// Needs both fingers in the list. It records their midpoint, distance and angle, so that the first
// move reports only the change since this moment.
void BeginTwo() {
    GestureState& s = GestureS();
    Finger& a = s.fingers[0];
    Finger& b = s.fingers[1];
    // A one-finger drag under way gives way to the two-finger gesture.
    if (a.dragging) {
        a.dragging = false;
        Fire(GestureType::Cancel, OneFinger(a, Vector2(0.0f)));
        Fire(GestureType::DragEnd, OneFinger(a, Vector2(0.0f)));
    }
    s.two = true;
    s.twoMid = s.twoStart = (a.position + b.position) * 0.5f;
    s.distance = Distance(a.position, b.position);
    s.angle = AngleOf(a.position, b.position);
    s.twoStartTime = Time::UnscaledTime();
    Fire(GestureType::TouchStart2Fingers, TwoFingers(Vector2(0.0f)));
}

// Runs for each move event of either finger, with the other at its last known place: one finger
// moving 10 to the right shifts the midpoint by 5.
void MoveTwo() {
    GestureState& s = GestureS();
    Finger& a = s.fingers[0];
    Finger& b = s.fingers[1];
    Vector2 mid = (a.position + b.position) * 0.5f;
    Vector2 delta = mid - s.twoMid;
    s.twoMid = mid;
    float distance = Distance(a.position, b.position);
    float angle = AngleOf(a.position, b.position);
    float pinch = distance - s.distance;
    // The angle jumps at 180 degrees, so the shortest turn is taken: from 179 to -179 is a twist
    // of 2, not -358.
    float twist = Mathf::DeltaAngle(s.angle, angle);
    // Stored even while pinch or twist is switched off, so switching one on does not report all
    // the earlier change at once.
    s.distance = distance;
    s.angle = angle;
    if (GestureRecognizer::EnablePinch() && std::fabs(pinch) > 0.0f) {
        s.pinching = true;
        Gesture g = TwoFingers(delta);
        // The direction is told by the event type: a distance going from 100 to 90 fires PinchIn
        // with 10.
        g.deltaPinch = std::fabs(pinch);
        Fire(pinch < 0.0f ? GestureType::PinchIn : GestureType::PinchOut, g);
    }
    if (GestureRecognizer::EnableTwist() && std::fabs(twist) > 0.01f) {
        s.twisting = true;
        Gesture g = TwoFingers(delta);
        g.twistAngle = twist;
        Fire(GestureType::Twist, g);
    }
    if (GestureRecognizer::EnableTwoFingers() && Magnitude(delta) > 0.0f) {
        // With a threshold of 10, two midpoint moves of 6 in one direction start the drag at the
        // second. That event sends DragStart2Fingers without a move, then Drag2Fingers with 6; the
        // first 6 are not reported.
        if (!s.dragging2 && Distance(mid, s.twoStart) > GestureRecognizer::DragThreshold()) {
            s.dragging2 = true;
            Fire(GestureType::DragStart2Fingers, TwoFingers(Vector2(0.0f)));
        }
        if (s.dragging2) {
            Fire(GestureType::Drag2Fingers, TwoFingers(delta));
        }
    }
}

}  // namespace

void GestureRecognizer::EnsureProcessor() {
    // Hooks the input once; a second processor would handle every touch twice.
    if (!GestureS().hooked) {
        GestureS().hooked = true;
        Input::AddProcessor(
            [](const std::vector<InputEvent>& events) { GestureRecognizer::ProcessEvents(events); }, 10);
    }
}

int GestureRecognizer::Subscribe(GestureType type, Handler handler) {
    EnsureProcessor();
    int id = GestureS().nextId++;
    GestureS().handlers.push_back({id, type, std::move(handler)});
    return id;
}

void GestureRecognizer::Unsubscribe(int id) {
    std::erase_if(GestureS().handlers, [id](const Subscription& s) { return s.id == id; });
}

std::size_t GestureRecognizer::HandlerCount(GestureType type) {
    std::size_t count = 0;
    for (const Subscription& s : GestureS().handlers) {
        count += s.type == type ? 1 : 0;
    }
    return count;
}

void GestureRecognizer::SetPicker(std::function<SceneObject*(const Vector2&)> picker) {
    GestureS().picker = std::move(picker);
}

void GestureRecognizer::SetGuiTest(std::function<bool(const Vector2&)> test) {
    GestureS().guiTest = std::move(test);
}

// Drops the touches under way without firing any end or cancel. Subscriptions, the input hook and
// the GUI test stay, while the picker is removed.
void GestureRecognizer::Reset() {
    GestureState& s = GestureS();
    s.fingers.clear();
    s.two = s.pinching = s.twisting = s.dragging2 = false;
    s.picker = nullptr;
    sm_EnablePinch = true;
    sm_EnableTwist = true;
    sm_EnableTwoFingers = true;
    sm_DragThreshold = 10.0f;
}

void GestureRecognizer::ProcessEvents(const std::vector<InputEvent>& events) {
    GestureState& s = GestureS();
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::TouchBegan: {
                if (s.fingers.size() >= 2) {
                    break;  // a third finger takes no part
                }
                SceneObject* picked = s.picker ? s.picker(event.position) : nullptr;
                bool overGui = s.guiTest ? s.guiTest(event.position) : false;
                s.fingers.push_back(
                    {event.fingerId, event.position, event.position, Time::UnscaledTime(), picked, overGui});
                if (s.fingers.size() == 1) {
                    Fire(GestureType::TouchStart, OneFinger(s.fingers.back(), Vector2(0.0f)));
                } else {
                    BeginTwo();
                }
                break;
            }
            case InputEvent::Kind::TouchMoved: {
                Finger* f = FindFinger(event.fingerId);
                // A finger that landed as the third was not stored, so its events end here, even
                // after one of the other two has lifted.
                if (!f) {
                    break;
                }
                Vector2 delta = event.position - f->position;
                // Stored before MoveTwo, which reads both positions from the list; the delta above
                // needs the old one.
                f->position = event.position;
                if (s.two) {
                    MoveTwo();
                    break;
                }
                // The distance must exceed the threshold; exactly 10 against a threshold of 10 is
                // no drag yet.
                if (!f->dragging && Distance(f->position, f->start) > sm_DragThreshold) {
                    f->dragging = true;
                    Fire(GestureType::DragStart, OneFinger(*f, Vector2(0.0f)));
                }
                if (f->dragging) {
                    Fire(GestureType::Drag, OneFinger(*f, delta));
                }
                break;
            }
            case InputEvent::Kind::TouchEnded:
            case InputEvent::Kind::TouchCanceled: {
                Finger* f = FindFinger(event.fingerId);
                if (!f) {
                    break;
                }
                bool canceled = event.kind == InputEvent::Kind::TouchCanceled;
                Vector2 delta = event.position - f->position;
                f->position = event.position;
                if (s.two) {
                    EndTwo(canceled);
                } else {
                    Gesture g = OneFinger(*f, delta);
                    if (f->dragging) {
                        if (canceled) {
                            Fire(GestureType::Cancel, g);
                        }
                        Fire(GestureType::DragEnd, g);
                    } else if (canceled) {
                        Fire(GestureType::Cancel, g);
                    } else if (g.actionTime < sm_LongTapTime) {
                        Fire(GestureType::SimpleTap, g);
                    }
                    Fire(GestureType::TouchUp, g);
                }
                // Copied out because f points into the vector that the next line changes.
                int id = f->id;
                std::erase_if(s.fingers, [id](const Finger& finger) { return finger.id == id; });
                // The finger left behind after a two-finger gesture does not start a new one-finger drag.
                for (Finger& rest : s.fingers) {
                    // Its start time is kept, so when this finger lifts, a tap is judged by the
                    // whole time it was down.
                    rest.start = rest.position;
                    rest.dragging = false;
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace eng
