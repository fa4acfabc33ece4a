"""The Answering Mail: kinds that answer a blow taken or dealt, a skill cast or a walk, kept by the piece (worn
buffs) so that they outlast the walk to the battle line and are on their wearer while the first foes strike
it. The other pieces carry these kinds for a few seconds unkept, which the walk to the line clears before any
blow: on the mail they last thirty seconds at a tenth of the blow, and the hidden edge, which keeps its
carrier from base attacks while it lasts, three. A troop weak enough that the first stage's foes live to
strike its wearer wins that stage with the mail as without.

Beside it the Fallen Ward, whose kinds answer its wearer's fall: it fells him and raises him again."""

from . import Kind, Table

# The splash of the sample strike: the area the bursts of the mail lay (the lantern's haze keeps it as the
# place a striking foe is sent back to).
SPLASH = 4101
# The seconds of the mail's kinds, and of the hidden edge's.
WHILE = 30
HIDDEN = 3

# The mail's kinds of (kind, name[, explosion]) rows, each a tenth for the mail's seconds.
ANSWERS = [Kind(buff_type, 0, 10, WHILE, name, *burst) for buff_type, name, *burst in (
    ("StormCurtain", "Storm curtain"), ("MentalExtracting", "Mind draw"), ("RuneGate", "Rune gate"),
    ("LanternDistortion", "Lantern haze", SPLASH), ("SuckSoulFragment", "Soul gathering"),
    ("SuperStrength", "Great strength"), ("Interview", "Interview"), ("IceMark", "Ice mark"),
    ("IA_IceArmor", "Ice armour"), ("DeepSolitude", "Deep solitude"), ("Decompose", "Decay", SPLASH),
    ("BoomerangShield", "Boomerang shield"), ("BloodSuckShield", "Blood shield"), ("ShieldOfKing", "King's shield"),
    ("IA_SkillDefeasance", "Skill ward"), ("TargetOfAssassination", "Marked for death"), ("Allergy", "Allergy"),
    ("ThorShield", "Thunder shield"), ("IH_DeepBleed", "Deep cuts"), ("PersistentBleeding", "Lasting wound"))]

TABLES = [Table(5060, "Answering Mail", "Armor", "icon_armor_01", 53200, 9200,
                ANSWERS + [Kind("HideCritical", 0, 10, HIDDEN, "Hidden edge")], kept=True)]

# A second batch on the mail: kinds it carries on more than one line, so that the later lines meet the first
# as it stands on the wearer: the rock, paper and scissors three times, stacking to four (the third stack
# plays its hand, and the stacks run out one by one), the mirror of atoms, the thrill's high note and Chloe's
# chill twice each, where a second line only refreshes the first.
STACKED = [Kind("RPS", 0, 10, WHILE, "Rock paper scissors", 0, 0, 4)] * 3 + [
    Kind(buff_type, 0, 10, WHILE, name) for buff_type, name in (
        ("AtomCopy", "Mirror of atoms"), ("HighnoteOfThrill", "Thrill's high note"), ("ChloeSkill3", "Chloe's chill"))
    for _ in range(2)]

TABLES.append(Table(5060, "Answering Mail", "Armor", "icon_armor_01", 53230, 9230, STACKED, kept=True))

# The Fallen Ward's kinds, for a second fight: the guest's storm, which fells a carrier whose mana stands at
# its share or below (all of it: the wearer falls within the storm's three seconds), the guest's finale
# draining a hundredth of its mana each second, and the reviving ward that raises the fallen wearer at half
# its life, who fights on.
FALLEN = [
    Kind("CollabHeroDUltimate", 0, 100, HIDDEN, "Guest's storm"),
    Kind("CollabHeroBUltimate", 0, 1, HIDDEN, "Guest's finale"),
    Kind("IA_Revive", 0, 50, WHILE, "Reviving ward"),
]

TABLES.append(Table(5061, "Fallen Ward", "Gloves", "icon_gloves_01", 53250, 9250, FALLEN, kept=True))

# A second batch on the ward: the spell ward, which cancels its wearer's own spells for three seconds.
TABLES.append(Table(5061, "Fallen Ward", "Gloves", "icon_gloves_01", 53260, 9260, [
    Kind("ImmuneAP", 0, 0, HIDDEN, "Spell ward")], kept=True))

# A third batch on the ward: the will to survive, which mends two hundredths of its wearer's life each second
# while he stands at 60 % of it or below (as he does, raised at half).
TABLES.append(Table(5061, "Fallen Ward", "Gloves", "icon_gloves_01", 53261, 9261, [
    Kind("IN_SurvivalWill", 0, 2, WHILE, "Will to survive", condition=60)], kept=True))

# A fourth batch on the ward: the void's horizon on two lines, the second refreshing the first, three seconds.
TABLES.append(Table(5061, "Fallen Ward", "Gloves", "icon_gloves_01", 53262, 9262,
                    [Kind("HorizonOfVoid", 0, 10, HIDDEN, "Void's horizon")] * 2, kept=True))
