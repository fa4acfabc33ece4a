"""scripts/run builds every program the README tells a user to start: python3 -m unittest discover -s scripts/tests."""
import os
import re
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class RunBuildsWhatTheReadmeNames(unittest.TestCase):
    def test_every_program_of_the_readme_is_built_by_the_run_command(self):
        with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
            readme = f.read()
        with open(os.path.join(ROOT, "scripts", "run"), encoding="utf-8") as f:
            run = f.read()
        named = set(re.findall(r"build/release/apps/([a-z]+)", readme))
        self.assertIn("nstandin", named)
        built = re.search(r"^scripts/build-preset release (.*)$", run, re.MULTILINE)
        self.assertIsNotNone(built, "scripts/run builds with scripts/build-preset")
        self.assertEqual(named - set(built.group(1).split()), set())


if __name__ == "__main__":
    unittest.main()
