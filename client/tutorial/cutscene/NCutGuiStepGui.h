#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class GuiLabel;
class GuiTweenPosition;
class SceneObject;
}  // namespace eng

// A cut-scene step's screen: portrait figures, of which the speaking one stands forward, and a talk box
// (itself a step screen) that types the line word by word.
class NCutGuiStepGui : public NGuiBase {
    ENG_CLASS(NCutGuiStepGui, NGuiBase)
public:
    static constexpr float kDefaultTalkUpdateTime = 0.2f;

    std::optional<NObjectTemplate> m_TalkFramePrefab;
    eng::Ref<NCutGuiStepGui> m_TalkFrameGui;
    std::vector<eng::Ref<eng::SceneObject>> m_Live3DObjList;
    eng::Ref<eng::SceneObject> m_NextBtn;
    eng::Ref<eng::GuiLabel> m_Text;
    eng::Ref<eng::GuiLabel> m_CardName;
    bool m_FocusColor = true;
    std::vector<std::shared_ptr<eng::AudioClip>> m_TalkSoundList;
    eng::Ref<eng::GuiTweenPosition> m_TwPos;
    int m_TalkPos = 0;
    std::vector<std::string> m_TalkWordList;
    float m_UpdateTime = 0.0f;
    bool m_TextSound = false;
    int m_LastSelectLive3D = -1;
    std::vector<eng::Vector3> m_PoseBaseList;
    std::vector<eng::Vector3> m_ScaleBaseList;
    bool m_InitTalkBasePos = false;
    eng::Vector3 m_TalkBasePos{};

    void Start() override;
    void Update() override;
    void OnNotify_Close() override;
    void OnClick_Close() override;

    // Hands the line to the innermost talk box, which types it; an empty text empties the label at once.
    void SetText(const std::string& text, const std::string& cardName, bool textSound);
    void SelectLive3D(int stepIdx);
    void OnClick_SkipText();
    void UpdateCutSceneText();
    virtual void OnFinishTalk() {}

    // The words shown so far, each followed by one blank.
    std::string ShownText() const;

private:
    // A line handed over before the start, for the talk box the start makes.
    struct EarlyLine {
        std::string text;
        std::string cardName;
        bool textSound = false;
    };
    std::optional<EarlyLine> m_EarlyLine;
};

ENG_OPERATIONS(NCutGuiStepGui, ENG_OP(OnClick_SkipText), ENG_OP(OnClick_Close))
