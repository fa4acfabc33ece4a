"""The two transformations worn on one piece: the Mantle of Forms. Each turns its wearer into another hero's row
(Kaya, Dorn) for five seconds from the battle's start at a tenth; each end rebuilds the wearer's gear, which
begins both again, and so through the next wave."""

from . import Kind, Table

TABLES = [Table(5080, "Mantle of Forms", "Armor", "icon_armor_01", 52000, 8600, [
    Kind("ArmorOfGod", 1003, 10, 5, "God's armour"),
    Kind("CollabHeroAUltimate", 1004, 10, 5, "Guest's form"),
])]
