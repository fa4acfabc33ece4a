/*
 * Turns queued input events into GUI events for scene objects. The first GUI camera to be enabled
 * hooks ProcessEvents into the input system; from there a touch goes through Press, Move and
 * Release, mouse moves go to Hover, and text and keys go to the selected object. The pointer steps
 * find their object with Raycast and tell it through Notify. Touches, hover, selection, last hit
 * and last click are static, so all GUI cameras share them. Handlers run synchronously inside
 * these steps, so they see that state and can change it.
 */
#include "engine/gui/GuiCamera.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiHitTable.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {

std::vector<GuiCamera*>& EnabledGuiCameras() {
    static std::vector<GuiCamera*> cameras;
    return cameras;
}

// Touches in progress by finger id. A map keeps the address of an entry while others come and go,
// which sm_CurrentTouch and the GuiTouch references rely on.
std::map<int, GuiTouch>& Touches() {
    static std::map<int, GuiTouch> touches;
    return touches;
}

// Stays true once the hooks are in, even after ResetState, so that enabling more cameras never
// registers them twice.
bool sm_Hooked = false;

}  // namespace

unsigned GuiCamera::EventReceiverMask() const {
    // A separate flag marks a mask as given, so an explicit mask of 0 (nothing is hit) is not
    // mistaken for an unset one.
    if (m_MaskSet) {
        return m_EventMask;
    }
    Camera* camera = GetCamera();
    // Without a camera only the object's own layer counts: layer 5 gives 1 << 5 = 32. The & 31
    // keeps the shift within the width of the mask.
    return camera ? camera->CullingMask() : (1u << (Owner().Layer() & 31));
}

Camera* GuiCamera::GetCamera() const {
    return Owner().GetComponent<Camera>();
}

void GuiCamera::EnsureProcessor() {
    if (!sm_Hooked) {
        sm_Hooked = true;
        Input::AddProcessor([](const std::vector<InputEvent>& events) { GuiCamera::ProcessEvents(events); },
                            0);
        // This test goes through Raycast too, so it overwrites the last hit just as a press or
        // move does.
        GestureRecognizer::SetGuiTest([](const Vector2& point) { return GuiCamera::IsOverGui(point); });
        // Transforms move during the updates: the hit table is rebuilt on the next frame's first hit test.
        Application::AddFrameHook(FramePhase::PostLateUpdate, [] { GuiHitTable::MarkStale(); });
    }
}

void GuiCamera::OnEnable() {
    EnsureProcessor();
    EnabledGuiCameras().push_back(this);
}

void GuiCamera::OnDisable() {
    std::erase(EnabledGuiCameras(), this);
}

std::vector<GuiCamera*> GuiCamera::List() {
    std::vector<GuiCamera*> out = EnabledGuiCameras();
    auto depth = [](GuiCamera* c) {
        Camera* camera = c->GetCamera();
        return camera ? camera->Depth() : 0.0f;
    };
    // The stable sort keeps cameras of equal depth in the order they were enabled: depths 1, 5, 1
    // come out as 5, then the first 1, then the second. A GUI camera without a Camera counts as
    // depth 0.
    std::stable_sort(out.begin(), out.end(), [&](GuiCamera* a, GuiCamera* b) { return depth(a) > depth(b); });
    return out;
}

GuiCamera* GuiCamera::FindForLayer(int layer) {
    // Goes front to back, so when several cameras render the layer the front-most one is returned.
    for (GuiCamera* camera : List()) {
        Camera* c = camera->GetCamera();
        if (c && c->RendersLayer(layer)) {
            return camera;
        }
    }
    return nullptr;
}

bool GuiCamera::Raycast(const Vector2& screenPosition) {
    // Cleared first, so that a miss leaves no stale object behind. The last hit point is not
    // cleared and keeps the value of the previous hit.
    sm_LastHit.Reset();
    // One GUI camera is the usual case: no ordered copy of the list is needed then.
    const std::vector<GuiCamera*>& cameras = EnabledGuiCameras().size() == 1 ? EnabledGuiCameras() : List();
    for (GuiCamera* guiCamera : cameras) {
        Camera* camera = guiCamera->GetCamera();
        if (!camera) {
            continue;
        }
        Vector3 viewport = camera->ScreenToViewportPoint({screenPosition.x, screenPosition.y, 0.0f});
        // A camera may cover only part of the screen; a point outside its viewport is left to the
        // cameras behind it.
        if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f) {
            continue;
        }
        Vector3 world = camera->ViewportToWorldPoint({viewport.x, viewport.y, camera->NearClipPlane()});
        // The first camera with a hit ends the search, so a widget in front hides those of the
        // cameras behind.
        if (GuiWidget* widget = GuiHitTable::Raycast(world, guiCamera->EventReceiverMask())) {
            sm_LastHit = &widget->Owner();
            sm_LastHitPoint = world;
            return true;
        }
    }
    return false;
}

namespace {
// Moves an on/off state (hover, selection) from its holder to another object, telling both.
void Handover(Ref<SceneObject>& holder, SceneObject* object, GuiEventType type) {
    SceneObject* old = holder.Get();
    if (old == object) {
        return;
    }
    // Stored before either side is told, so a handler that asks for the hovered or selected object
    // already gets the new one. The old object hears "off" before the new one hears "on".
    holder = object;
    if (old) {
        GuiCamera::Notify(old, type, false);
    }
    if (object) {
        GuiCamera::Notify(object, type, true);
    }
}
}  // namespace

void GuiCamera::SetSelectedObject(SceneObject* object) {
    Handover(sm_Selected, object, GuiEventType::Select);
}

GuiTouch* GuiCamera::GetTouch(int fingerId) {
    auto it = Touches().find(fingerId);
    return it == Touches().end() ? nullptr : &it->second;
}

int GuiCamera::TouchCount() {
    return static_cast<int>(Touches().size());
}

void GuiCamera::Notify(SceneObject* target, const GuiEvent& event) {
    // A null or inactive target ends the delivery here, before the generic handler. Text typed
    // with nothing selected therefore reaches nobody.
    if (!target || !target->ActiveInHierarchy()) {
        return;
    }
    GuiEvent sent = event;
    // The target is filled in on a copy, so callers need not set it and can reuse their event for
    // another object.
    sent.target = target;
    // A copy of the live listeners: a listener may add or destroy components while it handles the event.
    std::vector<Ref<Component>> listeners;
    for (const auto& component : target->Components()) {
        if (dynamic_cast<GuiEventListener*>(component.get())) {
            listeners.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.Get();
        // Checked at delivery, not when the list was made: a listener destroyed or disabled by an
        // earlier one is passed over, and one added meanwhile is not told.
        if (component && component->IsActiveAndEnabled()) {
            dynamic_cast<GuiEventListener*>(component)->OnGuiEvent(sent);
        }
    }
    SceneObject* generic = sm_Generic.Get();
    // When the generic handler is itself the target it has had the event already and must not get
    // it twice.
    if (generic && generic != target && generic->ActiveInHierarchy()) {
        for (const auto& component : generic->Components()) {
            auto* listener = dynamic_cast<GuiEventListener*>(component.get());
            if (listener && component->IsActiveAndEnabled()) {
                listener->OnGuiEvent(sent);
            }
        }
    }
}

void GuiCamera::Notify(SceneObject* target, GuiEventType type, bool state) {
    GuiEvent event;
    event.type = type;
    event.state = state;
    Notify(target, event);
}

// Sends the events straight to the object, leaving touches, selection and LastPress as they were.
// The result only says that the path was found: an inactive object gives true although Notify
// delivers nothing to it.
bool GuiCamera::SimulateClick(std::string_view path) {
    SceneObject* object = World::Get().Find(path);
    if (!object) {
        return false;
    }
    Notify(object, GuiEventType::Press, true);
    Notify(object, GuiEventType::Press, false);
    Notify(object, GuiEventType::Click);
    return true;
}

bool GuiCamera::ScreenPointOf(const GuiWidget& widget, Vector2& out) {
    GuiCamera* guiCamera = FindForLayer(widget.Owner().Layer());
    Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    // On failure the output is left untouched, so callers must check the result before using it.
    if (!camera) {
        return false;
    }
    Rect rect = widget.WorldRect();
    Vector3 centre{rect.Center().x, rect.Center().y, widget.Owner().Position().z};
    Vector3 screen = camera->WorldToScreenPoint(centre);
    out = {screen.x, screen.y};
    return true;
}

bool GuiCamera::ScreenRectOf(const Rect& world, float z, int layer, Rect& out) {
    GuiCamera* guiCamera = FindForLayer(layer);
    Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    if (!camera) {
        return false;
    }
    const Vector3 low = camera->WorldToScreenPoint(Vector3{world.XMin(), world.YMin(), z});
    const Vector3 high = camera->WorldToScreenPoint(Vector3{world.XMax(), world.YMax(), z});
    // Projection may swap the corners, so each axis is sorted again: low (300, 200) and high (100,
    // 400) give x from 100 to 300 and y from 200 to 400.
    out = Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                           std::max(low.y, high.y));
    return true;
}

// Clears the shared state silently: the hovered and selected objects get no "off" event. Enabled
// cameras, the input hooks and the control scheme stay.
void GuiCamera::ResetState() {
    Touches().clear();
    // Must go together with the map, as it points into it.
    sm_CurrentTouch = nullptr;
    sm_LastHit.Reset();
    sm_Hovered.Reset();
    sm_Selected.Reset();
    sm_Generic.Reset();
    sm_LastClicked.Reset();
    sm_LastClickTime = -1.0;
    sm_LastEventPosition = Vector2(0.0f);
    sm_LastPress = {};
    sm_DragThreshold = 10.0f;
}

void GuiCamera::ProcessEvents(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::TouchBegan: {
                GuiTouch& touch = Touches()[event.fingerId];
                // Starts from a clean record even if the finger's last touch never ended, so no
                // old drag or press leaks into this one.
                touch = GuiTouch{};
                touch.fingerId = event.fingerId;
                touch.position = touch.lastPosition = event.position;
                sm_LastEventPosition = event.position;
                Press(touch);
                break;
            }
            case InputEvent::Kind::TouchMoved: {
                GuiTouch* touch = GetTouch(event.fingerId);
                // A finger with no recorded start, for instance after ResetState, is ignored until
                // it touches down again.
                if (!touch) {
                    break;
                }
                touch->lastPosition = touch->position;
                touch->position = event.position;
                // From (100, 100) to (104, 103) the delta is (4, 3). The total adds up these
                // vectors, so it is the net shift from the start and not the length of the path.
                touch->delta = touch->position - touch->lastPosition;
                touch->totalDelta += touch->delta;
                sm_LastEventPosition = event.position;
                Move(*touch);
                break;
            }
            case InputEvent::Kind::TouchEnded:
            case InputEvent::Kind::TouchCanceled: {
                GuiTouch* touch = GetTouch(event.fingerId);
                if (!touch) {
                    break;
                }
                touch->lastPosition = touch->position;
                touch->position = event.position;
                // This last step is not added to totalDelta, so lifting the finger cannot start a
                // drag. Release notices the step by comparing the two positions.
                touch->delta = touch->position - touch->lastPosition;
                sm_LastEventPosition = event.position;
                Release(*touch, event.kind == InputEvent::Kind::TouchCanceled);
                Touches().erase(event.fingerId);
                // The entry is gone now, so the current touch must not go on pointing to it.
                if (sm_CurrentTouch == touch) {
                    sm_CurrentTouch = nullptr;
                }
                break;
            }
            case InputEvent::Kind::MouseMove:
                sm_LastEventPosition = event.position;
                // While this pointer is pressed, Move keeps track of the hovered object instead.
                if (!GetTouch(event.fingerId)) {
                    Hover(event.position);
                }
                break;
            case InputEvent::Kind::Text: {
                GuiEvent input;
                input.type = GuiEventType::Input;
                input.text = event.text;
                Notify(sm_Selected.Get(), input);
                break;
            }
            case InputEvent::Kind::KeyDown:
                if (event.key == KeyCode::Return) {
                    Notify(sm_Selected.Get(), GuiEventType::Submit);
                } else if (event.key == KeyCode::Backspace) {
                    // Text fields read the backspace as a character, as keyboards that type text send it.
                    GuiEvent erase;
                    erase.type = GuiEventType::Input;
                    erase.text = "\b";
                    Notify(sm_Selected.Get(), erase);
                }
                break;
            case InputEvent::Kind::KeyUp:
                break;
        }
    }
}

void GuiCamera::Hover(const Vector2& position) {
    SceneObject* hit = Raycast(position) ? sm_LastHit.Get() : nullptr;
    Handover(sm_Hovered, hit, GuiEventType::Hover);
}

void GuiCamera::Press(GuiTouch& touch) {
    sm_CurrentTouch = &touch;
    SceneObject* hit = Raycast(touch.position) ? sm_LastHit.Get() : nullptr;
    touch.current = hit;
    touch.pressed = hit;
    touch.last = hit;
    touch.pressTime = Time::UnscaledTime();
    // Recorded before the press event goes out, so a handler can already ask where the press went.
    sm_LastPress = {Ref<SceneObject>(hit), hit != nullptr, Time::FrameCount()};
    // Set directly, not through Handover: a touch changes the hovered object without sending Hover
    // events.
    sm_Hovered = hit;
    if (hit) {
        Notify(hit, GuiEventType::Press, true);
    }
    // A press on empty space passes null here and so clears the selection.
    SetSelectedObject(hit);
}

void GuiCamera::Move(GuiTouch& touch) {
    sm_CurrentTouch = &touch;
    SceneObject* hit = Raycast(touch.position) ? sm_LastHit.Get() : nullptr;
    SceneObject* pressed = touch.pressed.Get();
    // The drag starts beyond the threshold, not at it. With the default of 10, two steps of 6
    // pixels to the right start it on the second (12 > 10), while 8 right and 8 left add up to 0
    // and do not.
    if (!touch.dragStarted && pressed && Magnitude(touch.totalDelta) > sm_DragThreshold) {
        touch.dragStarted = true;
        touch.dragged = pressed;
        Notify(pressed, GuiEventType::DragStart);
    }
    // Read after DragStart, because its handler may have put another object in the touch.
    SceneObject* dragged = touch.dragged.Get();
    // Out and over are sent only when the object under the finger changes, and never to the
    // dragged object itself. Moving onto empty space sends just the DragOut.
    if (touch.dragStarted && hit != touch.current.Get()) {
        GuiEvent over;
        over.other = dragged;
        if (SceneObject* previous = touch.current.Get(); previous && previous != dragged) {
            over.type = GuiEventType::DragOut;
            Notify(previous, over);
        }
        if (hit && hit != dragged) {
            over.type = GuiEventType::DragOver;
            Notify(hit, over);
        }
    }
    touch.current = hit;
    // Unlike current, last keeps the latest object hit when the finger moves off everything.
    if (hit) {
        touch.last = hit;
    }
    sm_Hovered = hit;
    if (touch.dragStarted && dragged) {
        GuiEvent drag;
        drag.type = GuiEventType::Drag;
        drag.delta = touch.delta;
        Notify(dragged, drag);
    }
}

void GuiCamera::Release(GuiTouch& touch, bool canceled) {
    sm_CurrentTouch = &touch;
    // A finger lifted where it was pressed, in the same frame, is over what the press found.
    bool unmoved = !touch.dragStarted && touch.totalDelta == Vector2(0.0f) &&
                   touch.position == touch.lastPosition && !GuiHitTable::IsStale();
    // Otherwise the hit test runs again, as the finger or the widgets may have moved since the
    // last one.
    SceneObject* hit = unmoved ? touch.current.Get() : (Raycast(touch.position) ? sm_LastHit.Get() : nullptr);
    touch.current = hit;
    // The drag may have been handed to another object (a drag copy) while it ran.
    SceneObject* dragged = touch.dragged.Get();
    SceneObject* pressed = touch.pressed.Get();
    if (touch.dragStarted && dragged) {
        Notify(dragged, GuiEventType::DragEnd);
        // A cancelled touch still ends its drag and its press, so that widgets can return to rest,
        // but it neither drops nor clicks.
        if (!canceled && hit && hit != dragged) {
            GuiEvent drop;
            drop.type = GuiEventType::Drop;
            drop.other = dragged;
            Notify(hit, drop);
        }
    }
    // A handler may destroy what it was told of (a list that rebuilds on the tap of its own row): the
    // pressed object is held by reference and not told, nor kept, once it is gone.
    const Ref<SceneObject> held(pressed);
    if (pressed) {
        Notify(pressed, GuiEventType::Press, false);
    }
    // Only a press and release on the same living object, with no drag between them, counts as a
    // click.
    if (canceled || touch.dragStarted || !pressed || hit != pressed || !held) {
        return;
    }
    double now = Time::UnscaledTime();
    // Worked out before the Click goes out. With the default of 0.25 seconds, clicks on one object
    // at 10.0 and 10.2 make a double click, while 10.0 and 10.3 are two single ones.
    bool isDouble = sm_LastClicked.Get() == pressed && now - sm_LastClickTime <= sm_DoubleClickTime;
    Notify(pressed, GuiEventType::Click);
    if (!held) {
        sm_LastClicked.Reset();
        return;
    }
    if (isDouble) {
        // The second click sends Click and then DoubleClick. Forgetting the object afterwards
        // makes a quick third click count as a first one again.
        Notify(pressed, GuiEventType::DoubleClick);
        sm_LastClicked.Reset();
    } else {
        sm_LastClicked = pressed;
        sm_LastClickTime = now;
    }
}

}  // namespace eng
