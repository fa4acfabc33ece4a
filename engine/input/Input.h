#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

#include <functional>
#include <vector>

namespace eng {

// A touch as seen during the frame.
struct Touch {
    enum class Phase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };
    int fingerId = 0;
    Vector2 position{0.0f};
    Vector2 deltaPosition{0.0f};
    Phase phase = Phase::Began;
};

// The one input queue. Events are injected at any time and consumed at the start of the next frame (an
// early frame hook): the frame's state (touches, keys, mouse) is rebuilt from them, then the processors
// (the GUI cameras, the gesture recogniser) see the frame's events in order.
class Input {
public:
    // Injection.
    static void Push(InputEvent event);
    static void TouchBegan(int fingerId, const Vector2& position);
    static void TouchMoved(int fingerId, const Vector2& position);
    static void TouchEnded(int fingerId, const Vector2& position);
    static void TouchCanceled(int fingerId, const Vector2& position);
    // A press and a release at one point, consumed in the same frame.
    static void Tap(const Vector2& position, int fingerId = 0);
    static void MouseDown(const Vector2& position, int button = 0);
    static void MouseUp(const Vector2& position, int button = 0);
    static void MouseMove(const Vector2& position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down and up in one frame.
    static void PressKey(KeyCode key);
    static void TypeText(std::string text);
    static std::size_t PendingCount();

    // The frame's state.
    static const std::vector<InputEvent>& FrameEvents();
    static int TouchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static const std::string& InputString();
    // A view of the platform laid over the application (a web view) takes a key pressed this frame: true when
    // it was down, and the application no longer sees it in this frame, as a device's shown view keeps the
    // key from the application.
    static bool TakeKeyDown(KeyCode key);

    // A processor sees each frame's events after the state is built; lower order runs first.
    static int AddProcessor(std::function<void(const std::vector<InputEvent>&)> processor, int order = 0);
    static void RemoveProcessor(int id);

    // Consumes the queue now (the frame hook calls it).
    static void ProcessFrame();
    // Drops queued events and the frame's state (tests); processors stay.
    static void Reset();

private:
    static void EnsureHook();
};

}  // namespace eng
