#pragma once

#include "client/gui/NGuiAttachment.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
}
struct NBuffData;

// The floating text over a unit that names a buff or debuff it got, with a number when there is one.
class NBuffPresentGui : public NGuiAttachment {
    ENG_CLASS(NBuffPresentGui, NGuiAttachment)
public:
    static constexpr std::string_view kTemplatePath = "bundle/gui/ingame/NBuffNorPreFab.prefab";

    int m_BuffPresentValue = 0;
    std::string m_BuffString;
    eng::Ref<eng::GuiLabel> m_BuffLabel;

    // A popup shows what it was given as it starts.
    void Start() override;
    // Shows the text, followed by the number when it is not 0.
    void UpdateBuffPresentGui();
    // The buff row the popup presents.
    const std::shared_ptr<const NBuffData>& BuffData() const { return m_BuffData; }
    // Stores the row and, while the popup's object is active, shows its text again.
    void SetBuffData(std::shared_ptr<const NBuffData> buffData);
    void SetTextColor(const eng::Color& color);

    static void RegisterTemplates();

private:
    std::shared_ptr<const NBuffData> m_BuffData;
};

ENG_OPERATIONS(NBuffPresentGui)
