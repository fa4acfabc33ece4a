#pragma once

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"
#include "tests/support/FrameTest.h"

#include <string>
#include <vector>

namespace guitest {

inline constexpr int kGuiLayer = 5;

// Writes every GUI event it hears as "object:OnEvent(state)".
class EventRecorder : public eng::Component, public eng::GuiEventListener {
public:
    explicit EventRecorder(std::vector<std::string>* journal) : m_Journal(journal) {}
    void OnGuiEvent(const eng::GuiEvent& event) override {
        std::string line = event.target->Name() + ":" + eng::GuiEventName(event.type);
        if (event.type == eng::GuiEventType::Press || event.type == eng::GuiEventType::Hover ||
            event.type == eng::GuiEventType::Select) {
            line += event.state ? "(1)" : "(0)";
        }
        if (event.other) {
            line += "<" + event.other->Name();
        }
        m_Journal->push_back(line);
    }

private:
    std::vector<std::string>* m_Journal;
};

// A 1280 x 720 screen with "UI Root" (one GUI unit per pixel), its "UI Camera" and a panel "Panel".
class GuiTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        eng::Layers::Define(kGuiLayer, "UI");
        m_Root = eng::SceneObject::Create("UI Root");
        m_Root->SetLayer(kGuiLayer);
        m_Root->AddComponent<eng::GuiRoot>();
        m_CameraObject = eng::SceneObject::Create("UI Camera", m_Root);
        m_CameraObject->SetLayer(kGuiLayer);
        m_Camera = m_CameraObject->AddComponent<eng::Camera>();
        m_Camera->SetOrthographic(true);
        m_Camera->SetOrthographicSize(1.0f);
        m_Camera->SetNearClipPlane(-10.0f);
        m_Camera->SetFarClipPlane(10.0f);
        m_Camera->SetCullingMask(1u << kGuiLayer);
        m_CameraObject->AddComponent<eng::GuiCamera>();
        m_Panel = Object("Panel", m_CameraObject)->AddComponent<eng::GuiPanel>();
    }
    void TearDown() override {
        eng::testing::ResetGui();
        FrameTest::TearDown();
    }

    eng::SceneObject* Object(const std::string& name, eng::SceneObject* parent) {
        eng::SceneObject* object = eng::SceneObject::Create(name, parent);
        object->SetLayer(kGuiLayer);
        return object;
    }
    // A widget of the given type with a collider, centred at (x, y) in GUI units.
    template <class T = eng::GuiWidget>
    T* Widget(const std::string& name, eng::SceneObject* parent, float x, float y, int w, int h,
              int depth = 0, bool collider = true) {
        eng::SceneObject* object = Object(name, parent);
        object->SetLocalPosition({x, y, 0.0f});
        T* widget = object->AddComponent<T>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        widget->SetCollider(collider);
        return widget;
    }
    // The screen pixel of a GUI point (the root maps GUI units to pixels one to one, origin at the centre).
    static eng::Vector2 Pixel(float x, float y) { return {640.0f + x, 360.0f + y}; }

    eng::SceneObject* m_Root = nullptr;
    eng::SceneObject* m_CameraObject = nullptr;
    eng::Camera* m_Camera = nullptr;
    eng::GuiPanel* m_Panel = nullptr;
};

}  // namespace guitest
