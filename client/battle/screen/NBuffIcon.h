#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiEventListener.h"

#include <memory>
#include <string_view>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NBuffInstance;

// One icon of a unit gauge's buff grid: the kind's picture, a fill of the time passed and the stack
// number; holding it shows the buff's description.
class NBuffIcon : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NBuffIcon, eng::Component)
public:
    static constexpr std::string_view kTemplatePath = "bundle/gui/ingame/NBuffIconPreFab.prefab";
    static constexpr std::string_view kDescPath = "bundle/gui/ingame/NBuffDescPreFab.prefab";
    // An icon's side in GUI units.
    static constexpr int kIconSize = 24;

    eng::Ref<eng::GuiSprite> m_spBuffIcon;
    eng::Ref<eng::GuiSprite> m_spBuffActive;
    eng::Ref<eng::GuiLabel> m_txBuffStack;
    eng::Ref<eng::SceneObject> m_BuffDescObj;

    // Shows the buff: its picture, an empty fill when it has a length (no fill without one), no stacks.
    void UpdateBuffIcon(std::shared_ptr<NBuffInstance> buffInst);
    NBuffInstance* BuffInst() const { return m_BuffInst.get(); }

    // Time fill and stack number, each frame; the icon's gauge runs it for all its icons at once.
    void UpdateBuffIconFrame();
    void OnDestroy() override;
    // A press opens the description under the battle's GUI camera, the release closes it.
    void OnPress(bool isPressed) override;
    void OnClick_BuffDesc() {}

    // The stack number a buff shows: empty below 1 stack, else the count (one more unless it is an inactive
    // passive skill's buff).
    static std::string StackText(const NBuffInstance& buff);

    static void RegisterTemplates();

private:
    void CloseDesc();

    std::shared_ptr<NBuffInstance> m_BuffInst;
    // What the fill and the number were last drawn from; a steady buff is not drawn again.
    float m_ShownProcTime = -1.0f;
    int m_ShownStacks = -1;
    bool m_ShownActive = false;
};

ENG_OPERATIONS(NBuffIcon, ENG_OP(OnClick_BuffDesc))
