"""Kinds whose begin lays an area or a burst around their carrier, or that burst after a while: worn on the
Herald's Blade beside its banner kinds. Each lasts three seconds from the battle's start at a tenth of the
carrier's hit, its bursts the sample strike's splash."""

from . import Kind, Table

# The splash of the sample strike: the area every burst of the blade lays.
SPLASH = 4101

TABLES = [Table(5053, "Herald's Blade", "Weapon", "icon_sword_01", 40500, 6500, [
    Kind("StarNest", 0, 10, 3, "Star nest", SPLASH),
    Kind("AngrySand", 0, 10, 3, "Angry sands", SPLASH),
    Kind("SandFog", 0, 10, 3, "Sand fog", SPLASH),
    Kind("HeavySnow", 0, 10, 3, "Heavy snow", SPLASH),
    Kind("FireRing", 0, 10, 3, "Ring of fire", SPLASH),
    Kind("Referee", 0, 10, 3, "Referee", SPLASH),
    Kind("Pollen", 0, 10, 3, "Pollen", SPLASH),
    Kind("HuntingTrap", 0, 10, 3, "Hunting trap", SPLASH),
    Kind("SpiderWeb", 0, 10, 3, "Spider web", SPLASH),
    Kind("CallOfIce", 0, 10, 3, "Call of ice", SPLASH),
    Kind("EnergyArrest", 0, 10, 3, "Energy snare", SPLASH),
    Kind("JordanRiver", 0, 10, 3, "River crossing", SPLASH),
    Kind("DarkPlague", 0, 10, 3, "Dark plague", SPLASH),
    Kind("DarkHeal", 0, 10, 3, "Dark mending", SPLASH),
    Kind("Decompose", 0, 10, 3, "Decay", SPLASH),
    Kind("MagneticArrest", 0, 10, 3, "Magnetic snare", SPLASH),
    Kind("Assault", 0, 10, 3, "Assault", SPLASH),
    Kind("Surge", 0, 10, 3, "Surge", SPLASH),
    Kind("FreeRun", 0, 10, 3, "Free run", SPLASH),
    Kind("SummonChickin", 0, 10, 3, "Chicken call", SPLASH),
    Kind("LanternFirebird", 0, 10, 3, "Lantern firebird", SPLASH),
    Kind("LanternDistortion", 0, 10, 3, "Lantern haze", SPLASH),
    Kind("DontBully", 0, 10, 3, "Don't bully", SPLASH),
    Kind("NebraSkySun", 0, 10, 3, "Sky disc sun", SPLASH),
    Kind("NebraSkyMoon", 0, 10, 3, "Sky disc moon", SPLASH),
    Kind("Dragonflame", 0, 10, 3, "Dragon flame", SPLASH),
    Kind("DestructionWave", 0, 10, 3, "Wave of ruin", SPLASH),
    Kind("ShockTekken", 0, 10, 3, "Shock fist", SPLASH),
    Kind("ThunderCloud", 0, 10, 3, "Thunder cloud", SPLASH),
    Kind("PressureCharge", 0, 10, 3, "Pressure charge", SPLASH),
    Kind("SnakeHair", 0, 10, 3, "Snake hair", SPLASH),
    Kind("CallForBombing", 0, 10, 3, "Bombardment", SPLASH),
])]
