#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

class NCardInstance;

// The presentation side of a hero growth stage: the materials it shows and its step machine. The growth
// replies hand it the consumed heroes before the selection is cleared, then start the presentation.
class NHeroDirectionManager : public eng::Component {
    ENG_CLASS(NHeroDirectionManager, eng::Component)
public:
    // Keeps a copy of the session's chosen heroes as the presentation's materials, when there are any.
    virtual void BackUp_MaterialCards();
    // Back to the first step (material 0), stage marked as presenting.
    void BeginPresent();

    std::vector<std::shared_ptr<NCardInstance>> m_MaterialCards;
    int m_PresentStep = 0;
    bool m_IsPresenting = false;

protected:
    // The stage's single instance follows the open stage.
    template <class T>
    static void Claim(eng::Ref<T>& instance, T* self) {
        instance = eng::Ref<T>(self);
    }
    template <class T>
    static void Release(eng::Ref<T>& instance, T* self) {
        if (instance.Get() == self) {
            instance.Reset();
        }
    }
};

ENG_OPERATIONS(NHeroDirectionManager)
