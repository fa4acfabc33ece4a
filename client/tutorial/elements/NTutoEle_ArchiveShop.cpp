/*
 * Points at one of two package buttons in elements 1 and 2, skips a button whose offer the player
 * lacks, and clears the adventure map on leaving element 3.
 */
#include "client/tutorial/elements/NTutoEle_ArchiveShop.h"

#include "client/model/shop/NShopPackageInven.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoAdventureLinks.h"

void NTutoEle_ArchiveShop::Update() {
    NTutoElementGui::Update();
    const int index = GetTutorElementIndex();
    if (index != 1 && index != 2) {
        return;
    }
    const bool ruby = index == 2;
    PointAt(NTutoAdventureLinks::Find(ruby ? NTutoAdventureLinks::Target::Package7DayRuby
                                           : NTutoAdventureLinks::Target::Package7Day));
    // Until the offer is fetched the element waits: whether the player has it is not known yet.
    const NShopPackageInven& packages = NShopPackageInven::Instance();
    // The dirty flag stays set until the offer is fetched. With the flag set and the offer not
    // enabled, the element waits; once the flag clears and the offer is still not enabled, it
    // moves on.
    const bool fetched = ruby ? !packages.Dirty7DayRuby : !packages.Dirty7DayEvent;
    const bool enabled = ruby ? NShopPackageInven::IsEnable7DayRuby() : NShopPackageInven::IsEnable7Day();
    if (fetched && !enabled) {
        OnClick_NextTutoElement();
    }
}

bool NTutoEle_ArchiveShop::DoNextTutoElement() {
    if (GetTutorElementIndex() == 3) {
        NTutoAdventureLinks::Press(NTutoAdventureLinks::Touch::HideStartDlg);
        NTutoAdventureLinks::Press(NTutoAdventureLinks::Touch::ClearSlots);
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}
