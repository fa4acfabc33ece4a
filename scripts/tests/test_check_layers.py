"""Tests of scripts/check-layers over small trees of their own: python3 -m unittest discover -s scripts/tests."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "check-layers")

FLOORS = """# Layers

## Floors

1. `engine/`
2. `client/base`: the utilities (no files yet).
3. `client/gui`
4. `client/heroes`, `client/items`: side by side.
5. `client/content`
6. `tests`

## Exceptions

{exceptions}

## Afterwards

- `client/gui/NBox.h` -> `client/heroes/NHeroList.h`: outside the section, so never read.
"""

SLOT_EXCEPTION = "- `client/gui/NSlotBox.cpp` -> `client/items/NItemSlot.h`: the box keeps its slot typed."

# A tree that keeps to the floors with one exception in use; each case adds or replaces files and exceptions.
TREE = {
    "engine/core/Ref.h": "#pragma once\n#include <vector>\n",
    "client/gui/NBox.h": '#pragma once\n#include "engine/core/Ref.h"\n',
    "client/gui/NSlotBox.cpp": '#include "client/gui/NBox.h"\n#include "client/items/NItemSlot.h"\n',
    "client/items/NItemSlot.h": '#pragma once\n#include "client/gui/NBox.h"\n',
    "client/heroes/NHeroList.h": '#pragma once\n#include "client/gui/NBox.h"\n',
    "client/content/NClientContent.cpp":
        '#include "client/heroes/NHeroList.h"\n#include "client/items/NItemSlot.h"\n#include "generated/X.h"\n',
    # A test's fixture beside it, named from the test's folder; gtest is no file of the tree.
    "tests/client/gui/Fixture.h": '#pragma once\n#include "gtest/gtest.h"\n#include "client/gui/NBox.h"\n',
    "tests/client/gui/BoxTest.cpp": '#include "Fixture.h"\n#include "client/content/NClientContent.cpp"\n',
    "client/CMakeLists.txt": '#include "client/heroes/NHeroList.h"\n',
}


def gui_boxes(count):
    """COUNT gui files that each include the item slot, and an exception for each."""
    files = {f"client/gui/NBox{i}.cpp": '#include "client/items/NItemSlot.h"\n' for i in range(count)}
    exceptions = [f"- `client/gui/NBox{i}.cpp` -> `client/items/NItemSlot.h`: box {i}." for i in range(count)]
    return files, exceptions


class CheckLayersTest(unittest.TestCase):
    def run_check(self, files=None, exceptions=(SLOT_EXCEPTION,), layers=None):
        with tempfile.TemporaryDirectory() as root:
            tree = dict(TREE, **(files or {}))
            tree["docs/design/layers.md"] = layers if layers is not None else FLOORS.format(
                exceptions="\n".join(exceptions))
            for path, text in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True,
                                  timeout=60)
        self.assertEqual(done.stderr, "")
        return done.returncode, done.stdout.splitlines()

    def test_cases(self):
        # With the slot box's, thirty exceptions and thirty-one.
        boxes30, exceptions30 = gui_boxes(29)
        boxes31, exceptions31 = gui_boxes(30)
        # name, files added or replaced, exceptions, exit code, lines the report holds, its last line holds
        cases = [
            ("keeps to the floors", {}, [SLOT_EXCEPTION], 0, [],
             "every include keeps to the floors of docs/design/layers.md (7 rooms, 1 exception)"),
            ("an include from a room to a higher one",
             {"client/gui/NBox.cpp": '#include "client/gui/NBox.h"\n#include "client/heroes/NHeroList.h"\n'},
             [SLOT_EXCEPTION], 1,
             ["client/gui/NBox.cpp:2: includes client/heroes/NHeroList.h (client/gui may not include "
              "client/heroes, on a higher floor)", "  client/gui -> client/heroes: 1"],
             "1 include runs against the floors unlisted"),
            ("an include named from the file's folder",
             {"client/gui/NBox.cpp": '#include "../heroes/NHeroList.h"\n'}, [SLOT_EXCEPTION], 1,
             ["client/gui/NBox.cpp:1: includes client/heroes/NHeroList.h (client/gui may not include "
              "client/heroes, on a higher floor)"], "1 include runs against the floors unlisted"),
            ("the engine includes the client", {"engine/core/Ref.h": '#include "client/gui/NBox.h"\n'},
             [SLOT_EXCEPTION], 1, ["engine/core/Ref.h:1: includes client/gui/NBox.h (engine may not include "
                                   "client/gui, on a higher floor)"],
             "1 include runs against the floors unlisted"),
            ("rooms on one floor include each other",
             {"client/heroes/NHeroList.h": '#include "client/items/NItemSlot.h"\n',
              "client/items/NItemSlot.h": '#include "client/heroes/NHeroList.h"\n'},
             [SLOT_EXCEPTION], 1,
             ["client/heroes/NHeroList.h:1: includes client/items/NItemSlot.h (client/heroes may not include "
              "client/items, on its own floor)"],
             "2 includes run against the floors unlisted"),
            ("an unlisted include of a listed file",
             {"client/gui/NSlotBox.h": '#include "client/items/NItemSlot.h"\n'}, [SLOT_EXCEPTION], 1,
             ["client/gui/NSlotBox.h:1: includes client/items/NItemSlot.h (client/gui may not include "
              "client/items, on a higher floor)"], "1 include runs against the floors unlisted"),
            ("the listed include is gone", {}, [], 1,
             ["client/gui/NSlotBox.cpp:2: includes client/items/NItemSlot.h (client/gui may not include "
              "client/items, on a higher floor)"], "1 include runs against the floors unlisted"),
            ("an exception that no include matches", {},
             [SLOT_EXCEPTION, "- `client/gui/NBox.h` -> `client/items/NItemSlot.h`: it once did."], 1,
             ["docs/design/layers.md:15: the exception client/gui/NBox.h -> client/items/NItemSlot.h is stale "
              "(no such include)"], "1 exception is stale"),
            ("an exception the floors allow", {},
             [SLOT_EXCEPTION, "- `client/items/NItemSlot.h` -> `client/gui/NBox.h`: not needed."], 1,
             ["docs/design/layers.md:15: the exception client/items/NItemSlot.h -> client/gui/NBox.h is stale "
              "(the floors allow it)"], "1 exception is stale"),
            ("thirty exceptions", boxes30, [SLOT_EXCEPTION] + exceptions30, 0, [], "(7 rooms, 30 exceptions)"),
            ("thirty-one exceptions", boxes31, [SLOT_EXCEPTION] + exceptions31, 1, [], "31 exceptions, more than 30"),
            ("a room that no floor names",
             {"client/events/NEvent.cpp": '#include "client/gui/NBox.h"\n',
              "client/gui/NBox.cpp": '#include "client/events/NEvent.h"\n', "client/events/NEvent.h": ""},
             [SLOT_EXCEPTION], 1,
             ["client/events/: 2 source files in a room that no floor names",
              "client/gui/NBox.cpp:1: includes client/events/NEvent.h, whose room client/events is on no floor"],
             "1 include of a room on no floor; 2 source files in a room on no floor"),
        ]
        for name, files, exceptions, code, lines, last in cases:
            with self.subTest(name):
                got_code, output = self.run_check(files, exceptions)
                self.assertEqual(got_code, code, output)
                for line in lines:
                    self.assertIn(line, output)
                self.assertIn(last, output[-1])
                self.assertTrue(output[-1].startswith("check-layers: "), output[-1])

    def test_unreadable_lists(self):
        no_exceptions = FLOORS.split("## Exceptions")[0]
        cases = [
            ("no exceptions section", no_exceptions, 'has no "## Exceptions" section'),
            ("an exception without its reason", FLOORS.format(
                exceptions="- `client/gui/NSlotBox.cpp` -> `client/items/NItemSlot.h`:"),
             "docs/design/layers.md:14: an exception reads `FILE` -> `INCLUDED FILE`: reason"),
            ("an exception listed twice", FLOORS.format(exceptions=SLOT_EXCEPTION + "\n" + SLOT_EXCEPTION),
             "docs/design/layers.md:15: the exception client/gui/NSlotBox.cpp -> client/items/NItemSlot.h is "
             "listed twice"),
            ("a floor without a room", FLOORS.replace("5. `client/content`", "5. the composition root"),
             "docs/design/layers.md:9: a floor names its rooms first, in backticks"),
            ("a room on two floors", FLOORS.replace("5. `client/content`", "5. `client/gui`"),
             "docs/design/layers.md:9: the room client/gui is on two floors"),
        ]
        for name, layers, message in cases:
            with self.subTest(name):
                code, output = self.run_check(layers=layers)
                self.assertEqual(code, 1, output)
                self.assertEqual(len(output), 1, output)
                self.assertIn(message, output[-1])


if __name__ == "__main__":
    unittest.main()
