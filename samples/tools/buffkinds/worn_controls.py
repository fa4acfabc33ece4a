"""Kinds that hold, turn or change their carrier for a moment: worn on the Pathfinder's Mail beside its stat
kinds. Each lasts a second and a half from the battle's start, so that the wearer, held at first, then fights
as before; the shape changes take a tenth off."""

from . import Kind, Table

HOLD = 1.5

TABLES = [Table(5051, "Pathfinder's Mail", "Armor", "icon_armor_01", 40400, 6400, [
    Kind("MagicJail", 0, 0, HOLD, "Magic cage"),
    Kind("Airbone", 0, 0, HOLD, "Thrown up"),
    Kind("AbsTimeStun", 0, 0, HOLD, "Time stop"),
    Kind("KickMarker", 0, 0, HOLD, "Kicked"),
    Kind("SkullFear", 0, 10, HOLD, "Skull fear"),
    Kind("Captivation", 0, 0, HOLD, "Captivated"),
    Kind("DarkMarker", 0, 0, HOLD, "Dark mark"),
    Kind("GlideAttker", 0, 0, HOLD, "Glide strike"),
    Kind("Anchor", 0, 0, HOLD, "Anchored"),
    Kind("WaterJail", 0, 0, HOLD, "Water cage"),
    Kind("Taken", 0, 0, HOLD, "Seized"),
    Kind("Provocation", 0, 0, HOLD, "Provoked"),
    Kind("Sleep", 0, 0, HOLD, "Asleep"),
    Kind("IceJail", 0, 0, HOLD, "Ice cage"),
    Kind("GazeOfFear", 0, 0, HOLD, "Fearful gaze"),
    Kind("KissOfSnake", 0, 0, HOLD, "Snake's kiss"),
    Kind("Convict", 0, 0, HOLD, "Convicted"),
    Kind("StunPunch", 0, 0, HOLD, "Stunning punch"),
    Kind("Coma", 0, 0, HOLD, "Coma"),
    Kind("Deacon", 0, 0, HOLD, "Deacon's hold"),
    Kind("KnockBackVerticality", 0, 0, HOLD, "Knocked up"),
    Kind("IW_MindControl", 0, 0, HOLD, "Mind control"),
    Kind("WildCard", 0, 0, HOLD, "Wild card"),
    Kind("ForceJail", 0, 0, HOLD, "Force cage"),
    Kind("HuntingSpot", 0, 10, HOLD, "Hunting ground"),
    Kind("Drunken", 0, 0, HOLD, "Drunken"),
    Kind("Heating", 0, 0, HOLD, "Overheated"),
    Kind("Betrayal", 0, 0, HOLD, "Betrayal"),
    Kind("HidingArrow", 0, 0, HOLD, "Hidden arrow"),
    Kind("MakingAshes", 0, 0, HOLD, "Ashes"),
    Kind("ProvocationBase", 0, 0, HOLD, "Taunted"),
    Kind("MakeChild", 0, 10, HOLD, "Shrunk"),
    Kind("WhipOfPain", 0, 0, HOLD, "Whip of pain"),
    Kind("Projection", 0, 0, HOLD, "Projection"),
    Kind("Polymorph", 0, 0, HOLD, "Polymorphed"),
])]
