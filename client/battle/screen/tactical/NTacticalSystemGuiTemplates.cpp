// The templates of what the tactical mode shows: the command ring with its buttons and the markers.
#include "client/battle/screen/tactical/NTacticalActionGui.h"
#include "client/battle/screen/tactical/NTacticalCommandGui.h"
#include "client/battle/screen/tactical/NTacticalReserveGui.h"
#include "client/battle/screen/tactical/NTacticalSelectGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"

namespace {

constexpr int kActionTouchSize = 60;
constexpr int kSelectTouchWidth = 80;
constexpr int kSelectTouchHeight = 40;
constexpr float kSelectLift = 35.0f;
// The budget's bar, just over the tactical toggle at the bottom right.
constexpr float kTimeSliderX = 540.0f;
constexpr float kTimeSliderY = -255.0f;
constexpr int kTimeSliderWidth = 120;
constexpr int kTimeSliderHeight = 12;
// The tactical captions' rest place below the top buttons, their slide and their fade.
constexpr float kCaptionRestY = 200.0f;
constexpr float kCaptionMoveDist = 30.0f;
constexpr float kCaptionFadeSeconds = 0.3f;

eng::GuiSprite* AddSprite(eng::SceneObject& parent, const char* name) {
    return eng::SceneObject::Create(name, &parent)->AddComponent<eng::GuiSprite>();
}

template <class T>
T* AddTween(eng::SceneObject& obj, float seconds) {
    auto* tween = obj.AddComponent<T>();
    tween->SetDuration(seconds);
    tween->SetIgnoreTimeScale(true);
    tween->SetEnabled(false);
    return tween;
}

}  // namespace

void NTacticalSystemGui::RegisterTemplates() {
    NObjectTemplate::Register(kActionPath, "UI", [](eng::SceneObject& root) {
        auto* action = root.AddComponent<NTacticalActionGui>();
        eng::GuiButton* button =
            NMessageBoxSlots::AddButton(root, "BtnAction", 0.0f, 0.0f, action, "OnClick_TacticalAction", "");
        // The touch area of the icon's middle: the fan sets its buttons 35 degrees apart, and a wider one
        // lay over its neighbour's icon, so that a tap on one skill ordered the next.
        button->Owner().GetComponent<eng::GuiSprite>()->SetDimensions(kActionTouchSize, kActionTouchSize);
        // The button shows what it orders: the skill's (or the move's, the hold's) icon is its own.
        action->m_SpSkill = eng::Ref<eng::GuiSprite>(AddSprite(button->Owner(), "SpSkill"));
        action->m_SpCooling = eng::Ref<eng::GuiSprite>(AddSprite(root, "SpCooling"));
        action->m_SpCoolTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "SpCoolTime", 0.0f));
        action->m_SpResponse = eng::Ref<eng::GuiSprite>(AddSprite(root, "SpResponse"));
        action->m_Attritute = eng::Ref<eng::GuiSprite>(AddSprite(root, "Attritute"));
        action->m_Lock = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Lock", &root));
        eng::SceneObject* info = eng::SceneObject::Create("SkillInfoFrame", &root);
        info->SetLocalPosition({0.0f, 40.0f, 0.0f});
        action->m_SkillInfoFrame = eng::Ref<eng::SceneObject>(info);
        action->m_TxSkillInfoName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*info, "TxSkillInfoName", 0.0f));
        action->m_TxSkillInfoDamage =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*info, "TxSkillInfoDamage", -20.0f));
        action->m_MoveSpriteName = "icon_move";
        action->m_HoldSpriteName = "icon_hold";
        action->m_MovePos = eng::Ref<eng::GuiTweenPosition>(AddTween<eng::GuiTweenPosition>(root, 0.2f));
        action->m_CloseAlpha = eng::Ref<eng::GuiTweenAlpha>(AddTween<eng::GuiTweenAlpha>(root, 0.2f));
        action->m_CloseAlpha->SetFrom(1.0f);
        action->m_CloseAlpha->SetTo(0.0f);
    });
    NObjectTemplate::Register(kCommandPath, "UI", [](eng::SceneObject& root) {
        auto* ring = root.AddComponent<NTacticalCommandGui>();
        ring->m_CommandFrame = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CommandFrame", &root));
        ring->m_TacticalActionPrefab = NObjectTemplate::Find(kActionPath);
        ring->m_ActionGuiRadius = 120.0f;
        ring->m_CloseAlpha = eng::Ref<eng::GuiTweenAlpha>(AddTween<eng::GuiTweenAlpha>(root, 0.4f));
        ring->m_CloseAlpha->SetFrom(1.0f);
        ring->m_CloseAlpha->SetTo(0.0f);
    });
    NObjectTemplate::Register(kSelectPath, "UI", [](eng::SceneObject& root) {
        auto* marker = root.AddComponent<NTacticalSelectGui>();
        // Each marker stands over its own unit: left where they were made, they lay one on another at the
        // screen's centre, and only the topmost hero could be chosen.
        marker->m_AttachX = true;
        marker->m_AttachY = true;
        marker->m_Guid = eng::Ref<eng::GuiSprite>(AddSprite(root, "Guid"));
        marker->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(AddTween<eng::GuiTweenAlpha>(root, 0.2f));
        marker->m_TwAlpha->SetFrom(1.0f);
        marker->m_TwAlpha->SetTo(0.0f);
        marker->m_TaIndicate =
            eng::Ref<eng::GuiTweenAlpha>(AddTween<eng::GuiTweenAlpha>(marker->m_Guid->Owner(), 0.2f));
        // The word stands a little above the head, clear of the unit's body, which a finger takes for an
        // order; its touch area is the word's own: heroes stand close, and a wider one lay over the next
        // hero's marker.
        eng::GuiButton* select = NMessageBoxSlots::AddButton(root, "BtnSelect", 0.0f, kSelectLift, marker,
                                                             "OnClick_Select", "", "Label_Select");
        select->Owner().GetComponent<eng::GuiSprite>()->SetDimensions(kSelectTouchWidth, kSelectTouchHeight);
    });
    NObjectTemplate::Register(kReservePath, "UI", [](eng::SceneObject& root) {
        auto* marker = root.AddComponent<NTacticalReserveGui>();
        marker->m_AttachX = true;
        marker->m_AttachY = true;
        eng::SceneObject* frame = eng::SceneObject::Create("SkillFrame", &root);
        marker->m_SkillFrame = eng::Ref<eng::SceneObject>(frame);
        marker->m_SpSkill = eng::Ref<eng::GuiSprite>(AddSprite(*frame, "SpSkill"));
        marker->m_MoveSpriteName = "icon_move";
        marker->m_HoldSpriteName = "icon_hold";
    });
}

void NTacticalSystemGui::SetWidgetTemplates() {
    m_TacticalCommandPrefab = NObjectTemplate::Find(kCommandPath);
    m_TacticalSelectPrefab = NObjectTemplate::Find(kSelectPath);
    m_TacticalReservePrefab = NObjectTemplate::Find(kReservePath);
    // The step captions over the field's top: each slides into the rest place as it fades in and goes when
    // its fade out ends; the limited caption above them only fades.
    eng::SceneObject& screen = Owner();
    eng::SceneObject* rest = eng::SceneObject::Create("SelectInitPos", &screen);
    rest->SetLocalPosition({0.0f, kCaptionRestY, 0.0f});
    m_SelectInitObj = eng::Ref<eng::SceneObject>(rest);
    m_CaptionMoveDist = kCaptionMoveDist;
    const eng::Ref<NTacticalSystemGui> self(this);
    const auto caption = [&](const char* name, const char* term, float y, eng::Ref<eng::SceneObject>& object,
                             eng::Ref<eng::GuiTweenAlpha>& alpha, void (NTacticalSystemGui::*ended)()) {
        eng::SceneObject* made = eng::SceneObject::Create(name, &screen);
        made->SetLocalPosition({0.0f, y, 0.0f});
        NMessageBoxSlots::AddLabel(*made, "Label", 0.0f)->Owner().AddComponent<NLocalize>()->key = term;
        auto* fade = AddTween<eng::GuiTweenAlpha>(*made, kCaptionFadeSeconds);
        fade->onFinished.emplace_back([self, ended] {
            if (NTacticalSystemGui* tactics = self.Get()) {
                (tactics->*ended)();
            }
        });
        made->SetActive(false);
        object = eng::Ref<eng::SceneObject>(made);
        alpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        return made;
    };
    const auto step = [&](const char* name, const char* term, eng::Ref<eng::SceneObject>& object,
                          eng::Ref<eng::GuiTweenAlpha>& alpha, eng::Ref<eng::GuiTweenPosition>& pos,
                          void (NTacticalSystemGui::*ended)()) {
        eng::SceneObject* made = caption(name, term, kCaptionRestY, object, alpha, ended);
        pos = eng::Ref<eng::GuiTweenPosition>(AddTween<eng::GuiTweenPosition>(*made, kCaptionFadeSeconds));
    };
    step("SelectHeroCaption", "Label_Tactical_SelectHero", m_SelectHeroCaptionObj, m_TwAlphaSelectHero,
         m_TwPosSelectHero, &NTacticalSystemGui::OnNotify_SelectHeroCaption);
    step("SelectActionCaption", "Label_Tactical_SelectAction", m_SelectActionCaptionObj,
         m_TwAlphaSelectAction, m_TwPosSelectAction, &NTacticalSystemGui::OnNotify_SelectActionCaptionObj);
    step("SelectTargetCaption", "Label_Tactical_SelectTarget", m_SelectTargetCaptionObj,
         m_TwAlphaSelectTarget, m_TwPosSelectTarget, &NTacticalSystemGui::OnNotify_SelectTargetCaptionObj);
    step("SelectPositionCaption", "Label_Tactical_SelectPosition", m_SelectPositionCaptionObj,
         m_TwAlphaSelectPosition, m_TwPosSelectPosition, &NTacticalSystemGui::OnNotify_SelectMoveCaptionObj);
    caption("LimitedCaption", "Label_Tactical_Limited", kCaptionRestY + 50.0f, m_LimitedCaptionObj,
            m_TwAlphaLimited, &NTacticalSystemGui::OnNotify_LimitedCaption);
    // The time left for orders, over the tactical toggle: without it the mode closed at the end of its
    // budget with no warning.
    eng::SceneObject* budget = eng::SceneObject::Create("TacticalTimeSlider", &screen);
    budget->SetLocalPosition({kTimeSliderX, kTimeSliderY, 0.0f});
    budget->AddComponent<eng::GuiSprite>()->SetDimensions(kTimeSliderWidth, kTimeSliderHeight);
    m_TacticalTimeSlider = eng::Ref<eng::GuiSlider>(budget->AddComponent<eng::GuiSlider>());
    ShowTacticalTime();
}
