#pragma once

#include "client/gui/NEventDelegate.h"
#include "engine/core/Component.h"
#include "engine/gui/GuiEventListener.h"

#include <memory>

// Forwards its widget's press and click notifications to two callback records; every press notification
// (down and up alike) runs the down record.
class NGuiClickEventGui : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NGuiClickEventGui, eng::Component)
public:
    std::shared_ptr<NEventDelegate> m_DownEvent;
    std::shared_ptr<NEventDelegate> m_UpEvent;

    void OnPress(bool pressed) override;
    void OnClick() override;
};

ENG_OPERATIONS(NGuiClickEventGui)
