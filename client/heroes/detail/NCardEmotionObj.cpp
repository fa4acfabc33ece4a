/*
 * Shows one emotion of a hero as a list row, with its icon, chance, needed level, buff and
 * condition, and plays its voice line. SetCardEmotion stores the emotion and redraws through
 * UpdateCardEmotionObj, which ends by looking up the voice clip for the hero and emotion.
 * OnClick_PlayVoice starts that clip and a timer; Update runs the timer down and frees the button
 * again. The hero is read during the redraw, so m_CardInst should be set before SetCardEmotion is
 * called.
 */
#include "client/heroes/detail/NCardEmotionObj.h"

#include "client/app/NAudioManager.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NModelEmotion.h"
#include "client/data/NBuffData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/math/Color.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <cmath>
#include <string>

namespace {

constexpr eng::Color kEmotionGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr eng::Color kEmotionGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr eng::Color kEmotionRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kEmotionWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Null is ignored, so the row goes on showing its previous emotion.
void NCardEmotionObj::SetCardEmotion(const NCardEmotionData::NCardEmotion* emotion) {
    if (!emotion) {
        return;
    }
    m_CardEmotion = *emotion;
    UpdateCardEmotionObj();
}

void NCardEmotionObj::Start() {
    // A drag that starts on the play button still scrolls the list the row belongs to.
    eng::GuiDragScrollView* button = m_btnDrag.Get();
    const eng::GuiDragScrollView* row = Owner().GetComponent<eng::GuiDragScrollView>();
    if (button && row) {
        button->SetScrollView(row->ScrollView());
    }
}

void NCardEmotionObj::Update() {
    // A duration above zero is the mark that a voice is playing; OnClick_PlayVoice tests the same
    // field.
    if (m_VoiceDuration <= 0.0f) {
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    // The end is judged by summed frame time, not by asking the audio manager. A clip of 1.5
    // seconds with frames of 0.5 seconds ends on the third update, which accepts taps again and
    // turns the button white.
    if (m_ProcTime >= m_VoiceDuration) {
        m_VoiceDuration = 0.0f;
        m_ProcTime = 0.0f;
        if (eng::GuiSprite* button = m_BtnVoicePlay.Get()) {
            button->SetColor(kEmotionWhite);
        }
    }
}

void NCardEmotionObj::UpdateCardEmotionObj() {
    if (!m_CardEmotion) {
        return;
    }
    const NCardEmotionData::NCardEmotion& emotion = *m_CardEmotion;
    // The enum's name is part of the sprite name and the text keys below, so renaming an enum
    // value also requires renaming those resources.
    const std::string name(eng::EnumName(emotion.m_Emotion));
    const NCardInstance* hero = m_CardInst.get();
    if (eng::GuiSprite* icon = m_SpEmotionIcon.Get()) {
        icon->SetSpriteName(eng::TextFormat::Format("emo_{0}", name));
    }
    if (eng::GuiLabel* label = m_TxEmotion.Get()) {
        label->SetText(NUtil::Localize(eng::TextFormat::Format("emo_{0}", name)));
    }
    if (eng::GuiLabel* label = m_TxChancePersent.Get()) {
        // The table keeps a fraction; the row shows whole per cent, cut off.
        label->SetText(
            eng::TextFormat::Format("{0}%", static_cast<int>(std::floor(emotion.m_Chance * 100.0f))));
    }
    bool active = false;
    if (eng::GuiLabel* label = m_TxBuffActive.Get()) {
        // Reaching the needed level exactly is enough: for level 10, a hero of level 10 is active
        // and one of level 9 is not. With no hero the emotion is shown as inactive. The result
        // also decides the colour of the buff text below.
        if (hero && hero->Level() >= emotion.m_Level) {
            label->SetText(NUtil::Localize("emotion_active"));
            label->SetColor(kEmotionGreen);
            active = true;
        } else {
            label->SetText(NUtil::Localize("emotion_inactive"));
            label->SetColor(kEmotionGrey);
        }
    }
    if (eng::GuiLabel* label = m_TxLevel.Get()) {
        label->SetText(eng::TextFormat::Format("Lv.{0}", emotion.m_Level));
        if (hero && hero->Level() < emotion.m_Level) {
            label->SetColor(kEmotionRed);
            active = false;
        }
    }
    if (eng::GuiLabel* label = m_TxBuff.Get()) {
        if (emotion.m_Buff) {
            label->SetText(emotion.m_Buff->GetBuffTypeDesc(0.0f, 0, 0, 1));
            label->SetColor(active ? kEmotionGreen : kEmotionGrey);
        } else {
            label->SetText(std::string());
        }
    }
    if (eng::GuiLabel* label = m_TxCondition.Get()) {
        // The test relies on the order of the enum: values from IdleTalk to Fear have a condition
        // text of their own, and those outside share one general text. A value added to the enum
        // inside that range needs its own emo_con_ text.
        const bool known = emotion.m_Emotion >= NEmotion::IdleTalk && emotion.m_Emotion <= NEmotion::Fear;
        label->SetText(NUtil::Localize(known ? eng::TextFormat::Format("emo_con_{0}", name)
                                             : std::string("Label_Emotion_Active")));
    }
    FindVoiceClip();
}

void NCardEmotionObj::FindVoiceClip() {
    // Clearing the old clip first means that every failure on the way, such as no hero, an empty
    // path, a template that does not load or a model without voices, ends with no clip and a
    // hidden voice group.
    m_VoiceClip = nullptr;
    if (m_CardInst && m_CardEmotion) {
        const std::string path = m_CardInst->GetModelPath();
        const auto model = path.empty() ? nullptr
                                        : AssetLoader::LoadAsset<NObjectTemplate>(
                                              path, true, GameLoad::CachingType::Mortality_LoadStep);
        if (model) {
            // The template's lines are read off a copy made under a hidden holder, so that nothing of the
            // model wakes, and the copy goes at once.
            eng::SceneObject* holder = eng::SceneObject::Create("EmotionVoiceProbe");
            holder->SetActive(false);
            if (eng::SceneObject* copy = model->Instantiate(holder)) {
                if (const NModelEmotion* voices = copy->GetComponent<NModelEmotion>()) {
                    m_VoiceClip = voices->GetEmotionVoiceClip(m_CardEmotion->m_Emotion);
                }
            }
            // The clip has to be read before this point, because destroying the holder takes the
            // copy and its NModelEmotion with it.
            eng::World::DestroyImmediate(holder);
        }
    }
    if (eng::SceneObject* group = m_VoiceGroup.Get()) {
        group->SetActive(m_VoiceClip != nullptr);
    }
}

void NCardEmotionObj::OnClick_PlayVoice() {
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    // Taps during playback are dropped, so a line cannot overlap itself or restart its timer.
    if (m_VoiceDuration > 0.0f || !m_VoiceClip || !audio) {
        return;
    }
    audio->Play(m_VoiceClip, static_cast<eng::SceneObject*>(nullptr), "NCardEmotionObj",
                NAudioManager::AudioKind::voice);
    // Starts the timer that Update runs down; the button stays grey until the clip's length has
    // passed.
    m_VoiceDuration = m_VoiceClip->Length();
    m_ProcTime = 0.0f;
    if (eng::GuiSprite* button = m_BtnVoicePlay.Get()) {
        button->SetColor(kEmotionGrey);
    }
}
