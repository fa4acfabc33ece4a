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
# The seconds of the kinds that are not holds.
MOMENT = 3


def kinds(rows):
    """The mail's kinds of (kind, percent, seconds, name[, explosion]) rows, of no value of their own."""
    return [Kind(buff_type, 0, per, time, name, *burst) for buff_type, per, time, name, *burst in rows]


TABLES = [Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53000, 9000, HOLDS + kinds((
    ("StoneSkin", 10, MOMENT, "Stone skin"),
    ("SpiderWeb", 10, MOMENT, "Spider web", SPLASH),
    ("ShadowMarker", 10, MOMENT, "Shadow mark"),
    ("CallForBombing", 10, MOMENT, "Bombardment", SPLASH),
    ("ThunderCloud", 10, MOMENT, "Thunder cloud", SPLASH),
    ("PressureCharge", 10, MOMENT, "Pressure charge", SPLASH),
    ("NebraSkySun", 10, MOMENT, "Sky disc sun", SPLASH),
    ("SnakeHair", 10, MOMENT, "Snake hair", SPLASH),
    ("Suffocation", 5, MOMENT, "Choking"),
    ("BloodCocoon", 5, MOMENT, "Blood cocoon"),
    ("DarkHeal", 10, MOMENT, "Dark mending", SPLASH),
    ("MentalCollapse", 5, MOMENT, "Mind breaking"),
    ("StarNest", 10, MOMENT, "Star nest", SPLASH),
    ("SoulHarvest", 10, MOMENT, "Soul harvest"),
    ("LowTemperature", 10, MOMENT, "Chill"),
    ("NebraSkyMoon", 10, MOMENT, "Sky disc moon", SPLASH),
    ("DontBully", 10, MOMENT, "Don't bully", SPLASH),
    ("LinaSkill3", 10, MOMENT, "Chain light"),
    ("CallMeteo", 10, MOMENT, "Meteor call"),
    ("IH_DeepBleed", 10, MOMENT, "Deep cuts"),
    ("PersistentBleeding", 10, MOMENT, "Lasting wound"),
    ("SoulCrying", 5, MOMENT, "Crying soul"),
    ("Govere", 10, MOMENT, "Govern"),
    ("Nightmare", 5, MOMENT, "Nightmare"),
    ("IN_SurvivalWill", 10, MOMENT, "Will to survive"),
    ("SpiritOfSalvation", 10, MOMENT, "Saving spirit"),
    ("GodOfWar", 10, MOMENT, "God of war"),
)), kept=True),
          Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53037, 9037, kinds((
    ("TrapJail", 0, HOLD, "Trap cage"),
    ("Slow", 10, HOLD, "Slowed"),
    ("Silent", 0, HOLD, "Hushed"),
    ("Silence", 0, HOLD, "Silenced"),
    ("HorizonOfVoid", 10, MOMENT, "Void's horizon"),
    ("Unbeatable", 0, MOMENT, "Unbeatable"),
    ("SummonDeath", 10, MOMENT, "Death's summons"),
    ("Requiem", 10, MOMENT, "Requiem"),
    ("MobRaidMarker", 0, MOMENT, "Raid foe"),
    ("MobBossMarker", 0, MOMENT, "Boss"),
    ("MobMidBossMarker", 0, MOMENT, "Lesser boss"),
    ("MobWarriorMarker", 0, MOMENT, "Warrior foe"),
    ("MobHunterMarker", 0, MOMENT, "Hunter foe"),
    ("MobMageMarker", 0, MOMENT, "Mage foe"),
)), kept=True),
          Table(5059, "Hourglass Mail", "Armor", "icon_armor_01", 53051, 9051, kinds((
    ("Devil_Ignition", 5, MOMENT, "Devil's fire"),
    ("IW_RedIgnition", 5, MOMENT, "Red fire"),
    ("CollabHeroDSkill1", 5, MOMENT, "Guest's purge"),
    ("IW_DelayDeath", 5, MOMENT, "Fading death"),
    ("AncientMedusa", 10, MOMENT, "Medusa's return"),
    ("SeparationOfSouls", 10, MOMENT, "Parted souls"),
    ("FlashIllusion", 0, MOMENT, "Flash"),
    ("SacredEquipment", 10, MOMENT, "Sacred gear"),
    ("MysteriousPowder", 10, MOMENT, "Mysterious powder"),
    ("TimeMachine", 10, MOMENT, "Time machine"),
    ("JordanRiver", 10, MOMENT, "River crossing", SPLASH),
    ("Punishment", 10, MOMENT, "Punishment", SPLASH),
    ("ExtremeColumn", 10, MOMENT, "Extreme column", SPLASH),
    ("EntranceToUnderworld", 10, MOMENT, "Underworld's gate", SPLASH),
    ("DarkPlague", 10, MOMENT, "Dark plague", SPLASH),
    ("DestructionWave", 10, MOMENT, "Wave of ruin", SPLASH),
    ("IN_SkillEarthquake", 10, MOMENT, "Quake", SPLASH),
    ("Phaistos", 10, MOMENT, "Disc of signs", SPLASH),
    ("Devil_Reset", 10, MOMENT, "Devil's reset"),
    ("SummonChickin", 10, MOMENT, "Chicken call", SPLASH),
)), kept=True)]
