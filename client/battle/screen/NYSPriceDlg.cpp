/*
 * Opens and fills a yes/no box that quotes a price in one currency. Opening replaces an open box,
 * loads and pushes the template, then writes texts, price and callbacks; the Yes text waits in the
 * dialog until Start. The box reference and both callback records are static, so they describe one
 * box at a time. The price line is built and filled by static helpers that take their label and
 * icons as arguments, so other panels can use them.
 */
#include "client/battle/screen/NYSPriceDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NTemplateMissing.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>
#include <utility>

void NYSPriceDlg::OpenNYSPriceDlg(std::string_view cationText, std::string_view contentText,
                                  std::string_view yesText, WealthType eWealthType, int Count,
                                  eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                  eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    // The close comes before anything is written to the static reference and records, which the
    // new box takes over.
    CloseMessageBox();
    if (!AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true,
                                                 GameLoad::CachingType::Mortality_LoadStep)) {
        eng::Log::Info(std::string("OpenNYSPriceDlg::") + kPrefabPath + " not found.");
        NTemplateMissing::Tell(kPrefabPath);
        return;
    }
    eng::SceneObject* object = NMessageBoxSlots::Push(kPrefabPath);
    NYSPriceDlg* dialog = object ? object->GetComponent<NYSPriceDlg>() : nullptr;
    // Without a dialog the method ends with the former box already closed and neither new callback
    // recorded.
    if (!dialog) {
        return;
    }
    sm_NYSPriceDlg = eng::Ref<eng::SceneObject>(object);
    const std::pair<std::string_view, eng::GuiLabel*> texts[] = {{cationText, dialog->m_TxCaption.Get()},
                                                                 {contentText, dialog->m_TxContent.Get()}};
    for (const auto& [text, label] : texts) {
        if (label && !text.empty()) {
            label->SetText(std::string(text));
        }
    }
    dialog->m_YesText = std::string(yesText);
    dialog->UpdateWealth(eWealthType, Count);
    sm_YesMessageBoxEvent = NMessageBoxSlots::MakeRecord(yesCallbackObj, yesCallbackFunc);
    sm_NoMessageBoxEvent = NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc);
}

void NYSPriceDlg::UpdateWealth(WealthType eWealthType, int Count) {
    ShowPrice(m_WealthIcons, m_TxPrice.Get(), eWealthType, Count);
}

void NYSPriceDlg::ShowPrice(const std::vector<eng::Ref<eng::SceneObject>>& icons, eng::GuiLabel* price,
                            WealthType eWealthType, int Count) {
    NMessageBoxSlots::ShowOnly(icons, static_cast<std::size_t>(eWealthType));
    // The shown icon wears the currency's picture.
    const auto shown = static_cast<std::size_t>(eWealthType);
    // An index past the list, or an empty slot, skips the picture; the price below is still
    // written.
    if (eng::SceneObject* icon = shown < icons.size() ? icons[shown].Get() : nullptr) {
        if (auto* sprite = icon->GetComponent<eng::GuiSprite>()) {
            sprite->SetSpriteName(NConstants::GetWealthSpriteName(eWealthType));
        }
    }
    if (price) {
        price->SetText(NUtil::GetMoneyString(std::to_string(Count)));
    }
}

void NYSPriceDlg::Start() {
    // The base goes first because it sets the label's default; the opener's text written before it
    // would be lost.
    NYNMessageBoxBase::Start();
    if (eng::GuiLabel* yes = m_txYes.Get(); yes && !m_YesText.empty()) {
        yes->SetText(m_YesText);
    }
}

void NYSPriceDlg::AddTemplateParts(eng::SceneObject& root, NYSPriceDlg& box) {
    box.m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spCaptionText"));
    box.m_TxContent = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spContentText"));
    // The same label as the base's, under a second name, so Start overwrites the base's default.
    box.m_txYes = box.m_Label_Yes;
    AddPriceLine(root, box.m_TxPrice, box.m_WealthIcons);
}

void NYSPriceDlg::AddPriceLine(eng::SceneObject& root, eng::Ref<eng::GuiLabel>& price,
                               std::vector<eng::Ref<eng::SceneObject>>& icons) {
    price = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txPrice", -40.0f));
    AddWealthIcons(root, icons);
}

void NYSPriceDlg::AddWealthIcons(eng::SceneObject& root, std::vector<eng::Ref<eng::SceneObject>>& icons) {
    // Icons are found by index, so the values must run without gaps from 0 to the last one named
    // here. A wealth added after it gets no icon until this bound moves.
    for (int value = 0; value <= static_cast<int>(WealthType::DragonScales3); ++value) {
        const std::string name = "Icon_" + eng::EnumToString(static_cast<WealthType>(value));
        eng::SceneObject* icon = eng::SceneObject::Create(name, &root);
        icon->SetLocalPosition({-90.0f, -40.0f, 0.0f});
        icon->AddComponent<eng::GuiSprite>()->SetDimensions(40, 40);
        // Appending puts value n at index n only if the list arrives empty.
        icons.emplace_back(icon);
    }
}
