"""The omen gear: pieces of equipment a player's hero wears whose buffs are kinds that act on a trigger (a
blow dealt or taken, a skill cast, a kill, a buff arriving, the elements' ratio) or that carry no behaviour
of their own. A hero wearing one carries each kind from the battle's start; the kinds act as the battle
meets their triggers, each at a modest share, so that a troop that wins a fight without the gear wins it
with it. No chest, shop or reward gives the gear: start accounts hold it."""
import collections

# One row a kind: the kind's name in the battle, its value, its percent, its time (its active copy's time,
# where the kind puts one up), and the name a player sees over the carrier.
Kind = collections.namedtuple("Kind", "buff_type value per act kind_name")
Gear = collections.namedtuple("Gear", "item item_type name sort kinds")

# Elements by their names in the kinds and the words a player reads.
ELEMENTS = (("Water", "Tide"), ("Fire", "Flame"), ("Wind", "Gale"), ("Earth", "Stone"), ("Dark", "Shade"),
            ("Light", "Dawn"), ("Super", "Star"))

# Kinds that answer a trigger: a blow of a foe of an element turned aside now and then (one in ten), a share
# of a blow, a heal or a spell's cost, and the ratios of the elements bent by a tenth. The carrier's own
# debuffs (the burn on its casts, the cold skin) stay at 5 %. No control goes on the gear, nor a kind that
# keeps its carrier from casting or from dying: carried from the start, a jail would hold its hero where it
# stands, a silence keep it from every skill and a guard against death make it unbeatable, the whole battle.
OMEN_KINDS = tuple(
    [Kind(f"AwImmuneAd{element}", 0, 10, 0, f"{word} parry") for element, word in ELEMENTS]
    + [Kind(f"AwImmuneAp{element}", 0, 10, 0, f"{word} veil") for element, word in ELEMENTS]
    + [Kind(buff_type, 0, per, act, name) for buff_type, per, act, name in (
        ("InstantHeal", 10, 0, "Quick mend"), ("Response", 10, 0, "Riposte"),
        ("CriticalAttack", 10, 0, "Keen strike"),
        ("BloodDrink", 5, 0, "Blood drink"), ("Dazzling", 10, 2, "Dazzle"),
        ("IceMark", 10, 2, "Ice mark"), ("Rohan", 10, 0, "Rider's charge"), ("BurnInside", 5, 0, "Inner burn"),
        ("ElementDestruction", 10, 0, "Element breaker"), ("AtomCopy", 10, 0, "Mirror of atoms"),
        ("AtomDecomposition", 10, 0, "Atom split"), ("AtomAmplification", 10, 0, "Atom surge"),
        ("ElecShield", 10, 0, "Static shield"), ("ItemAdReflect", 10, 0, "Thorned mail"),
        ("ItemApReflect", 10, 0, "Mirrored mail"), ("Hardness", 10, 0, "Hardened skin"),
        ("AbyssCurse", 10, 2, "Abyss curse"), ("ColdSkin", 5, 0, "Cold skin"),
        ("ThrowStrength", 10, 0, "Mighty throw"), ("IndomitableWill", 10, 0, "Indomitable will"),
        ("CollabHeroBSkill2", 10, 0, "Guest's edge"), ("CollabHeroCSkill1", 10, 0, "Guest's cover"),
        ("CollabHeroESkill1", 10, 0, "Guest's answer"), ("HsienSkill3", 10, 0, "Hermit's art"),
        ("AncientProtection", 10, 0, "Ancient ward"), ("IA_IceArmor", 10, 0, "Ice armour"),
        ("IH_CollectKill", 10, 0, "Trophy hunter"), ("IR_StealAp", 10, 0, "Spell thief"),
        ("IR_BoostSuck", 10, 0, "Greedy boost"), ("RoadTrial_Team", 10, 0, "Road companions"))])

GEAR = (Gear(5055, "Armor", "Mail of Omens", 241, OMEN_KINDS),)

# The numbers the gear's rows take: buffs, then buff types, one a kind in the order of the gear above.
BUFFS = range(45000, 45100)
BUFF_TYPES = range(7000, 7100)

Row = collections.namedtuple("Row", "buff kind buff_type value per time act condition kind_name")


def rows():
    """Each kind of the gear as a Buff and BuffType row's cells, numbered in order (the gear's item with
    the buffs it carries)."""
    out, items = [], {}
    for gear in GEAR:
        buffs = []
        for kind in gear.kinds:
            n = len(out)
            out.append(Row(BUFFS[n], BUFF_TYPES[n], kind.buff_type, kind.value, kind.per, 0, kind.act, 0,
                           kind.kind_name))
            buffs.append(BUFFS[n])
        items[gear.item] = (gear, buffs)
    return out, items


def item_row(gear, buffs):
    """The ItemData row of a piece of gear: worn by a hero of any job, held by one, never traded, and kept
    out of the item book as the start accounts alone hold it."""
    listed = "".join(f"<buffData><buffIndex>{buff}</buffIndex></buffData>" for buff in buffs)
    return (f"  <ItemData>\n    <id>{gear.item}</id><sortIndex>{gear.sort}</sortIndex>"
            f"<itemName>Item_Name_{gear.item}</itemName><itemDesc>Item_Desc_{gear.item}</itemDesc>\n"
            "    <price>0</price><itemCount>1</itemCount><itemCountMax>1</itemCountMax><enhanceAmp>1.0</enhanceAmp>"
            "<show>false</show><grade>3</grade><itemGroup>ArType</itemGroup>\n"
            "    <iconSpriteName>icon_armor_01</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>"
            f"<itemType>{gear.item_type}</itemType><itemUseType>Permanent</itemUseType><JobType>None</JobType>"
            "<itemTrade>Disable</itemTrade>\n"
            f"    <itemBuffList>{listed}</itemBuffList>\n  </ItemData>")


def item_names():
    return {gear.item: gear.name for gear in GEAR}
