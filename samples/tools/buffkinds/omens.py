"""The omen gear: pieces of equipment whose buffs are kinds that act on a trigger (a blow dealt or taken, a
skill cast, a kill, a buff arriving, the elements' ratio) or that carry no behaviour of their own. A hero
wearing one carries each kind from the battle's start; the kinds act as the battle meets their triggers, each
at a modest share, so that a troop that wins a fight without the gear wins it with it.

No control goes on the gear, nor a kind that keeps its carrier from casting or from dying: carried from the
start, a jail would hold its hero where it stands, a silence keep it from every skill and a guard against
death make it unbeatable, the whole battle."""
from buffkinds import Kind, Table

# Elements by their names in the kinds and the words a player reads.
ELEMENTS = (("Water", "Tide"), ("Fire", "Flame"), ("Wind", "Gale"), ("Earth", "Stone"), ("Dark", "Shade"),
            ("Light", "Dawn"), ("Super", "Star"))

# The mail's kinds answer a trigger: a blow of a foe of an element turned aside now and then (one in ten), a
# share of a blow, a heal or a spell's cost, and the ratios of the elements bent by a tenth. The carrier's
# own debuffs (the burn on its casts, the cold skin) stay at 5 %.
OMEN_KINDS = (
    [Kind(f"AwImmuneAd{element}", 0, 10, 0, f"{word} parry") for element, word in ELEMENTS]
    + [Kind(f"AwImmuneAp{element}", 0, 10, 0, f"{word} veil") for element, word in ELEMENTS]
    + [Kind(buff_type, 0, per, 0, name) for buff_type, per, name in (
        ("InstantHeal", 10, "Quick mend"), ("Response", 10, "Riposte"), ("CriticalAttack", 10, "Keen strike"),
        ("BloodDrink", 5, "Blood drink"), ("Dazzling", 10, "Dazzle"), ("IceMark", 10, "Ice mark"),
        ("Rohan", 10, "Rider's charge"), ("BurnInside", 5, "Inner burn"),
        ("ElementDestruction", 10, "Element breaker"), ("AtomCopy", 10, "Mirror of atoms"),
        ("AtomDecomposition", 10, "Atom split"), ("AtomAmplification", 10, "Atom surge"),
        ("ElecShield", 10, "Static shield"), ("ItemAdReflect", 10, "Thorned mail"),
        ("ItemApReflect", 10, "Mirrored mail"), ("Hardness", 10, "Hardened skin"), ("AbyssCurse", 10, "Abyss curse"),
        ("ColdSkin", 5, "Cold skin"), ("ThrowStrength", 10, "Mighty throw"),
        ("IndomitableWill", 10, "Indomitable will"), ("CollabHeroBSkill2", 10, "Guest's edge"),
        ("CollabHeroCSkill1", 10, "Guest's cover"), ("CollabHeroESkill1", 10, "Guest's answer"),
        ("HsienSkill3", 10, "Hermit's art"), ("AncientProtection", 10, "Ancient ward"),
        ("IA_IceArmor", 10, "Ice armour"), ("IH_CollectKill", 10, "Trophy hunter"), ("IR_StealAp", 10, "Spell thief"),
        ("IR_BoostSuck", 10, "Greedy boost"), ("RoadTrial_Team", 10, "Road companions"))])

# The grips' kinds: the strikes and marks a blow leaves (a raging swing's burst, a storm of blades, a wager
# turned), shields that turn a shot back, at a tenth or less; kinds with no behaviour of their own, each shown
# over its carrier as every such kind is; and the mana, its mending and the speed raised by a point.
PORTENT_KINDS = [Kind(buff_type, value, per, 0, name) for buff_type, value, per, name in (
    ("RageSwing", 0, 10, "Raging swing"), ("DragonShape", 0, 10, "Dragon's shape"),
    ("StormFencing", 0, 10, "Storm fencing"), ("Protocol", 0, 10, "Protocol"), ("ShortOut", 0, 10, "Short circuit"),
    ("SharpCrack", 0, 10, "Sharp crack"), ("MagicAmp", 0, 10, "Spell amplifier"),
    ("ReverseBet", 0, 10, "Reversed wager"), ("CollabHeroASkill2", 0, 10, "Guest's shot"),
    ("RoadTrial_Enemy", 0, 10, "Road rivals"), ("ManaRegen", 1, 0, "Mana spring"),
    ("ManaRegenPersent", 0, 1, "Mana well"), ("RoughSkin", 0, 5, "Rough skin"), ("ResistDecBuff", 0, 1, "Worn ward"),
    ("WaterAdUp", 0, 5, "Tide's edge"), ("ShieldBearer", 0, 10, "Shield bearer"), ("SharpBlade", 0, 5, "Sharp blade"),
    ("SteelShield", 0, 10, "Steel shield"), ("SprintRush", 0, 5, "Sprint"), ("RainShower", 0, 5, "Rain shower"),
    ("Sight", 0, 5, "Keen sight"), ("Speed", 0, 1, "Quick step"), ("Mana", 1, 0, "Deeper focus"))]

# The blade's kinds: mends and marks that a blow, a kill or a skill sets off (a drawn life, a rescue, a
# written page, a rune), shields that take a tenth of a blow, and blasts and strikes a tenth strong. A guard
# that blocks skills on a cool-down stays off: the table gives no cool-down, and it would block every one.
SIGN_KINDS = [Kind(buff_type, 0, 10, 0, name) for buff_type, name in (
    ("BloodLineSuck", "Bloodline draw"), ("Giant", "Giant's stride"), ("LifeExtraction", "Life extraction"),
    ("ThunderStrike", "Thunder strike"), ("DeathSickle", "Death's sickle"), ("SteelPile", "Steel pile"),
    ("SwiftBattle", "Swift battle"), ("CollabHeroCUltimate", "Guest's finale"), ("CollabHeroDSkill2", "Guest's mend"),
    ("SaveColleague", "Comrade's rescue"), ("IR_LifeWellBaseAtt", "Well of life"), ("WriteBook", "Written page"),
    ("Devil_Void", "Devil's void"), ("WeakPointAttack", "Weak point"), ("ExplosionMarker", "Blast mark"),
    ("HighnoteOfThrill", "Thrill's high note"), ("WriteOnceMore", "Written again"),
    ("IA_DelayHeal", "Slow mending ward"), ("AbsorptionExp", "Absorbing ward"), ("Transfusion", "Transfusion"),
    ("ShadowTent", "Shadow tent"), ("WordShield", "Word shield"), ("BoomerangShield", "Boomerang shield"),
    ("AntiMagic86", "Spell breaker"), ("SoulFragments", "Soul fragments"), ("WormNest", "Worm nest"),
    ("TimeControl", "Time control"), ("Devil_Rune", "Devil's rune"), ("Devil_Shock", "Devil's shock"))]

# The boots' kinds: the heroes' own skill kinds in their carried form, which answer a blow, a cast or a foe's
# arrival (a wound's share, an assassin's mark, the knots of fate, a frost that holds a foe a moment), each a
# tenth strong. The transformations stay off: their end rebuilds the hero's ability, which ends and begins the
# gear's buffs again, so two worn on gear ended and rebuilt each other until the client crashed.
TIDING_KINDS = [Kind(buff_type, 0, 10, 0, name) for buff_type, name in (
    ("Injury", "Open wound"), ("Assassination", "Assassin's mark"), ("LightSword", "Light sword"),
    ("KnotsOfFate", "Knots of fate"), ("ForceDoorOpen", "Forced door"), ("TimeMachine", "Time machine"),
    ("HealingPower", "Healing power"), ("MysteriousPowder", "Mysterious powder"), ("Interview", "Interview"),
    ("RPS", "Rock, paper, scissors"), ("CollabHeroCSkill2", "Guest's guard"), ("CallDragon", "Dragon's call"),
    ("MaylinUltimate", "Maylin's finale"), ("IN_SkillStealEquip", "Gear thief"), ("ChloeSkill3", "Chloe's chill"),
    ("PersistentBleeding", "Lasting bleed"), ("IA_Fear", "Dread"), ("GraceOfIce", "Grace of ice"),
    ("ShoutOfOppression", "Oppressing shout"), ("ColdFrost", "Cold frost"))]

TABLES = [Table(5055, "Mail of Omens", "Armor", "icon_armor_01", 45000, 7000, OMEN_KINDS),
          Table(5056, "Grips of Portent", "Gloves", "icon_gloves_01", 45100, 7100, PORTENT_KINDS),
          Table(5057, "Blade of Signs", "Weapon", "icon_sword_01", 45200, 7200, SIGN_KINDS),
          Table(5058, "Boots of Tidings", "Shose", "icon_shoes_01", 45300, 7300, TIDING_KINDS)]
