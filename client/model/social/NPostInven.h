#pragma once

#include "engine/core/Component.h"

#include <memory>

struct NPostInstance;

// The post box store: whether the post list must be fetched again and whether unread post waits. The post
// list itself comes with the post box screens.
class NPostInven : public eng::Component {
    ENG_CLASS(NPostInven, eng::Component)
public:
    static inline eng::Ref<NPostInven> sm_Instance;

    // The post list is fetched again when the post box is next shown.
    bool PostDirty = true;
    // A new post arrived from the server.
    bool NewPostFromServer = false;
    // The post open in the post box, and the row index of the hero last chosen in its hero choice.
    std::shared_ptr<const NPostInstance> m_PostInstanace;
    int m_SelectIdx = 0;

    void Awake() override;
    void OnDestroy() override;

    bool IsUnreadPost() const { return NewPostFromServer; }
    // Back to an account with nothing fetched.
    void Clear();
};

ENG_OPERATIONS(NPostInven)
