#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The hero model report: hero rows without a model path, and rows whose model file is missing under the
// resource root "Assets/".
class NDebugDataDlg : public eng::Component {
    ENG_CLASS(NDebugDataDlg, eng::Component)
public:
    eng::Ref<eng::GuiScrollView> m_scroll;
    eng::Ref<eng::GuiLabel> m_View;
    bool onclick = false;

    void OnClick_CardError();

    // The file a table's model path names under the resource root, or none when the text would leave it
    // (an absolute path, or ".." past the root): a table is outside input and must not probe the machine.
    static std::optional<std::string> ResourceFile(std::string_view modelPath);
};

ENG_OPERATIONS(NDebugDataDlg, ENG_OP(OnClick_CardError))
