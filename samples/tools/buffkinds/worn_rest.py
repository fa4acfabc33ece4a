"""The last kinds of the worn pieces: bleeding and crying trails, a nightmare and a charge, the fates, a bet,
a head-butt, two cages and two immunities, the reviving clones, a hiding step, and the kinds that strip or
burn out a worn piece: worn on the Pathfinder's Mail beside its holds. The cages and the head-butt last a
second and a half, the rest five seconds, so that the stripping and the burning end after the others
began."""

from . import Kind, Table

TABLES = [Table(5051, "Pathfinder's Mail", "Armor", "icon_armor_01", 40800, 6800, [
    Kind("Heal", 0, 5, 5, "Healing"),
    Kind("Matchless", 0, 10, 5, "Matchless"),
    Kind("IA_SkillDefeasance", 0, 10, 5, "Skill ward"),
    Kind("Bleed", 0, 5, 5, "Bleeding"),
    Kind("SoulCrying", 0, 5, 5, "Crying soul"),
    Kind("Nightmare", 0, 5, 5, "Nightmare"),
    Kind("EnergyCharge", 0, 10, 5, "Gathering charge"),
    Kind("SkeinOfProphecy", 0, 10, 5, "Skein of prophecy"),
    Kind("Betting", 0, 50, 5, "A bet"),
    Kind("HeadButt", 0, 10, 1.5, "Head-butt"),
    Kind("RuneJail", 0, 0, 1.5, "Rune cage"),
    Kind("PlantJail", 0, 0, 1.5, "Vine cage"),
    Kind("ImmuneAD", 0, 0, 5, "Blade ward"),
    Kind("ImmuneAP", 0, 0, 5, "Spell ward"),
    Kind("AncientMedusa", 0, 50, 5, "Medusa's return"),
    Kind("SeparationOfSouls", 0, 50, 5, "Parted souls"),
    Kind("HideCritical", 0, 10, 5, "Hidden edge"),
    Kind("DestroyEquip", 0, 0, 5, "Broken gear"),
    Kind("BlastFurnace", 0, 0, 5, "Furnace"),
])]
