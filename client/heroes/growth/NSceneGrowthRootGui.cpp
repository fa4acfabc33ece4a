/*
 * Holds what the growth screens have in common: the session's list of chosen material heroes, the
 * slots that display it, the hero list to pick from and the fades between two views. The session's
 * list is the source, and UpdateMatCard and UpdateCount copy its state to the screen, so they have
 * to run after a change for it to show. For a change of view, SetTweenFade starts both fades with
 * both views active, and EndFade afterwards deactivates the one that faded out.
 */
#include "client/heroes/growth/NSceneGrowthRootGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

// Empties only the display. The session's list keeps its heroes, and a later UpdateMatCard would
// show them again.
void NSceneGrowthRootGui::ClearMat() {
    for (const eng::Ref<NUpdateCardInstInfo>& slot : m_MatSlots) {
        if (NUpdateCardInstInfo* card = slot.Get()) {
            card->SetCard_Inst(nullptr);
            card->Owner().SetActive(false);
        }
    }
    if (eng::GuiScrollView* list = m_MatScrollView.Get()) {
        list->ResetPosition();
    }
}

void NSceneGrowthRootGui::UpdateCount() {
    if (eng::GuiLabel* label = m_lbMatCount.Get()) {
        // Both numbers come from virtual methods, so a screen that counts other materials or has
        // another maximum gets its own text from here.
        label->SetText(eng::TextFormat::Format("{0}/{1}", MaterialCount(), MaxMaterialCount()));
    }
}

int NSceneGrowthRootGui::MaterialCount() const {
    const NSession* session = NSession::sm_Session();
    return session ? static_cast<int>(session->m_SelectCardInstList.size()) : 0;
}

int NSceneGrowthRootGui::MaxMaterialCount() const {
    return NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_METERIAL_CNT;
}

// Compares by CardGuid, so a different instance of the same hero also counts as listed.
bool NSceneGrowthRootGui::IsListedMat(const NCardInstance& hero) {
    const NSession* session = NSession::sm_Session();
    return session && std::any_of(session->m_SelectCardInstList.begin(), session->m_SelectCardInstList.end(),
                                  [&](const std::shared_ptr<NCardInstance>& listed) {
                                      return listed && listed->CardGuid() == hero.CardGuid();
                                  });
}

// The maximum is not checked here; a caller that must keep to it compares the count first.
bool NSceneGrowthRootGui::ListMat(const std::shared_ptr<NCardInstance>& hero) {
    NSession* session = NSession::sm_Session();
    if (!session || !hero || IsListedMat(*hero)) {
        return false;
    }
    session->m_SelectCardInstList.push_back(hero);
    return true;
}

void NSceneGrowthRootGui::UnlistMat(const NCardInstance& hero) {
    if (NSession* session = NSession::sm_Session()) {
        std::erase_if(session->m_SelectCardInstList, [&](const std::shared_ptr<NCardInstance>& listed) {
            // Null entries go as well, so the count can drop by more than one. The remaining
            // heroes keep their order, and those behind the removed one move up.
            return !listed || listed->CardGuid() == hero.CardGuid();
        });
    }
}

// Static, so it can be called without a screen; it counts listed heroes only, whatever a screen's
// MaterialCount override adds.
int NSceneGrowthRootGui::ListedMatCount() {
    const NSession* session = NSession::sm_Session();
    return session ? static_cast<int>(session->m_SelectCardInstList.size()) : 0;
}

void NSceneGrowthRootGui::UpdateMatCard() {
    const NSession* session = NSession::sm_Session();
    // Without a session this is 0, so the branch below that reads the session's list is never
    // entered with a null session.
    const std::size_t listed = session ? session->m_SelectCardInstList.size() : 0;
    for (std::size_t i = 0; i < m_MatSlots.size(); ++i) {
        NUpdateCardInstInfo* slot = m_MatSlots[i].Get();
        if (!slot) {
            continue;
        }
        // With 3 heroes listed and 5 slots, slots 0 to 2 show them and slots 3 and 4 are emptied
        // and hidden. Heroes beyond the last slot stay listed but have no slot.
        if (i < listed) {
            slot->Owner().SetActive(true);
            slot->SetCard_Inst(session->m_SelectCardInstList[i]);
        } else {
            slot->SetCard_Inst(nullptr);
            slot->InitCardInfo();
            slot->Owner().SetActive(false);
        }
    }
}

NHeroDeckInvenGui* NSceneGrowthRootGui::CreateMaterialList(const std::optional<NObjectTemplate>& prefab,
                                                           eng::SceneObject* parent) {
    if (!prefab || !parent || NHeroDeckInvenGui::sm_Instance) {
        return nullptr;
    }
    eng::SceneObject* made = NGuiBase::AddChild(parent, *prefab, false);
    NHeroDeckInvenGui* list = made ? made->GetComponent<NHeroDeckInvenGui>() : nullptr;
    if (!list) {
        return nullptr;
    }
    // The list takes its parent's height once and is then free of it.
    if (eng::GuiWidget* widget = made->GetComponent<eng::GuiWidget>()) {
        // Relative positions 1 and 0 are the parent's two edges, without offset, so the list spans
        // the full height. UpdateAnchors has to apply them before ClearAnchors drops them.
        widget->TopAnchor() = {eng::Ref<eng::SceneObject>(parent), 1.0f, 0.0f};
        widget->BottomAnchor() = {eng::Ref<eng::SceneObject>(parent), 0.0f, 0.0f};
        widget->UpdateAnchors();
        widget->ClearAnchors();
    }
    if (eng::GuiToggle* highLow = list->m_ToggleHighLow.Get()) {
        highLow->Set(false);
    }
    list->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
    list->SetExceptMasterCard(true);
    list->SetExceptSendGuild(true);
    list->SetExceptSendTraining(true);
    list->SetGroupCheck(false);
    list->SetExceptPeriod(true);
    list->SetExceptionTroop(false);
    list->SetExceptLockCard(false);
    if (const NSession* session = NSession::sm_Session()) {
        // The hero being improved must not be offered as its own material.
        list->SetExceptCardGuid(session->SelectCardGuid());
    }
    list->SetSortType(GameSort::SortType::Grade);
    return list;
}

// Switches the views at once, without playing a tween and without touching m_Fade.
void NSceneGrowthRootGui::ShowSelectionView() {
    for (const eng::Ref<eng::GuiTweenAlpha>& tween : m_EnhanceObjects) {
        if (tween) {
            tween->Owner().SetActive(true);
        }
    }
    for (const eng::Ref<eng::GuiTweenAlpha>& tween : m_PresentObjects) {
        if (tween) {
            tween->Owner().SetActive(false);
        }
    }
}

void NSceneGrowthRootGui::SetTweenFade(bool fade) {
    // Stored for EndFade, which runs later and has no argument to tell it which view stays.
    m_Fade = fade;
    const auto play = [](const std::vector<eng::Ref<eng::GuiTweenAlpha>>& tweens, float from, float to) {
        for (const eng::Ref<eng::GuiTweenAlpha>& ref : tweens) {
            if (eng::GuiTweenAlpha* tween = ref.Get()) {
                // The previous EndFade left one of the views inactive, so each object is activated
                // before its tween restarts.
                tween->Owner().SetActive(true);
                tween->SetFrom(from);
                tween->SetTo(to);
                tween->SetTweenFactor(0.0f);
                tween->SetEnabled(true);
            }
        }
    };
    // With fade true the selection view goes from 1 to 0 and the presentation view from 0 to 1;
    // with false both run the other way.
    play(m_EnhanceObjects, fade ? 1.0f : 0.0f, fade ? 0.0f : 1.0f);
    play(m_PresentObjects, fade ? 0.0f : 1.0f, fade ? 1.0f : 0.0f);
}

void NSceneGrowthRootGui::EndFade() {
    for (const eng::Ref<eng::GuiTweenAlpha>& tween : m_EnhanceObjects) {
        if (tween) {
            tween->Owner().SetActive(!m_Fade);
        }
    }
    for (const eng::Ref<eng::GuiTweenAlpha>& tween : m_PresentObjects) {
        if (tween) {
            tween->Owner().SetActive(m_Fade);
        }
    }
}
