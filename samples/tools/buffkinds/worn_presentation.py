"""Kinds whose begin shows their banner and lays their effect over the carrier, most of them raising a stat
for a while: worn on the Herald's Blade. Each lasts eight seconds from the battle's start at a modest
percent, as a skill's buff of the kind would."""

from . import Kind, Table

TABLES = [Table(5053, "Herald's Blade", "Weapon", "icon_sword_01", 40200, 6200, [
    Kind("SandVortex", 0, 10, 8, "Sand vortex"),
    Kind("StoneSkin", 0, 10, 8, "Stone skin"),
    Kind("RuneGate", 0, 10, 8, "Rune gate"),
    Kind("Snowstorm", 0, 10, 8, "Snowstorm"),
    Kind("SoulSprint", 0, 10, 8, "Soul sprint"),
    Kind("SuperStrength", 0, 10, 8, "Great strength"),
    Kind("BreakArmor", 0, 10, 8, "Armour breaker"),
    Kind("DivinityWing", 0, 10, 8, "Divine wings"),
    Kind("StarMarker", 0, 10, 8, "Star mark"),
    Kind("HalleyComet", 0, 10, 8, "Comet"),
    Kind("ThunderHammer", 0, 10, 8, "Thunder hammer"),
    Kind("SunReflector", 0, 10, 8, "Sun mirror"),
    Kind("ValleyOfWind", 0, 10, 8, "Valley wind"),
    Kind("TargetOfAssassination", 0, 10, 8, "Marked for death"),
    Kind("DeepSolitude", 0, 10, 8, "Deep solitude"),
    Kind("DoubleBlade", 0, 10, 8, "Twin blades"),
    Kind("Spectrum", 0, 10, 8, "Spectrum"),
    Kind("Allergy", 0, 10, 8, "Allergy"),
    Kind("BlackFlame", 0, 10, 8, "Black flame"),
    Kind("RapidBlow", 0, 10, 8, "Rapid blows"),
    Kind("StormCurtain", 0, 10, 8, "Storm curtain"),
    Kind("GlassOfDrink", 0, 10, 8, "A stiff drink"),
    Kind("ThorShield", 0, 10, 8, "Thunder shield"),
    Kind("RuneKnowledge", 0, 10, 8, "Rune lore"),
    Kind("IncarnationOfRevenge", 0, 10, 8, "Vengeance"),
    Kind("ChainOfRedemption", 0, 10, 8, "Chain of redemption"),
    Kind("IronBullet", 5, 0, 8, "Iron shot"),
    Kind("Cheerup", 0, 10, 8, "Cheer up"),
    Kind("BattleManual", 5, 10, 8, "Battle manual"),
    Kind("DragonHealth", 0, 5, 8, "Dragon's health"),
    Kind("LowTemperature", 0, 10, 8, "Chill"),
    Kind("CombatTraining", 0, 10, 8, "Combat drill"),
    Kind("Govere", 0, 10, 8, "Govern"),
    Kind("BreakThrough", 0, 10, 8, "Break through"),
    Kind("Invalidation", 0, 10, 8, "Nullify"),
    Kind("SuckSoulFragment", 0, 10, 8, "Soul gathering"),
])]
