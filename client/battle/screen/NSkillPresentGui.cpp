/*
 * Builds the skill banner's template, fills a banner for one skill, places it at its side's edge
 * and removes it when its time is up. InitSkillPresentGui stores the data the other steps read,
 * then runs Place, adds one to the battle manager's count and enters the banner in sm_PresentGuis.
 * That shared list is how a new banner finds the older ones of its side and pushes them down.
 * Update ends the banner by time and OnDestroy ends it early; both go through Uncount, so the
 * count is given back once.
 */
#include "client/battle/screen/NSkillPresentGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

// A missing frame gives an empty list, which Place takes as nothing to lay out.
std::vector<eng::GuiTweenPosition*> Slides(const eng::GuiSprite* frame) {
    return frame ? frame->Owner().GetComponents<eng::GuiTweenPosition>()
                 : std::vector<eng::GuiTweenPosition*>{};
}

}  // namespace

void NSkillPresentGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        // High on the screen, clear of the deck bar and the wave bar; Place puts it at its side's edge.
        root.SetLocalPosition({0.0f, 180.0f, 0.0f});
        auto* banner = root.AddComponent<NSkillPresentGui>();
        eng::SceneObject* frameObject = eng::SceneObject::Create("Frame", &root);
        auto* frame = frameObject->AddComponent<eng::GuiSprite>();
        // Place reads this width to keep the frame inside the screen edge: half of 320 plus the 20
        // margin puts its centre 170 units in.
        frame->SetDimensions(320, 60);
        // The frame drops in from a little above its place.
        auto* slide = frameObject->AddComponent<eng::GuiTweenPosition>();
        slide->SetFrom({0.0f, 30.0f, 0.0f});
        slide->SetTo({0.0f, 0.0f, 0.0f});
        slide->SetDuration(0.2f);
        // The slide ignores the time scale as Update does, so the banner also drops in while the
        // battle is paused.
        slide->SetIgnoreTimeScale(true);
        banner->m_Frame = eng::Ref<eng::GuiSprite>(frame);
        auto* pic = NMessageBoxSlots::AddChild(*frameObject, "spCardPic", -130.0f, 0.0f)
                        ->AddComponent<eng::GuiSprite>();
        pic->SetDimensions(50, 50);
        banner->m_CardPic = eng::Ref<eng::GuiSprite>(pic);
        auto* icon =
            NMessageBoxSlots::AddChild(*frameObject, "spSkill", -75.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        icon->SetDimensions(50, 50);
        banner->m_Skill = eng::Ref<eng::GuiSprite>(icon);
        // The skill's name is the banner's caption: the transcript names the banner by it.
        banner->m_SkillName = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*frameObject, "spCaptionText", 40.0f, 0.0f, 180));
    });
}

void NSkillPresentGui::InitSkillPresentGui(NTeamFlag teamFlag, std::shared_ptr<const NCardData> cardData,
                                           const NSkillData* skillData) {
    m_LifeTime = 1.0f;
    m_ProcTime = 0.0f;
    // Set before Place and the count below: Place picks the edge and the stack by it, and Uncount
    // later takes the banner off the same side's count.
    m_TeamFlag = teamFlag;
    m_CardData = std::move(cardData);
    m_SkillData = skillData;
    if (eng::GuiSprite* pic = m_CardPic.Get(); pic && m_CardData) {
        if (const auto atlas = m_CardData->GetCardAtlas(false)) {
            pic->SetAtlasName(atlas->path);
        }
        pic->SetSpriteName(m_CardData->GetCardSpriteName(false));
    }
    if (eng::GuiLabel* name = m_SkillName.Get(); name && skillData) {
        name->SetText(skillData->GetSkillName());
        // Only the enemy's skill names turn red; other sides keep the label's own colour.
        if (teamFlag == NTeamFlag::Enemy) {
            name->SetColor(eng::Color{1.0f, 0.0f, 0.0f, 1.0f});
        }
    }
    if (eng::GuiSprite* icon = m_Skill.Get(); icon && skillData) {
        if (const auto atlas = skillData->GetSkillAtlas()) {
            icon->SetAtlasName(atlas->path);
        }
        icon->SetSpriteName(skillData->GetSkillSpriteName());
    }
    Place();
    // m_Counted remembers that the manager really took the banner. Without a manager here, nothing
    // is subtracted later.
    if (NGameManager* manager = NGameManager::sm_GameManager.Get(); manager && !m_Counted) {
        manager->AddSkillPresent(1, teamFlag);
        m_Counted = true;
    }
    sm_PresentGuis.emplace_back(this);
}

// Works in GUI units, scaling the pixel width by the root's height over the screen's. On a 1280 by
// 720 screen with a root height of 720 the width is 1280 and x is 640 - 170 = 470, so -470 for the
// player's side. With the notch, 89 pixels go and x becomes 425.5. Without a frame or a slide it
// returns early and the older banners stay where they are too.
void NSkillPresentGui::Place() {
    eng::GuiSprite* frame = m_Frame.Get();
    const std::vector<eng::GuiTweenPosition*> slides = Slides(frame);
    if (slides.empty()) {
        return;
    }
    // The usable width leaves out a notch's share; the banner then sits closer to the centre.
    const int screenWidth = eng::Screen::Width();
    // At least 1, because the height is a divisor below.
    const int screenHeight = std::max(1, eng::Screen::Height());
    const float usable = static_cast<float>(
        screenWidth - (NConfigManager::sm_bIPhoneX ? static_cast<int>(std::floor(screenWidth * 0.07f)) : 0));
    const eng::GuiRoot* root = Owner().GetComponentInParent<eng::GuiRoot>(true);
    const float guiHeight = static_cast<float>(root ? root->ActiveHeight() : screenHeight);
    const float guiWidth = std::ceil(usable * guiHeight / static_cast<float>(screenHeight));

    for (const eng::Ref<NSkillPresentGui>& open : sm_PresentGuis) {
        NSkillPresentGui* other = open.Get();
        eng::GuiSprite* otherFrame = other ? other->m_Frame.Get() : nullptr;
        if (!otherFrame || other == this || other->m_TeamFlag != m_TeamFlag) {
            continue;
        }
        // The frame's position and both ends of its slide move by the same step, so they agree
        // whether or not the slide has finished. After three banners of one side the oldest rests
        // at -100, the next at -50 and the newest at 0.
        eng::Vector3 at = otherFrame->Owner().LocalPosition();
        at.y -= kStackStep;
        otherFrame->Owner().SetLocalPosition(at);
        for (eng::GuiTweenPosition* slide : Slides(otherFrame)) {
            slide->SetFrom(slide->From() - eng::Vector3{0.0f, kStackStep, 0.0f});
            slide->SetTo(slide->To() - eng::Vector3{0.0f, kStackStep, 0.0f});
        }
    }
    float x = guiWidth * 0.5f - (static_cast<float>(frame->Width()) + 20.0f) * 0.5f;
    if (m_TeamFlag == NTeamFlag::User) {
        x = -x;
    }
    // Only x is replaced; the template's drop from y 30 to 0 stays.
    for (eng::GuiTweenPosition* slide : slides) {
        slide->SetFrom(eng::Vector3{x, slide->From().y, slide->From().z});
        slide->SetTo(eng::Vector3{x, slide->To().y, slide->To().z});
    }
}

void NSkillPresentGui::Update() {
    // Zero means either not yet initialised or already closed; in both cases there is nothing to
    // time.
    if (m_LifeTime <= 0.0f) {
        return;
    }
    // Real time: the banner closes on time also while the battle is paused or slowed.
    m_ProcTime += NUtil::UnscaledDeltaTime();
    if (m_ProcTime < m_LifeTime) {
        return;
    }
    // Cleared before closing, so that a further Update on this banner returns at the top and does
    // not close it again.
    m_LifeTime = 0.0f;
    OnClick_Close();
    Uncount();
}

// May run twice, from Update and then from OnDestroy. The flag drops after the first run, so the
// second subtracts nothing.
void NSkillPresentGui::Uncount() {
    if (NGameManager* manager = NGameManager::sm_GameManager.Get(); manager && m_Counted) {
        manager->AddSkillPresent(-1, m_TeamFlag);
    }
    m_Counted = false;
}

void NSkillPresentGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A banner that goes before its time (the scene ends) leaves the count as well.
    Uncount();
    // References whose banner is already gone are swept out along with this one.
    std::erase_if(sm_PresentGuis,
                  [this](const eng::Ref<NSkillPresentGui>& open) { return !open || open.Get() == this; });
}
