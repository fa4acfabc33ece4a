#!/usr/bin/env python3
"""Writes the sample pack's rows that the screens read beside the campaign: a skill stone for every hero
attribute, the perfect extraction ticket, the unequip and contract cancel passes, the exchange and special merit
events' items and the welcome mail's hero and item choice boxes with their chance tables (Item.xml,
ChanceTable.xml, ChanceTableData.xml), the bingo board's cells and the detail rows they count
by (Achievement.xml, AchievementDetail.xml), a daily package of every kind with its attendance board and its
rewards (Product.xml, Attendance.xml, Reward.xml, the stand-in's CashProducts.json), the account buffs of the
buff items (Buff.xml, BuffType.xml) and the chat stand-in's
notice with a page (Notices.json), and the sound clips the screens play (Resources/Sound/NSoundClips.xml,
sound_clips.py).

The rows it owns are replaced in place by key and the missing ones added in key order, every other byte of a
file staying, so a second run changes nothing. Their terms' texts are client_terms.py's, which gen_campaign.py
writes: run this first, then gen_campaign.py (it names the tables' keys from the rows written here), then
nbundlepack. Standard library only.

    python3 samples/tools/gen_pack_rows.py [--samples DIR]   (the samples folder it lies in by default)
"""

import json
import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
from gen_campaign import replace_rows, sample_folders  # noqa: E402  (beside this script)
import sound_clips  # noqa: E402

# ---- items ----

# The stone of each attribute (the skill screen takes the stone type of the hero's attribute); Earth (5017)
# and the Super kind (5014) are the hand-written rows.
SKILL_STONES = {5021: "MatSkillWater", 5022: "MatSkillFire", 5023: "MatSkillWind", 5024: "MatSkillDark",
                5025: "MatSkillLight"}
# The extraction dialog's ticket (its icons and its question name this row).
PERFECT_EXTRACT_TICKET = 5936
# The buff items the buff packages pay a day: experience and gold, attack.
EXP_GOLD_TONIC = 5026
ATTACK_TONIC = 5027
# The use-items of the item screen's Other tab: a formation box (each formation below the top a level), an
# account experience scroll and a bag extension box (more item room).
FORMATION_BOX = 5028
EXP_SCROLL = 5029
EXP_SCROLL_EXP = 500
BAG_BOX = 5030
# The free passes the unequip popup offers and shows (an item's unequip, a devil crystal's contract cancel).
UNEQUIP_PASS = 5934
CONTRACT_CANCEL_PASS = 5935
# The ticket that lifts a hero's time limit (the period popup counts and spends it).
HERO_PERIOD_TICKET = 5938
# The raid's free pass: an attack past the day's free ones spends one instead of rubies (the entry dialog).
RAID_PASS = 5081
# The items the exchange event and the special merit event pay with (their pages name and count them).
EXCHANGE_EVENT_ITEM = 7001
SPECIAL_MERIT_ITEM = 7002
# The choice boxes the welcome mail brings: a hero (the attendance hero-choice box the school lesson looks
# for) and an item, each of the rows its chance table lists, picked by the player in the post box.
HERO_CHOICE_BOX = 5939
ITEM_CHOICE_BOX = 5940
# box: (kind, chance table, its data row, store, choices)
CHOICE_BOXES = {
    HERO_CHOICE_BOX: ("AttendChoiceCardLottery", 7031, 7131, "CardInven", (1001, 1002, 1004)),
    ITEM_CHOICE_BOX: ("ChoiceItemLottery", 7032, 7132, "ItemInven", (5001, 5002, 5003)),
}


def item_row(index, sort, grade, group, sprite, kind, count_max=999):
    return (f"  <ItemData>\n    <id>{index}</id><sortIndex>{sort}</sortIndex><itemName>Item_Name_{index}</itemName>"
            f"<itemDesc>Item_Desc_{index}</itemDesc>\n"
            f"    <itemCountMax>{count_max}</itemCountMax><show>true</show><grade>{grade}</grade>"
            f"<itemGroup>{group}</itemGroup>\n"
            f"    <iconSpriteName>{sprite}</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>\n"
            f"    <itemType>{kind}</itemType><itemUseType>Count</itemUseType><itemTrade>Disable</itemTrade>\n"
            "  </ItemData>")


def item_rows():
    rows = {index: item_row(index, 60 + n, 2, "Material", "icon_skill_stone", kind, 9999)
            for n, (index, kind) in enumerate(SKILL_STONES.items())}
    rows[EXP_GOLD_TONIC] = item_row(EXP_GOLD_TONIC, 66, 3, "Ticket", "icon_potential_crystal", "BuffItem")
    rows[ATTACK_TONIC] = item_row(ATTACK_TONIC, 67, 3, "Ticket", "icon_potential_crystal", "BuffItem")
    rows[FORMATION_BOX] = item_row(FORMATION_BOX, 78, 3, "Ticket", "icon_keep_ticket", "FormationBox")
    rows[EXP_SCROLL] = item_row(EXP_SCROLL, 79, 2, "Ticket", "icon_keep_ticket", "AccountExpItem").replace(
        "<itemCountMax>", f"<accountExp>{EXP_SCROLL_EXP}</accountExp><itemCountMax>")
    rows[BAG_BOX] = item_row(BAG_BOX, 80, 2, "Ticket", "icon_keep_ticket", "InvenBox")
    rows[UNEQUIP_PASS] = item_row(UNEQUIP_PASS, 69, 2, "Ticket", "icon_keep_ticket", "UnEquipFree")
    rows[CONTRACT_CANCEL_PASS] = item_row(CONTRACT_CANCEL_PASS, 70, 2, "Ticket", "icon_keep_ticket",
                                          "ContractCancleFree")
    rows[PERFECT_EXTRACT_TICKET] = item_row(PERFECT_EXTRACT_TICKET, 68, 4, "Ticket", "icon_extract_ticket",
                                            "Skill100Extract")
    rows[HERO_PERIOD_TICKET] = item_row(HERO_PERIOD_TICKET, 73, 2, "Ticket", "icon_keep_ticket",
                                        "CardPeriodRemove")
    rows[RAID_PASS] = item_row(RAID_PASS, 37, 2, "Ticket", "icon_daily_ticket", "FreeTicketRaid")
    rows[EXCHANGE_EVENT_ITEM] = item_row(EXCHANGE_EVENT_ITEM, 71, 2, "Material", "icon_ore", "Material",
                                         9999)
    rows[SPECIAL_MERIT_ITEM] = item_row(SPECIAL_MERIT_ITEM, 72, 3, "Material", "icon_honor", "Material",
                                        9999)
    for n, (box, (kind, table, _, _, _)) in enumerate(CHOICE_BOXES.items()):
        rows[box] = item_row(box, 74 + n, 4, "Ticket", "icon_keep_ticket", kind).replace(
            "<itemTrade>Disable</itemTrade>", f"<itemTrade>Disable</itemTrade><chanceId>{table}</chanceId>")
    return rows


# The account buffs the tonics start (the stand-in grants the buff row of the tonic's own index, for a day):
# each row's kind is the account kind the lobby shows a widget for. buff type, percent.
ACCOUNT_BUFFS = {EXP_GOLD_TONIC: ("AC_ExpItemGold", 20), ATTACK_TONIC: ("AC_PowerUp", 10)}


def account_buff_row(index):
    return (f"  <Buff>\n    <id>{index}</id>\n    <buffTypeData>{index}</buffTypeData>\n    <buffValue>0</buffValue>\n"
            f"    <buffPer>{ACCOUNT_BUFFS[index][1]}</buffPer>\n    <buffTime>0</buffTime>\n"
            "    <buffActTime>0</buffActTime>\n    <buffCondition>0</buffCondition>\n  </Buff>")


def account_buff_kind_row(index):
    cells = [("id", index), ("buffType", ACCOUNT_BUFFS[index][0]), ("buffDescType", "Per"),
             ("buffTypeDesc", f"BUFF_DESC_{index}"), ("buffMaxValue", 0), ("buffPriority", 1),
             ("buffOverlapCount", 1), ("cleanAble", "false"), ("actCleanAble", "false"), ("hardCC", "false"),
             ("stackAble", "false"), ("levelFactor", 0), ("levelPer", 0), ("levelTime", 0), ("levelOverlap", 0),
             ("levelMax", 0), ("buffCool", 0), ("beginBuffPathId", 0), ("endBuffPathId", 0), ("expData", 0),
             ("projData", 0), ("buffNs", f"BUFF_NS_{index}"), ("buffUse", "Permanent")]
    body = "".join(f"    <{tag}>{value}</{tag}>\n" for tag, value in cells)
    return f"  <BuffType>\n{body}  </BuffType>"


def choice_table_row(table, data, store):
    return (f"  <ChanceTable><id>{table}</id><invenType>{store}</invenType><help>choice box</help>\n"
            "    <chanceColumn><columnId>1</columnId><chance>1.0</chance></chanceColumn>\n"
            f"    <chanceInfo_1><dataId>{data}</dataId><chance>1.0</chance><pickup>false</pickup></chanceInfo_1>\n"
            "  </ChanceTable>")


def choice_data_row(data, store, choices):
    cells = "".join(f"<dataList><dataId>{row}</dataId><min>1</min><max>1</max></dataList>" for row in choices)
    return f"  <ChanceTableData><id>{data}</id><invenType>{store}</invenType>{cells}</ChanceTableData>"


# ---- the bingo board ----

# The board's cells (the event page's board holds nine, 9101 to 9109), each counting one kind the stand-in
# reports, with its goal and its reward row; a cell's kind has its detail row below.
BINGO_CELLS = {
    9101: ("Pvp_Win", 3, 6001),
    9102: ("Daily_StageClear", 3, 6002),
    9103: ("Shop_Buy", 3, 6003),
    9104: ("Raid_StageClear", 1, 6008),
    9105: ("Invade_Complete", 1, 6008),
    9106: ("Infi_StageClear", 3, 6001),
    9107: ("DeathTemple_Clear", 1, 6008),
    9108: ("Troop_Death", 30, 6001),
    9109: ("Dragon_StageClear", 1, 6008),
}
# The detail rows the hand-written table lacks; the four it holds stay its own.
HAND_DETAILS = ("Hero_Get", "Item_Get", "Adven_StageClear", "Login_Daily")


def bingo_row(index, kind, goal, reward):
    return (f"  <row>\n    <id>{index}</id>\n    <active>1</active>\n    <usePostFormat>1</usePostFormat>\n"
            f"    <nameNs>Achieve_Name_{index}</nameNs>\n    <type>Event_Bingo</type>\n"
            "    <noticegui>None</noticegui>\n    <dailyGroup>0</dailyGroup>\n    <rewardway>Post</rewardway>\n"
            "    <repeat>0</repeat>\n    <prerequisite>0</prerequisite>\n    <detailStep>\n"
            f"      <detailType>{kind}</detailType>\n      <method>Count</method>\n"
            f"      <conditionCount>{goal}</conditionCount>\n      <rewardId>{reward}</rewardId>\n"
            "    </detailStep>\n  </row>")


def detail_row(kind):
    key = f"Achieve_Detail_{kind}"
    return (f"  <row>\n    <detailType>{kind}</detailType>\n    <titleNs>{key}_Title</titleNs>\n"
            f"    <targetNs>{key}_Target_None</targetNs>\n    <targetNs>{key}_Target_Count</targetNs>\n"
            f"    <descNs>{key}_Desc_None</descNs>\n    <descNs>{key}_Desc_Count</descNs>\n  </row>")


# ---- the daily packages ----

# One real-money daily package of each kind beside the ruby one (8401, attendance 100): its product, its
# attendance board of 30 days with a 7th-day diamond bonus (6502), its daily reward row and its store record.
# The boards 100 to 102 are the three daily ruby packages' by the game's own constants (the lobby shows the
# big and the special ruby pack's buttons for whatever product holds 101 or 102), so these take 104 on.
DAILY_PACKAGES = {
    # product: (attendance, kind, daily reward, reward section, store id, price)
    8405: (104, "DailyGold", 6601, ("gold", 5000), "sample.package.gold.1", 600),
    8406: (105, "DailyExpGoldBuff", 6602, ("item", EXP_GOLD_TONIC), "sample.package.expgold.1", 900),
    8407: (106, "DailyAdApBuff", 6603, ("item", ATTACK_TONIC), "sample.package.attack.1", 900),
}
# The boards these packages once held, dropped from the attendance table.
FORMER_DAILY_BOARDS = {101, 102, 103}
DAILY_DAYS = 30
DAILY_BONUS = 6502
DAILY_PAGE_SLOT = 5


def daily_product_row(product, attendance):
    return (f"  <ProductData><id>{product}</id><productgroup>{product - 8000}</productgroup>"
            f"<productKind>Normal</productKind><productName>Product_Name_{product}</productName>\n"
            f"    <productDesc>Product_Desc_{product}</productDesc>"
            f"<productDetailDesc>Product_DetailDesc_{product}</productDetailDesc><shopPage>ShopPage_Daily</shopPage>"
            f"<pageSlot>{DAILY_PAGE_SLOT + product - 8405}</pageSlot><giveType>Normal</giveType>\n"
            "    <ProductType>Cash</ProductType><maxBuy>0</maxBuy><rewardId>0</rewardId><wealthType>None</wealthType>"
            "<sellingState>Selling</sellingState>\n"
            f"    <attendence>{attendance}</attendence><productPrefabPath>bundle/gui/shop/ProductRuby.prefab"
            "</productPrefabPath><showList>1</showList></ProductData>")


def attendance_row(attendance, kind, reward):
    days = "".join(f"    <rewardList><attendanceDay>{day}</attendanceDay><rewardId>{reward}</rewardId></rewardList>\n"
                   for day in range(1, DAILY_DAYS + 1))
    return (f"  <row>\n    <id>{attendance}</id>\n    <userCondition>0</userCondition>\n"
            f"    <attendanceType>{kind}</attendanceType>\n    <checkType>0</checkType>\n"
            f"    <attendanceNs>Attendance_Name_{attendance}</attendanceNs>\n{days}"
            f"    <bonusReward><attendanceDay>7</attendanceDay><rewardId>{DAILY_BONUS}</rewardId></bonusReward>\n"
            "  </row>")


def reward_row(reward, section):
    kind, value = section
    if kind == "gold":
        body = (f"<rewardGoldList><rewardGoldInfo><obtainPath>Event</obtainPath><obtainChance>100</obtainChance>"
                f"<countMin>{value}</countMin><countMax>{value}</countMax></rewardGoldInfo></rewardGoldList>")
    else:
        body = (f"<rewardBaseItemList><rewardBaseItem><obtainPath>Event</obtainPath><itemIndex>{value}</itemIndex>"
                "<obtainChance>100</obtainChance><countMin>1</countMin><countMax>1</countMax></rewardBaseItem>"
                "</rewardBaseItemList>")
    return f"  <RewardData><id>{reward}</id>\n    {body}\n  </RewardData>"


def cash_products(path):
    """The stand-in's store records with one for every daily package (a daily page reads its record only with
    one); the file's own records and their order stay."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    held = {int(n) for n in re.findall(r'"shop_index":(\d+)', text)}
    added = [f' {{"shop_index":{product},"market_productid":"{store}","price":{price}}}'
             for product, (_, _, _, _, store, price) in sorted(DAILY_PACKAGES.items()) if product not in held]
    if not added:
        return False
    close = text.rindex("]")
    body = text[:close].rstrip("\n")
    result = body + ",\n" + ",\n".join(added) + "\n" + text[close:]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(result)
    return True


# ---- the chat notice ----

# A notice with a page (a scene stage's name without its "SceneStage_" front): the notice popup shows its
# action button only for one, which takes the player to the package shop.
LINKED_NOTICE = {"notice": "New daily packages!,Gold and tonic packages wait in the package shop.",
                 "interval": 1, "popup": "", "page": "ShopPackage"}


def notices(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    listed = json.loads(text)
    kept = [n for n in listed.get("notices", []) if not n.get("page")]
    if kept + [LINKED_NOTICE] == listed.get("notices"):
        return False
    # The notices without a page are the file's own; the linked one is this generator's.
    listed["notices"] = kept + [LINKED_NOTICE]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(listed, ensure_ascii=False, separators=(", ", ": ")) + "\n")
    return True


def main():
    samples, xml = sample_folders(__doc__, "gen_pack_rows")
    kinds = sorted({kind for kind, _, _ in BINGO_CELLS.values()} - set(HAND_DETAILS))
    rewards = {reward: reward_row(reward, section) for _, _, reward, section, _, _ in DAILY_PACKAGES.values()}
    changed = [
        replace_rows(os.path.join(xml, "Item.xml"), "ItemData", "id", item_rows()),
        replace_rows(os.path.join(xml, "AchievementDetail.xml"), "row", "detailType",
                     {kind: detail_row(kind) for kind in kinds}),
        replace_rows(os.path.join(xml, "Achievement.xml"), "row", "id",
                     {index: bingo_row(index, *cell) for index, cell in BINGO_CELLS.items()}),
        replace_rows(os.path.join(xml, "Product.xml"), "ProductData", "id",
                     {product: daily_product_row(product, cell[0]) for product, cell in DAILY_PACKAGES.items()}),
        replace_rows(os.path.join(xml, "Attendance.xml"), "row", "id",
                     {cell[0]: attendance_row(cell[0], cell[1], cell[2]) for cell in DAILY_PACKAGES.values()},
                     owned=lambda key: key in FORMER_DAILY_BOARDS),
        replace_rows(os.path.join(xml, "Reward.xml"), "RewardData", "id", rewards),
        replace_rows(os.path.join(xml, "Buff.xml"), "Buff", "id",
                     {index: account_buff_row(index) for index in ACCOUNT_BUFFS}),
        replace_rows(os.path.join(xml, "BuffType.xml"), "BuffType", "id",
                     {index: account_buff_kind_row(index) for index in ACCOUNT_BUFFS}),
        replace_rows(os.path.join(xml, "ChanceTable.xml"), "ChanceTable", "id",
                     {table: choice_table_row(table, data, store)
                      for _, table, data, store, _ in CHOICE_BOXES.values()}),
        replace_rows(os.path.join(xml, "ChanceTableData.xml"), "ChanceTableData", "id",
                     {data: choice_data_row(data, store, choices)
                      for _, _, data, store, choices in CHOICE_BOXES.values()}),
    ]
    server = os.path.join(samples, "GameServer", "CashProducts.json")
    if os.path.exists(server):
        changed.append(cash_products(server))
    chat = os.path.join(samples, "ChatServer", "Notices.json")
    if os.path.exists(chat):
        changed.append(notices(chat))
    changed.append(sound_clips.write(samples))
    print(f"gen_pack_rows: {sum(changed)} files changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
