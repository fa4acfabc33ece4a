/*
 * Fills two labels from one shared buff: the card name of its caster and the description of its
 * effect. Setting a buff stores the share and redraws at once; a null buff leaves the earlier
 * texts standing.
 */
#include "client/battle/screen/NBuffDescGui.h"

#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/gui/GuiLabel.h"

void NBuffDescGui::SetBuffInst(std::shared_ptr<NBuffInstance> buffInst) {
    m_BuffInst = std::move(buffInst);
    UpdateBuffDescGui();
}

void NBuffDescGui::UpdateBuffDescGui() {
    const NBuffInstance* buff = m_BuffInst.get();
    if (!buff) {
        return;
    }
    if (eng::GuiLabel* owner = m_TxOwner.Get()) {
        const NPlayer* caster = buff->CastPlayer();
        const NCardInstance* hero = caster ? caster->CardInst() : nullptr;
        // A gap anywhere in the chain from caster to card row clears the label, so no earlier
        // caster's name stays.
        const NCardData* row = hero ? hero->CardData().get() : nullptr;
        owner->SetText(row ? row->GetCardNameNS() : std::string());
    }
    if (eng::GuiLabel* desc = m_TxBuffDesc.Get()) {
        const NBuffData* row = buff->BuffData().get();
        const NSkillInstance* skill = buff->BySkillInst().get();
        // A buff that no skill cast is described at level 1.
        const int level = skill ? skill->SkillLevel() : 1;
        desc->SetText("[ffff00]" + (row ? row->GetBuffTypeDesc(0.0f, 0, 0, level) : std::string()));
    }
}
