#pragma once

#include "client/data/NCardEmotionData.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <optional>

class NCardInstance;
namespace eng {
class AudioClip;
class GuiDragScrollView;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One row of the emotion dialog: an emotion of the hero, the level it needs, its chance, the buff it grants
// and, when the hero's model carries one, its voice line with a play button.
class NCardEmotionObj : public eng::Component {
    ENG_CLASS(NCardEmotionObj, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxEmotion;
    eng::Ref<eng::GuiLabel> m_TxChancePersent;
    eng::Ref<eng::GuiLabel> m_TxLevel;
    eng::Ref<eng::GuiLabel> m_TxBuffActive;
    eng::Ref<eng::GuiLabel> m_TxBuff;
    eng::Ref<eng::GuiLabel> m_TxCondition;
    eng::Ref<eng::GuiSprite> m_SpEmotionIcon;
    eng::Ref<eng::SceneObject> m_VoiceGroup;
    eng::Ref<eng::GuiSprite> m_BtnVoicePlay;
    std::shared_ptr<eng::AudioClip> m_VoiceClip;
    // Above 0 while a line plays: the line's length and how much of it has played.
    float m_VoiceDuration = 0.0f;
    float m_ProcTime = 0.0f;
    eng::Ref<eng::GuiDragScrollView> m_btnDrag;

    // Set the hero first: the emotion draws the row against the hero's level.
    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    void SetCardInst(std::shared_ptr<NCardInstance> cardInst) { m_CardInst = std::move(cardInst); }
    const std::optional<NCardEmotionData::NCardEmotion>& CardEmotion() const { return m_CardEmotion; }
    void SetCardEmotion(const NCardEmotionData::NCardEmotion* emotion);

    void Start() override;
    void Update() override;

    void UpdateCardEmotionObj();
    // Plays the row's voice line; ignored while it plays. Each row blocks only itself.
    void OnClick_PlayVoice();

private:
    void FindVoiceClip();

    std::optional<NCardEmotionData::NCardEmotion> m_CardEmotion;
    std::shared_ptr<NCardInstance> m_CardInst;
};

ENG_OPERATIONS(NCardEmotionObj, ENG_OP(OnClick_PlayVoice))
