"""Kinds whose begin shows a scene object of its own over the field, named by the begin path of their kind
row: the card duel of a bet, the drawn fate of a prophecy (its sure second fate, a heal), the soul line and
the lines that link units (the whip's lightning chain through the wearer's enemies, the line of life and
the knots of fate, which tie the wearer to itself); beside them the six role marks, whose stat growth
follows the stage's world, chapter and difficulty. Worn on the Seer's Gloves; the games and lines last eight
seconds from the battle's start, long enough for the duel and the draw to end, the marks while worn."""

from . import Kind, Table

TABLES = [Table(5085, "Seer's Gloves", "Gloves", "icon_gloves_01", 55000, 8800, [
    Kind("Betting", 0, 50, 8, "Card duel", 0, 880),
    Kind("SkeinOfProphecy", 0, 100, 8, "Drawn fate", 0, 881),
    Kind("SoulFragments", 0, 10, 8, "Soul thread", 0, 882),
    Kind("WhipOfPain", 0, 0, 8, "Lightning whip", 0, 883),
    Kind("MobRaidMarker", 0, 0, 0, "Raid mark"),
    Kind("MobBossMarker", 0, 0, 0, "Boss mark"),
    Kind("MobMidBossMarker", 0, 0, 0, "Captain's mark"),
    Kind("MobWarriorMarker", 0, 0, 0, "Warrior's mark"),
    Kind("MobHunterMarker", 0, 0, 0, "Hunter's mark"),
    Kind("MobMageMarker", 0, 0, 0, "Mage's mark"),
    Kind("LineOfLife", 0, 10, 8, "Life thread", 0, 883),
    Kind("KnotsOfFate", 0, 10, 8, "Fate's knot", 0, 883),
])]
