/*
 * Addresses tweens and template paths by their index in the component's lists; a bad index or an
 * empty reference makes the call do nothing. Both Enable methods go through At and Restart, and
 * the IsEnd methods read the enabled flag that Restart sets.
 */
#include "client/gui/NGuiPresentUtil.h"

#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

namespace {

template <class T>
T* At(const std::vector<eng::Ref<T>>& list, int idx) {
    // The negative test comes first because the cast would turn -1 into a huge unsigned value.
    // Null thus means either a bad index or a reference whose object is gone.
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(idx)].Get();
}

template <class T, class V>
void Restart(T* tween, float duration, float delay, const V& from, const V& to) {
    if (!tween) {
        return;
    }
    tween->SetDuration(duration);
    tween->SetDelay(delay);
    tween->SetFrom(from);
    tween->SetTo(to);
    // Rewinds before enabling, so a tween that stopped part way or at its end plays the whole new
    // range.
    tween->SetTweenFactor(0.0f);
    tween->SetEnabled(true);
}

}  // namespace

void NGuiPresentUtil::EnableTweenAlpha(int idx, float duration, float delay, float from, float to) {
    Restart(At(m_GuiAlphaList, idx), duration, delay, from, to);
}

void NGuiPresentUtil::EnableTweenPosition(int idx, float duration, float delay, const eng::Vector3& from,
                                          const eng::Vector3& to) {
    Restart(At(m_GuiPosList, idx), duration, delay, from, to);
}

bool NGuiPresentUtil::IsEndTweenAlpha(int idx) const {
    const eng::GuiTweenAlpha* tween = At(m_GuiAlphaList, idx);
    // A missing tween counts as not ended, so code that polls with a wrong index keeps waiting.
    return tween && !tween->Enabled();
}

bool NGuiPresentUtil::IsEndTweenPosition(int idx) const {
    const eng::GuiTweenPosition* tween = At(m_GuiPosList, idx);
    return tween && !tween->Enabled();
}

void NGuiPresentUtil::SpawnGuiPrefab(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= m_SpawnGuiPrefabList.size()) {
        return;
    }
    std::optional<NObjectTemplate> prefab =
        NObjectTemplate::Find(m_SpawnGuiPrefabList[static_cast<std::size_t>(idx)]);
    if (!prefab) {
        return;
    }
    NGuiBase::AddChild(m_ChildSpawnGui ? &Owner() : Owner().Parent(), *prefab, false);
}

void NGuiPresentUtil::OnNotify_Close() {
    // Destroys the whole object, not just this component.
    eng::World::Destroy(&Owner());
}
