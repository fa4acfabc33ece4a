/*
 * Fades the overlay from the colour it had at the start to black, one step a frame.
 */
#include "client/resources/LoadingScreen.h"

#include "engine/core/Time.h"

eng::Task LoadingScreen::FadeToBlack() {
    eng::Ref<LoadingScreen> self(this);
    const eng::Color from = fadeCol;
    float elapsed = 0.0f;
    // Tested again after each wait, as the screen may have been destroyed meanwhile.
    while (self && self->fadeCol.a != 1.0f) {
        elapsed += eng::Time::DeltaTime();
        const float t = fadeTime > 0.0f ? elapsed / fadeTime : 1.0f;
        // From t = 1 black is assigned outright, so the alpha is exactly 1 and the loop's exact
        // comparison ends it.
        self->fadeCol = t >= 1.0f ? eng::Color::Black() : eng::Color::Lerp(from, eng::Color::Black(), t);
        if (self->fadeCol.a != 1.0f) {
            co_await eng::NextFrame{};
        }
    }
}
