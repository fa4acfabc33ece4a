/*
 * Opens the yes/no box that carries a ruby price: the previous box is closed, the scene and
 * template are checked, then the new box is pushed and filled. The open box and its two callbacks
 * sit in static members, so one box of this kind is tracked at a time. The overload with
 * components and function names only packs them into records and takes the same path.
 */
#include "client/shop/screens/NYNRubyMessageBox.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NTemplateMissing.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>
#include <utility>

void NYNRubyMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                                       NMessageBoxSlots::Record eventYes, NMessageBoxSlots::Record eventNo) {
    // Runs ahead of the checks, so an earlier box is gone even when one of them stops the new one.
    CloseMessageBox();
    if (!eng::World::Get().Find("UI Camera")) {
        eng::Log::Info("OpenMessageBox::UI Camera found failed.");
        return;
    }
    if (!AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true,
                                                 GameLoad::CachingType::Mortality_LoadStep)) {
        eng::Log::Info(std::string("OpenMessageBox::") + kPrefabPath + " not found.");
        NTemplateMissing::Tell(kPrefabPath);
        return;
    }
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    if (!box) {
        return;
    }
    sm_YNMessageBox = eng::Ref<eng::SceneObject>(box);
    NMessageBoxSlots::SetTexts(*box, cationText, contentText, nullptr);
    // The label is looked up by the name AddTemplateParts gives it; a box without it opens with no
    // price. The n0 format groups thousands, so 12500 reads 12,500.
    if (eng::GuiLabel* price = NMessageBoxSlots::FindLabel(*box, "txRuby")) {
        price->SetText(eng::TextFormat::Format("{0:n0}", ruby));
    }
    // Stored only once the box exists, so a failed opening leaves no new callbacks behind.
    sm_YesMessageBoxEvent = std::move(eventYes);
    sm_NoMessageBoxEvent = std::move(eventNo);
}

void NYNRubyMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                                       eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                       eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    OpenMessageBox(cationText, contentText, ruby,
                   NMessageBoxSlots::MakeRecord(yesCallbackObj, yesCallbackFunc),
                   NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc));
}

void NYNRubyMessageBox::OnNotify_Close() {
    NYNMessageBoxBase::OnNotify_Close();
    PlayCloseSound();
}

void NYNRubyMessageBox::AddTemplateParts(eng::SceneObject& root, NYNRubyMessageBox& box) {
    box.m_TxRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txRuby", -40.0f));
}
