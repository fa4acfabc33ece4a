#!/usr/bin/env python3
"""Writes the sample campaign's rows into the sample pack's tables.

The campaign is 3 worlds of 3 chapters (chapters are numbered across all worlds: world 1 holds chapters 1 to
3, world 2 chapters 4 to 6, world 3 chapters 7 to 9). Every chapter has 10 stage slots at Easy and Normal
(slots 1 to 9 on the map, slot 10 the crystal slot, the chapter's boss) and Epic slots 1 to 9, whose crystal
slot is the entrance of the chapter's crystal dungeon (its epic-dungeon row, opened by slot 9). Stages are
numbered from 1 in the order of play, which is the order the progress climbs: world by world, each at Easy (its
chapters in order, their slots in order), then at Normal, then at Epic: 87 stages a world, 261 in all, so that
every content lock's stage is a campaign stage.

Each table file keeps every row the campaign does not own (other modes' stages, raids, the hand-written rows
the tests read); the rows it owns are replaced in place by key and new ones are added at the end in key
order, so a second run changes nothing. Standard library only.

    python3 samples/tools/gen_campaign.py [--samples DIR]   (the samples folder it lies in by default)

It also writes the English texts of the terms the client names in its code (client_terms.py beside it, with
the game server's result codes from client/wire/WebResultCode.h).
"""

import argparse
import collections
import os
import re
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
# The samples folder the tools lie in: the default, so that a tool run from any folder finds its pack.
SAMPLES = os.path.dirname(TOOLS)
import buffkinds  # noqa: E402  (beside this script)
import client_terms  # noqa: E402  (beside this script)

# The result codes' names are the keys of their refusal texts; the client declares them here.
RESULT_CODE_HEADER = os.path.join(TOOLS, "..", "..", "client", "wire", "WebResultCode.h")
# The content unlock stages (ContentsLock_Tarn) are the client's rule constants, read from its header.
CONSTANTS_HEADER = os.path.join(TOOLS, "..", "..", "client", "data", "NConstantsCS.h")

EASY, NORMAL, EPIC = 0, 1, 2
DIFFICULTY_NAMES = ("Easy", "Normal", "Epic")
WORLDS, CHAPTERS_PER_WORLD = 3, 3
CHAPTERS = tuple(range(1, WORLDS * CHAPTERS_PER_WORLD + 1))
SLOTS = 10
# The Epic crystal slot (10) is no stage: it opens the chapter's crystal dungeon.
EPIC_SLOTS = 9
DIFFICULTIES = (EASY, NORMAL, EPIC)


def world_of(chapter):
    return (chapter - 1) // CHAPTERS_PER_WORLD + 1


def slots_of(difficulty):
    return EPIC_SLOTS if difficulty == EPIC else SLOTS


def play_order():
    """(chapter, difficulty, slot) of every campaign stage in the order of play."""
    out = []
    for world in range(1, WORLDS + 1):
        chapters = [c for c in CHAPTERS if world_of(c) == world]
        for difficulty in DIFFICULTIES:
            for chapter in chapters:
                out.extend((chapter, difficulty, slot) for slot in range(1, slots_of(difficulty) + 1))
    return out


STAGE_INDEXES = {place: n for n, place in enumerate(play_order(), start=1)}
LAST_STAGE = len(STAGE_INDEXES)


def stage_index(chapter, difficulty, slot):
    return STAGE_INDEXES[(chapter, difficulty, slot)]


def old_stage_index(chapter, difficulty, slot):
    """The number a stage had before the campaign was numbered in the order of play (rows still so numbered
    are moved or dropped)."""
    return chapter * 100000 + (difficulty + 1) * 1000 + slot


# The stage rows written by hand before the campaign: chapter 2's first three, whose battles the tests
# follow (three waves of five monsters, timed waves, the boss wave), stay as they are but for their number.
HAND_STAGES = {stage_index(2, EASY, slot) for slot in (1, 2, 3)}
HAND_STAGE_MOVES = {old_stage_index(2, EASY, slot): stage_index(2, EASY, slot) for slot in (1, 2, 3)}
TIMED_STAGE = stage_index(2, EASY, 2)
GOLEM_SUB_WAVES, TIMED_LAST_WAVE = 4510, 4504
# The first stage keeps what the table tests read of it: a second wave of two troops with a trap, a wave
# reward and a guest hero in the deck for the first run; the guest is of a start troop hero's family, so the
# start dialog asks whether the guest may take that place.
FIRST_STAGE = stage_index(1, EASY, 1)
# The stage staged between cut-scenes of their own scene: a start cut-scene before its battle and a wave-clear
# one after it (rows of CutScene.xml).
CUT_SCENE_STAGE = stage_index(1, NORMAL, 2)
CUT_SCENE_START = 4
CUT_SCENE_WAVE_CLEAR = 5
# The first Normal stage opens with a cut-scene on the battle field itself, before its first wave fights:
# Aren's line, his controller swapped for the cut-scene's and given back as the battle goes on.
WAVE_CUT_SCENE_STAGE = stage_index(1, NORMAL, 1)
WAVE_CUT_SCENE = 6
FIRST_STAGE_WAVES = ((4511,), (4511, 4512))
FIRST_STAGE_TRAP = 4301
FIRST_STAGE_WAVE_REWARD = 6002
FIRST_STAGE_GUEST = 1003
# The hand-written troops (4501 to 4510) stay too; the campaign's troops follow them.
MONSTER_GRUNT, MONSTER_SHAMAN, MONSTER_SCOUT = 1101, 1102, 1103
BOSS_HERO = 1004
# Enemy troops by shape: 3 to 5 enemy heroes, the boss troop led by a hero.
TROOPS = {
    4511: (MONSTER_GRUNT, MONSTER_GRUNT, MONSTER_SHAMAN),
    4512: (MONSTER_GRUNT, MONSTER_SCOUT, MONSTER_SHAMAN),
    4513: (MONSTER_GRUNT, MONSTER_GRUNT, MONSTER_SCOUT, MONSTER_SHAMAN),
    4514: (MONSTER_SCOUT, MONSTER_GRUNT, MONSTER_SHAMAN, MONSTER_SHAMAN),
    4515: (MONSTER_GRUNT, MONSTER_GRUNT, MONSTER_SCOUT, MONSTER_SHAMAN, MONSTER_SHAMAN),
    4516: (BOSS_HERO, MONSTER_GRUNT, MONSTER_SCOUT, MONSTER_SHAMAN),
}
SMALL, MIDDLE, LARGE, BOSS = (4511, 4512), (4513, 4514), (4515,), 4516
# Chapter 2's hand-written boss stage (201003) ends on a wave led by a stone golem: it lasts long enough for
# the ultimate gauges to fill, yet three heroes of the start troop bring it down within the battle's time
# (the golem 1104 of 20,000 hit points stays for the timed waves of 201002, which it must outlast).
STONE_GOLEM = 1105
GOLEM_TROOP = 4507
GOLEM_TROOP_CARDS = (MONSTER_SHAMAN, MONSTER_SCOUT, STONE_GOLEM, MONSTER_SHAMAN, MONSTER_SCOUT)

# The clear ticket the sweep spends (the item of type AdvClearTicket).
CLEAR_TICKET = 5015
# The hero a chapter 1 boss clear can bring (through its chance table), and the healer of the start account.
DROP_HERO, HEALER_HERO = 1007, 1006
HERO_CHANCE_TABLE, HERO_CHANCE_DATA = 7003, 7105
# Items the stage rewards drop: the skill stone and the enhance material.
DROP_ITEMS = (5014, 5006)
# Scene paths of the string table (the battle field scenes the pack builds).
SCENE_PATHS = {1: (51, 52, 53), 2: (67, 68)}
OTHER_SCENES = (67,)


def waves_of(slot):
    """1 wave for slots 1 to 3, 2 for 4 to 7, 3 for 8 to 10."""
    return 1 if slot <= 3 else 2 if slot <= 7 else 3


def level_of(chapter, difficulty, slot):
    """Enemy levels rise with the order of play, so that a troop grown by the clears before meets each stage
    a little stronger than the last."""
    return 1 + (stage_index(chapter, difficulty, slot) - 1) * LEVEL_RISE // (LAST_STAGE - 1)


# The last stage's enemy level less the first's.
LEVEL_RISE = 36


def troops_of(chapter, difficulty, slot):
    """The troop lists of each wave."""
    if stage_index(chapter, difficulty, slot) == FIRST_STAGE:
        return FIRST_STAGE_WAVES
    waves = waves_of(slot)
    out = []
    for wave in range(waves):
        if slot == SLOTS and wave == waves - 1:
            out.append((BOSS,))
        elif wave == waves - 1 and (slot >= 6 or difficulty > EASY):
            out.append(LARGE)
        elif slot + wave >= 5:
            out.append((MIDDLE[(slot + wave + chapter) % 2],))
        else:
            out.append((SMALL[(slot + wave + chapter) % 2],))
    return lesson_waves(stage_index(chapter, difficulty, slot), out)


# ---- the opening lessons' battles ----
# The start-up battle a new account fights after its nickname (the registration scene's start-up stage): an
# event stage of two waves, the first battle lesson playing at the first wave and the ultimate's at the
# second. A grunt or two a wave, so that any troop wins it whatever the lessons leave undone.
STARTUP_STAGE = 90001
STARTUP_TROOPS = {4518: (MONSTER_GRUNT,), 4519: (MONSTER_GRUNT, MONSTER_SCOUT)}
STARTUP_WAVES = ((4518,), (4519,))
# Stage 3's lesson watches the fight between Aren (card group 1) and the grunts' captain (card group 1031)
# at the stage's second wave: the stage has a second wave, led by the captain.
CAPTAIN_STAGE = stage_index(1, EASY, 3)
GRUNT_CAPTAIN, CAPTAIN_GROUP, CAPTAIN_TROOP = 1106, 1031, 4517
CAPTAIN_TROOP_CARDS = (GRUNT_CAPTAIN, MONSTER_GRUNT, MONSTER_SHAMAN)


def lesson_waves(index, waves):
    """A campaign stage's wave lists with the waves an opening lesson adds to them (stage 3's captain)."""
    return waves + [(CAPTAIN_TROOP,)] if index == CAPTAIN_STAGE else waves


def startup_stage_row():
    return mode_stage_row(STARTUP_STAGE, "WorldNameEvent", 1, "Easy", 1, "Event", 0, 51, STARTUP_WAVES)


# A stage's reward row: 110000 + its index.
STAGE_REWARD_BEGIN = 110000


def stage_reward_id(chapter, difficulty, slot):
    return STAGE_REWARD_BEGIN + stage_index(chapter, difficulty, slot)


def campaign_stages():
    """(index, chapter, difficulty, slot) of every campaign stage row, in index order."""
    return [(index, *place) for place, index in STAGE_INDEXES.items()]


# ---- rows ----


def stage_row(index, chapter, difficulty, slot):
    level = level_of(chapter, difficulty, slot)
    crystals = (5 + slot // 4) if difficulty == EASY else (8 + slot // 5) if difficulty == NORMAL else 10
    scenes = SCENE_PATHS.get(chapter, OTHER_SCENES)
    first = index == FIRST_STAGE
    waves = "".join(
        "\n      <spawnTroop><wavePurpose>Eliminate</wavePurpose><purposeValue>0</purposeValue>"
        f"<cutScene>{WAVE_CUT_SCENE if index == WAVE_CUT_SCENE_STAGE and wave == 0 else 0}</cutScene>"
        f"<troopList>{','.join(map(str, troops))}</troopList>"
        f"<trapList>{FIRST_STAGE_TRAP if first and wave == 1 else ''}</trapList></spawnTroop>"
        for wave, troops in enumerate(troops_of(chapter, difficulty, slot)))
    extras = ""
    start_cut, clear_cut = (CUT_SCENE_START, CUT_SCENE_WAVE_CLEAR) if index == CUT_SCENE_STAGE else (0, 0)
    if first:
        extras = (f"\n    <waveRewardList><waveReward><wave>1</wave><rewardId>{FIRST_STAGE_WAVE_REWARD}</rewardId>"
                  "</waveReward></waveRewardList>\n    <overrideDeckList><overrideDeck>"
                  f"<cardIndex>{FIRST_STAGE_GUEST}</cardIndex>"
                  "<slotPosition>2</slotPosition><wave>0</wave><once>true</once><level>5</level></overrideDeck>"
                  "</overrideDeckList>")
    return (
        f"  <Stage>\n    <id>{index}</id><needCrystal>{crystals}</needCrystal>"
        f"<clearEXP>{100 + 20 * level}</clearEXP><clearUserEXP>{20 + 4 * level}</clearUserEXP>"
        f"<clearGold>{400 + 50 * level}</clearGold>\n"
        f"    <stagePathList>{scenes[(slot - 1) % len(scenes)]}</stagePathList>"
        f"<world>World{world_of(chapter)}</world>"
        f"<chapter>{chapter}</chapter><slot>{slot}</slot>"
        f"<levelOfDifficulty>{DIFFICULTY_NAMES[difficulty]}</levelOfDifficulty>\n"
        f"    <rewardId>{stage_reward_id(chapter, difficulty, slot)}</rewardId><startCutScene>{start_cut}</startCutScene>"
        f"<waveClearCutScene>{clear_cut}</waveClearCutScene><stageLevel>{level}</stageLevel><gameMode>Adventure</gameMode>"
        f"<stagePower>{600 + 150 * level}</stagePower><skillLevel>{1 + level // 8}</skillLevel>\n"
        f"    <spawnTroopList>{waves}\n    </spawnTroopList>{extras}\n  </Stage>")


# Each chapter's crystal dungeon is its epic-dungeon row (keyed by the chapter) of three steps, Easy to Epic:
# chapter c's steps are stages 3000 + 3 (c - 1) + 1 to 3. Chapter 1's Easy and Normal steps (3001, 3002) are
# hand-written rows; every other step is made here, its level rising with the chapter.
EPIC_DUNGEON_BEGIN = 3000
HAND_DUNGEON_STAGES = {3001, 3002}
# A step's clear pays its reward row, one a step (Easy to Epic): gold and account experience on every clear,
# and may drop enhance material.
EPIC_DUNGEON_REWARD_BEGIN = 7900


def epic_dungeon_reward_id(step):
    return EPIC_DUNGEON_REWARD_BEGIN + step + 1


def epic_dungeon_reward_row(step):
    gold = 1500 * (step + 1)
    return (f"  <RewardData><id>{epic_dungeon_reward_id(step)}</id><rewardAccountExp>{30 + 20 * step}</rewardAccountExp>\n"
            f"    <rewardBaseItemList><rewardBaseItem><obtainPath>Drop</obtainPath><itemIndex>{DROP_ITEMS[1]}</itemIndex>"
            f"<obtainChance>50</obtainChance><countMin>1</countMin><countMax>{step + 2}</countMax></rewardBaseItem>"
            "</rewardBaseItemList>\n"
            "    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
            f"<countMin>{gold}</countMin><countMax>{gold}</countMax></rewardGoldInfo></rewardGoldList>\n"
            "  </RewardData>")


def epic_dungeon_stage(chapter, step):
    return EPIC_DUNGEON_BEGIN + 3 * (chapter - 1) + step + 1


def epic_dungeon_stage_row(chapter, step):
    level = 5 + 10 * step + 2 * (chapter - 1)
    waves = ((MIDDLE[0],), (BOSS,)) if step < EPIC else ((BOSS,),)
    return (
        f"  <Stage>\n    <id>{epic_dungeon_stage(chapter, step)}</id><needCrystal>{10 + 2 * step}</needCrystal>"
        f"<stagePathList>55</stagePathList><world>WorldNameEpic</world><chapter>{chapter}</chapter><slot>1</slot>"
        f"<levelOfDifficulty>{DIFFICULTY_NAMES[step]}</levelOfDifficulty>\n"
        f"    <rewardId>{epic_dungeon_reward_id(step)}</rewardId><stageLevel>{level}</stageLevel>"
        f"<gameMode>CrystalDungeon</gameMode><stagePower>{600 + 150 * level}</stagePower>"
        f"<skillLevel>{1 + level // 8}</skillLevel>\n    <spawnTroopList>{waves_xml(waves)}\n"
        "    </spawnTroopList>\n  </Stage>")


def epic_dungeon_stage_rows():
    return {epic_dungeon_stage(c, step): epic_dungeon_stage_row(c, step) for c in CHAPTERS for step in DIFFICULTIES
            if epic_dungeon_stage(c, step) not in HAND_DUNGEON_STAGES}


def troop_row(index, cards, formation="FormationType_32", classes="0,0,0,0,0", warband=False):
    """A troop row; a warband troop's every unit, front and back, carries the warband token."""
    padded = list(cards) + [0] * (5 - len(cards))
    equip = (f"<equipList><equip><font>5</font><frontEquipSet>{WARBAND_EQUIP_SET}</frontEquipSet><back>5</back>"
             f"<backEquipSet>{WARBAND_EQUIP_SET}</backEquipSet></equip></equipList>" if warband else "<equipList />")
    return (f"  <Troop>\n    <id>{index}</id>\n    <campType>{formation}</campType>\n"
            f"    <classList>{classes}</classList>\n    <cardList>{','.join(map(str, padded))}</cardList>\n"
            f"    {equip}\n    <devilGemList />\n  </Troop>")


def stage_reward_row(chapter, difficulty, slot):
    level = level_of(chapter, difficulty, slot)
    item = DROP_ITEMS[slot % 2]
    chances = growth_reward_chances(chapter, difficulty, slot)
    if chapter == 1 and difficulty == EASY and slot == SLOTS:
        chances = ("<rewardChance><obtainPath>First</obtainPath><obtainChance>100</obtainChance>"
                   f"<chanceId>{HERO_CHANCE_TABLE}</chanceId><countMin>1</countMin><countMax>1</countMax>"
                   f"</rewardChance>{chances}")
    hero = f"\n    <rewardChanceList>{chances}</rewardChanceList>" if chances else ""
    return (
        f"  <RewardData><id>{stage_reward_id(chapter, difficulty, slot)}</id>"
        f"<rewardAccountExp>{10 + 2 * level}</rewardAccountExp><rewardCardExp>{20 + 5 * level}</rewardCardExp>\n"
        f"    <rewardBaseItemList><rewardBaseItem><obtainPath>Drop</obtainPath><itemIndex>{item}</itemIndex>"
        f"<obtainChance>60</obtainChance><countMin>1</countMin><countMax>2</countMax></rewardBaseItem>"
        "</rewardBaseItemList>\n"
        f"    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
        f"<countMin>{100 + 20 * level}</countMin><countMax>{150 + 30 * level}</countMax></rewardGoldInfo>"
        f"</rewardGoldList>{hero}\n  </RewardData>")


def star_reward_id(chapter, difficulty, number):
    return 130000 + chapter * 100 + difficulty * 10 + number


# Star thresholds of the 5 star rewards of a chapter and difficulty (a stage gives at most 3 stars).
STAR_NEEDS = {EASY: (3, 8, 14, 20, 27), NORMAL: (4, 10, 16, 22, 28), EPIC: (3, 8, 13, 19, 24)}


def star_reward_row(chapter, difficulty, number):
    kinds = [
        ("rewardGoldList", "rewardGoldInfo", 1000 * number * chapter),
        ("rewardRubyList", "rewardRubyInfo", 10 * number),
        ("rewardCrystalList", "rewardCrystalInfo", 10 * number),
    ]
    section, entry, count = kinds[(number - 1) % len(kinds)]
    items = ""
    if number == 5:
        items = ("\n    <rewardBaseItemList><rewardBaseItem><obtainPath>Clear</obtainPath>"
                 f"<itemIndex>{CLEAR_TICKET}</itemIndex><obtainChance>100</obtainChance><countMin>2</countMin>"
                 "<countMax>2</countMax></rewardBaseItem></rewardBaseItemList>")
    return (f"  <RewardData><id>{star_reward_id(chapter, difficulty, number)}</id>\n"
            f"    <{section}><{entry}><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
            f"<countMin>{count}</countMin><countMax>{count}</countMax></{entry}></{section}>{items}\n"
            "  </RewardData>")


def chapter_row(chapter):
    lists = []
    for difficulty in DIFFICULTIES:
        for number, need in enumerate(STAR_NEEDS[difficulty], start=1):
            tag = f"starRewardId0{difficulty + 1}"
            lists.append(f"    <{tag}><star_count>{need}</star_count>"
                         f"<rewardId>{star_reward_id(chapter, difficulty, number)}</rewardId></{tag}>")
    return (f"  <Chapter>\n    <id>{chapter}</id>\n    <world>World{world_of(chapter)}</world>\n"
            f"    <chapter>{chapter}</chapter>\n    <chapterName>Chapter_Name_{chapter:04d}</chapterName>\n"
            + "\n".join(lists) + "\n  </Chapter>")


def world_row(world):
    """Every world of the sample campaign is open: world n + 1 waits only for world n's Epic clear."""
    return (f"  <World><id>{world}</id><worldName>World_Name_{world:04d}</worldName>"
            "<lockWorkd>false</lockWorkd></World>")


def epic_dungeon_row(chapter):
    infos = "".join(f"      <DungeonInfo><type>{DIFFICULTY_NAMES[step]}</type>"
                    f"<stageId>{epic_dungeon_stage(chapter, step)}</stageId></DungeonInfo>\n"
                    for step in DIFFICULTIES)
    return f"  <EpicDungeon>\n    <id>{chapter}</id>\n    <epicDungeon>\n{infos}    </epicDungeon>\n  </EpicDungeon>"


def ticket_row():
    return (f"  <ItemData>\n    <id>{CLEAR_TICKET}</id><sortIndex>35</sortIndex>"
            f"<itemName>Item_Name_{CLEAR_TICKET}</itemName>"
            f"<itemDesc>Item_Desc_{CLEAR_TICKET}</itemDesc>\n"
            "    <itemCountMax>999</itemCountMax><show>true</show><grade>2</grade><itemGroup>Ticket</itemGroup>\n"
            "    <iconSpriteName>icon_clear_ticket</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>\n"
            "    <itemType>AdvClearTicket</itemType><itemUseType>Count</itemUseType><itemTrade>Disable</itemTrade>\n"
            "  </ItemData>")



# ---- daily dungeons and towers ----

# One daily dungeon a weekday (row id 1 is Monday ... 7 Sunday), each at the four difficulties. The client
# reads a daily stage's weekday from its index (the stage name, the enemies' element of the day): four stages
# a weekday from DailyDungeon.START_STAGE_INDEX, Monday first, so stage = 7001 + Monday-first day * 4 +
# difficulty (Monday 7001-7004 ... Sunday 7025-7028). Its reward row is 7000 + weekday (Sunday 0) * 10 +
# difficulty + 1.
WEEKDAYS = ("Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday")
DAILY_DIFFICULTIES = ("Easy", "Normal", "Epic", "Hell")
# Each dungeon's last wave is led by its boss (class 7, the boss class), whom the daily screen shows for the
# difficulty: the campaign's troops of that shape with their first hero marked.
DAILY_BOSS_TROOPS = {4521: 4511, 4522: 4512, 4524: 4514, 4526: BOSS}
DAILY_WAVES = {0: ((4521,),), 1: ((4511,), (4522,)), 2: ((4513,), (4524,)), 3: ((4515,), (4526,))}
DAILY_NAMES = {"Sunday": "Sun Shrine", "Monday": "Moon Vault", "Tuesday": "Ember Forge", "Wednesday": "Tide Cave",
               "Thursday": "Storm Peak", "Friday": "Grove of Gold", "Saturday": "Stone Hall"}
# The daily free-entry ticket (item type FreeTicketDailyDungeon) a new account holds a few of.
DAILY_TICKET = 5018
# Ten floors a tower: the angel tower's floors are 5101 to 5110, the dragon tower's 5201 to 5210 (the tower
# rows' stage begins 5100 and 5200 plus the floor); floor n of either gives reward row 7200 + n.
TOWER_FLOORS = 10
ANGEL_BEGIN, DRAGON_BEGIN = 5100, 5200
# The practice battle's stage (the game-view start attempts this row); its battle scene is the practice
# scene (string 71), which the hero screens' game-view road and the practice road share.
GAME_VIEW_STAGE = 4999
GAME_VIEW_SCENE = 71
# The second raid's stage: a Normal raid on the raid field (string 59) against the raid troop, and its
# reward row (the first raid's stage 8101 and reward 6009 are hand rows).
RAID_STAGE_NORMAL = 8102
RAID_REWARD_NORMAL = 7301
RAID_SCENE = 59
RAID_TROOP = 4503


def daily_day_of(row_id):
    return WEEKDAYS[row_id % 7]


DAILY_START_STAGE = 7001
DAILY_STAGES = range(DAILY_START_STAGE, DAILY_START_STAGE + 4 * len(WEEKDAYS))


def daily_stage_index(day, difficulty):
    return DAILY_START_STAGE + (WEEKDAYS.index(day) + 6) % 7 * 4 + difficulty


def daily_reward_id(day, difficulty):
    return 7000 + WEEKDAYS.index(day) * 10 + difficulty + 1


def waves_xml(waves):
    return "".join(
        "\n      <spawnTroop><wavePurpose>Eliminate</wavePurpose><purposeValue>0</purposeValue>"
        f"<troopList>{','.join(map(str, troops))}</troopList></spawnTroop>" for troops in waves)


def mode_stage_row(index, world, slot, difficulty, level, mode, reward, path, waves, crystals=0):
    need = f"<needCrystal>{crystals}</needCrystal>" if crystals else ""
    return (
        f"  <Stage>\n    <id>{index}</id>{need}<stagePathList>{path}</stagePathList>"
        f"<world>{world}</world><chapter>1</chapter><slot>{slot}</slot>"
        f"<levelOfDifficulty>{difficulty}</levelOfDifficulty>\n"
        f"    <rewardId>{reward}</rewardId><stageLevel>{level}</stageLevel><gameMode>{mode}</gameMode>"
        f"<stagePower>{600 + 150 * level}</stagePower><skillLevel>{1 + level // 8}</skillLevel>\n"
        f"    <spawnTroopList>{waves_xml(waves)}\n    </spawnTroopList>\n  </Stage>")


def daily_stage_rows():
    rows = {}
    for day in WEEKDAYS:
        for difficulty, name in enumerate(DAILY_DIFFICULTIES):
            level = 5 + 10 * difficulty
            rows[daily_stage_index(day, difficulty)] = mode_stage_row(
                daily_stage_index(day, difficulty), "WorldNameDaily", WEEKDAYS.index(day) + 1, name, level,
                "DailyDungeon", daily_reward_id(day, difficulty), 58, DAILY_WAVES[difficulty],
                crystals=6 + 2 * difficulty)
    return rows


def daily_reward_row(day, difficulty):
    # A first clear pays a gold bonus and one daily pass; every clear pays gold and may drop the day's stone.
    gold = 500 * (difficulty + 1)
    return (
        f"  <RewardData><id>{daily_reward_id(day, difficulty)}</id>"
        f"<rewardAccountExp>{20 + 10 * difficulty}</rewardAccountExp>"
        f"<rewardCardExp>{40 + 20 * difficulty}</rewardCardExp>\n"
        "    <rewardBaseItemList><rewardBaseItem><obtainPath>Drop</obtainPath>"
        f"<itemIndex>{DROP_ITEMS[WEEKDAYS.index(day) % 2]}</itemIndex><obtainChance>50</obtainChance>"
        f"<countMin>1</countMin><countMax>{difficulty + 1}</countMax></rewardBaseItem>"
        "<rewardBaseItem><obtainPath>First</obtainPath>"
        f"<itemIndex>{DAILY_TICKET}</itemIndex><obtainChance>100</obtainChance><countMin>1</countMin>"
        "<countMax>1</countMax></rewardBaseItem></rewardBaseItemList>\n"
        "    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
        f"<countMin>{gold}</countMin><countMax>{gold}</countMax></rewardGoldInfo>"
        "<rewardGoldInfo><obtainPath>First</obtainPath><obtainChance>100</obtainChance>"
        f"<countMin>{2 * gold}</countMin><countMax>{2 * gold}</countMax></rewardGoldInfo></rewardGoldList>\n"
        "  </RewardData>")


def daily_dungeon_row(row_id):
    day = daily_day_of(row_id)
    infos = "".join(
        f"\n      <DungeonInfo><type>{name}</type><stageId>{daily_stage_index(day, difficulty)}</stageId>"
        "</DungeonInfo>" for difficulty, name in enumerate(DAILY_DIFFICULTIES))
    return (f"  <DailyDungeon>\n    <id>{row_id}</id>\n    <NameNS>DailyDungeon_Name_{row_id:04d}</NameNS>\n"
            f"    <DayOfWeek>{day}</DayOfWeek>\n    <dailyDungeon>{infos}\n    </dailyDungeon>\n  </DailyDungeon>")


def tower_stage_rows():
    rows = {}
    for begin, mode, world in ((ANGEL_BEGIN, "Infinity", "WorldNameInfinity"),
                               (DRAGON_BEGIN, "Dragon", "WorldNameDragon")):
        # Floors count from 0: floor f is stage begin + f, shown as floor f + 1.
        for floor in range(TOWER_FLOORS):
            shown = floor + 1
            level = 4 + shown
            troops = ((4511,),) if shown < 4 else ((4511,), (4512,)) if shown < 8 else ((4513,), (4514,))
            rows[begin + floor] = mode_stage_row(begin + floor, world, shown, "Easy", level, mode,
                                                 7200 + shown, 57, troops)
    return rows


def tower_reward_row(floor):
    gold = 300 + 100 * floor
    return (f"  <RewardData><id>{7200 + floor}</id><rewardAccountExp>{10 + 2 * floor}</rewardAccountExp>"
            f"<rewardCardExp>{20 + 5 * floor}</rewardCardExp>\n"
            "    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
            f"<countMin>{gold}</countMin><countMax>{gold}</countMax></rewardGoldInfo></rewardGoldList>\n"
            "  </RewardData>")


def unlock_stages(header_text):
    """The stage indexes of the client's content locks (the battle menu's modes, the towers, the raid steps)."""
    block = re.search(r"struct ContentsLock_Tarn \{(.*?)\n    \};", header_text, re.S)
    if not block:
        sys.exit(f"gen_campaign: {CONSTANTS_HEADER} has no ContentsLock_Tarn")
    return sorted({int(v) for v in re.findall(r"std::uint16_t \w+ = (\d+);", block.group(1))})


# ---- the story ----

# The story world (WorldStory1) holds one chapter of three stages at Easy, numbered from the story offset
# (81000) + 1. Only the first may be entered (the later ones answer "Not provided yet"); it opens once the
# campaign's third stage is cleared and asks for two heroes of the start troop. The chapter row's id lies
# apart from the campaign's chapter ids (its chapter number is 1 of its own world).
STORY_WORLD = 13
STORY_CHAPTER_ROW = 101
STORY_OFFSET = 81000
STORY_STAGES = 3
STORY_NEED_ADV = stage_index(1, EASY, 3)
STORY_NEED_HEROES = (1001, 1003)
STORY_LOCK_HEROES = (1007,)
STORY_REWARD_BEGIN = 7800
STORY_ATLAS = 66


def story_stage_rows():
    rows = {}
    for slot in range(1, STORY_STAGES + 1):
        index = STORY_OFFSET + slot
        rows[index] = (
            f"  <Stage>\n    <id>{index}</id><needCrystal>5</needCrystal><clearEXP>150</clearEXP>"
            f"<clearUserEXP>30</clearUserEXP><clearGold>600</clearGold>\n"
            f"    <stagePathList>{SCENE_PATHS[1][(slot - 1) % 3]}</stagePathList><world>WorldStory1</world>"
            f"<chapter>1</chapter><slot>{slot}</slot><levelOfDifficulty>Easy</levelOfDifficulty>\n"
            f"    <rewardId>{STORY_REWARD_BEGIN + slot}</rewardId><stageLevel>{1 + slot}</stageLevel>"
            f"<gameMode>Story</gameMode><stagePower>{750 + 150 * slot}</stagePower><skillLevel>1</skillLevel>\n"
            f"    <spawnTroopList>{waves_xml(((SMALL[slot % 2],),))}\n    </spawnTroopList>\n  </Stage>")
    return rows


def story_reward_row(slot):
    gold = 500 * slot
    return (f"  <RewardData><id>{STORY_REWARD_BEGIN + slot}</id><rewardAccountExp>20</rewardAccountExp>"
            "<rewardCardExp>40</rewardCardExp>\n"
            "    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
            f"<countMin>{gold}</countMin><countMax>{gold}</countMax></rewardGoldInfo></rewardGoldList>\n"
            "  </RewardData>")


def story_row(slot):
    """The story of a story stage, keyed by that stage's index: every stage of the chapter has one, so that its
    selector on the story map answers by the map's own rule (only the first may be entered yet)."""
    return (f"  <Story>\n    <id>{STORY_OFFSET + slot}</id>\n    <subject>Story_Subject_{slot:04d}</subject>\n"
            f"    <story>Story_Text_{slot:04d}</story>\n    <storySprite>story_01</storySprite>\n"
            f"    <needAdv>{STORY_NEED_ADV}</needAdv>\n"
            f"    <lockHeros>{','.join(map(str, STORY_LOCK_HEROES))}</lockHeros>\n"
            f"    <needHeros>{','.join(map(str, STORY_NEED_HEROES))}</needHeros>\n"
            f"    <storyAtlas>{STORY_ATLAS}</storyAtlas>\n  </Story>")


def story_chapter_row():
    return (f"  <Chapter>\n    <id>{STORY_CHAPTER_ROW}</id>\n    <world>WorldStory1</world>\n"
            f"    <chapter>1</chapter>\n    <chapterName>Chapter_Name_{STORY_CHAPTER_ROW:04d}</chapterName>\n"
            "  </Chapter>")


def game_view_stage_row():
    return mode_stage_row(GAME_VIEW_STAGE, "WorldNameBattleTest", 1, "Easy", 5, "GameView", 0, GAME_VIEW_SCENE,
                          ((4511,),))


def raid_stage_row():
    return mode_stage_row(RAID_STAGE_NORMAL, "WorldNameRaid", 2, "Normal", 30, "Raid", RAID_REWARD_NORMAL,
                          RAID_SCENE, ((RAID_TROOP,),))


def raid_reward_row():
    return (
        f"  <RewardData><id>{RAID_REWARD_NORMAL}</id>\n"
        "    <rewardBaseItemList><rewardBaseItem><obtainPath>Event</obtainPath><itemIndex>5007</itemIndex>"
        "<obtainChance>100</obtainChance><countMin>3</countMin><countMax>3</countMax></rewardBaseItem>"
        "</rewardBaseItemList>\n"
        "  </RewardData>")


# The guild's daily attendance reward (the client's rule constant names row 120100): gold and crystals,
# both given as an event reward, which the reward dialog and its help show.
GUILD_ATTENDANCE_REWARD = 120100


def guild_attendance_reward_row():
    return (
        f"  <RewardData><id>{GUILD_ATTENDANCE_REWARD}</id>\n"
        "    <rewardGoldList><rewardGoldInfo><obtainPath>Event</obtainPath><obtainChance>100</obtainChance>"
        "<countMin>3000</countMin><countMax>3000</countMax></rewardGoldInfo></rewardGoldList>\n"
        "    <rewardCrystalList><rewardCrystalInfo><obtainPath>Event</obtainPath><obtainChance>100</obtainChance>"
        "<countMin>10</countMin><countMax>10</countMax></rewardCrystalInfo></rewardCrystalList>\n"
        "  </RewardData>")


# The road trial's ten gates (rows 71000 to 71009, gate k + 1 on row 71000 + k) with a reward row each
# (7700 + k): gold and a material on a clear, both scaled by the gate's difficulty when the run's reward is
# taken. The battle is the matched opponent's troop; the row's one wave only keeps it a whole stage row.
ROAD_TRIAL_BEGIN = 71000
ROAD_TRIAL_GATES = 10
ROAD_TRIAL_REWARD = 7700
ROAD_TRIAL_ITEM = 5006


def road_trial_stage_rows():
    return {ROAD_TRIAL_BEGIN + k: mode_stage_row(ROAD_TRIAL_BEGIN + k, "WorldNameEvent", k + 1, "Easy", 10 + 2 * k,
                                                 "RoadTrial", ROAD_TRIAL_REWARD + k, 57, ((4511,),))
            for k in range(ROAD_TRIAL_GATES)}


def road_trial_reward_row(k):
    gold = 200 * (k + 1)
    return (f"  <RewardData><id>{ROAD_TRIAL_REWARD + k}</id>\n"
            "    <rewardBaseItemList><rewardBaseItem><obtainPath>Clear</obtainPath>"
            f"<itemIndex>{ROAD_TRIAL_ITEM}</itemIndex><obtainChance>100</obtainChance>"
            f"<countMin>{10 + 5 * k}</countMin><countMax>{10 + 5 * k}</countMax></rewardBaseItem>"
            "</rewardBaseItemList>\n"
            "    <rewardGoldList><rewardGoldInfo><obtainPath>Clear</obtainPath><obtainChance>100</obtainChance>"
            f"<countMin>{gold}</countMin><countMax>{gold}</countMax></rewardGoldInfo></rewardGoldList>\n"
            "  </RewardData>")


# The guild war's gate battles: the gate g (1 to 4) of an enemy castle is fought on stage 5000 + g, on the
# duel field (string 72). The battle fields the gate's defenders, not the row's wave: its one wave only keeps
# it a whole stage row. A gate without defenders is held by the gate guards, hero 83 in the front line and
# 103 behind it, at the highest hero level: no collectible heroes (no kind, not shown), so the books, the hero
# lists and a compose's draw leave them out. Their ability row is a light one, so that a start troop fells a
# few of them.
GATE_STAGE_BEGIN, GATE_COUNT = 5000, 4
GATE_SCENE = 72
GATE_GUARD_FRONT, GATE_GUARD_BACK = 83, 103
GATE_GUARD_ABILITY = 8
GATE_GUARD_HP = 120


def gate_stage_rows():
    return {GATE_STAGE_BEGIN + g: mode_stage_row(GATE_STAGE_BEGIN + g, "WorldNameBattleTest", g, "Easy", 30,
                                                 "GuildWar", 0, GATE_SCENE, (SMALL[:1],))
            for g in range(1, GATE_COUNT + 1)}


def gate_guard_heroes():
    common = dict(prefix="GateGuard", klass="C", grade=1, ability=GATE_GUARD_ABILITY, active="0", ultimate=0,
                  leader=0, critical=0, show="false", kind=0)
    return {
        GATE_GUARD_FRONT: dict(common, name="Warden", job="Warrior", country="Hestia", attribute="Earth", model=1,
                               group=GATE_GUARD_FRONT, base="2001", critical=2020,
                               active="2127,2128,2129,2130,2131", leader=2147, ultimate=2157),
        GATE_GUARD_BACK: dict(common, name="Bowman", job="Hunter", country="Hestia", attribute="Fire", model=2,
                              group=GATE_GUARD_BACK, base="2004", critical=2021,
                              active="2132,2133,2134,2135,2112", leader=2148, ultimate=2158),
    }


# The daily dungeon screen shows each weekday's slot with a fixed hero card's portrait: the dungeons'
# guardians, hidden heroes of no kind.
DAILY_GUARDS = {9063: ("Monday", "Earth"), 9003: ("Tuesday", "Fire"), 9013: ("Wednesday", "Water"),
                9043: ("Thursday", "Light"), 9023: ("Friday", "Wind"), 9053: ("Saturday", "Dark"),
                9073: ("Sunday", "Light")}


def daily_guard_heroes():
    common = dict(prefix="DailyGuard", klass="C", grade=1, ability=GATE_GUARD_ABILITY, active="0", ultimate=0,
                  leader=0, critical=2012, show="false", kind=0, job="Warrior", country="Hestia", model=1,
                  base="2001")
    return {index: dict(common, name=day, attribute=attribute, group=index)
            for index, (day, attribute) in DAILY_GUARDS.items()}


GATE_GUARD_NAMES = {"Warden": ("Gate Warden", "Guard of the front line"),
                    "Bowman": ("Gate Bowman", "Guard of the back line")}


def daily_ticket_row():
    return (f"  <ItemData>\n    <id>{DAILY_TICKET}</id><sortIndex>36</sortIndex>"
            f"<itemName>Item_Name_{DAILY_TICKET}</itemName>"
            f"<itemDesc>Item_Desc_{DAILY_TICKET}</itemDesc>\n"
            "    <itemCountMax>999</itemCountMax><show>true</show><grade>2</grade><itemGroup>Ticket</itemGroup>\n"
            "    <iconSpriteName>icon_daily_ticket</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>\n"
            "    <itemType>FreeTicketDailyDungeon</itemType><itemUseType>Count</itemUseType>"
            "<itemTrade>Disable</itemTrade>\n  </ItemData>")

# The campaign's new heroes (the hand-written 1001 to 1005 stay): their skills are the pack's sample skills,
# which the battle field knows how to play.
NEW_HEROES = {
    # Liora, the healer: magic bolt, holy light over the team, water orb, tanker's leader strike.
    HEALER_HERO: dict(name="Liora", job="Mage", klass="A", country="Tanatos", attribute="Light", grade=4,
                      model=2, ability=2, group=6, base="2004", active="2006", ultimate=2005, leader=2007,
                      critical=2017, promote=1246),
    # Brann, the front guard a chapter 1 boss can bring: strike, splash, fire burst, critical shield.
    DROP_HERO: dict(name="Brann", job="Warrior", klass="B", country="Akain", attribute="Earth", grade=3,
                    model=1, ability=1, group=7, base="2001", active="2002,2003", ultimate=2005, leader=2007,
                    critical=2008),
}
# Spare heroes the growth screens take as materials (no troop holds them): one plain hero of each grade, the
# potential material heroes of group 2801 (grades 4 to 6) and the successor material heroes of group 2811
# (grades 3 and 6). Their skills are the sample skills; each plain one is a family of its own.
POTENTIAL_MATERIAL_GROUP, SUCCESSOR_MATERIAL_GROUP = 2801, 2811
SPARE_HEROES = {
    1201: dict(name="Pip", job="Warrior", klass="C", country="Akain", attribute="Earth", grade=1, model=1,
               ability=1, group=21, base="2001", active="2002,2014", ultimate=2005, leader=0, critical=2013,
               promote=1241),
    1202: dict(name="Tamsin", job="Mage", klass="C", country="Tanatos", attribute="Water", grade=2, model=2,
               ability=2, group=22, base="2004", active="2006", ultimate=2005, leader=0, critical=0),
    1203: dict(name="Oren", job="Warrior", klass="B", country="Akain", attribute="Fire", grade=3, model=1,
               ability=1, group=23, base="2001", active="2002,2003", ultimate=2005, leader=0, critical=2008),
    1204: dict(name="Vesna", job="Mage", klass="B", country="Tanatos", attribute="Light", grade=4, model=2,
               ability=2, group=24, base="2004", active="2006", ultimate=2005, leader=2007, critical=0),
    1205: dict(name="Corvin", job="Warrior", klass="A", country="Akain", attribute="Dark", grade=5, model=1,
               ability=1, group=25, base="2001", active="2002,2003", ultimate=2005, leader=2007, critical=2008),
    # Ysolde's showcase video: string 73 names its template.
    1206: dict(name="Ysolde", job="Mage", klass="S", country="Tanatos", attribute="Water", grade=6, model=2,
               ability=2, group=26, base="2004", active="2006", ultimate=2005, leader=2007, critical=0,
               showcase=73),
    1284: dict(name="PotentialSpiritLesser", job="Mage", klass="C", country="Tanatos", attribute="Light", grade=4,
               model=2, ability=2, group=POTENTIAL_MATERIAL_GROUP, base="2004", active="0", ultimate=0, leader=0,
               critical=0),
    1285: dict(name="PotentialSpirit", job="Mage", klass="B", country="Tanatos", attribute="Light", grade=5,
               model=2, ability=2, group=POTENTIAL_MATERIAL_GROUP, base="2004", active="0", ultimate=0, leader=0,
               critical=0),
    1286: dict(name="PotentialSpiritGreater", job="Mage", klass="A", country="Tanatos", attribute="Light",
               grade=6, model=2, ability=2, group=POTENTIAL_MATERIAL_GROUP, base="2004", active="0", ultimate=0,
               leader=0, critical=0),
    1293: dict(name="HeirSpiritLesser", job="Warrior", klass="C", country="Akain", attribute="Dark", grade=3,
               model=1, ability=1, group=SUCCESSOR_MATERIAL_GROUP, base="2001", active="0", ultimate=0, leader=0,
               critical=0),
    1296: dict(name="HeirSpirit", job="Warrior", klass="A", country="Akain", attribute="Dark", grade=6, model=1,
               ability=1, group=SUCCESSOR_MATERIAL_GROUP, base="2001", active="0", ultimate=0, leader=0,
               critical=0),
    # A hero that promotes, and the Core heroes a promotion takes: one of the owner's grade, of its element or of
    # Super.
    # Grade 4 and above, so that the hero list shows them after the spares the chapter play puts in its troop.
    # Fennick casts four of the tide skills (TIDE_SKILLS), the awakened form the other three beside holy light.
    1211: dict(name="Fennick", job="Mage", klass="C", country="Tanatos", attribute="Water", grade=4, model=2,
               ability=2, group=31, base="2004", active="2202,2203,2207,2201", ultimate=2005, leader=0, critical=0,
               promote=1212),
    1212: dict(name="FennickAwakened", job="Mage", klass="B", country="Tanatos", attribute="Water", grade=5,
               model=2, ability=2, group=31, base="2004", active="2006,2204,2205,2206", ultimate=2005, leader=0,
               critical=0),
    1221: dict(name="CoreWater4", job="Core", klass="C", country="Tanatos", attribute="Water", grade=4, model=2,
               ability=2, group=2141, base="2004", active="0", ultimate=0, leader=0, critical=0),
    1222: dict(name="CoreSuper4", job="Core", klass="C", country="Tanatos", attribute="Super", grade=4, model=2,
               ability=2, group=2142, base="2004", active="0", ultimate=0, leader=0, critical=0),
    1223: dict(name="CoreFire3", job="Core", klass="B", country="Akain", attribute="Fire", grade=3, model=1,
               ability=1, group=2143, base="2001", active="0", ultimate=0, leader=0, critical=0),
    1224: dict(name="CoreSuper3", job="Core", klass="B", country="Akain", attribute="Super", grade=3, model=1,
               ability=1, group=2144, base="2001", active="0", ultimate=0, leader=0, critical=0),
    # The transcend material family: its heroes serve any hero of at least their grade.
    1231: dict(name="TransSpirit4", job="Warrior", klass="B", country="Akain", attribute="Light", grade=4, model=1,
               ability=1, group=2131, base="2001", active="0", ultimate=0, leader=0, critical=0),
    1232: dict(name="TransSpirit6", job="Warrior", klass="A", country="Akain", attribute="Light", grade=6, model=1,
               ability=1, group=2131, base="2001", active="0", ultimate=0, leader=0, critical=0),
}
# Nerys casts the mist skills (MIST_SKILLS). She is no collectible hero (no kind, not shown): the books, the
# hero lists and a compose's draw leave her out, and only a script's start account holds her.
MIST_HEROES = {
    1301: dict(name="Nerys", job="Mage", klass="B", country="Tanatos", attribute="Water", grade=4, model=2,
               ability=2, group=32, base="2004", active="2231,2232,2233,2234", ultimate=2005, leader=0, critical=0,
               show="false", kind=0),
}
# Ysmay and Tovin carry the oath skills (OATH_SKILLS): passive skills whose buffs act on their allies, their
# foes and the fallen. Hidden as Nerys is; only a script's start account holds them.
OATH_HEROES = {
    1302: dict(name="Ysmay", job="Warrior", klass="B", country="Akain", attribute="Fire", grade=4, model=1,
               ability=1, group=33, base="2001", active="2450,2451,2452,2453,2454", ultimate=2005, leader=0,
               critical=2455, show="false", kind=0),
    1303: dict(name="Tovin", job="Warrior", klass="B", country="Urk", attribute="Wind", grade=4, model=1,
               ability=1, group=34, base="2001", active="2456,2457,2458,2459,2461", ultimate=2005, leader=0,
               critical=2460, show="false", kind=0),
}
# Corin and Brannoc carry the watch skills (WATCH_SKILLS), Orla the oath of stone (STONE_SKILL): passive skills whose buffs wait for a blow, a spell,
# a life running low or a curse arriving. Hidden as Nerys is; only a script's start account holds them.
WATCH_HEROES = {
    1304: dict(name="Corin", job="Warrior", klass="B", country="Urk", attribute="Earth", grade=4, model=1,
               ability=1, group=35, base="2001", active="2462,2463,2464,2465", ultimate=2005, leader=0,
               critical=2466, show="false", kind=0),
    1305: dict(name="Brannoc", job="Warrior", klass="B", country="Akain", attribute="Earth", grade=4, model=1,
               ability=1, group=36, base="2001", active="2467,2468", ultimate=2005, leader=0, critical=2469,
               show="false", kind=0),
    1306: dict(name="Orla", job="Warrior", klass="B", country="Urk", attribute="Earth", grade=4, model=1,
               ability=1, group=37, base="2001", active="0", ultimate=2005, leader=0, critical=2470,
               show="false", kind=0),
}
# ---- the troop's growth ----
# The campaign's troop (the start three, then Pip and Sela: the troop lesson puts Pip in slot 4 and the play
# fills slot 5 with Sela; past the lessons the play puts Sela in slot 4 and Pip in slot 5) reaches
# the level cap of its grades long before the campaign ends: a hero at the cap loses the experience a clear
# pays. Promotion lifts it: a hero of the next grade needs more experience a level, so the promoted hero
# climbs again. Pip promotes five times (grade 1 to 6: grade 2's curve is barely above grade 1's), Aren
# three times (to 1011, 1245, 1271), Sela three times, Liora twice and Kaya once, to grade 6 all. Each
# promotion takes a Core of the owner's grade (the Super ones serve every element) and enhance step 5, which
# one enhance spirit of the owner's grade gives at once (its enhanceAmp of 5 makes it worth five steps). The
# campaign pays them on first clears (`GROWTH_REWARDS`).
# What each growing hero's forms share with it: all but the name, class, grade and the next form.
PIP_FORM = dict(job="Warrior", country="Akain", attribute="Earth", model=1, ability=1, group=21, base="2001",
                active="2002,2014", ultimate=2005, leader=0, critical=2013)
SELA_FORM = dict(job="Mage", country="Tanatos", attribute="Water", model=2, ability=2, group=5, base="2001",
                 active="2003,2015", ultimate=2005, leader=0, critical=2008)
AREN_FORM = dict(job="Warrior", country="Akain", attribute="Fire", model=1, ability=1, group=1, base="2001",
                 active="2002,2003", ultimate=2005, leader=2007, critical=2008)
LIORA_FORM = dict(job="Mage", country="Tanatos", attribute="Light", model=2, ability=2, group=6, base="2004",
                  active="2006", ultimate=2005, leader=2007, critical=2017)
KAYA_FORM = dict(job="Hunter", country="Urk", attribute="Wind", model=3, ability=3, group=3, base="2001,2002",
                 active="2003", ultimate=2006, leader=0, critical=2008)


def form(family, name, klass, grade, promote=None):
    row = dict(family, name=name, klass=klass, grade=grade)
    if promote:
        row["promote"] = promote
    return row


GROWTH_HEROES = {
    1241: form(PIP_FORM, "PipSworn", "C", 2, 1242),
    1242: form(PIP_FORM, "PipBlade", "B", 3, 1243),
    1243: form(PIP_FORM, "PipWarden", "A", 4, 1247),
    1244: form(SELA_FORM, "SelaAwakened", "A", 4, 1248),
    1245: form(AREN_FORM, "ArenExalted", "S", 5, 1271),
    1246: form(LIORA_FORM, "LioraExalted", "S", 5, 1272),
    1247: form(PIP_FORM, "PipExalted", "S", 5, 1273),
    1248: form(SELA_FORM, "SelaExalted", "S", 5, 1274),
    1271: form(AREN_FORM, "ArenSupreme", "S", 6),
    1272: form(LIORA_FORM, "LioraSupreme", "S", 6),
    1273: form(PIP_FORM, "PipSupreme", "S", 6),
    1274: form(SELA_FORM, "SelaSupreme", "S", 6),
    1275: form(KAYA_FORM, "KayaSupreme", "S", 6),
    1251: dict(name="CoreSuper1", job="Core", klass="C", country="Akain", attribute="Super", grade=1, model=1,
               ability=1, group=2145, base="2001", active="0", ultimate=0, leader=0, critical=0),
    1252: dict(name="CoreSuper2", job="Core", klass="C", country="Akain", attribute="Super", grade=2, model=1,
               ability=1, group=2146, base="2001", active="0", ultimate=0, leader=0, critical=0),
    1261: dict(name="GrowthSpirit1", job="Warrior", klass="C", country="Akain", attribute="Light", grade=1,
               model=1, ability=1, group=2151, base="2001", active="0", ultimate=0, leader=0, critical=0,
               enhance_amp="5.0"),
    1262: dict(name="GrowthSpirit2", job="Warrior", klass="C", country="Akain", attribute="Light", grade=2,
               model=1, ability=1, group=2152, base="2001", active="0", ultimate=0, leader=0, critical=0,
               enhance_amp="5.0"),
    1263: dict(name="GrowthSpirit3", job="Warrior", klass="B", country="Akain", attribute="Light", grade=3,
               model=1, ability=1, group=2153, base="2001", active="0", ultimate=0, leader=0, critical=0,
               enhance_amp="5.0"),
    1255: dict(name="CoreSuper5", job="Core", klass="A", country="Akain", attribute="Super", grade=5, model=1,
               ability=1, group=2147, base="2001", active="0", ultimate=0, leader=0, critical=0),
    1265: dict(name="GrowthSpirit5", job="Warrior", klass="S", country="Akain", attribute="Light", grade=5,
               model=1, ability=1, group=2155, base="2001", active="0", ultimate=0, leader=0, critical=0,
               enhance_amp="5.0"),
    1264: dict(name="GrowthSpirit4", job="Warrior", klass="A", country="Akain", attribute="Light", grade=4,
               model=1, ability=1, group=2154, base="2001", active="0", ultimate=0, leader=0, critical=0,
               enhance_amp="5.0"),
}
GROWTH_NAMES = {"PipSworn": ("Pip", "Sworn Squire"), "PipBlade": ("Pip", "Blade of the Vale"),
                "PipWarden": ("Pip", "Warden of the Vale"), "SelaAwakened": ("Sela", "Ember Archsage"),
                "CoreSuper1": ("Aether Spark", "Promotion Core"), "CoreSuper2": ("Aether Shard", "Promotion Core"),
                "GrowthSpirit1": ("Spark of Growth", "Enhance Material"),
                "GrowthSpirit2": ("Flame of Growth", "Enhance Material"),
                "GrowthSpirit3": ("Blaze of Growth", "Enhance Material"),
                "GrowthSpirit4": ("Star of Growth", "Enhance Material"),
                "ArenExalted": ("Aren", "Lord of the Vale"), "LioraExalted": ("Liora", "Light of the Dawn"),
                "PipExalted": ("Pip", "Champion of the Vale"), "SelaExalted": ("Sela", "Flame of the Deep"),
                "ArenSupreme": ("Aren", "King of the Vale"), "LioraSupreme": ("Liora", "Sun of the Dawn"),
                "PipSupreme": ("Pip", "Legend of the Vale"), "SelaSupreme": ("Sela", "Heart of the Deep"),
                "KayaSupreme": ("Kaya", "Wind of the Wood"), "CoreSuper5": ("Aether Heart", "Promotion Core"),
                "GrowthSpirit5": ("Sun of Growth", "Enhance Material")}
# The growth materials each first clear pays, by stage (chapter, difficulty, slot): hero and count. Chapter 2's
# boss pays Pip's first two promotions, chapter 3's the three grade-3 ones (Pip's third, Aren's, Sela's),
# before world 1's Normal stages bring them to the cap; chapter 5's the four grade-4 ones (Aren, Liora, Sela
# and Pip to grade 5), before world 2's Normal stages; chapter 8's the five grade-5 ones (the whole troop to
# grade 6, whose cap holds what the rest of the campaign pays), before world 3's Normal stages.
GROWTH_REWARDS = {
    (2, EASY, SLOTS): ((1261, 1), (1251, 1), (1262, 1), (1252, 1)),
    (3, EASY, SLOTS): ((1263, 3), (1224, 3)),
    (5, EASY, SLOTS): ((1264, 4), (1222, 4)),
    (8, EASY, SLOTS): ((1265, 5), (1255, 5)),
}
# Each material hero is drawn from a chance table of its own (7011 + n) with its data row (7111 + n).
GROWTH_CHANCE_BEGIN, GROWTH_CHANCE_DATA_BEGIN = 7011, 7111


def growth_material_heroes():
    """The material heroes the growth rewards pay, each once, in the order the rewards name them."""
    heroes = []
    for paid in GROWTH_REWARDS.values():
        heroes += [hero for hero, _ in paid if hero not in heroes]
    return heroes


def growth_chance_rows():
    """(chance table rows, chance data rows) of the growth materials: one hero each, one at a draw."""
    tables, datas = {}, {}
    for n, hero in enumerate(growth_material_heroes()):
        table, data = GROWTH_CHANCE_BEGIN + n, GROWTH_CHANCE_DATA_BEGIN + n
        tables[table] = (f"  <ChanceTable><id>{table}</id><invenType>CardInven</invenType>"
                         "<help>growth material</help>\n"
                         "    <chanceColumn><columnId>1</columnId><chance>1.0</chance></chanceColumn>\n"
                         f"    <chanceInfo_1><dataId>{data}</dataId><chance>1.0</chance>"
                         "<pickup>false</pickup></chanceInfo_1>\n"
                         "  </ChanceTable>")
        datas[data] = (f"  <ChanceTableData><id>{data}</id><invenType>CardInven</invenType>"
                       f"<dataList><dataId>{hero}</dataId><min>1</min><max>1</max></dataList></ChanceTableData>")
    return tables, datas


def growth_reward_chances(chapter, difficulty, slot):
    """The stage reward's first-clear draws of growth materials ("" for a stage that pays none)."""
    paid = GROWTH_REWARDS.get((chapter, difficulty, slot), ())
    heroes = growth_material_heroes()
    return "".join(
        f"<rewardChance><obtainPath>First</obtainPath><obtainChance>100</obtainChance>"
        f"<chanceId>{GROWTH_CHANCE_BEGIN + heroes.index(hero)}</chanceId><countMin>{count}</countMin>"
        f"<countMax>{count}</countMax></rewardChance>"
        for hero, count in paid)


NEW_MONSTERS = {
    STONE_GOLEM: dict(prefix="Monster", name="StoneGolem", job="Warrior", klass="B", country="Akain",
                      attribute="Earth", grade=1, model=1, ability=7, group=15, base="2001",
                      active="2119,2120,2121,2122,2126", ultimate=2155, leader=2140, critical=2019),
    # The grunts' captain, the enemy stage 3's lesson watches.
    GRUNT_CAPTAIN: dict(prefix="Monster", name="GruntCaptain", job="Warrior", klass="B", country="Akain",
                        attribute="Earth", grade=1, model=1, ability=1, group=CAPTAIN_GROUP, base="2001",
                        active="2141,2142,2143,2144,2145", ultimate=2156, leader=2146, critical=2009),
}
STONE_GOLEM_ABILITY = 7


# The invasion's defence tools: each tool row of InvadeDefenceTool.xml names the first hero of a family whose
# group is that hero's own id, one hero per grade (a tool evolved e times fights as the hero of grade e + 1).
# They are no collectible heroes (no kind, not shown): the books, the hero lists and a compose's draw leave
# them out.
# The families stand at 9101 and 9111: the daily dungeon screen's fixed portrait ids take 9003 and 9013.
DEFENCE_TOOL_FAMILIES = {
    9101: dict(name="Ballista", job="Warrior", klass="B", country="Akain", attribute="Fire", model=1, ability=1,
               base="2001", active="2002", ultimate=0, leader=2150, critical=2022),
    9111: dict(name="SpikeWall", job="Warrior", klass="B", country="Akain", attribute="Earth", model=1, ability=1,
               base="2001", active="0", ultimate=0, leader=0, critical=0),
}
DEFENCE_TOOL_GRADES = 6
DEFENCE_TOOL_NAMES = {"Ballista": "Ballista", "SpikeWall": "Spike Wall"}


def defence_tool_heroes():
    heroes = {}
    for first, family in DEFENCE_TOOL_FAMILIES.items():
        for grade in range(1, DEFENCE_TOOL_GRADES + 1):
            heroes[first + grade - 1] = dict(family, prefix="DefenceTool", name=f"{family['name']}{grade}",
                                             grade=grade, group=first, show="false", kind=0)
    return heroes
GOLEM_HP = 8000


def element(tag, cells):
    """A row of one cell a line, as the hand-written tables lay out their long rows."""
    lines = "".join(f"    <{name}>{value}</{name}>\n" if value != "" else f"    <{name} />\n"
                    for name, value in cells)
    return f"  <{tag}>\n{lines}  </{tag}>"


def ability_row(index, hp, armor, ad):
    return element("AbilityData", [
        ("id", index), ("initStrength", 20), ("initAgility", 12), ("initIntelligence", 8), ("initStamina", 18),
        ("initHP", hp), ("initMana", 100), ("initHpRegen", 1.5), ("initManaRegen", 3), ("initArmor", armor),
        ("initAttackSec", 1.2), ("initFatalChance", 0.05), ("initFataDamagePersent", 1.5), ("initAD", ad),
        ("initAP", 5), ("initResist", 12), ("initSpeed", 350)])


# Attack down, the one common buff family the sample skills lacked: the tanker's strike (2007) lays it on
# its target.
ATTACK_DOWN_BUFF, ATTACK_DOWN_TYPE = 3022, 3522


def attack_down_rows():
    buff = (f"  <Buff>\n    <id>{ATTACK_DOWN_BUFF}</id>\n    <buffTypeData>{ATTACK_DOWN_TYPE}</buffTypeData>\n"
            "    <buffValue>0</buffValue>\n    <buffPer>20</buffPer>\n    <buffTime>4</buffTime>\n"
            "    <buffActTime>0</buffActTime>\n    <buffCondition>0</buffCondition>\n  </Buff>")
    kind = element("BuffType", [
        ("id", ATTACK_DOWN_TYPE), ("buffType", "AdDn"), ("buffDescType", "Per_Time"),
        ("buffTypeDesc", f"BUFF_DESC_{ATTACK_DOWN_TYPE}"), ("buffMaxValue", 0), ("buffPriority", 1),
        ("buffOverlapCount", 1), ("cleanAble", "true"), ("actCleanAble", "true"), ("hardCC", "false"),
        ("stackAble", "false"), ("levelFactor", 0.1), ("levelPer", 0.05), ("levelTime", 0), ("levelOverlap", 0),
        ("levelMax", 0), ("buffCool", 0), ("beginBuffPathId", 0), ("actBuffPathId", ""), ("endBuffPathId", 0),
        ("expData", 0), ("expExpire", ""), ("expScale", ""), ("projData", 0), ("buffNs", ""),
        ("deBuffNs", f"DEBUFF_NS_{ATTACK_DOWN_TYPE}"), ("buffUse", "Duration")])
    return buff, kind


# The revival a paid continue lays on every hero of the fallen troop (the client asks for buff row 31050):
# a fallen hero stands again with full life (a percentage of it on a later revival in the same battle).
REVIVAL_BUFF, REVIVAL_TYPE = 31050, 3660


def revival_rows():
    buff = (f"  <Buff>\n    <id>{REVIVAL_BUFF}</id>\n    <buffTypeData>{REVIVAL_TYPE}</buffTypeData>\n"
            "    <buffValue>0</buffValue>\n    <buffPer>50</buffPer>\n    <buffTime>0</buffTime>\n"
            "    <buffActTime>0</buffActTime>\n    <buffCondition>0</buffCondition>\n  </Buff>")
    kind = element("BuffType", [
        ("id", REVIVAL_TYPE), ("buffType", "Revive"), ("buffDescType", "Per"),
        ("buffTypeDesc", f"BUFF_DESC_{REVIVAL_TYPE}"), ("buffMaxValue", 0), ("buffPriority", 1),
        ("buffOverlapCount", 1), ("cleanAble", "false"), ("actCleanAble", "false"), ("hardCC", "false"),
        ("stackAble", "false"), ("levelFactor", 0), ("levelPer", 0), ("levelTime", 0), ("levelOverlap", 0),
        ("levelMax", 0), ("buffCool", 0), ("beginBuffPathId", ""), ("actBuffPathId", ""), ("endBuffPathId", ""),
        ("expData", 0), ("expExpire", ""), ("expScale", ""), ("projData", 0), ("buffNs", f"BUFF_NS_{REVIVAL_TYPE}"),
        ("deBuffNs", ""), ("buffUse", "Permanent")])
    return buff, kind


# The formations' skills (the client asks for skills 989050-989057, one for a formation's front-line slots
# and one for its back-line slots): each lays a permanent self buff of the formation's own kind, armour,
# resistance and life on the front line, physical and magic attack on the back line, the percentage growing
# with the formation's level. The fewer heroes a line holds, the more each of them is given.
FORMATION_SKILL_BEGIN, FORMATION_BUFF_BEGIN, FORMATION_TYPE_BEGIN = 989050, 3031, 3531
FORMATION_LINES = (  # shape, front percentage, back percentage
    ("32", 3, 2), ("23", 2, 3), ("41", 5, 1.5), ("14", 1.5, 5))
FORMATION_LEVEL_PER = 0.05


def formation_lines():
    """(skill id, buff id, buff type id, kind name, percentage, term name) of each formation line in order."""
    lines = []
    for k, (shape, front, back) in enumerate(FORMATION_LINES):
        for line, (word, per) in enumerate((("Front", front), ("Back", back))):
            n = 2 * k + line
            name = f"Formation {shape[0]}-{shape[1]}: {word.lower()} line"
            lines.append((FORMATION_SKILL_BEGIN + n, FORMATION_BUFF_BEGIN + n, FORMATION_TYPE_BEGIN + n,
                          f"Formation_{shape}_{word}", per, name))
    return lines


def formation_rows():
    skills, buffs, kinds = {}, {}, {}
    for skill, buff, kind, kind_name, per, _ in formation_lines():
        skills[skill] = element("Skill", [
            ("id", skill), ("NameNs", f"SKILL_NAME_{skill}"), ("skillDesc", f"SKILL_DESC_{skill}"),
            ("skillDescType", "SBuf"), ("skillType", "Passive"), ("damage", 0), ("applyType", "Self"),
            ("damageType", "Ad"), ("damageDisable", "true"), ("coolTime", 0), ("coolFactor", 1),
            ("targetingType", "None"), ("selfBuff", buff), ("tarBuff", 0)])
        buffs[buff] = element("Buff", [
            ("id", buff), ("buffTypeData", kind), ("buffValue", 0), ("buffPer", per), ("buffTime", 0),
            ("buffActTime", 0), ("buffCondition", 0)])
        kinds[kind] = element("BuffType", [
            ("id", kind), ("buffType", kind_name), ("buffDescType", "Per"), ("buffTypeDesc", f"BUFF_DESC_{kind}"),
            ("buffMaxValue", 0), ("buffPriority", 1), ("buffOverlapCount", 1), ("cleanAble", "false"),
            ("actCleanAble", "false"), ("hardCC", "false"), ("stackAble", "false"), ("levelFactor", 0),
            ("levelPer", FORMATION_LEVEL_PER), ("levelTime", 0), ("levelOverlap", 0), ("levelMax", 0),
            ("buffCool", 0), ("beginBuffPathId", ""), ("actBuffPathId", ""), ("endBuffPathId", ""), ("expData", 0),
            ("expExpire", ""), ("expScale", ""), ("projData", 0), ("buffNs", f"BUFF_NS_{kind}"), ("deBuffNs", ""),
            ("buffUse", "Permanent")])
    return skills, buffs, kinds


# Skills that bring the battle's further buff kinds into the campaign's battles. A passive skill lays its
# self buff for the whole battle from the slot it stands in (a monster's or a hero's critical skill slot); an
# active one is cast by the auto battle like the sample skills it is shaped after. Each row: skill id, buff
# id, buff type id, kind, the skill's name, what the skill is (passive, or the sample skill it copies and
# the buff slot its buff fills), the buff's value, percent, time, tick and condition, and the kind's name.
# The numbers are those a player would expect of a monster or a troop hero of the sample campaign. No row is
# cleansed: the dawn rain and the ward clear their carrier's cleansable buffs, which would take them too.
BuffSkill = collections.namedtuple("BuffSkill", "skill buff kind buff_type name shape slot value per time act "
                                                "condition kind_name")
BUFF_SKILLS = (
    # The grunts' captain strikes back now and then: one blow in ten answered with 20 % of its physical damage.
    BuffSkill(2009, 3041, 3541, "CounterAttack", "Counter Blow", "passive", "self", 20, 0, 0, 0, 10,
              "Counter blow"),
    # The scouts heal by 10 % of the physical damage they deal.
    BuffSkill(2010, 3042, 3542, "AdSucking", "Leeching Blade", "passive", "self", 0, 10, 0, 0, 0,
              "Life steal"),
    # The shamans gather 20 mana every tenth blow they strike.
    BuffSkill(2011, 3043, 3543, "AwManaRecover", "Mana Tap", "passive", "self", 20, 0, 0, 0, 0, "Mana tap"),
    # The daily dungeons' guardians grow 10 % harder (armour and resistance) with each hero they fell.
    BuffSkill(2012, 3044, 3544, "IH_CollectKill", "Trophy Hunter", "passive", "self", 0, 10, 0, 0, 0,
              "Trophies"),
    # Pip: every fifth blow takes a fifth off the cool-downs still running.
    BuffSkill(2013, 3045, 3545, "FirstAttack", "Quick Study", "passive", "self", 0, 20, 0, 0, 0,
              "Quick study"),
    # Pip's warden cleave wards him for 2 s: no blow lands and his debuffs are cleared.
    BuffSkill(2014, 3046, 3546, "WhiteShield", "Warden's Cleave", 2002, "self", 0, 0, 2, 0, 0, "White ward"),
    # Sela's dawn rain heals the whole troop each second for 6 s and lifts its debuffs; it heals her at once.
    BuffSkill(2015, 3047, 3547, "SunnyDay", "Dawn Rain", 2006, "tar", 0, 0, 6, 1, 0, "Dawn rain"),
    BuffSkill(2015, 3048, 3548, "UesEffHeal", "Dawn Rain", 2006, "self", 0, 0, 0, 0, 0, "Dawn light"),
    # Mirel: each skill she casts (not her blows) heals her by 8 % of her life, once in 6 s at most.
    BuffSkill(2016, 3049, 3549, "AwOnSkillRecover", "Tidal Respite", "passive", "self", 0, 8, 0, 0, 0,
              "Tidal respite"),
    # Liora: every wave begins with her armour and resistance 20 % up for 8 s.
    BuffSkill(2017, 3050, 3550, "IH_BeginArmorRegi", "Dawn Guard", "passive", "self", 0, 20, 0, 8, 0,
              "Dawn guard"),
    # The golem of chapter 2's timed waves: one blow in ten glances off its windworn hide.
    BuffSkill(2018, 3051, 3551, "WindShield", "Wind Veil", "passive", "self", 0, 10, 0, 0, 0, "Wind veil"),
    # The stone golem that leads chapter 2's boss wave takes 10 % less of every hit.
    BuffSkill(2019, 3052, 3552, "OnHitDamageDecBuff", "Stone Hide", "passive", "self", 0, 10, 0, 0, 0,
              "Stone hide"),
    # The gate warden: every fifth blow cracks its target's guard, armour and resistance 20 % down for 3 s (the
    # mark is the row's active copy, which lasts its act time; the warden's own stays for the battle).
    BuffSkill(2020, 3053, 3553, "IR_ArmorRegiDn", "Guard Breaker", "passive", "self", 0, 20, 0, 3, 0,
              "Cracked guard"),
    # The gate bowman's bolts strike 5 % harder (at 10 % the guild war script's door battle lasts so long that
    # the script no longer meets the war's result in the frames it waits).
    BuffSkill(2021, 3054, 3554, "HitApDamageIncBuff", "Keen Sight", "passive", "self", 0, 5, 0, 0, 0,
              "Keen sight"),
    # The ballista's crew mends 10 % of every blow it takes (the invasion's rivals stand one in their troops).
    BuffSkill(2022, 3055, 3555, "HealingFactor", "Braced Frame", "passive", "self", 0, 10, 0, 0, 0,
              "Braced frame"),
    # The monsters' further passives: the monsters of every stage carry passives in their active slots (which no
    # battle casts) at figures of 1 or 2 %, so that the buffs' hit hooks run in the campaign with the balance
    # kept. The grunts: a hide that blunts each blow, a mark that makes other skills bite, a daze that feeds
    # the attacker, a blind eye now and then.
    BuffSkill(2101, 3101, 3601, "DragonSkin", "Scaled Hide", "passive", "self", 0, 1, 0, 0, 0, "Scaled hide"),
    BuffSkill(2102, 3102, 3602, "HuntingMark", "Hunted", "passive", "self", 0, 2, 0, 0, 0, "Hunted"),
    BuffSkill(2103, 3103, 3603, "Dazzlement", "Dazed Guard", "passive", "self", 0, 1, 0, 0, 0, "Dazed guard"),
    BuffSkill(2104, 3104, 3604, "Blind", "Dusty Eyes", "passive", "self", 0, 1, 0, 0, 0, "Dusty eyes"),
    # The shamans: a spell sink, a braced stance and a riposte against critical blows, a mana leak, mana
    # from their own critical strikes.
    BuffSkill(2105, 3105, 3605, "AwSuckApDmg", "Spell Sink", "passive", "self", 0, 1, 0, 0, 0, "Spell sink"),
    BuffSkill(2106, 3106, 3606, "IA_BlockCritical", "Braced Stance", "passive", "self", 0, 1, 0, 0, 0,
              "Braced stance"),
    BuffSkill(2107, 3107, 3607, "IA_CriCounter", "Riposte", "passive", "self", 0, 1, 0, 0, 1, "Riposte"),
    BuffSkill(2108, 3108, 3608, "ElecShock", "Mana Leak", "passive", "self", 0, 1, 0, 0, 0, "Mana leak"),
    BuffSkill(2109, 3109, 3609, "IH_Sickle", "Reaping Focus", "passive", "self", 0, 1, 0, 0, 0, "Reaping focus"),
    # The scouts: a ward against arrows, a soul aura, a grudge that sharpens the fifth blow after a beating.
    BuffSkill(2110, 3110, 3610, "SteelWill", "Arrow Ward", "passive", "self", 0, 1, 0, 0, 0, "Arrow ward"),
    BuffSkill(2111, 3111, 3611, "SoulAura", "Soul Aura", "passive", "self", 0, 1, 0, 0, 1, "Soul aura"),
    BuffSkill(2113, 3113, 3613, "Irritation", "Grudge", "passive", "self", 0, 1, 0, 0, 0, "Grudge"),
    # The gate bowman: a thick skin now and then (a draw on every blow it takes; on the scouts the draws
    # turned the seeded fights of the campaign's stages, and the daily dungeons' guardians are portraits
    # that field no unit).
    BuffSkill(2112, 3112, 3612, "PainBear", "Thick Skin", "passive", "self", 1, 0, 0, 0, 10, "Thick skin"),
    # The timed waves' golem: a stone fist whose every sixth blow braces it against the next blow it takes, a
    # light shield, a flat guard, a circle that mends its fellows from the blows it takes, a thirst that heals
    # it by nothing past its max.
    BuffSkill(2114, 3114, 3614, "IW_IgnoreBase", "Braced Fist", "passive", "self", 0, 0, 0, 0, 0,
              "Braced fist"),
    BuffSkill(2115, 3115, 3615, "LightShield", "Glow Shield", "passive", "self", 0, 1, 0, 0, 0, "Glow shield"),
    BuffSkill(2116, 3116, 3616, "EnemyAssault", "Stone Guard", "passive", "self", 1, 0, 0, 0, 0, "Stone guard"),
    BuffSkill(2117, 3117, 3617, "CircleOfSoul", "Circle of Stone", "passive", "self", 0, 1, 0, 1, 0,
              "Circle of stone"),
    BuffSkill(2118, 3118, 3618, "LifeSuckBogs", "Bog Thirst", "passive", "self", 0, 1, 0, 0, 0, "Bog thirst"),
    # The boss wave's stone golem: a brush that holds back magic for its next blow, weight against bigger
    # foes (both held to a max of 0), a cracked side that turns physical skills critical.
    BuffSkill(2119, 3119, 3619, "BlackBrush", "Black Brush", "passive", "self", 0, 1, 0, 0, 0, "Black brush"),
    BuffSkill(2120, 3120, 3620, "IH_UltimateHp", "Giant's Reach", "passive", "self", 0, 1, 0, 0, 0,
              "Giant's reach"),
    BuffSkill(2121, 3121, 3621, "OvercomingWeight", "Heavy Blows", "passive", "self", 0, 1, 0, 0, 0,
              "Heavy blows"),
    BuffSkill(2122, 3122, 3622, "CriticalOnHit", "Cracked Side", "passive", "self", 0, 1, 0, 0, 0,
              "Cracked side"),
    # The monsters' strikes: the grunts' wild swings hurt themselves a little, the scouts mend on every third
    # arrow and sap a foe's mana on every fifth, the stone golem hits a foe that cannot move the harder.
    BuffSkill(2123, 3123, 3623, "TheBlackArt", "Wild Swing", "passive", "self", 0, 1, 0, 0, 0, "Wild swing"),
    BuffSkill(2124, 3124, 3624, "IA_AdHeal", "Field Dressing", "passive", "self", 0, 1, 0, 0, 0,
              "Field dressing"),
    BuffSkill(2125, 3125, 3625, "AwThunder", "Sapping Shot", "passive", "self", 1, 0, 0, 0, 0, "Sapping shot"),
    BuffSkill(2126, 3126, 3626, "IW_DiableStatic", "Crushing Weight", "passive", "self", 0, 1, 0, 0, 0,
              "Crushing weight"),
    # The gate warden's guards, each raised by its blows for 3 s and held to a max of 0 (the gate battles
    # stay as long as they were): a blood shield, a life shield on every sixth blow, a rally of the gate's
    # guards on every tenth, a rage shield over the guards within 3 on every tenth, a mana theft.
    BuffSkill(2127, 3127, 3627, "IW_BloodShield", "Blood Guard", "passive", "self", 0, 1, 0, 3, 0,
              "Blood guard"),
    BuffSkill(2128, 3128, 3628, "IW_HpShield", "Life Guard", "passive", "self", 0, 1, 0, 3, 0, "Life guard"),
    BuffSkill(2129, 3129, 3629, "OvercomingSituation", "Rally the Gate", "passive", "self", 0, 1, 0, 3, 0,
              "Rally the gate"),
    BuffSkill(2130, 3130, 3630, "IH_RageShield", "Rage Guard", "passive", "self", 3, 1, 0, 3, 0,
              "Rage guard"),
    BuffSkill(2131, 3131, 3631, "IS_ManaSteal", "Mana Theft", "passive", "self", 0, 1, 0, 0, 0, "Mana theft"),
    # The gate bowman's: an angel shield from its magic, flame on its skills, a mend of a guard drawn at
    # random on every tenth bolt, a shield for one drawn at random on every seventh.
    BuffSkill(2132, 3132, 3632, "IW_AngelShield", "Angel Guard", "passive", "self", 0, 1, 0, 3, 0,
              "Angel guard"),
    BuffSkill(2133, 3133, 3633, "IH_Flame", "Ember Bolts", "passive", "self", 0, 1, 0, 0, 0, "Ember bolts"),
    BuffSkill(2134, 3134, 3634, "IH_RandHeal", "Field Mending", "passive", "self", 0, 1, 0, 0, 0,
              "Field mending"),
    BuffSkill(2135, 3135, 3635, "IN_RandShield", "Lucky Cover", "passive", "self", 0, 1, 0, 3, 0, "Lucky cover"),
    # In the monsters' leader slots, which lead no troop of monsters and which the start dialogs' estimate
    # leaves out: the grunts' soul crack (spent on their first blow, with no soul fragments to break), the
    # shamans' rich vein and the scouts' mana from heals (each for an active copy or a heal they never get),
    # the golems' heal shields (raised by heals of their own side).
    BuffSkill(2136, 3136, 3636, "SoulCrack", "Soul Crack", "passive", "self", 1, 0, 0, 0, 0, "Soul crack"),
    BuffSkill(2137, 3137, 3637, "IH_RichVein", "Rich Vein", "passive", "self", 0, 1, 0, 0, 0, "Rich vein"),
    BuffSkill(2138, 3138, 3638, "IW_HealToMana", "Mending Focus", "passive", "self", 0, 1, 0, 0, 0,
              "Mending focus"),
    BuffSkill(2139, 3139, 3639, "AwHealShield", "Mending Shell", "passive", "self", 0, 1, 0, 3, 0,
              "Mending shell"),
    BuffSkill(2140, 3140, 3640, "IA_HealAccumShield", "Gathered Shell", "passive", "self", 0, 1, 0, 3, 0,
              "Gathered shell"),
    # The grunts' captain, whom stage 3's second wave brings: a guard that firms by 1 % for each fellow within
    # 3, a pace that slows by 1 % for each foe within 3, and at 30 % life or less for 3 s a keener eye, a mana
    # ward and a mend of 1 % a second; in its leader slot, a curse taking 1 % off the resistance of the foes
    # within 3 for 3 s.
    BuffSkill(2141, 3141, 3641, "IA_Advance", "Rallying Cry", "passive", "self", 3, 1, 0, 0, 0, "Rallying cry"),
    BuffSkill(2142, 3142, 3642, "IH_Watcher", "Wary Eye", "passive", "self", 3, 1, 0, 0, 0, "Wary eye"),
    BuffSkill(2143, 3143, 3643, "IN_LastCri", "Last Stand", "passive", "self", 0, 1, 0, 3, 30, "Last stand"),
    BuffSkill(2144, 3144, 3644, "IN_LastManaShield", "Last Ward", "passive", "self", 0, 1, 0, 3, 30,
              "Last ward"),
    BuffSkill(2145, 3145, 3645, "IN_SurvivalWill", "Will to Live", "passive", "self", 0, 1, 0, 3, 30,
              "Will to live"),
    BuffSkill(2146, 3146, 3646, "Devil_Curse", "Pack Curse", "passive", "self", 3, 1, 0, 3, 0, "Pack curse"),
    # The gate guards' leader slots: the warden's bitter blood (a share of its own life held to a max of 0,
    # so that nothing is dealt), the bowman's frost quiver (whose freeze only its active copy deals).
    BuffSkill(2147, 3147, 3647, "Neurotoxin", "Bitter Blood", "passive", "self", 0, 1, 0, 0, 0, "Bitter blood"),
    BuffSkill(2148, 3148, 3648, "IS_NorthGlacier", "Frost Quiver", "passive", "self", 0, 1, 0, 0, 0,
              "Frost quiver"),
    # The grunts' critical slot, which the estimate leaves out: a blood pact adding 1 % of their magic to
    # their life. The invasion's ballista leads its troop with a bandage mending 1 % of its life a second once
    # 5 s have passed.
    BuffSkill(2149, 3149, 3649, "BloodContract", "Blood Pact", "passive", "self", 0, 1, 0, 0, 0, "Blood pact"),
    BuffSkill(2150, 3150, 3650, "Bandage", "Field Bandage", "passive", "self", 5, 1, 0, 0, 0, "Field bandage"),
    # In the monsters' ultimate slots, which no monster casts and which the estimate leaves out below grade 4:
    # kinds that draw nothing, so that the seeded fights stay as they were but for a point here and there. The
    # grunts' blows and the shamans' spells land 1 % softer; the scouts mend 1 % of a skill's blow, the golem
    # 1 % of the life a spell took, the stone golem 1 % of a fire hero's blow; the captain strikes a foe that
    # cannot move 1 % harder; the gate warden mends 1 % of a rival's blow; the bowman's boost is held to 0.
    BuffSkill(2151, 3151, 3651, "HitAdDamageDecBuff", "Clumsy Swing", "passive", "self", 0, 1, 0, 0, 0,
              "Clumsy swing"),
    BuffSkill(2152, 3152, 3652, "HitApDamageDecBuff", "Faint Hex", "passive", "self", 0, 1, 0, 0, 0, "Faint hex"),
    BuffSkill(2153, 3153, 3653, "AbsorptionOfSouls", "Soul Sip", "passive", "self", 0, 1, 0, 0, 0, "Soul sip"),
    BuffSkill(2154, 3154, 3654, "IS_LostGiant", "Moss Mend", "passive", "self", 0, 1, 0, 0, 0, "Moss mend"),
    BuffSkill(2155, 3155, 3655, "HotHeart", "Kiln Heart", "passive", "self", 0, 1, 0, 0, 0, "Kiln heart"),
    BuffSkill(2156, 3156, 3656, "CurseOfBinding", "Pinning Blow", "passive", "self", 0, 1, 0, 0, 0,
              "Pinning blow"),
    BuffSkill(2157, 3157, 3657, "Dueler", "Gate Duel", "passive", "self", 1, 0, 0, 0, 0, "Gate duel"),
    BuffSkill(2158, 3158, 3658, "IR_BoostAd", "Steady Draw", "passive", "self", 0, 1, 0, 0, 0, "Steady draw"),
)
# The oath skills (OATH_HEROES), passive all. Ysmay's: whenever one is ready, the sacred gear raises a random
# ally's worn items, the powder its level, the transmigration mends it; the medusa's oath raises a fallen unit
# as a clone at half its level; the punishment and the extreme column burst over every third foe her base
# blows strike, each burst's blow answering the foe it hits (a share of its life, the column's stun). Tovin's:
# the swift battle's fifth base blow quickens him, each blow casts the interview's die over the foe it
# strikes, the shout of oppression frightens it; the gleam bursts and stuns who it strikes, the blight bursts
# amid his foes as he comes onto the field (a clone of his too), each foe it strikes carrying the plague, and
# the oath of wings calls a dragon to his side, which no foe can target and which carries his buffs.
OathSkill = collections.namedtuple("OathSkill", BuffSkill._fields + ("exp_data",), defaults=(0,))


def oath(skill, buff_type, name, value, per, act, condition, kind_name, exp_data=0):
    """A passive oath skill whose self buff is its only one, of no time: its Buff and BuffType rows number
    from 55100 and 8850 as the skill does from 2450."""
    n = skill - 2450
    return OathSkill(skill, 55100 + n, 8850 + n, buff_type, name, "passive", "self", value, per, 0, act,
                     condition, kind_name, exp_data)


# skill, kind, skill name, value, percent, act time, condition, the kind's name[, its burst]
OATH_SKILLS = tuple(oath(*row) for row in (
    (2450, "SacredEquipment", "Oath of Arms", 0, 10, 0, 0, "Sacred gear"),
    (2451, "MysteriousPowder", "Oath of Dust", 1, 0, 0, 0, "Mysterious powder"),
    (2452, "AncientMedusa", "Oath of Return", 0, 50, 0, 0, "Medusa's return"),
    (2453, "Punishment", "Oath of Judgement", 0, 10, 0, 0, "Punishment", 4101),
    (2454, "ExtremeColumn", "Oath of Pillars", 3003, 0, 0, 0, "Extreme column", 4101),
    (2455, "TransmigrationOfSouls", "Oath of Souls", 0, 10, 3, 0, "Soul passage"),
    (2456, "SwiftBattle", "Swift Oath", 0, 10, 0, 10, "Swift battle"),
    (2457, "Interview", "Oath of Chance", 0, 0, 0, 0, "Interview"),
    (2458, "ShoutOfOppression", "Oath of Dread", 0, 100, 0, 0, "Dread shout"),
    (2459, "ChloeSkill3", "Oath of Gleams", 3003, 10, 0, 0, "Gleam", 4101),
    (2460, "DarkPlague", "Oath of Blight", 0, 10, 0, 0, "Dark plague", 4101),
    # The dragon's row is the buff's value on from the caster's first grade's: Aren's, for Tovin of grade 4.
    (2461, "CallDragon", "Oath of Wings", 998, 0, 0, 0, "Dragon's call"),
))
BUFF_SKILLS += OATH_SKILLS


# The watch skills (WATCH_HEROES), passive all, each ready again 6 s after it acts. Corin's sidestep turns a
# blow aside now and then, his spell catch cancels a spell that strikes him, and as his life falls to half his
# fiend's blessing, strong will and fiend's mending act. Brannoc's book writes down the skill of the curse
# that arrives on him (his own rust, which a cleanse may lift, for 20 s), and his fiend's lustration lifts it.
WatchSkill = collections.namedtuple("WatchSkill", BuffSkill._fields + ("clean",), defaults=(False,))


def watch(skill, buff_type, name, per, condition, kind_name, value=0, time=0, clean=False):
    """A passive watch skill whose self buff is its only one, of no time unless told: its Buff and BuffType
    rows number from 55200 and 8870 as the skill does from 2462; a clean one's kind a cleanse lifts."""
    n = skill - 2462
    return WatchSkill(skill, 55200 + n, 8870 + n, buff_type, name, "passive", "self", value, per, time, 0,
                      condition, kind_name, clean)


# skill, kind, skill name, percent, condition (a share of life), the kind's name[, value, time, cleanable]
WATCH_SKILLS = tuple(watch(*row) for row in (
    (2462, "CloseEvade", "Watchful Step", 30, 0, "Watchful step"),
    (2463, "Intercept", "Spell Catch", 30, 0, "Spell catch"),
    (2464, "Devil_Blessing", "Fiend's Watch", 0, 50, "Fiend's watch"),
    (2465, "StrongWill", "Will at Bay", 0, 50, "Will at bay"),
    (2466, "Devil_Regeneration", "Mending at Bay", 10, 50, "Mending at bay"),
    (2467, "WriteBook", "Book of Curses", 0, 0, "Book of curses"),
    (2468, "ArmorDec", "Rusted Plate", 0, 0, "Rusted plate", 1, 20, True),
    (2469, "Devil_Purification", "Fiend's Lustration", 0, 0, "Fiend's lustration"),
))
BUFF_SKILLS += WATCH_SKILLS
# Orla's oath of stone bursts amid her foes as she comes onto the field (the blight's burst; raised as a clone
# she comes among them), and each foe it strikes is turned to stone for 2 s by the skill's target row.
STONE_SKILL = (
    OathSkill(2470, 55208, 8878, "DarkPlague", "Oath of Stone", "passive", "self", 0, 10, 0, 0, 0, "Stone blight",
              4101),
    OathSkill(2470, 55209, 8879, "StoneMaker", "Oath of Stone", "passive", "tar", 0, 0, 2, 0, 0, "Stone curse"),
)
BUFF_SKILLS += STONE_SKILL
# Where the skills stand: hero rows of the generator take them through their dicts (below); the hand-written
# rows get the cells named here.
BUFF_SKILL_HAND_CELLS = {
    # The grunts fight every stage: a counter blow in their critical slot made chapter 1's boss too hard for a
    # troop that has just cleared the chapter; the blood pact there adds a life of 1 % of their magic.
    MONSTER_GRUNT: {"criticalSkillIndex": 2149, "activeSkillList": "2101,2102,2103,2104,2123",
                    "leaderSkillIndex": 2136, "ultimateSkillIndex": 2151},
    MONSTER_SCOUT: {"criticalSkillIndex": 2010, "activeSkillList": "2110,2111,2113,2124,2125",
                    "leaderSkillIndex": 2138, "ultimateSkillIndex": 2153},
    MONSTER_SHAMAN: {"criticalSkillIndex": 2011, "activeSkillList": "2105,2106,2107,2108,2109",
                     "leaderSkillIndex": 2137, "ultimateSkillIndex": 2152},
    1005: {"activeSkillList": "2003,2015"},
    1002: {"criticalSkillIndex": 2016},
    1104: {"criticalSkillIndex": 2018, "activeSkillList": "2114,2115,2116,2117,2118", "leaderSkillIndex": 2139,
           "ultimateSkillIndex": 2154},
}
# The sample skills the active ones copy, as their rows in Skill.xml hold them (damage, mana, cool-down and
# the buff slots are the new skill's own). Each active skill has an animation id of its own, whose model
# state plays its own cinematic (client/battle/NBattleSampleContent.cpp), and costs less mana than the
# skill before it in its hero's list, so that the auto battle casts it while that one cools.
BUFF_SKILL_MECANIMS = {2014: 81, 2015: 91}
# The kinds that wait between their activations, by buff type id: the captain's holds of low life come
# once in 10 s, not on every tick while its life stays low.
BUFF_KIND_COOLS = {3643: 10, 3644: 10, 3645: 10}
BUFF_SKILL_SHAPES = {
    2002: dict(attackRage=3, spendMp=20, skillPriority=2, damage=100, applyType="Enemy",
               damageType="Ad", coolTime=12, targetingType="MeleeSpot", cardGroups=1, autoSkillFlag="AS_Close",
               adFactor=1.2, apFactor=0, onHitData=4202, expData=4101, icon="skill_2002"),
    2006: dict(attackRage=10, spendMp=30, skillPriority=2, damage=30, applyType="TeamAll",
               damageType="Light", coolTime=18, targetingType="ExplosionSpawn", cardGroups=2,
               autoSkillFlag="AS_Heal", adFactor=0, apFactor=0.5, onHitData=0, expData=4103, icon="skill_2006"),
}


# Fennick's tide skills: active skills whose auto battle picks its target each by another rule (the farthest
# foe, a random one of the front line, the strongest attacker, the best armoured, a foe under half its life,
# the most hurt ally, the strongest fallen ally). The tide arrow is the chain arrow (Proj_Arrow), which leaps
# on to the next foe. Each has an animation id of its own (client/battle/NBattleSampleContent.cpp). No
# campaign troop holds Fennick.
TideSkill = collections.namedtuple("TideSkill", "skill name mecanim flag shape cells")
TIDE_SKILLS = (
    TideSkill(2201, "Tide Arrow", 101, "AS_Far", 2004,
              dict(targetingType="Projectile", projData=4003, attackRage=8, spendMp=10, coolTime=20, damage=45)),
    TideSkill(2202, "Riptide", 111, "AS_CloseRand", 2002, dict(attackRage=6, spendMp=0, coolTime=20, damage=60)),
    TideSkill(2203, "Undertow", 121, "AS_Ad", 2002, dict(attackRage=6, spendMp=0, coolTime=20, damage=60)),
    TideSkill(2204, "Breaker Wave", 131, "AS_Armor", 2002, dict(attackRage=6, spendMp=0, coolTime=20, damage=60)),
    TideSkill(2205, "Drowning Grip", 141, "AS_HalfDeath", 2002,
              dict(attackRage=6, spendMp=0, coolTime=20, damage=80)),
    TideSkill(2206, "Tidal Mending", 151, "AS_Tanker", 2006, dict(applyType="Team", spendMp=0, coolTime=20)),
    # The strongest fallen ally, or the strongest standing one when none has fallen.
    TideSkill(2207, "Tide's Return", 161, "AS_Revive", 2006,
              dict(applyType="TeamDeathAny", spendMp=0, coolTime=20)),
)
# Nerys's mist skills, aimed by the auto battle's rules no other skill uses: the mist step away from a foe's
# blow on its way (it strikes the farthest foe from where it lands), the cleansing mist on an ally under a
# curse, the mist shroud on herself, the shared breath on the most hurt ally but Nerys herself. Only a
# script's start account holds Nerys (MIST_HEROES).
MIST_SKILLS = (
    TideSkill(2231, "Mist Step", 171, "AS_Evade", 2002, dict(attackRage=6, spendMp=0, coolTime=20, damage=40)),
    TideSkill(2232, "Cleansing Mist", 181, "AS_Purification", 2006, dict(applyType="Team", spendMp=0, coolTime=20)),
    # Her own ward again while the last still stands: the rule leaves out a caster that carries it, and falls
    # back on her.
    TideSkill(2233, "Mist Shroud", 191, "AS_Close", 2006, dict(applyType="Self", spendMp=0, coolTime=4, selfBuff=3021)),
    TideSkill(2234, "Shared Breath", 201, "AS_Tanker", 2006, dict(applyType="TeamExcept", spendMp=0, coolTime=20)),
)


def tide_skill_rows():
    """The Skill rows of TIDE_SKILLS and MIST_SKILLS: each the sample skill it copies, its own numbers over it."""
    rows = {}
    for row in TIDE_SKILLS + MIST_SKILLS:
        shape = dict(BUFF_SKILL_SHAPES.get(row.shape) or dict(
            attackRage=7, spendMp=0, skillPriority=2, damage=35, applyType="Enemy", damageType="Ap",
            coolTime=6, targetingType="Projectile", cardGroups=2, adFactor=0, apFactor=1, onHitData=4201,
            expData=0, icon="skill_2004"), **row.cells)
        rows[row.skill] = element("Skill", [
            ("id", row.skill), ("NameNs", f"SKILL_NAME_{row.skill}"), ("skillDesc", f"SKILL_DESC_{row.skill}"),
            ("skillDescType", "DAP"), ("mecanimList", row.mecanim), ("attackRage", shape["attackRage"]),
            ("spendMp", shape["spendMp"]), ("skillPriority", shape["skillPriority"]), ("skillType", "Use"),
            ("damage", shape["damage"]), ("applyType", shape["applyType"]), ("damageType", shape["damageType"]),
            ("damageDisable", "true" if shape["applyType"].startswith("Team") or shape["applyType"] == "Self"
             else "false"),
            ("coolTime", shape["coolTime"]), ("coolFactor", 1), ("targetingType", shape["targetingType"]),
            ("cardGroups", shape["cardGroups"]), ("autoSkillFlag", row.flag),
            ("selfBuff", shape.get("selfBuff", 0)), ("tarBuff", 0),
            ("iconAtlasPathIndex", 69), ("iconSpriteName", shape["icon"]), ("adFactor", shape["adFactor"]),
            ("apFactor", shape["apFactor"]), ("onHitData", shape["onHitData"]), ("expData", shape["expData"]),
            ("projData", shape.get("projData", 0))])
    return rows


def buff_skill_rows():
    """The Skill, Buff and BuffType rows of BUFF_SKILLS."""
    skills, buffs, kinds = {}, {}, {}
    for skill_id in dict.fromkeys(row.skill for row in BUFF_SKILLS):
        rows = [row for row in BUFF_SKILLS if row.skill == skill_id]
        self_buff = next((row.buff for row in rows if row.slot == "self"), 0)
        tar_buff = next((row.buff for row in rows if row.slot == "tar"), 0)
        head = [("id", skill_id), ("NameNs", f"SKILL_NAME_{skill_id}"), ("skillDesc", f"SKILL_DESC_{skill_id}")]
        if rows[0].shape == "passive":
            cells = head + [
                ("skillDescType", "SBuf"), ("skillType", "Passive"), ("damage", 0), ("applyType", "Self"),
                ("damageType", "Ad"), ("damageDisable", "true"), ("coolTime", 6), ("coolFactor", 1),
                ("targetingType", "None"), ("autoSkillFlag", "AS_HalfDeath"), ("selfBuff", self_buff),
                ("tarBuff", tar_buff), ("iconAtlasPathIndex", 69), ("iconSpriteName", "skill_2008")]
        else:
            shape = BUFF_SKILL_SHAPES[rows[0].shape]
            cells = head + [
                ("skillDescType", "Def_Ad_Ap_SBuf" if tar_buff == 0 else "SBuf_TBuf"),
                ("mecanimList", BUFF_SKILL_MECANIMS[skill_id]), ("attackRage", shape["attackRage"]),
                ("spendMp", shape["spendMp"]), ("skillPriority", shape["skillPriority"]), ("skillType", "Use"),
                ("damage", shape["damage"]), ("applyType", shape["applyType"]),
                ("damageType", shape["damageType"]),
                ("damageDisable", "true" if shape["applyType"] == "TeamAll" else "false"),
                ("coolTime", shape["coolTime"]), ("coolFactor", 1), ("targetingType", shape["targetingType"]),
                ("cardGroups", shape["cardGroups"]), ("autoSkillFlag", shape["autoSkillFlag"]),
                ("selfBuff", self_buff), ("tarBuff", tar_buff), ("iconAtlasPathIndex", 69),
                ("iconSpriteName", shape["icon"]), ("adFactor", shape["adFactor"]), ("apFactor", shape["apFactor"]),
                ("onHitData", shape["onHitData"]), ("expData", shape["expData"])]
        skills[skill_id] = element("Skill", cells)
    for row in BUFF_SKILLS:
        buffs[row.buff] = buff_row(row)
        kinds[row.kind] = kind_row(row)
    return skills, buffs, kinds


def kind_row(row):
    """The BuffType row of a BuffSkill, WarbandKind or buffkinds row: not cleansed unless told, one stack (a
    buffkinds row's overlap), its cool-down from BUFF_KIND_COOLS, the explosion a buffkinds row names; a kept
    buffkinds row's kind is used as a worn buff (Permanent) however long its time."""
    timed = row.time > 0
    # A kind of no number is told by its time alone (as the stun is).
    desc = "Time" if timed and not (row.per or row.value) else ("Per" if row.per else "Val") + ("_Time" if timed else "")
    return element("BuffType", [
        ("id", row.kind), ("buffType", row.buff_type), ("buffDescType", desc),
        ("buffTypeDesc", f"BUFF_DESC_{row.kind}"), ("buffMaxValue", 0), ("buffPriority", 1),
        ("buffOverlapCount", getattr(row, "overlap", 1)),
        ("cleanAble", "true" if getattr(row, "clean", False) else "false"),
        ("actCleanAble", "false"), ("hardCC", "false"), ("stackAble", "false"), ("levelFactor", 0),
        ("levelPer", 0), ("levelTime", 0), ("levelOverlap", 0), ("levelMax", 0),
        ("buffCool", BUFF_KIND_COOLS.get(row.kind, 0)),
        ("beginBuffPathId", getattr(row, "begin_path", 0) or ""), ("actBuffPathId", ""), ("endBuffPathId", ""),
        ("expData", getattr(row, "exp_data", 0)), ("expExpire", ""), ("expScale", ""), ("projData", 0),
        ("buffNs", f"BUFF_NS_{row.kind}"),
        ("deBuffNs", ""), ("buffUse", "Duration" if timed and not getattr(row, "kept", False) else "Permanent")])


def buff_row(row):
    """The Buff row of a BuffSkill or WarbandKind row."""
    return element("Buff", [
        ("id", row.buff), ("buffTypeData", row.kind), ("buffValue", row.value), ("buffPer", row.per),
        ("buffTime", row.time), ("buffActTime", row.act), ("buffCondition", row.condition)])


# The warband token every monster of the campaign's troops carries (the troops' equip set): an item no
# player holds, sells or sees in a list, whose buffs bring further kinds onto the field. Each kind acts
# without a draw, so that the seeded fights stay as they were but for a point here and there, and changes
# no stat the start dialog's estimate reads: 1 % more damage against a hero of the kind's element, 1 % of
# a spell's damage mended, 1 % of a blow's damage taken from the carrier's mana, a count of base blows that
# ends on the fifth, a 1 % guard against a skill struck again, 1 % of a spell's damage dealt later, 1 % of a
# skill's blow mended, a life shield of 1 % raised by a skill's blow (or by a spell at 30 % life or less)
# once in 10 s, and the counts of the heroes the carrier fells (held to a max of 0, so that a kill raises
# nothing); then 1 % less damage taken by a carrier of the kind's element, a point of damage more on each
# skill's blow of a carrier of the kind's element (on its base blows held to 0: a point on every blow made
# the troop that battle-lost revives lose again), 1 % more and 1 % less of a physical blow taken, 1 % more
# of its own physical blows dealt and 1 % more of every blow taken. HideCritical stays
# out: its carrier hides until its first base blow, and no hero then finds a monster to strike.
WARBAND_TOKEN, WARBAND_EQUIP_SET = 5050, 4602
# Kinds the battle gives no behaviour of their own: each begins as every such kind does, its name shown over
# the carrier, and changes nothing of the fight (a percent of 1 where the kind is told by one).
WARBAND_PLAIN_KINDS = tuple((buff_type, 0, 1, 0, name) for buff_type, name in (
    ("DecLife", "Life sapped"), ("DecMana", "Mana sapped"), ("DecSpeed", "Slowed step"),
    ("DecAttSpeedPersent", "Slowed arm"), ("SunFlame", "Sun flame"), ("Hydra", "Hydra's bite"),
    ("RunaanArrow", "Split arrow"), ("GhostRunner", "Ghost runner"), ("DecStrong", "Worn will"),
    ("DecLifeRegen", "Slow mending"), ("DecManaRegen", "Slow focus"), ("DecLifeRegenPersent", "Faint mending"),
    ("DecManaRegenPersent", "Faint focus"), ("Damage_Dec", "Padded hide"), ("Damage_Dec_Per", "Thick padding"),
    ("Area_HardCheer", "War cry"), ("RapidBlade", "Rapid blade"), ("Hit_BranchArrest", "Branch snare"),
    ("TeamArmorPersent", "Shield wall"), ("Endure", "Endurance"), ("Mercilessness", "No mercy"),
    ("TyrantEnergy", "Tyrant's might"), ("PittSword", "Pit sword"), ("OnApDamageIncBuff", "Spell-torn"),
    ("OnApDamageDecBuff", "Spell-proof"), ("ArmorPassDecBuff", "Blunted edge"),
    ("ResistPassDecBuff", "Blunted spell"), ("StrengthInc", "Strength up"), ("AgilityInc", "Agility up"),
    ("IntelligenceInc", "Wits up"), ("StaminaInc", "Stamina up"), ("ImmuneDecStrong", "Unworn will"),
    ("ArmorPersent", "Armour share"), ("ADPersent", "Might share"), ("APPersent", "Magic share"),
    ("Resist_WaterPersent", "Tide share"), ("Resist_FirePersent", "Flame share"),
    ("Resist_WindPersent", "Gale share"), ("Resist_EarthPersent", "Earth share"),
    ("Resist_DarkPersent", "Shade share"), ("Resist_LightPersent", "Light share"),
    ("Resist_APPersent", "Spell share"), ("AirBlade", "Air blade"), ("CoolingPan", "Cooling pan"),
    ("ShieldTent", "Shield tent"), ("StormShield", "Storm shield"), ("MoonLightBlade", "Moonlight blade"),
    ("FlameOfCurse", "Cursed flame"), ("SandSoldier", "Sand soldier"), ("WindAura", "Wind aura"),
    ("SteelGround", "Steel ground"), ("Predict", "Foresight"), ("SummonRemover", "Banishing"),
    ("ColdArrow", "Cold arrow"), ("Decrepitude", "Frailty"), ("SuckOfSoul", "Soul draw"),
    ("ZombieGolem", "Grave golem"), ("DevilMagma", "Devil's magma"), ("ExpOfSoul", "Soul lore"),
    ("MakeTarget", "Marked out"), ("FancySword", "Fancy sword"), ("FancyCounter", "Fancy counter"),
    ("SpaceCollapse", "Collapsing space"), ("Rage", "Rage"), ("InfiIgnite", "Endless fire"),
    ("NemesisU", "Nemesis"), ("Haoudsk02", "Desert step"), ("Amazonsk01", "Huntress' call"),
    ("Amazonsk02", "Huntress' snare"), ("Amazonult", "Huntress' storm"), ("BadLuck", "Bad luck"),
    ("BodomSkill2", "Frost grip"), ("DangerSence", "Danger sense"), ("RikaUltimate", "Blossom storm"),
    ("AtroceSkill1", "Cruel cut"), ("AtroceSkill2", "Cruel rend"), ("AtroceUlt", "Cruel end"),
    ("LetonaSkill2", "Moon hymn"), ("LetonaUlt", "Moon choir"), ("WalterSkill01", "Iron vow"),
    ("WalterSkill02", "Iron oath"), ("WalterUlt", "Iron judgement"), ("AidaSkill02", "Star thread"),
    ("AidaUlt", "Star loom"), ("LunaSkill02", "Night veil"), ("ArticaSk1", "Ice lance"),
    ("BirdrasS2", "Feather gust"), ("SkullknightSkill2", "Bone guard"), ("SkullknightUltimate", "Bone march"),
    ("KrakenSkill1", "Deep grasp"), ("KrakenSkill2", "Deep pull"), ("KrakenSkill3", "Deep maw"),
    ("NannaSkill1", "Warm gift"), ("NannaSkill2", "Warm word"), ("AlfredSkill3", "Old order"),
    ("AlfredUltimate", "Old crown"), ("SarSkill2", "Sand oath"), ("Khadoomskill1", "Dune fist"),
    ("ShamiUltimate", "Spirit drum"), ("MollySkill02", "Sly trick"), ("MollyUltimate", "Sly feast"),
    ("EllaSkill2", "Ash dance"), ("PittSkill3", "Pit roar"), ("NatalieSkill3", "Briar kiss"),
    ("ApDamage", "Spell edge"), ("ApDamageStatic", "Fixed spell edge"), ("ApIncDamagePersent", "Spell edge share"),
    ("AdDamage", "Blade edge"), ("AdDamageStatic", "Fixed blade edge"), ("AdIncDamagePersent", "Blade edge share")))
# Guards against the debuffs no hero of the sample pack lays (slow, bleed, poison, the lift and the jails),
# and kinds whose 1 % acts without a draw: 1 % more and 1 % less of every blow taken, 1 % more of a spell's
# damage taken and 1 % of a blow sent back to its striker (held to a max of 0). The life steals stay out: 1 %
# of a monster's blow mends nothing, yet each such mend stands in the battle's damage log.
WARBAND_GUARD_KINDS = (
    ("ImmuneSlow", 0, 0, 0, "Sure-footed"), ("ImmuneBleed", 0, 0, 0, "Clotting blood"),
    ("ImmunePoison", 0, 0, 0, "Poison-proof"), ("ImmuneAirbone", 0, 0, 0, "Rooted"),
    ("ImmuneJail", 0, 0, 0, "Unbound"), ("OnHitDamageIncStack", 0, 1, 0, "Cracking hide"),
    ("OnHitDamageDecStack", 0, 1, 0, "Hardening hide"), ("MagicSeal", 0, 1, 0, "Spell seal"),
    ("IT_AdReflectMax", 0, 1, 0, "Thorn mail"),
    ("IT_ApReflectMax", 0, 1, 0, "Spell mirror"), ("IT_AllReflectMax", 0, 1, 0, "Full mirror"))
# Stat kinds that leave the carrier's stats as they are: raises and lowers of the same number in pairs (life
# and mana regeneration, armour and resistance, attack speed), and the piercings, of which no monster has any
# to raise.
WARBAND_STAT_KINDS = (
    ("HpRegenUpBuff", 1, 0, 0, "Quick mending"), ("HpRegenDnBuff", 1, 0, 0, "Stalled mending"),
    ("ManaRegenUpBuff", 1, 0, 0, "Quick focus"), ("ManaRegenDnBuff", 1, 0, 0, "Stalled focus"),
    ("ArmorResistAdd", 1, 0, 0, "Plated"), ("ArmorResistRemove", 1, 0, 0, "Unplated"),
    ("AccumArmorUp", 1, 0, 0, "Layered hide"), ("AccumArmorDn", 1, 0, 0, "Peeling hide"),
    ("AttackSpeedUp", 0, 1, 0, "Quick arm"), ("AttackSpeedDn", 0, 1, 0, "Heavy arm"),
    ("ArmorPassIncBuff", 0, 1, 0, "Piercing edge"), ("ResistPassIncBuff", 0, 1, 0, "Piercing spell"),
    ("Emo_ArmorPassIncBuff", 0, 1, 0, "Eager edge"), ("Emo_ArmorPassIncBuff2", 0, 1, 0, "Fierce edge"),
    ("Emo_ResistPassIncBuff", 0, 1, 0, "Eager spell"), ("Emo_ResistPassIncBuff2", 0, 1, 0, "Fierce spell"),
    ("ArmorPass", 0, 1, 0, "Armour pierce"), ("ArmorPassPersent", 0, 1, 0, "Armour pierce share"),
    ("ResistPass", 0, 1, 0, "Resist pierce"), ("ResistPassPersent", 0, 1, 0, "Resist pierce share"))
# The raises of one element's heroes (1 %) for the elements no monster of the warband is (the warband's
# monsters are of earth, water and wind): a carrier of another element gains nothing of them.
WARBAND_ELEMENT_KINDS = tuple(
    (f"LdInc{stat}_{element}", 0, 1, 0, f"{element_word} {stat_word}")
    for element, element_word in (("Fire", "Flame"), ("Dark", "Shade"), ("Light", "Dawn"), ("Super", "Star"))
    for stat, stat_word in (("Hp", "vigour"), ("Mana", "well"), ("Ad", "might"), ("Ap", "lore"),
                            ("Armor", "plate"), ("Resist", "ward"), ("Cri", "eye")))
# The guard against burning by ignition, which no hero of the sample pack lays (they burn by IgnitionAD). The
# awakened guards stay out: each draws its chance on every debuff laid on its carrier, whatever the debuff.
WARBAND_IGNITION_GUARD = (
    ("ImmuneIgnition", 0, 0, 0, "Fireproof"),)
def one_percent(*kinds):
    """WarbandKind-shaped rows (buff type, value, percent, condition, name) of kinds told by a percent of 1."""
    return tuple((buff_type, 0, 1, 0, name) for buff_type, name in kinds)


# Raises of 1 % that leave the monsters' small whole-number stats as they are (at most three of them on one
# stat, which leave a figure below 33 as it was; the larger figures of later stages move by a point), and
# raises of stats no monster has: the piercings of defence (ArmorDec, ResistDec, ResistDecPersent) and the
# element resistances.
WARBAND_RAISE_KINDS = one_percent(
    ("ArmorIncBuff", "Hard plate"), ("ResistIncBuff", "Hard ward"), ("ArmorResistIncPer", "Braced guard"),
    ("ApUp", "Lore up"), ("AdApUpTime", "Battle fervour"), ("AP", "Inner lore"), ("Resist", "Inner ward"),
    ("Strength", "Brawn"), ("Agility", "Nimbleness"), ("Intelligence", "Cunning"), ("Stamina", "Toughness"),
    ("ArmorDec", "Plate breaker"), ("ResistDec", "Ward breaker"), ("ResistDecPersent", "Ward splitter"),
    ("Resist_Fire", "Flame cloak"), ("Resist_Wind", "Gale cloak"), ("Resist_Water", "Tide cloak"),
    ("Resist_Earth", "Earth cloak"), ("Resist_Dark", "Shade cloak"), ("Resist_Light", "Dawn cloak"))
# The account's and the guild's bonuses to a battle's pay (experience, items, gold, cards): the battle itself
# reads none of them, so they begin over the monster and pay nothing.
WARBAND_BONUS_KINDS = (
    ("AC_AccExp", 0, 5, 0, "Keen learner"), ("AC_ItemGet", 0, 5, 0, "Keen finder"),
    ("AC_GoldGet", 0, 5, 0, "Keen purse"), ("AC_ExpItemGold", 0, 5, 0, "Keen spoils"),
    ("Guild_CardChance", 0, 5, 0, "Guild's luck"), ("Guild_GoldPersent", 0, 5, 0, "Guild's purse"),
    ("Guild_ItemChance", 0, 5, 0, "Guild's find"))
# Raises that leave every seeded fight of the campaign as it was: the emotion lines' critical raises (1 % for
# each stack laid over the first, and the token lays one) and their mending and focus (1 point in 100 s),
# the guild's stat raises (a fifth of a percent at the token's level 1), an accessory's cool-down (1 %), a
# fiend's mana well (1 % of the carrier's mana), and the raises of one element's heroes that move no figure
# of the warband's monsters of that element.
WARBAND_QUIET_KINDS = one_percent(
    ("Emo_CriticalChance", "Sharp mood"), ("Emo_CriticalChance2", "Keen mood"),
    ("Emo_CriticalDamagePersent", "Cruel mood"), ("Emo_CriticalDamagePersent2", "Ruthless mood")) + (
    ("Emo_HpRegenUpBuff", 1, 0, 0, "Hopeful mood"), ("Emo_HpRegenUpBuff2", 1, 0, 0, "Cheerful mood"),
    ("Emo_ManaRegenUpBuff", 1, 0, 0, "Focused mood"), ("Emo_ManaRegenUpBuff2", 1, 0, 0, "Steady mood")) + one_percent(
    ("Guild_Ad", "Guild's might"), ("Guild_Ap", "Guild's lore"), ("Guild_Armor", "Guild's plate"),
    ("Guild_Resist", "Guild's ward"), ("Guild_Life", "Guild's vigour"), ("Acc_CoolDn", "Quick charm"),
    ("Devil_ManaTree", "Fiend's well"), ("LdIncAd_Water", "Tide might"), ("LdIncAp_Wind", "Gale lore"),
    ("LdIncArmor_Water", "Tide plate"), ("LdIncArmor_Wind", "Gale plate"), ("LdIncMana_Water", "Tide well"),
    ("LdIncMana_Wind", "Gale well"), ("LdIncMana_Earth", "Stone well"), ("LdIncResist_Water", "Tide ward"),
    ("LdIncResist_Wind", "Gale ward"))
# The awakened items' and the fiends' kinds that act on what the campaign's monsters never meet or at 1 %
# move no figure of theirs: each was tried alone against the campaign and kept where its transcript stayed
# the same to the last digest.
WARBAND_AWAKENED_KINDS = one_percent(
    ("AwCooling", "Quick recovery"), ("AwSuckCriDmg", "Hardened by blows"), ("AwSuckStatic", "Hardened by sparks"),
    ("Devil_Accelerate", "Fiend's haste"), ("Devil_Blessing", "Fiend's blessing"),
    ("Devil_BloodWell", "Fiend's blood well"), ("Devil_Elastic", "Fiend's hide"),
    ("Devil_Reflect", "Fiend's mirror"), ("Devil_Regeneration", "Fiend's mending"),
    ("Devil_Zombie", "Fiend's undeath"), ("IA_Rescue", "Rescue"), ("IH_BoostHeal", "Mending boost"),
    ("IH_StaticReduce", "Spark guard"), ("IR_ManaRecycle", "Mana recycling"), ("IR_PenetrateShot", "Piercing shot"),
    ("IR_RangeMana", "Far focus"), ("IR_UltimateUp", "Greater finale"), ("IS_RandCool", "Fickle haste"),
    ("IS_SkillAttMp", "Mana-draining strike"), ("IT_UltiOrder", "Finale order"),
    ("IW_AccAttSpeed", "Quickening arm"), ("IW_FairyTear", "Fairy's tear"), ("IW_Thunder", "Thunder edge"),
    ("Sandbag", "Sandbag"))
# Further kinds of that test: the awakened items' and the fiends' guards and strikes whose 1 % turns no
# fight of the campaign, and kinds of the heroes' own skills that act on what no monster meets.
WARBAND_FURTHER_KINDS = one_percent(
    ("AwImmRohan", "Unshaken"), ("AwMeteo", "Falling star"), ("CloseEvade", "Sidestep"),
    ("CriticalOwnerOnHit", "Cruel riposte"), ("Devil_Purification", "Fiend's cleansing"),
    ("Devil_Reset", "Fiend's reset"), ("ExtremeColumn", "Pillar of might"), ("GodOfAngry", "Wrathful god"),
    ("IH_AbsAdVein", "Blood vein"), ("IH_SkillPureRange", "Pure reach"), ("IN_AttSpirit", "Striking spirit"),
    ("IN_Spirit", "Spirit"), ("IW_BigWield", "Great swing"), ("IW_BoostAtt", "Boosted arm"),
    ("IW_MagicStone", "Magic stone"), ("IW_SkillAttManaburn", "Mana-burning strike"),
    ("IR_SkillRangeMana", "Far spell focus"), ("Intercept", "Intercept"), ("NewBlood", "New blood"),
    ("Samsara", "Samsara"))
# The heroes' own skills' kinds and two awakened strikes of that test, which act on what no monster of the
# campaign meets or at 1 % move nothing.
WARBAND_SKILL_KINDS = one_percent(
    ("BallFire", "Fire ball"), ("BladeCharge", "Blade charge"), ("ElecCharge", "Static charge"),
    ("EntranceToUnderworld", "Underworld gate"), ("Frostbite", "Frostbite"), ("HailArrow", "Hail arrow"),
    ("HoldingBreath", "Held breath"), ("IN_SkillAttMeteo", "Meteor strike"),
    ("IN_SkillEarthquake", "Quaking strike"), ("LastExplosion", "Last blast"), ("Lightsaber", "Light blade"),
    ("Punishment", "Punishment"), ("ReleaseRecord", "Released record"), ("SpiritAbsorption", "Spirit draw"),
    ("VitalPointStab", "Vital stab"))
WarbandKind = collections.namedtuple("WarbandKind", "buff kind buff_type value per time act condition kind_name")
WARBAND_KINDS = tuple(
    WarbandKind(3161 + n, 3661 + n, buff_type, value, per, 0, 0, condition, name)
    for n, (buff_type, value, per, condition, name) in enumerate((
        ("AwDmgIncHeroWater", 0, 1, 0, "Tide hunter"), ("AwDmgIncHeroFire", 0, 1, 0, "Flame hunter"),
        ("AwDmgIncHeroWind", 0, 1, 0, "Gale hunter"), ("AwDmgIncHeroEarth", 0, 1, 0, "Stone hunter"),
        ("AwDmgIncHeroDark", 0, 1, 0, "Shade hunter"), ("AwDmgIncHeroLight", 0, 1, 0, "Dawn hunter"),
        ("AwDmgIncHeroSuper", 0, 1, 0, "Star hunter"), ("MapleStom", 0, 1, 0, "Spell mend"),
        ("ElectricShock", 0, 1, 0, "Mana bruise"), ("SteelShock", 0, 0, 0, "Blow count"),
        ("IA_AdaptedSkill", 0, 1, 0, "Learned guard"), ("IW_DelayDeath", 0, 1, 0, "Slow wound"),
        ("Imperishable", 0, 1, 0, "Stubborn"), ("AwLifeShield", 0, 1, 0, "Life ward"),
        ("IS_HpConShield", 0, 1, 30, "Last ward of life"), ("IN_KillHpMpRegen", 0, 1, 0, "Victor's breath"),
        ("IS_KillCool", 0, 1, 0, "Victor's haste"), ("Devil_CorpseSuck", 0, 1, 0, "Corpse feast"),
        ("Devil_Mantra", 0, 1, 0, "Dark mantra"), ("AwDmgDecHeroWater", 0, 1, 0, "Tide shell"),
        ("AwDmgDecHeroFire", 0, 1, 0, "Flame shell"), ("AwDmgDecHeroWind", 0, 1, 0, "Gale shell"),
        ("AwDmgDecHeroEarth", 0, 1, 0, "Earth shell"), ("AwDmgDecHeroDark", 0, 1, 0, "Shade shell"),
        ("AwDmgDecHeroLight", 0, 1, 0, "Light shell"), ("AwDmgDecHeroSuper", 0, 1, 0, "Star shell"),
        ("AwStaticDmgHeroWater", 0, 0, 0, "Tide sting"), ("AwStaticDmgHeroFire", 0, 0, 0, "Flame sting"),
        ("AwStaticDmgHeroWind", 0, 0, 0, "Gale sting"), ("AwStaticDmgHeroEarth", 0, 0, 0, "Earth sting"),
        ("AwStaticDmgHeroDark", 0, 0, 0, "Shade sting"), ("AwStaticDmgHeroLight", 0, 0, 0, "Light sting"),
        ("AwStaticDmgHeroSuper", 0, 0, 0, "Star sting"), ("AwStaticSkillDmgHeroWater", 1, 0, 0, "Tide lash"),
        ("AwStaticSkillDmgHeroFire", 1, 0, 0, "Flame lash"), ("AwStaticSkillDmgHeroWind", 1, 0, 0, "Gale lash"),
        ("AwStaticSkillDmgHeroEarth", 1, 0, 0, "Earth lash"), ("AwStaticSkillDmgHeroDark", 1, 0, 0, "Shade lash"),
        ("AwStaticSkillDmgHeroLight", 1, 0, 0, "Light lash"), ("AwStaticSkillDmgHeroSuper", 1, 0, 0, "Star lash"),
        ("OnAdDamageIncBuff", 0, 1, 0, "Soft hide"), ("OnAdDamageDecBuff", 0, 1, 0, "Hard hide"),
        ("HitAdDamageIncBuff", 0, 1, 0, "Heavy hand"),
        ("OnHitDamageIncBuff", 0, 1, 0, "Open guard")) + WARBAND_PLAIN_KINDS + WARBAND_GUARD_KINDS
    + WARBAND_STAT_KINDS + WARBAND_ELEMENT_KINDS + WARBAND_IGNITION_GUARD + WARBAND_RAISE_KINDS
    + WARBAND_BONUS_KINDS + WARBAND_QUIET_KINDS + WARBAND_AWAKENED_KINDS + WARBAND_FURTHER_KINDS
    + WARBAND_SKILL_KINDS))
# The rows of the buff tables above take their numbers from these ranges (the hand-written sample skills
# 2001-2008 and their buffs 3001-3021 and kinds 3501-3521 stand below them).
OWNED_BUFFS = range(ATTACK_DOWN_BUFF, 3500)
OWNED_BUFF_TYPES = range(ATTACK_DOWN_TYPE, 4000)
OWNED_SKILLS = (*range(2009, 2300), *range(FORMATION_SKILL_BEGIN, FORMATION_SKILL_BEGIN + 50))
# The life wards rise once in 10 s at most.
BUFF_KIND_COOLS.update({row.kind: 10 for row in WARBAND_KINDS if row.buff_type in ("AwLifeShield", "IS_HpConShield")})


def warband_rows():
    """The token's Item row, its equip set and the Buff and BuffType rows of WARBAND_KINDS."""
    buffs = "".join(f"<buffData><buffIndex>{row.buff}</buffIndex></buffData>" for row in WARBAND_KINDS)
    item = (f"  <ItemData>\n    <id>{WARBAND_TOKEN}</id><sortIndex>40</sortIndex>"
            f"<itemName>Item_Name_{WARBAND_TOKEN}</itemName><itemDesc>Item_Desc_{WARBAND_TOKEN}</itemDesc>\n"
            "    <itemCount>1</itemCount><itemCountMax>1</itemCountMax><show>false</show><grade>0</grade>"
            "<itemGroup>AcType</itemGroup>\n"
            "    <iconSpriteName>icon_ring_01</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>"
            "<itemType>Armor</itemType><itemUseType>Permanent</itemUseType><JobType>None</JobType>"
            "<itemTrade>Disable</itemTrade>\n"
            f"    <itemBuffList>{buffs}</itemBuffList>\n  </ItemData>")
    equip_set = (f"  <TroopEquipSet><id>{WARBAND_EQUIP_SET}</id>"
                 f"<equipItemList>{WARBAND_TOKEN},0,0,0,0</equipItemList></TroopEquipSet>")
    return (item, equip_set, {row.buff: buff_row(row) for row in WARBAND_KINDS},
            {row.kind: kind_row(row) for row in WARBAND_KINDS})


def set_hand_cells(path, tag, cells_by_key):
    """Sets the named cells of the hand-written rows (keyed by their id cell); a second run changes nothing.
    A row or cell that is not there ends the run saying so."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    out = text
    for key, cells in cells_by_key.items():
        row = re.search(r"<%s>\s*<id>%d</id>.*?</%s>" % (tag, key, tag), out, re.S)
        if not row:
            sys.exit(f"gen_campaign: {path} lacks the hand-written row {key}")
        body = row.group(0)
        for name, value in cells.items():
            body, count = re.subn(r"<%s>[^<]*</%s>" % (name, name), f"<{name}>{value}</{name}>", body)
            if count != 1:
                sys.exit(f"gen_campaign: row {key} of {path} has no single {name} cell")
        out = out[:row.start()] + body + out[row.end():]
    if out != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(out)
        return True
    return False


def hero_row(index, h):
    n = h["name"]
    p = h.get("prefix", "Hero")
    show = h.get("show", "false" if p == "Monster" else "true")
    return element("CardData", [
        ("id", index), ("designationNs", f"{p}_{n}_Title"), ("cardNameNs", f"{p}_{n}_Name"), ("grade", h["grade"]),
        ("cardDescNs", f"{p}_{n}_Desc"), ("jobType", h["job"]), ("class", h["klass"]), ("country", h["country"]),
        ("attribute", h["attribute"]), ("cardKind", h.get("kind", 1)), ("showTime", "2024/01/01 00:00:00"), ("show", show),
        ("acquireNs", f"{p}_{n}_Acquire"), ("promote", h.get("promote", 0)), ("iconSpriteName", f"icon_{p.lower()}_{index}"),
        ("iconAtlasPathIndex", 7), ("ultimateSkillIndex", h["ultimate"]), ("potentialSkillIndex", 0),
        ("baseSkillList", h["base"]), ("leaderSkillIndex", h["leader"]), ("activeSkillList", h["active"]),
        ("criticalSkillIndex", h["critical"]), ("model", h["model"]), ("ability", h["ability"]), ("radius", 0.5),
        ("height", 1.8), ("scale", "1.0"), ("hitHeight", 1.2), ("viewHeight", 2.1),
        ("enhanceAmp", h.get("enhance_amp", "1.0")),
        ("expAmp", "1.0"), ("abilityAmp", "1.0"), ("cardFactor", 1), ("recommand", 0), ("cardGroup", h["group"]),
        ("lockMount", "false"), ("showCase", h.get("showcase", 0)), ("successor", 0)])


def chance_table_row():
    return (f"  <ChanceTable><id>{HERO_CHANCE_TABLE}</id><invenType>CardInven</invenType>"
            "<help>chapter boss hero</help>\n"
            "    <chanceColumn><columnId>1</columnId><chance>1.0</chance></chanceColumn>\n"
            f"    <chanceInfo_1><dataId>{HERO_CHANCE_DATA}</dataId><chance>1.0</chance>"
            "<pickup>false</pickup></chanceInfo_1>\n"
            "  </ChanceTable>")


def chance_data_row():
    return (f"  <ChanceTableData><id>{HERO_CHANCE_DATA}</id><invenType>CardInven</invenType>"
            f"<dataList><dataId>{DROP_HERO}</dataId><min>1</min><max>1</max></dataList></ChanceTableData>")


# ---- terms ----

HERO_NAMES = {"Aren": ("Aren", "Knight of the Vale"), "Mirel": ("Mirel", "Tide Mage"),
              "Kaya": ("Kaya", "Ranger of the Wood"), "ArenAwakened": ("Aren", "Champion of the Vale"),
              "Dorn": ("Dorn", "Shield of the Pass"), "Sela": ("Sela", "Ember Sage"),
              "Liora": ("Liora", "Healer of the Dawn"), "Brann": ("Brann", "Guard of the Ash"),
              "Pip": ("Pip", "Squire of the Vale"), "Tamsin": ("Tamsin", "Apprentice of the Tide"),
              "Oren": ("Oren", "Sword of the Pass"), "Vesna": ("Vesna", "Lamp of the Wood"),
              "Corvin": ("Corvin", "Raven Knight"), "Ysolde": ("Ysolde", "Queen of the Deep"),
              "PotentialSpiritLesser": ("Lesser Spirit of Potential", "Awakener"),
              "PotentialSpirit": ("Spirit of Potential", "Awakener"),
              "PotentialSpiritGreater": ("Greater Spirit of Potential", "Awakener"),
              "HeirSpiritLesser": ("Lesser Spirit of Succession", "Heir Giver"),
              "HeirSpirit": ("Spirit of Succession", "Heir Giver"),
              "Fennick": ("Fennick", "Apprentice of the Shoals"), "FennickAwakened": ("Fennick", "Master of the Shoals"),
              "Nerys": ("Nerys", "Warden of the Mists"), "Ysmay": ("Ysmay", "Keeper of Oaths"),
              "Tovin": ("Tovin", "Herald of Omens"), "Corin": ("Corin", "Sentinel of the Pass"),
              "Brannoc": ("Brannoc", "Scribe of Curses"), "Orla": ("Orla", "Warden of Stone"),
              "CoreWater4": ("Tide Core", "Promotion Core"), "CoreSuper4": ("Aether Core", "Promotion Core"),
              "CoreFire3": ("Ember Core", "Promotion Core"), "CoreSuper3": ("Greater Aether Core", "Promotion Core"),
              "TransSpirit4": ("Spirit of Ascent", "Transcend Material"),
              "TransSpirit6": ("Greater Spirit of Ascent", "Transcend Material")}
SKILL_NAMES = {2001: "Strike", 2002: "Cleave", 2003: "Fire Burst", 2004: "Magic Bolt", 2005: "Water Orb",
               2006: "Holy Light", 2007: "Guard Strike", 2008: "Deadly Blow"}
ITEM_NAMES = {5001: "Sword of Dawn", 5002: "Mail of Wind", 5003: "Ring of Embers", 5004: "Gold",
              5005: "Ruby", 5006: "Enhance Stone", 5007: "Raid Key", 5008: "Summon Scroll", 5009: "Hero Ticket",
              5010: "Item Ticket", 5011: "Devil Crystal", 5012: "Contract Pass", 5013: "Extract Ticket",
              5014: "Skill Stone", CLEAR_TICKET: "Clear Ticket", 5016: "Potential Crystal",
              5017: "Earth Skill Stone",
              5031: "Keep Ticket", 5041: "Rune of Might", 5042: "Rune of Sorcery", 5043: "Rune of Warding",
              5044: "Hero Soul", 5032: "Transcend Stone", 5033: "Free Compose Ticket",
              5019: "Amplify Stone", 5020: "Protection Ticket", 5937: "Amplify Reset Ticket",
              8100: "Hero Essence"}
# Equipment of every type and grade (5101-5136, six grades a type) and a charm per type (5141-5146).
EQUIPMENT_NAMES = ("Blade", "Mail", "Gauntlets", "Boots", "Ring", "Amulet")
ITEM_NAMES.update({5101 + kind * 6 + grade: f"{word} {name}" for kind, name in enumerate(EQUIPMENT_NAMES)
                   for grade, word in enumerate(("Worn", "Plain", "Fine", "Rare", "Legend", "Myth"))})
ITEM_NAMES.update({5141 + kind: f"{name} Charm" for kind, name in enumerate(EQUIPMENT_NAMES)})
ITEM_NAMES[DAILY_TICKET] = "Daily Pass"
ITEM_NAMES[WARBAND_TOKEN] = "Warband Token"
ITEM_NAMES.update(buffkinds.pack_rows()[2])
WORLD_NAMES = {1: "The Vale", 2: "The Ashen Lands", 3: "The Frozen Reach", STORY_WORLD: "The Chronicle"}
CHAPTER_NAMES = {1: "Training Grounds", 2: "Whispering Wood", 3: "Ashen Pass", 4: "Ember Keep",
                 5: "Cinder Fields", 6: "Smoke Tower", 7: "Frost Gate", 8: "Ice Hollow", 9: "Winter Throne",
                 STORY_CHAPTER_ROW: "The First Tale"}
LABELS = {"Label_Chapter_1": "Easy", "Label_Chapter_2": "Normal", "Label_Chapter_3": "Epic",
          "Label_Chapter_4": "Hell", "Message_EpicDungeon": "Crystal Dungeon"}


def campaign_terms():
    terms = {}
    for key, (name, title) in {**HERO_NAMES, **GROWTH_NAMES}.items():
        terms[f"Hero_{key}_Name"] = name
        terms[f"Hero_{key}_Title"] = title
        terms[f"Hero_{key}_Desc"] = f"{name}, {title.lower()}."
        terms[f"Hero_{key}_Acquire"] = "Found on the adventure map."
    for monster, name in (("Grunt", "Grunt"), ("Shaman", "Shaman"), ("Scout", "Scout"), ("Golem", "Golem"),
                          ("StoneGolem", "Stone Golem"), ("GruntCaptain", "Grunt Captain")):
        terms[f"Monster_{monster}_Name"] = name
        terms[f"Monster_{monster}_Title"] = "Monster"
        terms[f"Monster_{monster}_Desc"] = f"{name}: a monster of the adventure map."
        terms[f"Monster_{monster}_Acquire"] = "It cannot be recruited."
    for family in DEFENCE_TOOL_FAMILIES.values():
        name = DEFENCE_TOOL_NAMES[family["name"]]
        for grade in range(1, DEFENCE_TOOL_GRADES + 1):
            key = f"DefenceTool_{family['name']}{grade}"
            terms[f"{key}_Name"] = name
            terms[f"{key}_Title"] = f"Defence tool, grade {grade}"
            terms[f"{key}_Desc"] = f"{name}: it stands behind a troop's heroes when the base is invaded."
            terms[f"{key}_Acquire"] = "Every base owns one."
    for day, _ in DAILY_GUARDS.values():
        name = f"Keeper of the {DAILY_NAMES[day]}"
        terms[f"DailyGuard_{day}_Name"] = name
        terms[f"DailyGuard_{day}_Title"] = f"Guardian of {day}'s dungeon"
        terms[f"DailyGuard_{day}_Desc"] = f"{name}: it keeps {day}'s daily dungeon."
        terms[f"DailyGuard_{day}_Acquire"] = "It cannot be recruited."
    for key, (name, title) in GATE_GUARD_NAMES.items():
        terms[f"GateGuard_{key}_Name"] = name
        terms[f"GateGuard_{key}_Title"] = title
        terms[f"GateGuard_{key}_Desc"] = f"{name}: it holds a castle gate that no hero defends."
        terms[f"GateGuard_{key}_Acquire"] = "It serves every castle."
    for skill, name in SKILL_NAMES.items():
        terms[f"SKILL_NAME_{skill}"] = name
        terms[f"SKILL_DESC_{skill}"] = name + "."
    for skill, _, kind, _, _, name in formation_lines():
        terms[f"SKILL_NAME_{skill}"] = name
        terms[f"SKILL_DESC_{skill}"] = name + "."
        terms[f"BUFF_NS_{kind}"] = name
    for row in TIDE_SKILLS + MIST_SKILLS:
        terms[f"SKILL_NAME_{row.skill}"] = row.name
        terms[f"SKILL_DESC_{row.skill}"] = row.name + "."
    for row in BUFF_SKILLS:
        terms[f"SKILL_NAME_{row.skill}"] = row.name
        terms[f"SKILL_DESC_{row.skill}"] = row.name + "."
        terms[f"BUFF_NS_{row.kind}"] = row.kind_name
    for row in WARBAND_KINDS + tuple(buffkinds.pack_rows()[1]):
        terms[f"BUFF_NS_{row.kind}"] = row.kind_name
    terms[f"BUFF_NS_{REVIVAL_TYPE}"] = "Revival"
    for item, name in ITEM_NAMES.items():
        terms[f"Item_Name_{item}"] = name
        terms[f"Item_Desc_{item}"] = name + "."
    # The currency rows name their terms by word, not by index.
    for word in ("Gold", "Ruby", "Diamond", "Honor", "Crystal", "Flag", "Scales", "Seal", "Trophy", "Scales2",
                 "Scales3"):
        terms[f"Item_Name_{word}"] = word
        terms[f"Item_Desc_{word}"] = word + "."
    for world, name in WORLD_NAMES.items():
        terms[f"World_Name_{world:04d}"] = name
    for chapter, name in CHAPTER_NAMES.items():
        terms[f"Chapter_Name_{chapter:04d}"] = name
    for row_id in range(1, 8):
        terms[f"DailyDungeon_Name_{row_id:04d}"] = DAILY_NAMES[daily_day_of(row_id)]
    terms.update(LABELS)
    return terms


LANGUAGES = ("ko", "en", "ja", "zh-CN", "zh-TW")
# The term keys the campaign owns: a term of these families that it no longer writes is dropped.
TERM_PREFIXES = ("Hero_", "Monster_", "DefenceTool_", "GateGuard_", "DailyGuard_", "SKILL_", "Item_", "World_Name_", "Chapter_Name_",
                 "Label_Chapter_", "Label_Difficulty_", "Message_EpicDungeon", "DailyDungeon_Name_")


# The names and descriptions of the buff kinds the campaign's tables own, which leave with their kinds.
BUFF_TERM = re.compile(r"(?:BUFF_NS|DEBUFF_NS|BUFF_DESC)_(\d+)")


def owned_buff_term(key):
    match = BUFF_TERM.fullmatch(str(key))
    return bool(match) and (int(match.group(1)) in OWNED_BUFF_TYPES
                            or int(match.group(1)) in buffkinds.OWNED_BUFF_TYPES)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def term_row(key, text):
    # A term with a text of its own in a language (client_terms.OWN_TEXTS) shows it there; every other
    # language falls back to the English text.
    own = client_terms.OWN_TEXTS.get(key, {})
    cells = "".join(f"<{lang}>{escape(own.get(lang, text))}</{lang}>" for lang in LANGUAGES)
    return f"  <Term><Keys>{key}</Keys>{cells}</Term>"


# ---- files ----


def replace_rows(path, tag, key_tag, rows, owned=None, in_place=True):
    """Replaces the rows of the file whose key is in rows (a dict key -> row text), adds the missing ones
    before the root's end in key order and drops the rows owned (a predicate on the key) but not in rows.
    Not in place, every row of rows is dropped where it stands and all are added in key order, so that rows
    read in file order come in key order. Every other byte of the file stays."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r"(?m)^[ \t]*<%s>.*?</%s>[ \t]*\n" % (tag, tag), re.S)
    key_pattern = re.compile(r"<%s>\s*([^<]*?)\s*</%s>" % (key_tag, key_tag))
    seen = set()
    out = []
    last = 0
    for match in pattern.finditer(text):
        out.append(text[last:match.start()])
        last = match.end()
        key_match = key_pattern.search(match.group(0))
        key = key_match.group(1) if key_match else None
        key = int(key) if key is not None and key.isdigit() else key
        if key in rows and in_place:
            if key not in seen:
                out.append(rows[key] + "\n")
            seen.add(key)
        elif key in rows:
            continue
        elif owned is not None and key is not None and owned(key):
            continue
        else:
            out.append(match.group(0))
    rest = text[last:]
    close = rest.rindex("</")
    missing = [rows[key] + "\n" for key in sorted(rows, key=str if isinstance(next(iter(rows)), str) else int)
               if key not in seen]
    result = "".join(out) + rest[:close] + "".join(missing) + rest[close:]
    if result != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(result)
        return True
    return False


def existing_terms(samples):
    """The English texts of the pack's fallback terms as they stand (key -> text)."""
    with open(os.path.join(samples, "Resources", "Language", "NSimpleTermDatas.xml"), encoding="utf-8") as f:
        text = f.read()
    return dict(re.findall(r"<Term><Keys>([^<]*)</Keys>.*?<en>([^<]*)</en>", text))


def check_hand_rows(path):
    """Moves the hand-written stage rows still under their old numbers to the new ones (the rows are matched by
    their id cell alone, so a second run finds nothing to move) and checks that they are there."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    moved = text
    for old, new in HAND_STAGE_MOVES.items():
        moved = moved.replace(f"<id>{old}</id>", f"<id>{new}</id>")
    # The timed stage's last wave (two sub-waves, each to be beaten within 10 s) was of golems no troop fells,
    # so the campaign stood still at it: its sub-waves are the first wave's troop of five.
    timed = re.search(r"<Stage>\s*<id>%d</id>.*?</Stage>" % TIMED_STAGE, moved, re.S)
    if timed:
        row = timed.group(0).replace(f"<troopList>{GOLEM_SUB_WAVES}</troopList>",
                                     f"<troopList>{TIMED_LAST_WAVE}</troopList>")
        moved = moved[:timed.start()] + row + moved[timed.end():]
    if moved != text:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(moved)
        text = moved
    missing = [index for index in sorted(HAND_STAGES) if f"<id>{index}</id>" not in text]
    if missing:
        sys.exit(f"gen_campaign: {path} lacks the hand-written stage rows {missing}")


def sample_folders(doc, tool):
    """The samples folder the command line names and its tables' folder; a folder without one ends the run saying
    so."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--samples", default=SAMPLES, help="the sample folder (the one this tool lies in)")
    samples = parser.parse_args().samples
    xml = os.path.join(samples, "bundle", "xml")
    if not os.path.isdir(xml):
        sys.exit(f"{tool}: --samples {samples} holds no bundle/xml folder")
    return samples, xml


def main():
    samples, xml = sample_folders(__doc__, "gen_campaign")
    stage_path = os.path.join(xml, "Stage.xml")
    check_hand_rows(stage_path)

    campaign = campaign_stages()
    owned_stages = {index for index, *_ in campaign} - HAND_STAGES
    stages = {index: stage_row(index, c, d, s) for index, c, d, s in campaign if index in owned_stages}
    # The hand-written rows move with the campaign, so that the table lists the campaign in the order of play
    # (the client files a world's chapters and a chapter's stages in the table's order).
    with open(stage_path, encoding="utf-8") as f:
        stage_text = f.read()
    for index in HAND_STAGES:
        row = re.search(r"(?m)^[ \t]*<Stage>\s*<id>%d</id>.*?</Stage>" % index, stage_text, re.S)
        stages[index] = row.group(0).rstrip()
    mode_stages = {**daily_stage_rows(), **tower_stage_rows(), GAME_VIEW_STAGE: game_view_stage_row(),
                   RAID_STAGE_NORMAL: raid_stage_row(), **road_trial_stage_rows(),
                   **gate_stage_rows(), **epic_dungeon_stage_rows(), **story_stage_rows(),
                   STARTUP_STAGE: startup_stage_row()}
    with open(CONSTANTS_HEADER, encoding="utf-8") as f:
        gates = unlock_stages(f.read())
    # Every content opens at a campaign stage, which the progress reaches by playing.
    if any(gate not in owned_stages | HAND_STAGES for gate in gates):
        sys.exit(f"gen_campaign: an unlock stage of {gates} is no campaign stage (1 to {LAST_STAGE})")
    rewards = {stage_reward_id(c, d, s): stage_reward_row(c, d, s) for index, c, d, s in campaign
               if index in owned_stages}
    for chapter in CHAPTERS:
        for difficulty in DIFFICULTIES:
            for number in range(1, 6):
                rewards[star_reward_id(chapter, difficulty, number)] = star_reward_row(chapter, difficulty, number)
    for day in WEEKDAYS:
        for difficulty in range(len(DAILY_DIFFICULTIES)):
            rewards[daily_reward_id(day, difficulty)] = daily_reward_row(day, difficulty)
    for floor in range(1, TOWER_FLOORS + 1):
        rewards[7200 + floor] = tower_reward_row(floor)
    rewards[RAID_REWARD_NORMAL] = raid_reward_row()
    for slot in range(1, STORY_STAGES + 1):
        rewards[STORY_REWARD_BEGIN + slot] = story_reward_row(slot)
    for step in DIFFICULTIES:
        rewards[epic_dungeon_reward_id(step)] = epic_dungeon_reward_row(step)
    rewards[GUILD_ATTENDANCE_REWARD] = guild_attendance_reward_row()
    for k in range(ROAD_TRIAL_GATES):
        rewards[ROAD_TRIAL_REWARD + k] = road_trial_reward_row(k)
    reward_keys = set(rewards)
    # The buff kinds first: their descriptions' terms are read from the written table below.
    formation_skills, formation_buffs, formation_kinds = formation_rows()
    buff_skills, buff_skill_buffs, buff_skill_kinds = buff_skill_rows()
    warband_item, warband_set, warband_buffs, warband_kinds = warband_rows()
    worn_items, worn_kinds, _ = buffkinds.pack_rows()
    # The numbers the buff tables own: a row among them that a table no longer writes is dropped.
    written_first = [
        replace_rows(os.path.join(xml, "Buff.xml"), "Buff", "id",
                     {ATTACK_DOWN_BUFF: attack_down_rows()[0], REVIVAL_BUFF: revival_rows()[0], **formation_buffs,
                      **buff_skill_buffs, **warband_buffs, **{row.buff: buff_row(row) for row in worn_kinds}},
                     owned=lambda k: isinstance(k, int) and (k in OWNED_BUFFS or k == REVIVAL_BUFF
                                                             or k in buffkinds.OWNED_BUFFS)),
        replace_rows(os.path.join(xml, "BuffType.xml"), "BuffType", "id",
                     {ATTACK_DOWN_TYPE: attack_down_rows()[1], REVIVAL_TYPE: revival_rows()[1], **formation_kinds,
                      **buff_skill_kinds, **warband_kinds, **{row.kind: kind_row(row) for row in worn_kinds}},
                     owned=lambda k: isinstance(k, int) and (k in OWNED_BUFF_TYPES
                                                             or k in buffkinds.OWNED_BUFF_TYPES)),
        replace_rows(os.path.join(xml, "Skill.xml"), "Skill", "id",
                     {**formation_skills, **buff_skills, **tide_skill_rows()},
                     owned=lambda k: isinstance(k, int) and k in OWNED_SKILLS),
        set_hand_cells(os.path.join(xml, "Card.xml"), "CardData", BUFF_SKILL_HAND_CELLS),
        replace_rows(os.path.join(xml, "String.xml"), "Data", "id", buffkinds.string_rows(),
                     owned=lambda k: isinstance(k, int) and k in buffkinds.OWNED_STRINGS),
    ]
    with open(RESULT_CODE_HEADER, encoding="utf-8") as f:
        client = client_terms.client_terms(f.read())
    campaign_texts = campaign_terms()
    clash = sorted(k for k in client if k in campaign_texts and client[k] != campaign_texts[k])
    if clash:
        sys.exit(f"gen_campaign: the client's and the campaign's texts differ for {clash}")
    terms = {**client, **campaign_texts}
    # The tables' own keys, named by what the rows above already say (item, hero and buff names).
    table_texts = client_terms.table_terms(xml, terms, existing_terms(samples))
    terms.update(table_texts)
    client = {**client, **table_texts}

    changed = written_first + [
        replace_rows(os.path.join(xml, "World.xml"), "World", "id",
                     {**{w: world_row(w) for w in range(1, WORLDS + 1)}, STORY_WORLD: world_row(STORY_WORLD)}),
        replace_rows(os.path.join(xml, "Chapter.xml"), "Chapter", "id",
                     {**{c: chapter_row(c) for c in CHAPTERS}, STORY_CHAPTER_ROW: story_chapter_row()}),
        replace_rows(os.path.join(xml, "Story.xml"), "Story", "id",
                     {STORY_OFFSET + slot: story_row(slot) for slot in range(1, STORY_STAGES + 1)},
                     owned=lambda k: True),
        # The campaign owns the stage numbers 1 to the last and the rows left under the old numbering
        # (chapter * 100000 + (difficulty + 1) * 1000 + slot); the content locks' rows of mode None that stood
        # among them are gone, their numbers now campaign stages.
        replace_rows(stage_path, "Stage", "id", stages,
                     owned=lambda k: isinstance(k, int)
                     and (1 <= k <= LAST_STAGE or (k // 100000 in CHAPTERS and 1 <= k // 1000 % 100 <= 3
                                                   and k % 1000 <= SLOTS)), in_place=False),
        replace_rows(os.path.join(xml, "Troop.xml"), "Troop", "id",
                     {**{index: troop_row(index, cards, warband=True) for index, cards in TROOPS.items()},
                      **{index: troop_row(index, TROOPS[shape], classes="7,0,0,0,0", warband=True)
                         for index, shape in DAILY_BOSS_TROOPS.items()},
                      GOLEM_TROOP: troop_row(GOLEM_TROOP, GOLEM_TROOP_CARDS, "FormationType_14", "0,0,7,0,0",
                                             warband=True),
                      CAPTAIN_TROOP: troop_row(CAPTAIN_TROOP, CAPTAIN_TROOP_CARDS, warband=True),
                      **{index: troop_row(index, cards) for index, cards in STARTUP_TROOPS.items()}},
                     owned=lambda k: isinstance(k, int) and 4511 <= k < 4600),
        replace_rows(os.path.join(xml, "Reward.xml"), "RewardData", "id", rewards,
                     owned=lambda k: isinstance(k, int) and (6100 < k < 6200 or 7000 < k < 7300 or 110000 < k < 500000
                                                             or STORY_REWARD_BEGIN < k < STORY_REWARD_BEGIN + 100
                                                             or EPIC_DUNGEON_REWARD_BEGIN < k < EPIC_DUNGEON_REWARD_BEGIN + 10
                                                             or ROAD_TRIAL_REWARD <= k < ROAD_TRIAL_REWARD + ROAD_TRIAL_GATES)
                     and k not in reward_keys),
        replace_rows(stage_path, "Stage", "id", mode_stages,
                     # 6101-6164: the daily stages' former numbers, dropped where they still stand.
                     owned=lambda k: isinstance(k, int) and (6100 < k < 6200 or k in DAILY_STAGES
                                                             or 5100 <= k < 5300
                                                             or (EPIC_DUNGEON_BEGIN < k < EPIC_DUNGEON_BEGIN + 1000
                                                                 and k not in HAND_DUNGEON_STAGES)
                                                             or STORY_OFFSET < k < STORY_OFFSET + 1000
                                                             or GATE_STAGE_BEGIN < k <= GATE_STAGE_BEGIN + GATE_COUNT
                                                             or ROAD_TRIAL_BEGIN <= k < ROAD_TRIAL_BEGIN + ROAD_TRIAL_GATES
                                                             or k == STARTUP_STAGE)),
        replace_rows(os.path.join(xml, "DailyDungeon.xml"), "DailyDungeon", "id",
                     {row_id: daily_dungeon_row(row_id) for row_id in range(1, 8)}),
        replace_rows(os.path.join(xml, "EpicDungeon.xml"), "EpicDungeon", "id",
                     {c: epic_dungeon_row(c) for c in CHAPTERS}),
        replace_rows(os.path.join(xml, "Item.xml"), "ItemData", "id",
                     {CLEAR_TICKET: ticket_row(), DAILY_TICKET: daily_ticket_row(), WARBAND_TOKEN: warband_item,
                      **worn_items}),
        replace_rows(os.path.join(xml, "TroopEquipSet.xml"), "TroopEquipSet", "id", {WARBAND_EQUIP_SET: warband_set}),
        replace_rows(os.path.join(xml, "Card.xml"), "CardData", "id",
                     {index: hero_row(index, hero)
                      for index, hero in {**NEW_HEROES, **SPARE_HEROES, **GROWTH_HEROES, **MIST_HEROES, **OATH_HEROES, **WATCH_HEROES, **NEW_MONSTERS,
                                          **defence_tool_heroes(), **gate_guard_heroes(),
                                          **daily_guard_heroes()}.items()},
                     # 9001-9016: the defence tools' former numbers, dropped where they still stand.
                     owned=lambda k: isinstance(k, int) and 9001 <= k <= 9016),
        replace_rows(os.path.join(xml, "Ability.xml"), "AbilityData", "id",
                     {STONE_GOLEM_ABILITY: ability_row(STONE_GOLEM_ABILITY, GOLEM_HP, 30, 1),
                      GATE_GUARD_ABILITY: ability_row(GATE_GUARD_ABILITY, GATE_GUARD_HP, 5, 12)}),
        replace_rows(os.path.join(xml, "ChanceTable.xml"), "ChanceTable", "id",
                     {HERO_CHANCE_TABLE: chance_table_row(), **growth_chance_rows()[0]}),
        replace_rows(os.path.join(xml, "ChanceTableData.xml"), "ChanceTableData", "id",
                     {HERO_CHANCE_DATA: chance_data_row(), **growth_chance_rows()[1]}),
        replace_rows(os.path.join(samples, "Resources", "Language", "NSimpleTermDatas.xml"), "Term", "Keys",
                     {key: term_row(key, text) for key, text in terms.items()},
                     owned=lambda k: str(k).startswith(TERM_PREFIXES) or k in client or owned_buff_term(k)),
    ]
    print(f"gen_campaign: {len(campaign) + len(mode_stages)} stage rows, {sum(changed)} files changed")


if __name__ == "__main__":
    main()
