/*
 * Refills the card list at the end of the frame; each request through StartUpdateGui first stops
 * the named task still waiting, so two requests in one frame add the cards once.
 */
#include "client/heroes/NSelectDeckViewGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/SceneObject.h"

namespace {

constexpr const char* kTaskName = "UpdateGui";

}  // namespace

void NSelectDeckViewGui::StartUpdateGui() {
    StopTask(kTaskName);
    StartTask(UpdateGui(), kTaskName);
}

eng::Task NSelectDeckViewGui::UpdateGui() {
    // The troop is read only after the wait, so a selection changed during the frame still shows.
    UnActiveChild();
    co_await eng::EndOfFrame();
    const NTroopDic::CardList heroes = NCardTroopInven::TroopDic().GetDeckCardArray(
        TroopType::Troop_Base, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()));
    for (const NTroopDic::CardPtr& hero : heroes) {
        if (!hero) {
            continue;
        }
        if (auto* card = AddItemSelf<NUpdateCardInstInfo>()) {
            card->SetCard_Inst(hero);
        }
    }
    ResetPosition();
}
