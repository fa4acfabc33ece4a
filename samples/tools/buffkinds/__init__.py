"""Tables of buff kinds for the battles a player fights outside the campaign's own fights, one module a
family of kinds; gen_campaign.py turns each table into the pack's Buff and BuffType rows.

Each module of the package holds TABLES: a list of Table rows, each a piece of equipment a player can hold
and wear and the kinds its buffs bring onto the field, one Kind a row. A table's buffs and kinds take
numbers counting up from its first_buff and first_kind; its item is an ordinary piece of the item screen, so
that a hero who wears it carries every kind of the table into any battle."""

import collections
import importlib
import pkgutil

# One kind of a table: its NBuffType name, its value, its percent, its time in seconds (0: while worn), a
# player's name for it, shown over the carrier when it begins, and the explosion row its bursts lay (0: none).
# A kind whose begin shows a scene object of its own names it by begin_path, a key of PATHS (0: none); the
# stacks its rows on one carrier reach by overlap (1: a second row only refreshes the first), and the share
# some kinds wait for (the life left, in percent) by condition.
Kind = collections.namedtuple("Kind", "buff_type value per time name exp_data begin_path overlap condition",
                              defaults=(0, 0, 1, 0))
# A piece of equipment and the kinds it carries: its item number, name, item type (the worn slot) and icon,
# the first Buff and BuffType numbers of its rows, and its kinds; kept: its timed kinds are the piece's own
# (used as a worn buff is, for as long as it is worn) and so outlast the walk to the battle line, which clears
# every timed buff of a unit held where it stands, and act for their time from the battle's start.
Table = collections.namedtuple("Table", "item name item_type icon first_buff first_kind kinds kept",
                               defaults=(False,))
# A kind as gen_campaign writes it (the fields its Buff and BuffType row makers read).
Row = collections.namedtuple("Row", "buff kind buff_type value per time act condition kind_name exp_data begin_path kept "
                             "overlap", defaults=(0, False, 1))

# The numbers the tables of this package own (the ranges of the helpers that write them).
OWNED_BUFFS = frozenset(range(40000, 50000)) | frozenset(range(52000, 56000))
OWNED_BUFF_TYPES = frozenset(range(6000, 8000)) | frozenset(range(8600, 8800)) | frozenset(range(8800, 10000))
OWNED_ITEMS = frozenset(range(5051, 5070)) | frozenset(range(5080, 5085)) | frozenset(range(5085, 5090))
OWNED_STRINGS = range(880, 890)
# The String rows of the scene objects some kinds show as they begin (the client registers each path).
PATHS = {
    880: "bundle/shape/effect/buff/Buff_Betting.prefab",
    881: "bundle/shape/effect/buff/Buff_SkeinOfProphecy.prefab",
    882: "bundle/shape/effect/buff/Buff_SoulFragments.prefab",
    883: "bundle/shape/effect/buff/Buff_Line.prefab",
}

ITEM_GROUPS = {"Weapon": "WeType", "Armor": "ArType", "Gloves": "ArType", "Shose": "ArType"}


def tables():
    """Every table of every module of the package, in the modules' name order."""
    found = []
    for module in sorted(m.name for m in pkgutil.iter_modules(__path__)):
        found.extend(importlib.import_module(f"{__name__}.{module}").TABLES)
    return found


def rows(table):
    """The Buff and BuffType rows of a table's kinds, one of each a kind."""
    return [Row(table.first_buff + n, table.first_kind + n, k.buff_type, k.value, k.per, k.time, 0, k.condition,
                k.name, k.exp_data, k.begin_path, table.kept and k.time > 0, k.overlap)
            for n, k in enumerate(table.kinds)]


def item_row(table, made):
    """The Item row of a table's piece of equipment, listing the buffs made: any job may wear it, it trades and
    sells as any other. It stays out of the item book (show false), and so its buffs out of the options an
    awakening draws, which the book's items give: the awakenings of other items draw as they did."""
    buffs = "".join(f"<buffData><buffIndex>{row.buff}</buffIndex></buffData>" for row in made)
    return (f"  <ItemData>\n    <id>{table.item}</id><sortIndex>{table.item - 5000}</sortIndex>"
            f"<itemName>Item_Name_{table.item}</itemName><itemDesc>Item_Desc_{table.item}</itemDesc>\n"
            f"    <materialKey>{table.item}</materialKey><price>500</price><itemCount>1</itemCount>"
            "<itemCountMax>1</itemCountMax>\n"
            f"    <enhanceAmp>1.0</enhanceAmp><show>false</show><grade>3</grade>"
            f"<itemGroup>{ITEM_GROUPS[table.item_type]}</itemGroup>\n"
            f"    <iconSpriteName>{table.icon}</iconSpriteName><iconAtlasPathIndex>70</iconAtlasPathIndex>"
            f"<itemType>{table.item_type}</itemType><itemUseType>Permanent</itemUseType><JobType>None</JobType>"
            "<itemTrade>Able</itemTrade>\n"
            f"    <itemBuffList>{buffs}</itemBuffList>\n  </ItemData>")


def pack_rows():
    """What the tables add to the pack: the Item rows, the Buff and BuffType rows (as Row) and the item
    names, each table's numbers checked against the package's ranges. Tables of one piece (the same item,
    type and icon: a later batch of kinds on a piece already worn) add their kinds to its buff list."""
    pieces, kinds, names = {}, [], {}
    for table in tables():
        made = rows(table)
        if table.item not in OWNED_ITEMS or any(
                r.buff not in OWNED_BUFFS or r.kind not in OWNED_BUFF_TYPES for r in made):
            raise ValueError(f"buffkinds: the table of item {table.item} has numbers outside the package's")
        first, listed = pieces.setdefault(table.item, (table, []))
        if (first.name, first.item_type, first.icon) != (table.name, table.item_type, table.icon):
            raise ValueError(f"buffkinds: the tables of item {table.item} name different pieces")
        listed.extend(made)
        names[table.item] = table.name
        kinds.extend(made)
    numbers = [r.buff for r in kinds] + [r.kind for r in kinds]
    if len(set(numbers)) != len(numbers):
        raise ValueError("buffkinds: two tables' rows share a number")
    return {item: item_row(table, made) for item, (table, made) in pieces.items()}, kinds, names


def string_rows():
    """The String rows of PATHS, one line a row as the table lays them out."""
    return {key: f"  <Data><id>{key}</id><string>{path}</string></Data>" for key, path in PATHS.items()}
