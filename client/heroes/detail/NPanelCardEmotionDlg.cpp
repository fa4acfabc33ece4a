/*
 * Shows one hero's emotions as a scrolling list and registers the templates of this dialog, its
 * rows and the back-story dialog. SetCardInst stores the hero and fills the dialog in the same
 * call: first the card and level, then one row per emotion found through the hero's card group.
 * Each missing part ends or narrows the fill instead of failing. The open dialog is reachable
 * through sm_Instance from Awake until OnDestroy.
 */
#include "client/heroes/detail/NPanelCardEmotionDlg.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NCardEmotionData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NCardEmotionObj.h"
#include "client/heroes/detail/NPanelBackStoryDlg.h"
#include "client/model/NCardInstance.h"
#include "client/net/platform/NWebPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <vector>

void NPanelCardEmotionDlg::Awake() {
    sm_Instance = eng::Ref<NPanelCardEmotionDlg>(this);
}

void NPanelCardEmotionDlg::Start() {
    NGuiBase::Start();
}

void NPanelCardEmotionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the dialog that holds the reference clears it, so destroying an older one does not hide
    // a newer one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelCardEmotionDlg::SetCardInst(std::shared_ptr<NCardInstance> cardInst) {
    m_CardInst = std::move(cardInst);
    UpdatePanelCardEmotionDlg();
}

void NPanelCardEmotionDlg::UpdatePanelCardEmotionDlg() {
    if (!m_CardInst) {
        return;
    }
    if (NUpdateCardInstInfo* card = m_UpdateCardInstInfo.Get()) {
        card->SetCard_Inst(m_CardInst);
    }
    if (eng::GuiLabel* level = m_txLevel.Get()) {
        level->SetText(eng::TextFormat::Format("LV. {0}", m_CardInst->Level()));
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The card and level are already drawn here, so without the data tables or a card row the
    // dialog still shows its hero, just with no list.
    if (!data || !m_CardInst->CardData()) {
        return;
    }
    // The lookup uses the card group, not the single card, so heroes of one group list the same
    // emotions.
    const NRowRef<NCardEmotionData> row = data->FindCardEmotionData(m_CardInst->CardData()->m_CardGroup);
    eng::GuiGrid* grid = m_EmotionUIGrid.Get();
    if (!row || !m_EmotionUIObject || !grid) {
        return;
    }
    // The order is the dialog's own: the table row is shared with the battle's emotion draws, so it is
    // sorted as a copy and never in place.
    std::vector<NCardEmotionData::NCardEmotion> ordered = row->m_EmotionList;
    // Sorts by needed level, then by the emotion's enum value. Entries (level 10, emotion 3), (5,
    // 7), (10, 1) come out as (5, 7), (10, 1), (10, 3). Entries equal in both keep their table
    // order because the sort is stable.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const NCardEmotionData::NCardEmotion& a, const NCardEmotionData::NCardEmotion& b) {
                         if (a.m_Level != b.m_Level) {
                             return a.m_Level < b.m_Level;
                         }
                         return static_cast<int>(a.m_Emotion) < static_cast<int>(b.m_Emotion);
                     });
    eng::GuiScrollView* scroll = m_EmotionUIScrollView.Get();
    for (const NCardEmotionData::NCardEmotion& entry : ordered) {
        eng::SceneObject* made = NGuiBase::AddChild(&grid->Owner(), *m_EmotionUIObject, false);
        if (!made) {
            continue;
        }
        // The built-in row has two drag handlers, one on its root and one on the voice button.
        // Both need the list's scroll view, or a drag that starts on the button would not move the
        // list.
        for (eng::GuiDragScrollView* drag : made->GetComponentsInChildren<eng::GuiDragScrollView>(true)) {
            drag->SetScrollView(scroll);
        }
        if (NCardEmotionObj* emotionRow = made->GetComponent<NCardEmotionObj>()) {
            emotionRow->SetCardInst(m_CardInst);
            emotionRow->SetCardEmotion(&entry);
        }
    }
    // The cells are placed once, after the last row is added. The scroll view is reset after that,
    // since its start position depends on where the cells ended up.
    grid->Reposition();
    if (scroll) {
        scroll->ResetPosition();
    }
}

void NPanelCardEmotionDlg::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NPanelCardEmotionDlg::RegisterTemplates() {
    // The row is registered ahead of the dialog, whose builder looks it up by path to fill
    // m_EmotionUIObject. Without that template the dialog stops before it makes any row.
    NObjectTemplate::Register(kRowPrefabPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiDragScrollView>();
        auto* row = root.AddComponent<NCardEmotionObj>();
        row->m_SpEmotionIcon = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("SpEmotionIcon", &root)->AddComponent<eng::GuiSprite>());
        row->m_TxEmotion = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEmotion", 30.0f));
        row->m_TxChancePersent = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxChance", 10.0f));
        row->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxLevel", -10.0f));
        row->m_TxBuffActive =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxBuffActive", -30.0f));
        row->m_TxBuff = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxBuff", -50.0f));
        row->m_TxCondition = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCondition", -70.0f));
        // The voice button sits under its own group object, so the row can address the whole voice
        // part through m_VoiceGroup. The sprite and drag handler go on the button's object itself.
        eng::SceneObject* voice = eng::SceneObject::Create("VoiceGroup", &root);
        row->m_VoiceGroup = eng::Ref<eng::SceneObject>(voice);
        eng::GuiButton* play = NMessageBoxSlots::AddButton(*voice, "Btn_VoicePlay", 200.0f, 0.0f, row,
                                                           "OnClick_PlayVoice", "Label_Play");
        row->m_BtnVoicePlay = eng::Ref<eng::GuiSprite>(play->Owner().AddComponent<eng::GuiSprite>());
        row->m_btnDrag =
            eng::Ref<eng::GuiDragScrollView>(play->Owner().AddComponent<eng::GuiDragScrollView>());
    });
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelCardEmotionDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        dialog->m_UpdateCardInstInfo = eng::Ref<NUpdateCardInstInfo>(
            eng::SceneObject::Create("UpdateCardInstInfo", &root)->AddComponent<NUpdateCardInstInfo>());
        dialog->m_txLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxLevel", 250.0f));
        eng::SceneObject* list = eng::SceneObject::Create("EmotionScroll", &root);
        dialog->m_EmotionUIScrollView =
            eng::Ref<eng::GuiScrollView>(list->AddComponent<eng::GuiScrollView>());
        dialog->m_EmotionUIGrid = eng::Ref<eng::GuiGrid>(
            eng::SceneObject::Create("EmotionGrid", list)->AddComponent<eng::GuiGrid>());
        dialog->m_EmotionUIObject = NObjectTemplate::Find(kRowPrefabPath);
        NMessageBoxSlots::AddButton(root, "Btn_Help", 380.0f, 260.0f, dialog, "OnClick_OpenHelp",
                                    "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, dialog, "OnClick_Close", "Label_Close");
    });
    // The label stays as built until the dialog's Start writes the story, once. Whoever opens the
    // dialog must call SetCardData before Start, as setting the card later does not redraw and the
    // text for a hero without a story would remain.
    NObjectTemplate::Register(NPanelBackStoryDlg::kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelBackStoryDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 500);
        dialog->m_TxBackStory =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxBackStory", 0.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -220.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
