#!/usr/bin/env python3
"""The rules' dependency check on small trees compiled by the build's own compiler, as the build compiles:
it must see a window header however the compiler reached it.
usage: rules_dependencies_test.py [COMPILER]"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'rules_dependencies.py')
COMPILER = os.environ.get('CXX', 'g++')
RULES = ['--rules', 'state', 'groups', '--shared', 'text']
BASE = {'src/state/state.h': '', 'src/groups/standings.h': '', 'src/groups/pages/group_page.h': '',
        'src/forms/types.h': '', 'src/app/window_catalogue.h': '', 'src/desktop/view.h': '',
        'src/scenario/runner.h': '', 'src/text/collation.h': '', 'outside/plain.h': '#include <vector>\n'}


class Tree:
    """A source tree whose rules sources are compiled with dependency files, as the Makefiles build does:
    src/ and outside/ on the include path, each object under build/CMakeFiles/korvel_rules.dir/."""

    def __init__(self, root, files, sources):
        self.root = root
        for path, text in {**BASE, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        self.build = os.path.join(root, 'build')
        self.objects = []
        for source in sources:
            obj = os.path.join('CMakeFiles', 'korvel_rules.dir', source + '.o')
            os.makedirs(os.path.join(self.build, os.path.dirname(obj)), exist_ok=True)
            subprocess.run([COMPILER, '-std=c++20', '-I', os.path.join(root, 'src'), '-I',
                            os.path.join(root, 'outside'), '-MD', '-MT', obj, '-MF', obj + '.d', '-o', obj,
                            '-c', os.path.join(root, source)], cwd=self.build, check=True)
            self.objects.append(obj)

    def check(self, objects=None):
        """Exit code and output of the check."""
        listed = os.path.join(self.root, 'objects.txt')
        with open(listed, 'w') as f:
            f.write(''.join(o + '\n' for o in (self.objects if objects is None else objects)))
        run = subprocess.run([sys.executable, CHECK, os.path.join(self.root, 'src'), listed, self.build] + RULES,
                             capture_output=True, text=True)
        return run.returncode, run.stdout


def checked(files, sources=('src/groups/standings.cpp',), change=None, objects=None):
    with tempfile.TemporaryDirectory() as root:
        tree = Tree(root, files, sources)
        if change:
            change(tree)
        return tree.check(objects)


class RulesDependencies(unittest.TestCase):
    def test_a_window_header_reached_through_any_relay_fails_naming_source_and_header(self):
        cases = [
            ({'src/groups/standings.cpp': '#include "standings.inc"\n',
              'src/groups/standings.inc': '#include "forms/types.h"\n'}, 'forms/types.h'),
            ({'src/groups/standings.cpp': '#include <relay.h>\n',
              'outside/relay.h': '#include "app/window_catalogue.h"\n'}, 'app/window_catalogue.h'),
            ({'src/groups/standings.cpp': '#include "state/tables.inc"\n',
              'src/state/tables.inc': '#include <relay.h>\n',
              'outside/relay.h': '#include "groups/pages/group_page.h"\n'}, 'groups/pages/group_page.h'),
            ({'src/groups/standings.cpp': '#define VIEW "desktop/view.h"\n#include VIEW\n'}, 'desktop/view.h'),
            ({'src/groups/standings.cpp': '#include "standings.h"\n',
              'src/groups/standings.h': '#include "../scenario/runner.h"\n'}, 'scenario/runner.h'),
            ({'src/groups/standings.cpp': '#include "pages/group_page.h"\n'}, 'groups/pages/group_page.h'),
        ]
        for files, header in cases:
            with self.subTest(header=header):
                code, out = checked(files)
                self.assertEqual(code, 1, out)
                self.assertIn(f'groups/standings.cpp reads {header}', out)

    def test_rules_shared_and_outside_headers_pass(self):
        files = {'src/groups/standings.cpp': '#include "standings.h"\n#include <state/state.h>\n'
                                             '#include "text/collation.h"\n#include <plain.h>\n'
                                             '#include "state/tables.inc"\n',
                 'src/state/tables.inc': '#include "groups/standings.h"\n',
                 'src/state/state.cpp': '#include "tables.inc"\n#include <plain.h>\n'}
        code, out = checked(files, sources=('src/groups/standings.cpp', 'src/state/state.cpp'))
        self.assertEqual(code, 0, out)

    def test_nothing_to_read_fails(self):
        files = {'src/groups/standings.cpp': '#include "standings.h"\n'}
        self.assertEqual(checked(files, objects=[])[0], 1)
        self.assertEqual(checked(files, change=lambda t: os.remove(os.path.join(t.build, t.objects[0] + '.d')))[0],
                         1)

    def test_a_file_changed_since_the_build_fails(self):
        files = {'src/groups/standings.cpp': '#include "standings.h"\n'}
        later = lambda t: os.utime(os.path.join(t.root, 'src/groups/standings.h'),
                                   (os.path.getmtime(os.path.join(t.build, t.objects[0] + '.d')) + 10,) * 2)
        code, out = checked(files, change=later)
        self.assertEqual(code, 1, out)
        self.assertIn('build first', out)


if __name__ == '__main__':
    if len(sys.argv) > 1 and not sys.argv[1].startswith('-'):
        COMPILER = sys.argv.pop(1)
    unittest.main()
