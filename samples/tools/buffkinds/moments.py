"""The Hourglass Mail: kinds that act over their time, kept by the piece (worn buffs) so that they outlast the
walk to the battle line and run from the battle's start: the throws, lifts, dashes and holds that move or
stop their carrier a second and a half, then the bursts, ticks, drains, marks and auras that act for a few
seconds at a tenth (a twentieth for the ticks on the carrier). Its wearer, held at first, then fights as
before; a troop that wins the first stage without the mail wins it with it.

A second batch on the same mail: the cages, slows and silences a second and a half, the guards against
death, the void's horizon and the requiem three seconds, and the marks of a raid's, a boss's or a troop
role's monster, so that kinds no fight began otherwise begin and end on a hero who still wins.

A third batch, three seconds each: the burns and drains of a devil's or a red ignition, the fading death and
the guest's purge, the raisers of the fallen, the flash, the sacred gear, the powder, the time machine and
the river, whose ends act as their time runs out, a devil's reset and a chicken's call, and bursts whose
blows answer the foes they strike (an execution, the underworld's gate, a plague, a quake, the disc of
signs)."""

from . import Kind, Table
from .worn_controls import HOLD, TABLES as CONTROLS

# The Pathfinder's Mail's throws, lifts, dashes and holds, as it writes them.
HOLDS = [k for k in CONTROLS[0].kinds if k.buff_type in (
    "Airbone", "KickMarker", "KnockBackVerticality", "ForceJail", "HuntingSpot", "SkullFear", "Polymorph",
    "Anchor", "Taken", "HidingArrow")]
# The splash of the sample strike: the area every burst of the mail lays.
SPLASH = 4101

TABLES = [Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53000, 9000, [
    *HOLDS,
    Kind("StoneSkin", 0, 10, 3, "Stone skin"),
    Kind("SpiderWeb", 0, 10, 3, "Spider web", SPLASH),
    Kind("ShadowMarker", 0, 10, 3, "Shadow mark"),
    Kind("CallForBombing", 0, 10, 3, "Bombardment", SPLASH),
    Kind("ThunderCloud", 0, 10, 3, "Thunder cloud", SPLASH),
    Kind("PressureCharge", 0, 10, 3, "Pressure charge", SPLASH),
    Kind("NebraSkySun", 0, 10, 3, "Sky disc sun", SPLASH),
    Kind("SnakeHair", 0, 10, 3, "Snake hair", SPLASH),
    Kind("Suffocation", 0, 5, 3, "Choking"),
    Kind("BloodCocoon", 0, 5, 3, "Blood cocoon"),
    Kind("DarkHeal", 0, 10, 3, "Dark mending", SPLASH),
    Kind("MentalCollapse", 0, 5, 3, "Mind breaking"),
    Kind("StarNest", 0, 10, 3, "Star nest", SPLASH),
    Kind("SoulHarvest", 0, 10, 3, "Soul harvest"),
    Kind("LowTemperature", 0, 10, 3, "Chill"),
    Kind("NebraSkyMoon", 0, 10, 3, "Sky disc moon", SPLASH),
    Kind("DontBully", 0, 10, 3, "Don't bully", SPLASH),
    Kind("LinaSkill3", 0, 10, 3, "Chain light"),
    Kind("CallMeteo", 0, 10, 3, "Meteor call"),
    Kind("IH_DeepBleed", 0, 10, 3, "Deep cuts"),
    Kind("PersistentBleeding", 0, 10, 3, "Lasting wound"),
    Kind("SoulCrying", 0, 5, 3, "Crying soul"),
    Kind("Govere", 0, 10, 3, "Govern"),
    Kind("Nightmare", 0, 5, 3, "Nightmare"),
    Kind("IN_SurvivalWill", 0, 10, 3, "Will to survive"),
    Kind("SpiritOfSalvation", 0, 10, 3, "Saving spirit"),
    Kind("GodOfWar", 0, 10, 3, "God of war"),
], kept=True)]
TABLES.append(Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53037, 9037, [
    Kind("TrapJail", 0, 0, HOLD, "Trap cage"),
    Kind("Slow", 0, 10, HOLD, "Slowed"),
    Kind("Silent", 0, 0, HOLD, "Hushed"),
    Kind("Silence", 0, 0, HOLD, "Silenced"),
    Kind("HorizonOfVoid", 0, 10, 3, "Void's horizon"),
    Kind("Unbeatable", 0, 0, 3, "Unbeatable"),
    Kind("SummonDeath", 0, 10, 3, "Death's summons"),
    Kind("Requiem", 0, 10, 3, "Requiem"),
    Kind("MobRaidMarker", 0, 0, 3, "Raid foe"),
    Kind("MobBossMarker", 0, 0, 3, "Boss"),
    Kind("MobMidBossMarker", 0, 0, 3, "Lesser boss"),
    Kind("MobWarriorMarker", 0, 0, 3, "Warrior foe"),
    Kind("MobHunterMarker", 0, 0, 3, "Hunter foe"),
    Kind("MobMageMarker", 0, 0, 3, "Mage foe"),
], kept=True))
TABLES.append(Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53051, 9051, [
    Kind("Devil_Ignition", 0, 5, 3, "Devil's fire"),
    Kind("IW_RedIgnition", 0, 5, 3, "Red fire"),
    Kind("CollabHeroDSkill1", 0, 5, 3, "Guest's purge"),
    Kind("IW_DelayDeath", 0, 5, 3, "Fading death"),
    Kind("AncientMedusa", 0, 10, 3, "Medusa's return"),
    Kind("SeparationOfSouls", 0, 10, 3, "Parted souls"),
    Kind("FlashIllusion", 0, 0, 3, "Flash"),
    Kind("SacredEquipment", 0, 10, 3, "Sacred gear"),
    Kind("MysteriousPowder", 0, 10, 3, "Mysterious powder"),
    Kind("TimeMachine", 0, 10, 3, "Time machine"),
    Kind("JordanRiver", 0, 10, 3, "River crossing", SPLASH),
    Kind("Punishment", 0, 10, 3, "Punishment", SPLASH),
    Kind("ExtremeColumn", 0, 10, 3, "Extreme column", SPLASH),
    Kind("EntranceToUnderworld", 0, 10, 3, "Underworld's gate", SPLASH),
    Kind("DarkPlague", 0, 10, 3, "Dark plague", SPLASH),
    Kind("DestructionWave", 0, 10, 3, "Wave of ruin", SPLASH),
    Kind("IN_SkillEarthquake", 0, 10, 3, "Quake", SPLASH),
    Kind("Phaistos", 0, 10, 3, "Disc of signs", SPLASH),
    Kind("Devil_Reset", 0, 10, 3, "Devil's reset"),
    Kind("SummonChickin", 0, 10, 3, "Chicken call", SPLASH),
], kept=True))
