#pragma once

#include "client/data/NBuffType.h"
#include "client/model/NNetBuffInven.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class GuiLabel;
}

// One account-buff widget: the buff's description and remaining time, and a notice by operation name to
// its target, once, when the buff has run out. The text is written when its whole seconds move; a widget
// with nothing left to count (no buff, or the run-out told) rests until the next Set.
class NNetBuffInfoGui : public eng::Component {
    ENG_CLASS(NNetBuffInfoGui, eng::Component)
public:
    std::string m_BuffTypeString;
    std::optional<NNetBuffInven::NNetBuffInstance> m_Inst;
    eng::Ref<eng::Component> m_Target;
    std::string m_Method;
    eng::Ref<eng::GuiLabel> m_lbRemaindTimer;
    eng::Ref<eng::SceneObject> m_DetailPos;
    bool m_Call = false;

    // The widget's buff type by its name; None for an empty or unknown name.
    NBuffType StrToBuffType() const;

    // Shows the buff (none: an empty text) and re-arms the run-out notice.
    void Set(const NNetBuffInven::NNetBuffInstance* inst, eng::Component* target,
             std::string update_callback);
    void Update() override;
    void UpdateGui();
    void CallBack();
    void OnClick_Buff() {}

private:
    // Whole seconds left of the buff, -1 without one: what the text shows.
    std::int64_t SecondsLeft(const eng::DateTime& now) const;

    bool m_Drawn = false;
    std::int64_t m_ShownSeconds = -1;
};

ENG_OPERATIONS(NNetBuffInfoGui, ENG_OP(UpdateGui), ENG_OP(CallBack), ENG_OP(OnClick_Buff))
