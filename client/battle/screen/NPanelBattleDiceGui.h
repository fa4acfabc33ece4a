#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

// A dice animation set to a rolled number through its controller's integer parameter.
class NPanelBattleDiceGui : public eng::Component {
    ENG_CLASS(NPanelBattleDiceGui, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_DiceObj;
    std::string m_MecaniName;

    int DiceNum() const { return m_DiceNum; }
    // Stores the number and, while the panel shows, sets the dice to it.
    void SetDiceNum(int diceNum);
    void UpdateBattleDiceGui();
    // The panel goes with its component.
    void OnDestroy() override;

private:
    int m_DiceNum = 0;
};

ENG_OPERATIONS(NPanelBattleDiceGui)
