/*
 * Draws one stage of a list with its difficulty mark, name and lock cover, and passes clicks on.
 * UpdateGui keeps the stage, which the drop list later reads. Choosing a row is left to the
 * handler set by the row's owner, while the drop list is opened here and filled through a query
 * that NCollectDlg holds.
 */
#include "client/items/books/NCollectStageObjGui.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/items/books/NCollectDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiWidget.h"

#include <string>

int NCollectStageObjGui::ShownDifficulty(const NStageData* stage) {
    if (!stage) {
        return 0;
    }
    switch (stage->m_GameMode) {
        case NGameMode::Adventure:
            return static_cast<int>(stage->m_LevelOfDifficulty);
        case NGameMode::CrystalDungeon:
            return static_cast<int>(NLevelOfDifficulty::Epic);
        default:
            return 0;
    }
}

void NCollectStageObjGui::UpdateGui(std::shared_ptr<const NStageData> stage_data) {
    // The argument is moved from here, so everything below reads the member.
    m_StageData = std::move(stage_data);
    const int shown = ShownDifficulty(m_StageData.get());
    for (std::size_t i = 0; i < m_LevelOfDifficultys.size(); ++i) {
        if (eng::SceneObject* mark = m_LevelOfDifficultys[i].Get()) {
            // The mark's position is the difficulty value it stands for, so at most one is lit: a
            // value of 1 lights the second mark and turns the others off. A value beyond the last
            // mark lights none.
            mark->SetActive(static_cast<int>(i) == shown);
        }
    }
    if (eng::GuiLabel* name = m_StageName.Get()) {
        name->SetText(m_StageData ? m_StageData->GetStageName() : std::string());
    }
    if (eng::SceneObject* cover = m_Cover.Get()) {
        cover->SetActive(!NCollectDlg::IsTryStage(m_StageData.get()));
    }
}

void NCollectStageObjGui::OnClick_Select() {
    // Calling an empty std::function throws, so a row without a handler ignores the click.
    if (m_SelectHandler) {
        m_SelectHandler(this);
    }
}

void NCollectStageObjGui::OnClick_OpenDropItem() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // The dialog is pushed first because the query fills an existing object. Without a manager
    // there is no object and nothing is filled.
    eng::SceneObject* object =
        manager ? manager->PushDialog(NCollectDlg::kDropItemPath, GameLoad::CachingType::Mortality_LoadStep)
                : nullptr;
    if (object && NCollectDlg::sm_FillDropItemQuery) {
        NCollectDlg::sm_FillDropItemQuery(*object, m_StageData);
    }
}

void NCollectStageObjGui::RegisterTemplate() {
    // One row of the list: the stage's name, its choice and its drop list; a stage the player cannot try yet
    // lies under a cover that takes the taps.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetDimensions(kRowWidth, kRowHeight);
        auto* row = root.AddComponent<NCollectStageObjGui>();
        // Created in ascending order, since UpdateGui matches the index against the difficulty.
        for (int i = 0; i < 3; ++i) {
            row->m_LevelOfDifficultys.emplace_back(
                eng::SceneObject::Create("Difficulty_" + std::to_string(i), &root));
        }
        row->m_StageName = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "StageName", -170.0f, 0.0f, 220));
        NMessageBoxSlots::AddButton(root, "Btn_Select", 20.0f, 0.0f, row, "OnClick_Select", "Label_Select");
        NMessageBoxSlots::AddButton(root, "Btn_DropItem", 190.0f, 0.0f, row, "OnClick_OpenDropItem",
                                    "Label_DropItem");
        eng::SceneObject* cover = eng::SceneObject::Create("Cover", &root);
        auto* shade = cover->AddComponent<eng::GuiSprite>();
        shade->SetDimensions(kRowWidth, kRowHeight);
        // The shade is at depth 4 and its caption at 5, so the caption is drawn over the shade.
        shade->SetDepth(4);
        shade->SetAlpha(0.6f);
        shade->SetCollider(true);
        // The cover gets its own button, bound to an operation that does nothing, so a tap on a
        // locked row ends there instead of reaching Btn_Select or Btn_DropItem.
        cover->AddComponent<eng::GuiButton>()->onClick.emplace_back(row, "OnClick_Cover");
        eng::GuiLabel* locked = NMessageBoxSlots::AddLabelAt(*cover, "Label_Common_Lock", 100.0f, 0.0f, 200);
        locked->SetDepth(5);
        locked->Owner().AddComponent<NTermCaption>()->Show("Label_Common_Lock");
        row->m_Cover = eng::Ref<eng::SceneObject>(cover);
    });
}
