#pragma once

#include "client/data/NDataManager.h"
#include "client/data/NTutoData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

// Troop 1 as a tutorial's stage start finds it: one hero of card 1001 in its first slot, or no hero at all.
inline void SetTroopOne(bool holdsHero) {
    NCardTroopInven::TroopDic().Clear();
    if (!holdsHero) {
        return;
    }
    NCardInfo info(std::uint32_t{1001});
    info.card_seq = 7001;
    auto hero = std::make_shared<NCardInstance>(std::move(info));
    hero->SetTroopNo(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
    NCardTroopInven::TroopDic().TroopJoin(hero);
}

// A step screen of `elements` objects of one element class, each with a next pointer of its own, begun at its
// first element: the elements' tests need no overlay.
template <class Element>
NTutoStepGui* MakeElementStep(int elements) {
    eng::SceneObject* root = eng::SceneObject::Create("Step");
    auto* step = root->AddComponent<NTutoStepGui>();
    for (int i = 0; i < elements; ++i) {
        auto* element =
            eng::SceneObject::Create("Element" + std::to_string(i), root)->AddComponent<Element>();
        element->m_ShowTalkFrame = -1;
        element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", root));
        element->Owner().SetActive(false);
        step->m_TutoElementList.emplace_back(element);
    }
    step->SetTutoElement(0);
    return step;
}

// A step screen template of `elements` objects, each made by `make` when the template loads, with a next
// pointer of its own: the elements' tests played through the overlay.
inline void RegisterElementStep(const std::string& path, int elements,
                                std::function<NTutoElementGui*(eng::SceneObject&)> make) {
    NObjectTemplate::Register(path, "UI", [elements, make](eng::SceneObject& root) {
        auto* step = root.AddComponent<NTutoStepGui>();
        for (int i = 0; i < elements; ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Element" + std::to_string(i), &root);
            NTutoElementGui* element = make(*object);
            element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", object));
            step->m_TutoElementList.emplace_back(element);
        }
    });
}

// The player of an element test (kept across scenes) and the tutorial row whose one step is that template.
inline NUserInstance* MakeTutorialPlayer(NDataManager& data, int tutorial, const std::string& stepPath) {
    eng::SceneObject* user = eng::SceneObject::Create("User");
    user->DontDestroyOnLoad();
    NTutoData row;
    row.m_TutoIndex = tutorial;
    row.m_TutoStepList = {{stepPath}};
    testsupport::SetTableRows(data.m_TutoDataLoad, data.m_TutoDataMap, {row}, &NTutoData::m_TutoIndex);
    return user->AddComponent<NUserInstance>();
}

// What an element test played through the overlay reads and does: the overlay, its step, the current
// element's index (-1 without a step), an element, its pointer and the player's tap.
struct ElementPlay {
    static NTutorialManagerGui* Overlay() { return NTutorialManagerGui::sm_Instance.Get(); }
    static NTutoStepGui* Step() { return Overlay() ? Overlay()->TutoStepGui() : nullptr; }
    static int Index() { return Step() ? Step()->TutoElementIndex() : -1; }
    template <class T>
    static T* Element(int index) {
        return static_cast<T*>(Step()->m_TutoElementList[static_cast<std::size_t>(index)].Get());
    }
    // The player's tap on the talk frame, past the click lock.
    static void Tap() {
        eng::testing::RunFrames(40);
        Step()->OnClick_NextTutoElement();
    }
    static eng::SceneObject* Pointer(int index) {
        return Element<NTutoElementGui>(index)->m_BtnNextObj.Get();
    }
};

}  // namespace testsupport
