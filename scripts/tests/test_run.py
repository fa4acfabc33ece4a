"""scripts/run builds every program the README tells a user to start, and runs nclient in the caller's folder:
python3 -m unittest discover -s scripts/tests."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def write(path, text, mode=0o755):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, mode)


class RunBuildsWhatTheReadmeNames(unittest.TestCase):
    def test_every_program_of_the_readme_is_built_by_the_run_command(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        with open(os.path.join(ROOT, "scripts", "run"), encoding="utf-8") as f:
            run = f.read()
        named = set(re.findall(r"build/release/apps/([a-z]+)", readme))
        self.assertIn("nstandin", named)
        built = re.search(r"^\S*scripts/build-preset\"? release (.*)$", run, re.MULTILINE)
        self.assertIsNotNone(built, "scripts/run builds with scripts/build-preset")
        self.assertEqual(named - set(built.group(1).split()), set())


class RunKeepsTheCallersFolder(unittest.TestCase):
    """scripts/run in a tree whose setup, build and nclient are stand-ins that say where they ran."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="scripts-run-")
        self.tree = os.path.join(self.tmp, "tree")
        write(os.path.join(self.tree, "scripts", "run"), open(os.path.join(ROOT, "scripts", "run")).read())
        write(os.path.join(self.tree, "scripts", "setup"), "#!/bin/sh\nexit 0\n")
        write(os.path.join(self.tree, "scripts", "build-preset"), "#!/bin/sh\nexit 0\n")
        write(os.path.join(self.tree, "build", "release", "apps", "nclient"),
              '#!/bin/sh\npwd\nfor a in "$@"; do echo "arg $a"; done\n')
        self.caller = os.path.join(self.tmp, "elsewhere")
        os.makedirs(self.caller)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def run_from_caller(self, *args):
        out = subprocess.run([os.path.join(self.tree, "scripts", "run"), *args], cwd=self.caller,
                             capture_output=True, text=True, check=True).stdout.splitlines()
        return out[0], [line[4:] for line in out[1:]]

    def test_relative_paths_stay_the_callers_and_the_trees_samples_are_named(self):
        folder, args = self.run_from_caller("--script", "my.txt", "--data", "mydata")
        self.assertEqual(os.path.realpath(folder), os.path.realpath(self.caller))
        self.assertEqual(args[0], "--samples")
        self.assertEqual(os.path.realpath(args[1]), os.path.join(os.path.realpath(self.tree), "samples"))
        self.assertEqual(args[2:], ["--script", "my.txt", "--data", "mydata"])

    def test_a_samples_folder_given_is_the_one_used(self):
        for given in (["--samples", "mine"], ["--samples=mine"]):
            _, args = self.run_from_caller(*given)
            self.assertEqual(args, given)


if __name__ == "__main__":
    unittest.main()
