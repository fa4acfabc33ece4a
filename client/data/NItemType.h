#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// An item's kind.
ENG_ENUM(
    NItemType,
    std::int32_t, (None)(Weapon)(Armor)(Gloves)(Shose)(Ring)(Necklace)(DevilCrystal)(HighCardLottery)(HighItemLottery)(NorCardLottery)(NorItemLottery)(CardLottery11)(ItemLottery11)(ChoiceItemLottery)(ChoiceCardLottery)(PeriodChoiceCardLottery)(AttendChoiceCardLottery)(PeriodChoiceItemLottery)(PeriodCardLottery)(PeriodItemLottery)(HBoxLottery)(DBoxLottery)(GoodsLottery)(Crystal)(Dagger)(Flag)(Gold)(Ruby)(Diamond)(Medal)(LightKey)(Portal)(Skull)(DailyDungeon)(Honor)(Scales)(Scales2)(Scales3)(Seal)(Material)(MaterialDevilStone)(MaterialEnhance)(MatSkillWater)(MatSkillFire)(MatSkillWind)(MatSkillEarth)(MatSkillDark)(MatSkillLight)(MatSkillSuper)(RuneAd)(RuneAp)(RuneArmor)(AutoSkillTicket)(RelieveTicketHero)(RelieveTicketItem)(MaterialAmplify)(BrokeAmplifyProtect)(CardPeriodRemove)(ItemPeriodRemove)(WePeriodRemove)(ArPeriodRemove)(AcPeriodRemove)(WeOffPeriodGrade)(TranscendenceKeep)(RebornMaterial)(MoneyMaterial)(Mithril)(RebornTicket)(InvenBox)(FormationBox)(AccountExpItem)(UnEquipFree)(ContractCancleFree)(BuffItem)(Skill100Extract)(DisenchantFree)(Trophy)(FreeTicketDailyDungeon)(FreeTicketRaid)(TranscendenceStone)(Potential)(AdvClearTicket)(Max))
