#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

class NCardInstance;

// The practice battle's manager. What the battle needs of it so far: the enemy deck chosen on the device.
class NPracticeManager : public eng::Component {
    ENG_CLASS(NPracticeManager, eng::Component)
public:
    static inline eng::Ref<NPracticeManager> sm_Instance;

    std::vector<std::shared_ptr<NCardInstance>> EnemyDeckList;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPracticeManager)
