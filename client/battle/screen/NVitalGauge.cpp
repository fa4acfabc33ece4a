#include "client/battle/screen/NVitalGauge.h"

#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"

#include <string>

void NVitalGauge::SetAttachPlayer(NPlayer* nPlayer) {
    if (!nPlayer) {
        return;
    }
    m_AttachPlayer = eng::Ref<NPlayer>(nPlayer);
    m_AttachObj = eng::Ref<eng::SceneObject>(&nPlayer->Owner());
    UpdateLevel(0);
}

void NVitalGauge::UpdateLevel(int levelBonus) {
    const NPlayer* unit = m_AttachPlayer.Get();
    const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
    m_Level = (hero ? hero->Level() : 0) + levelBonus;
    if (eng::GuiLabel* label = m_TxLevel.Get()) {
        label->SetText(std::to_string(m_Level));
    }
}

void NVitalGauge::ShowVitalGauge(bool show) {
    m_ShowVitalGauge = show;
    if (eng::SceneObject* frame = m_Frame.Get()) {
        frame->SetActive(show);
    }
    if (eng::GuiTweener* tween = m_FrameTween.Get()) {
        tween->ResetToBeginning();
        tween->Play(show);
    }
}

void NVitalGauge::RegisterTemplates() {
    NObjectTemplate::Register(kEnemyPath, "UI", [](eng::SceneObject& root) {
        auto* gauge = root.AddComponent<NVitalGauge>();
        eng::SceneObject* frame = eng::SceneObject::Create("Frame", &root);
        auto* back = frame->AddComponent<eng::GuiSprite>();
        back->SetAtlasName("Ingame");
        back->SetSpriteName("Gauge_Enemy_Bg");
        auto* fade = frame->AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(0.0f);
        fade->SetTo(1.0f);
        fade->SetDuration(0.2f);
        auto* bar = eng::SceneObject::Create("HpBar", frame)->AddComponent<eng::GuiSprite>();
        bar->SetAtlasName("Ingame");
        bar->SetSpriteName("Gauge_Enemy_Hp");
        bar->SetSpriteType(eng::GuiSprite::Type::Filled);
        bar->SetFillAmount(1.0f);
        gauge->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*frame, "txLevel", 0.0f));
        gauge->m_Frame = eng::Ref<eng::SceneObject>(frame);
        gauge->m_FrameTween = eng::Ref<eng::GuiTweener>(fade);
    });
}
