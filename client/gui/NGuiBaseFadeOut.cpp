// Widgets that close with a fade are removed once it ends.
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweenAlpha.h"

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
