/*
 * Draws one buff in two steps: UpdateBuffIcon sets what stays fixed for the buff, and
 * UpdateBuffIconFrame redraws the fill and the stack number when the buff's time, stacks or active
 * state changed since the last draw. Pressing the icon creates a separate description object that
 * is handed the same shared buff, and releasing it or destroying the icon removes that object.
 * RegisterTemplates builds both the icon and the description in code and has to run before either
 * template is loaded by its path.
 */
#include "client/battle/screen/NBuffIcon.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NBuffDescGui.h"
#include "client/data/NSkillData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NSkillInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>
#include <string>

namespace {

// The length the time fill measures: the act duration of an active buff, the duration of an inactive one.
float FillLength(const NBuffInstance& buff) {
    // The same elapsed time gives another fill once the buff activates: 2 seconds are half of an
    // act duration of 4 but a fifth of a duration of 10.
    return buff.BuffActivate() ? buff.ActDuration() : buff.Duration();
}

}  // namespace

void NBuffIcon::UpdateBuffIcon(std::shared_ptr<NBuffInstance> buffInst) {
    m_BuffInst = std::move(buffInst);
    // Forgetting what was last drawn makes the next UpdateBuffIconFrame draw the new buff, even if
    // its time and stacks equal the old one's.
    m_ShownProcTime = -1.0f;
    m_ShownStacks = -1;
    const NBuffInstance* buff = m_BuffInst.get();
    if (!buff) {
        eng::Log::Warning("NBuffIcon::UpdateBuffIcon::m_BuffInst is nul");
        return;
    }
    if (eng::GuiSprite* icon = m_spBuffIcon.Get()) {
        // Without an atlas the sprite keeps the one it has and just the sprite name changes.
        if (const auto atlas = buff->GetBuffAtlas()) {
            icon->SetAtlasName(atlas->path);
        }
        icon->SetSpriteName(buff->GetBuffSpriteName());
    } else {
        eng::Log::Warning("NBuffIcon::UpdateBuffIcon::m_spBuffIcon is nul");
    }
    if (eng::GuiSprite* fill = m_spBuffActive.Get()) {
        if (FillLength(*buff) > 0.0f) {
            fill->SetFillAmount(0.0f);
        } else {
            fill->Owner().SetActive(false);
        }
    }
    if (eng::GuiLabel* stack = m_txBuffStack.Get()) {
        // The number itself is filled in by the next UpdateBuffIconFrame.
        stack->SetText("");
    }
}

std::string NBuffIcon::StackText(const NBuffInstance& buff) {
    const int count = buff.OverlapCount();
    if (count < 1) {
        return "";
    }
    const NSkillData* bySkill = buff.BySkillData();
    const bool passiveAtRest = !buff.BuffActivate() && bySkill && bySkill->m_SkillType == NSkillType::Passive;
    // A count of 2 shows "3" while the buff is active, but "2" for a passive skill's buff that is
    // not active.
    return std::to_string(passiveAtRest ? count : count + 1);
}

void NBuffIcon::UpdateBuffIconFrame() {
    const NBuffInstance* buff = m_BuffInst.get();
    if (!buff) {
        return;
    }
    // Exact float comparison is enough here, because the shown time is a plain copy of the buff's
    // own value and not a computed one.
    if (buff->ProcTime() == m_ShownProcTime && buff->OverlapCount() == m_ShownStacks &&
        buff->BuffActivate() == m_ShownActive) {
        return;
    }
    m_ShownProcTime = buff->ProcTime();
    m_ShownStacks = buff->OverlapCount();
    m_ShownActive = buff->BuffActivate();
    if (eng::GuiSprite* fill = m_spBuffActive.Get()) {
        if (const float length = FillLength(*buff); length > 0.0f) {
            // The clamp keeps the fill full when the time runs past the length, as with 5 seconds
            // of 4.
            fill->SetFillAmount(std::clamp(buff->ProcTime() / length, 0.0f, 1.0f));
        }
    }
    // Only a skill's buffs count stacks; an item's or a bare buff's never shows a number.
    const NSkillInstance* bySkill = buff->BySkillInst().get();
    if (eng::GuiLabel* stack = m_txBuffStack.Get(); stack && bySkill && bySkill->m_SkillData) {
        stack->SetText(StackText(*buff));
    }
}

void NBuffIcon::CloseDesc() {
    if (eng::SceneObject* desc = m_BuffDescObj.Get()) {
        // The reference is reset afterwards in either case, so calling this again without an open
        // description does nothing.
        eng::World::Destroy(desc);
    }
    m_BuffDescObj.Reset();
}

void NBuffIcon::OnDestroy() {
    // The description hangs under the GUI camera and not under the icon, so it would outlive the
    // icon if it were not closed here.
    CloseDesc();
}

void NBuffIcon::OnPress(bool isPressed) {
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!manager) {
        return;
    }
    // Closing before the press state is looked at serves the release and also a second press
    // without a release between: an icon holds one description at most.
    CloseDesc();
    if (!isPressed) {
        return;
    }
    const std::shared_ptr<const NObjectTemplate> desc =
        AssetLoader::LoadAsset<NObjectTemplate>(kDescPath, true, GameLoad::CachingType::Mortality_LoadStep);
    eng::SceneObject* object = desc ? NGuiBase::AddChild(manager->UI_Cam(), *desc, false) : nullptr;
    if (!object) {
        return;
    }
    m_BuffDescObj = eng::Ref<eng::SceneObject>(object);
    // The description takes its own share of the buff, so its texts stay readable even if the icon
    // moves on to another buff.
    if (NBuffDescGui* gui = object->GetComponent<NBuffDescGui>()) {
        gui->SetBuffInst(m_BuffInst);
    }
}

void NBuffIcon::RegisterTemplates() {
    NObjectTemplate::Register(std::string(kTemplatePath), "UI", [](eng::SceneObject& root) {
        auto* icon = root.AddComponent<NBuffIcon>();
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(kIconSize, kIconSize);
        picture->SetCollider(true);
        icon->m_spBuffIcon = eng::Ref<eng::GuiSprite>(picture);
        auto* fill = eng::SceneObject::Create("spActive", &root)->AddComponent<eng::GuiSprite>();
        fill->SetSpriteType(eng::GuiSprite::Type::Filled);
        fill->SetDimensions(kIconSize, kIconSize);
        icon->m_spBuffActive = eng::Ref<eng::GuiSprite>(fill);
        // The stack count in the icon's lower right corner.
        icon->m_txBuffStack = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "txStack", kIconSize * 0.25f, -kIconSize * 0.25f, kIconSize));
    });
    NObjectTemplate::Register(std::string(kDescPath), "UI", [](eng::SceneObject& root) {
        auto* desc = root.AddComponent<NBuffDescGui>();
        desc->m_TxOwner = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txOwner", 20.0f));
        desc->m_TxBuffDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txBuffDesc", 0.0f));
    });
}
