#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace eng {
class GuiTweenAlpha;
class GuiTweenPosition;
}  // namespace eng

// Entry points for the animation events and button callbacks of a presentation: restart one of its
// tweens with new values, create one of its GUI templates, close itself.
class NGuiPresentUtil : public eng::Component {
    ENG_CLASS(NGuiPresentUtil, eng::Component)
public:
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_GuiAlphaList;
    std::vector<eng::Ref<eng::GuiTweenPosition>> m_GuiPosList;
    // Template paths.
    std::vector<std::string> m_SpawnGuiPrefabList;
    // Created objects go under this object (true) or under its parent (false).
    bool m_ChildSpawnGui = false;

    void EnableTweenAlpha(int idx, float duration, float delay, float from, float to);
    void EnableTweenPosition(int idx, float duration, float delay, const eng::Vector3& from,
                             const eng::Vector3& to);
    // The tween exists and has finished (is no longer enabled); false when the list lacks it.
    bool IsEndTweenAlpha(int idx) const;
    bool IsEndTweenPosition(int idx) const;
    void SpawnGuiPrefab(int idx);
    void SpawnGuiPrefab_0() { SpawnGuiPrefab(0); }
    void SpawnGuiPrefab_1() { SpawnGuiPrefab(1); }
    void SpawnGuiPrefab_2() { SpawnGuiPrefab(2); }
    void OnNotify_Close();
};

ENG_OPERATIONS(NGuiPresentUtil, ENG_OP(SpawnGuiPrefab_0), ENG_OP(SpawnGuiPrefab_1), ENG_OP(SpawnGuiPrefab_2),
               ENG_OP(OnNotify_Close))
