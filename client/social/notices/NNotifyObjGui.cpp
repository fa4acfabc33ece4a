/*
 * Builds and runs one toast. InitNotify fills text and icon from the kind table and starts the
 * first slide; after that the end of the position tween drives everything through OnNotify_ShowUp.
 * The first end arms a delayed second slide with a fade, the second closes the toast, and
 * m_CloseStep tells the two apart. Text, icon and tap all look the kind up through FindKind, so a
 * new kind needs a row in kKinds to show anything or lead anywhere.
 */
#include "client/social/notices/NNotifyObjGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

namespace {

using T = NNotifyInven::NNotifyType;

// One row per kind of toast. A stage of SceneStage_None makes a tap do nothing.
struct Kind {
    T type;
    const char* key;
    // The key's "{0}" takes the queued text.
    bool formatted;
    NSceneStage stage;
};

// Level-up toasts format the player's level instead (see NotifyText).
constexpr Kind kKinds[] = {
    {T::UserLevelUp, "Notify_UserLevelUp", false, NSceneStage::SceneStage_None},
    {T::OpenInfiTower, "Notify_UnLock_SkyTower", false, NSceneStage::SceneStage_InfiniteSelect},
    {T::OpenPvp, "Notify_UnLock_Pvp", false, NSceneStage::SceneStage_Challenge},
    {T::OpenDaily, "Notify_UnLock_Daily", false, NSceneStage::SceneStage_Daily},
    {T::OpenRaid, "Notify_UnLock_Raid", false, NSceneStage::SceneStage_Raid},
    {T::OpenRoadTrial, "Notify_UnLock_RoadTrial", false, NSceneStage::SceneStage_RoadTrial},
    {T::OpenInvade, "Notify_UnLock_Invade", false, NSceneStage::SceneStage_Invade},
    {T::CardLevelMax, "Lobby_Notify_CardLevelMax", false, NSceneStage::SceneStage_None},
    {T::ItemCombine, "Notify_Item_Combine", true, NSceneStage::SceneStage_None},
    {T::ClearAdv_Easy, "Notify_Clear_Adv_Easy", true, NSceneStage::SceneStage_None},
    {T::ClearAdv_Normal, "Notify_Clear_Adv_Normal", true, NSceneStage::SceneStage_None},
    {T::ClearAdv_Epic, "Notify_Clear_Adv_Epic", true, NSceneStage::SceneStage_None},
    {T::Achievement, "Notify_Achievement", true, NSceneStage::SceneStage_Lobby},
};

// Null for a kind without a row; the callers then give an empty text, no icon and no stage.
const Kind* FindKind(T type) {
    for (const Kind& kind : kKinds) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

// The gap between two stacked toasts, and the part of its width a toast slides.
constexpr float kGap = 5.0f;
// Both closing tweens use this as their delay, so the slide out and the fade begin together.
constexpr float kStayTime = 2.0f;

}  // namespace

std::string NNotifyObjGui::NotifyText(NNotifyInven::NNotifyType notifyType, const std::string& str) {
    const Kind* kind = FindKind(notifyType);
    if (!kind) {
        return {};
    }
    // The level-up row has formatted off because its number comes from the user's data, not from
    // str; without a user it shows 0.
    if (notifyType == T::UserLevelUp) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        return eng::TextFormat::Format(NUtil::Localize(kind->key), user ? user->UserLevel() : 0);
    }
    // Names come from the tables, but a world or item name is still shown as text, never as markup.
    return kind->formatted
               ? eng::TextFormat::Format(NUtil::Localize(kind->key), eng::GuiLabel::EscapeMarkup(str))
               : NUtil::Localize(kind->key);
}

NSceneStage NNotifyObjGui::TapStage(NNotifyInven::NNotifyType notifyType) {
    const Kind* kind = FindKind(notifyType);
    return kind ? kind->stage : NSceneStage::SceneStage_None;
}

void NNotifyObjGui::Start() {
    NGuiBase::Start();
    m_CloseStep = false;
}

void NNotifyObjGui::OnDestroy() {
    // Closing also calls ClearNotifyObj, so a toast closed first and destroyed afterwards is
    // handed to the store twice, and the store must accept one it no longer lists.
    if (NNotifyInven* store = NNotifyInven::sm_Instance.Get()) {
        store->ClearNotifyObj(this);
    }
    NGuiBase::OnDestroy();
}

void NNotifyObjGui::OnNotify_Close() {
    if (NNotifyInven* store = NNotifyInven::sm_Instance.Get()) {
        store->ClearNotifyObj(this);
    }
    NGuiBase::OnNotify_Close();
}

void NNotifyObjGui::InitNotify(NNotifyInven::NNotifyType notifyType, std::string str, int ordering) {
    m_NotifyType = notifyType;
    m_String = std::move(str);
    m_Ordering = ordering;
    eng::GuiLabel* label = m_Str.Get();
    eng::GuiSprite* icon = m_Icon.Get();
    // Emptied first, so a kind without a row shows neither an old text nor an old icon. Such a
    // toast still slides.
    if (label) {
        label->SetText("");
    }
    if (icon) {
        icon->SetSpriteName("");
    }
    if (FindKind(notifyType)) {
        if (label) {
            label->SetText(NotifyText(notifyType, m_String));
        }
        if (icon) {
            icon->SetSpriteName("spCheck01");
        }
    }
    SetTwPos();
}

void NNotifyObjGui::SetTwPos() {
    eng::GuiTweenPosition* tween = m_TwPos.Get();
    if (!tween) {
        return;
    }
    const eng::GuiWidget* frame = m_WgFrame.Get();
    const eng::Vector3 at = frame ? frame->Owner().LocalPosition() : eng::Vector3(0.0f);
    const float width = frame ? static_cast<float>(frame->Width()) : 0.0f;
    const float height = frame ? static_cast<float>(frame->Height()) : 0.0f;
    // With the template's frame of 400 by 60 the slide is (400 + 5) / 4 = 101.25, and slot 2
    // starts 2 * (60 + 5) = 130 further along y than the frame's own position.
    const float slide = (width + kGap) / 4.0f;
    if (!m_CloseStep) {
        // The slot offset is added to where the frame stands now, so the opening step must run
        // once per toast; a repeat would add it again.
        const float y = at.y + static_cast<float>(m_Ordering) * (height + kGap);
        tween->SetFrom({at.x, y, at.z});
        tween->SetTo({at.x - slide, y, at.z});
        tween->SetDelay(0.0f);
    } else {
        // The frame already stands in its slot after the first slide, so the ordering is not added
        // a second time.
        tween->SetFrom(at);
        tween->SetTo({at.x - slide, at.y, at.z});
        tween->SetDelay(kStayTime);
    }
    // The same tween serves both slides, so it is rewound before it is enabled again.
    tween->ResetToBeginning();
    tween->SetTweenFactor(0.0f);
    tween->SetEnabled(true);
}

void NNotifyObjGui::OnNotify_ShowUp() {
    if (m_CloseStep) {
        OnNotify_Close();
        return;
    }
    // Set before SetTwPos, which would otherwise set up the opening slide again.
    m_CloseStep = true;
    SetTwPos();
    if (eng::GuiTweenAlpha* fade = m_TwAlpha.Get()) {
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->SetDelay(kStayTime);
        fade->ResetToBeginning();
        fade->SetTweenFactor(0.0f);
        fade->SetEnabled(true);
    }
}

void NNotifyObjGui::OnClick_Notify() {
    const NSceneStage stage = TapStage(m_NotifyType);
    if (stage == NSceneStage::SceneStage_None) {
        return;
    }
    // LoadToSceneStage takes no stage, so the session must hold it before the manager is called.
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(stage);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NNotifyObjGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* toast = root.AddComponent<NNotifyObjGui>();
        eng::SceneObject* frameObject = eng::SceneObject::Create("Frame", &root);
        auto* frame = frameObject->AddComponent<eng::GuiSprite>();
        frame->SetDimensions(400, 60);
        toast->m_WgFrame = eng::Ref<eng::GuiWidget>(frame);
        auto* button = frameObject->AddComponent<eng::GuiButton>();
        button->onClick.emplace_back(toast, "OnClick_Notify");
        toast->m_Icon = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Icon", frameObject)->AddComponent<eng::GuiSprite>());
        toast->m_Str = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Str", frameObject)->AddComponent<eng::GuiLabel>());
        // The tweens sit on the frame, so the icon and text, its children, move along. Both start
        // disabled: SetTwPos enables the slide and OnNotify_ShowUp the fade.
        auto* slide = frameObject->AddComponent<eng::GuiTweenPosition>();
        slide->SetDuration(0.3f);
        slide->SetEnabled(false);
        // Only the slide reports its end. The fade has the same delay and duration as the second
        // slide, so the two finish together; a longer fade would be cut off by the close.
        slide->onFinished.emplace_back(toast, "OnNotify_ShowUp");
        toast->m_TwPos = eng::Ref<eng::GuiTweenPosition>(slide);
        auto* fade = frameObject->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(0.3f);
        fade->SetEnabled(false);
        toast->m_TwAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
    });
}
