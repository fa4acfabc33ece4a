#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/math/Color.h"

// The sample loading screen on the main camera: a colour laid over the picture that fades to opaque black
// before the next scene loads.
class LoadingScreen : public eng::Component {
    ENG_CLASS(LoadingScreen, eng::Component)
public:
    eng::Color fadeCol = eng::Color::Clear();
    // Seconds of game time a fade from clear takes.
    float fadeTime = 1.0f;

    // Moves the colour to black and its alpha to exactly 1 over the fade time; ends when it is there. The
    // task may run on another component: it ends quietly when this screen is gone.
    eng::Task FadeToBlack();
};

ENG_OPERATIONS(LoadingScreen)
