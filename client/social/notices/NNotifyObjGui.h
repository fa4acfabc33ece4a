#pragma once

#include "client/base/NSceneStage.h"
#include "client/gui/NGuiBase.h"
#include "client/model/social/NNotifyInven.h"

#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTweenAlpha;
class GuiTweenPosition;
class GuiWidget;
}  // namespace eng

// One lobby toast: slides in at its stacking slot, stays two seconds, slides on while fading out and
// closes; a tap on an unlocked mode's toast goes to that mode.
class NNotifyObjGui : public NGuiBase {
    ENG_CLASS(NNotifyObjGui, NGuiBase)
public:
    static constexpr const char* kPath = NNotifyInven::kNotifyObjPath;

    eng::Ref<eng::GuiWidget> m_WgFrame;
    eng::Ref<eng::GuiSprite> m_Icon;
    eng::Ref<eng::GuiLabel> m_Str;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlpha;
    eng::Ref<eng::GuiTweenPosition> m_TwPos;
    NNotifyInven::NNotifyType m_NotifyType = NNotifyInven::NNotifyType::UserLevelUp;
    std::string m_String;
    bool m_CloseStep = false;
    int m_Ordering = 0;

    void Start() override;
    // However it goes (closed, or with its screen), the toast leaves the store's list.
    void OnDestroy() override;
    void OnNotify_Close() override;

    void InitNotify(NNotifyInven::NNotifyType notifyType, std::string str, int ordering);
    void SetTwPos();
    // The end of each slide: the first starts the closing step, the second closes the toast.
    void OnNotify_ShowUp();
    void OnClick_Notify();

    // The toast's text for a kind (the level is read when the toast shows); empty for a kind outside the
    // table.
    static std::string NotifyText(NNotifyInven::NNotifyType notifyType, const std::string& str);
    // The scene stage a tap leads to; SceneStage_None when it leads nowhere.
    static NSceneStage TapStage(NNotifyInven::NNotifyType notifyType);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NNotifyObjGui, ENG_OP(OnNotify_ShowUp), ENG_OP(OnClick_Notify))
