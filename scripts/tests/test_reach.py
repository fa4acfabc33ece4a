"""The fold of scripts/reach over a small gcov fixture: python3 -m unittest discover -s scripts/tests."""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load_reach():
    loader = importlib.machinery.SourceFileLoader("reach", os.path.join(SCRIPTS, "reach"))
    spec = importlib.util.spec_from_loader("reach", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


reach = load_reach()
ROOT = "/src"


def function(name, line, count):
    return {"name": "_Z" + name, "demangled_name": name, "start_line": line, "execution_count": count}


# Two unity objects, as gcov reads them: both hold the header's inline function, whose count lands in the one
# copy the linker kept; the second object also holds a store's file (listed in the note), a system header, a
# generated header and a test.
DOCUMENTS = [
    {"current_working_directory": "/src/build/coverage", "files": [
        {"file": "/src/client/battle/NBattle.cpp",
         "functions": [function("NBattle::Start()", 10, 3), function("NBattle::Stop()", 20, 0)]},
        {"file": "/src/client/battle/NBattle.h", "functions": [function("NBattle::Frame() const", 8, 7)]},
        {"file": "/src/client/battle/bufftypes/NBuffPoison.cpp",
         "functions": [function("NBuffPoison::Tick()", 5, 0)]},
    ]},
    {"current_working_directory": "/src/build/coverage", "files": [
        {"file": "/src/client/battle/NBattle.h", "functions": [function("NBattle::Frame() const", 8, 0)]},
        {"file": "../../client/net/platform/NStoreBridge.cpp",
         "functions": [function("NStoreBridge::Buy()", 3, 0), function("NStoreBridge::Restore()", 9, 0)]},
        {"file": "/src/engine/core/Task.cpp", "functions": [function("eng::Task::Resume()", 40, 1)]},
        {"file": "/usr/include/c++/12/bits/vector.tcc", "functions": [function("std::vector<int>::push()", 1, 5)]},
        {"file": "/src/build/coverage/client/wire/schema/Request_generated.h",
         "functions": [function("Request::Verify()", 2, 0)]},
        {"file": "/src/tests/client/battle/BattleTest.cpp", "functions": [function("TestBody()", 4, 1)]},
    ]},
]

NOTE = """# Reach

## Files that cannot run here

Left out of the goal figures.

- `client/net/platform/NStoreBridge.cpp`: the store's kit.
- `client/net/platform/NGone.cpp`: a file since removed.

## Afterwards

- `client/battle/NBattle.cpp`: outside the section, so never read.
"""


class FoldTest(unittest.TestCase):
    def setUp(self):
        self.files = reach.fold(DOCUMENTS, ROOT)

    def test_a_header_function_of_two_objects_counts_once_and_ran_if_either_ran(self):
        self.assertEqual(self.files["client/battle/NBattle.h"], {("NBattle::Frame() const", 8): True})

    def test_only_the_client_and_the_engine_are_counted(self):
        self.assertEqual(sorted(self.files), [
            "client/battle/NBattle.cpp", "client/battle/NBattle.h", "client/battle/bufftypes/NBuffPoison.cpp",
            "client/net/platform/NStoreBridge.cpp", "engine/core/Task.cpp"])

    def test_the_reach_lines_count_every_folder_at_every_depth(self):
        self.assertEqual(reach.reach_lines(reach.figures(self.files)), [
            "reach client 2 6",
            "reach client/battle 2 4",
            "reach client/battle/bufftypes 0 1",
            "reach client/net 0 2",
            "reach client/net/platform 0 2",
            "reach engine 1 1",
            "reach engine/core 1 1",
        ])

    def test_a_listed_file_is_left_out_of_the_goal_only(self):
        listed = reach.listed_files(NOTE)
        self.assertEqual(listed, [("client/net/platform/NStoreBridge.cpp", "the store's kit."),
                                  ("client/net/platform/NGone.cpp", "a file since removed.")])
        goal = reach.figures(self.files, {path for path, _ in listed})
        self.assertEqual(goal["client"], [2, 4])
        self.assertNotIn("client/net", goal)
        self.assertEqual(reach.figures(self.files)["client"], [2, 6])

    def test_the_lists_name_the_files_and_functions_that_never_ran(self):
        with tempfile.TemporaryDirectory() as out:
            reach.write_lists(out, self.files, ["client/battle/NBattle.cpp", "client/devtools/debug/NDebug.cpp"],
                              {"client/net/platform/NStoreBridge.cpp"})
            with open(os.path.join(out, "files-never-run.txt"), encoding="utf-8") as f:
                never = [line for line in f.read().splitlines() if not line.startswith("#")]
            with open(os.path.join(out, "functions-never-run.txt"), encoding="utf-8") as f:
                functions = [line for line in f.read().splitlines() if not line.startswith("#")]
            with open(os.path.join(out, "files-without-functions.txt"), encoding="utf-8") as f:
                without = [line for line in f.read().splitlines() if not line.startswith("#")]
        self.assertEqual(never, ["client/battle/bufftypes/NBuffPoison.cpp 1",
                                 "client/net/platform/NStoreBridge.cpp 2 (listed)"])
        self.assertEqual(functions, [
            "client/battle/NBattle.cpp 1 of 2", "  20 NBattle::Stop()",
            "client/battle/bufftypes/NBuffPoison.cpp 0 of 1", "  5 NBuffPoison::Tick()",
            "client/net/platform/NStoreBridge.cpp 0 of 2 (listed)", "  3 NStoreBridge::Buy()",
            "  9 NStoreBridge::Restore()"])
        self.assertEqual(without, ["client/devtools/debug/NDebug.cpp"])


class CountsTest(unittest.TestCase):
    def test_the_counts_are_cleared_and_only_the_objects_nclient_is_linked_from_are_read(self):
        names = ["client/CMakeFiles/client.dir/Unity/unity_0_cxx.cxx",
                 "client/CMakeFiles/client.dir/battle/bufftypes/NBuffPoison.cpp",
                 "engine/CMakeFiles/eng.dir/Unity/unity_1_cxx.cxx",
                 "testing/CMakeFiles/nclient_testing.dir/Unity/unity_0_cxx.cxx",
                 "apps/CMakeFiles/nclient.dir/nclient/main.cpp",
                 "apps/CMakeFiles/nstandin.dir/nstandin/main.cpp",
                 "tests/client/CMakeFiles/test_client_battle.dir/Unity/unity_0_cxx.cxx",
                 "CMakeFiles/3.25.1/CompilerIdCXX/a-CMakeCXXCompilerId"]
        with tempfile.TemporaryDirectory() as build:
            for name in names:
                os.makedirs(os.path.dirname(os.path.join(build, name)), exist_ok=True)
                for ending in (".gcno", ".gcda"):
                    open(os.path.join(build, name + ending), "w").close()
            read = [os.path.relpath(path, build) for path in reach.clear_counts(build)]
            left = [os.path.relpath(os.path.join(folder, name), build)
                    for folder, _, files in os.walk(build) for name in files if name.endswith(".gcda")]
        self.assertEqual(read, sorted(name + ".gcno" for name in names[:5]))
        self.assertEqual(left, [])


class PlaysTest(unittest.TestCase):
    def test_a_script_ends_at_its_last_line_or_as_its_ends_line_says(self):
        cases = [
            ("# Walks.\nwalk lobby\n", (0, "exit 0, the script reached its end")),
            ("# Quits.\n# ends: exit 9, the back key quit\nwalk lobby\n", (9, "exit 9, the back key quit")),
            ("# Odd.\n# ends: after the lobby\n", (0, "exit 0, the script reached its end")),
        ]
        for text, end in cases:
            with self.subTest(text=text):
                self.assertEqual(reach.script_end(text), end)

    def test_a_play_ends_as_expected_only_with_its_exit_code_and_its_last_line(self):
        # A stand-in program: makes its data folder, prints the line and exits with the code it is given.
        program = "#!/bin/sh\nmkdir -p \"$2\"\necho \"frame 1 walk\"\necho \"$4\"\nexit \"$3\"\n"
        cases = [
            ("0", "end: exit 0, the script reached its end; scene sceneLobbyLv1", True),
            ("4", "end: exit 4, expectation missed at line 3", False),
            ("0", "end: exit 0, 12 adventure stages", False),
        ]
        with tempfile.TemporaryDirectory() as root:
            fake = os.path.join(root, "nclient")
            with open(fake, "w", encoding="utf-8") as f:
                f.write(program)
            os.chmod(fake, 0o755)
            for code, line, ok in cases:
                with self.subTest(line=line):
                    play = reach.Play("lobby", [code, line], 0, "end: exit 0, the script reached its end")
                    _, exit_code, last, ended = reach.run_play(root, fake, os.path.join(root, "out"), play)
                    self.assertEqual((exit_code, last, ended), (int(code), line, ok))
                    # A play that ended otherwise keeps its data folder for a look.
                    self.assertEqual(os.path.isdir(os.path.join(root, "out", "runs", "lobby", "data")), not ok)



class BuffKindsTest(unittest.TestCase):
    def test_the_kinds_are_the_clients_own_without_none_and_max(self):
        kinds = reach.buff_kinds_of(os.path.dirname(SCRIPTS))
        self.assertEqual(kinds[:2], ["Strength", "Agility"])
        self.assertNotIn("None", kinds)
        self.assertNotIn("Max", kinds)
        self.assertEqual(len(kinds), len(set(kinds)))

    def test_each_kind_is_given_the_first_play_that_began_it_and_the_rest_never(self):
        # The campaign plays first: a kind a script began too stays the campaign's; a line of no kind the
        # client knows, a malformed line and a play that wrote no list are passed by.
        lists = {
            "campaign": "Stun 101\nArmor 103\n",
            "arena": "Armor 5006\nKnockBack 5006\nNoSuchKind 5006\nStun\n",
            "lobby": None,
        }
        kinds = ["Armor", "Stun", "KnockBack", "Polymorph"]
        with tempfile.TemporaryDirectory() as out:
            for name, text in lists.items():
                os.makedirs(os.path.join(out, "runs", name))
                if text is not None:
                    with open(os.path.join(out, "runs", name, reach.BUFF_KINDS), "w", encoding="utf-8") as f:
                        f.write(text)
            summary = reach.fold_buff_kinds(out, list(lists), kinds)
            with open(os.path.join(out, reach.BUFF_KINDS), encoding="utf-8") as f:
                folded = [line for line in f.read().splitlines() if not line.startswith("#")]
        self.assertEqual(summary, "buff kinds run 3 of 4")
        self.assertEqual(folded, ["Armor 103 campaign", "Stun 101 campaign", "KnockBack 5006 arena",
                                  "Polymorph never", "buff kinds run 3 of 4"])


if __name__ == "__main__":
    unittest.main()
