#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Color.h"

#include <string>

// The guild screens' steps on widgets their templates may leave out: a missing widget is skipped.
namespace NGuildScreenParts {

inline void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

inline void SetText(const eng::Ref<eng::GuiLabel>& label, std::string text) {
    if (eng::GuiLabel* l = label.Get()) {
        l->SetText(std::move(text));
    }
}

// White when usable, grey when not.
inline void Tint(const eng::Ref<eng::GuiSprite>& sprite, bool white) {
    if (eng::GuiSprite* s = sprite.Get()) {
        s->SetColor(white ? eng::Color::White() : eng::Color::Gray());
    }
}

// A screen keeps its newest instance in its static sm_Instance while it lives.
template <class Screen>
void KeepInstance(Screen* screen) {
    Screen::sm_Instance = eng::Ref<Screen>(screen);
}

template <class Screen>
void DropInstance(Screen* screen) {
    if (Screen::sm_Instance.Get() == screen) {
        Screen::sm_Instance.Reset();
    }
}

// A toggle of a group calls its handler when it is switched off too (another of the group was chosen): the
// handler acts only for the one switched on, or for a call that no toggle made.
inline bool SwitchedOn() {
    const eng::GuiToggle* sender = eng::GuiToggle::Current();
    return !sender || sender->Value();
}

}  // namespace NGuildScreenParts
