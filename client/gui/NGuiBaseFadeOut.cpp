// Widgets that close with a fade are removed once it ends.
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"

// The callback is added before the fade starts, so its end cannot be missed. It holds a Ref, which
// is empty if the object went away earlier, and then does nothing.
void NGuiBase::FadeOutThenDestroy(eng::GuiTweenAlpha* fade, eng::SceneObject* obj) {
    if (!obj) {
        return;
    }
    if (!fade) {
        eng::World::Destroy(obj);
        return;
    }
    fade->onFinishedOnce.push_back([target = eng::Ref<eng::SceneObject>(obj)] {
        if (target) {
            eng::World::Destroy(target.Get());
        }
    });
    fade->ResetToBeginning();
    fade->PlayForward();
}

void NGuiBase::FadeFromPresent(eng::GuiTweenAlpha* fade, bool show) {
    if (!fade) {
        return;
    }
    const eng::GuiSprite* sprite = fade->Owner().GetComponent<eng::GuiSprite>();
    // Starting from the alpha shown now avoids a jump: a sprite caught at 0.4 fades out from 0.4
    // to 0, or in from 0.4 to 1.
    fade->SetFrom(sprite ? sprite->Alpha() : (show ? 0.0f : 1.0f));
    fade->SetTo(show ? 1.0f : 0.0f);
    fade->ResetToBeginning();
    fade->SetEnabled(true);
}
