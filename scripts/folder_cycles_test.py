#!/usr/bin/env python3
"""The folder check on small trees: it must see every form of include a compiler follows."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'folder_cycles.py')
RULES = ['--rules', 'state', 'groups', '--shared', 'text']


def run_check(files):
    """Exit code of the check on a tree holding these files (path -> text)."""
    with tempfile.TemporaryDirectory() as src:
        base = {'state/state.h': '', 'groups/standings.h': '', 'groups/pages/group_page.h': '',
                'forms/types.h': '', 'app/window_catalogue.h': '', 'text/collation.h': ''}
        for path, text in {**base, **files}.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), 'w') as f:
                f.write(text)
        return subprocess.run([sys.executable, CHECK, src] + RULES, capture_output=True).returncode


class FolderCheck(unittest.TestCase):
    def test_a_rules_folder_reaches_no_window_folder_in_any_form(self):
        for include in ['#include "forms/types.h"', '#include <forms/types.h>', '#  include <app/window_catalogue.h>',
                        '\t#\tinclude"app/window_catalogue.h"', '#include "pages/group_page.h"',
                        '#include "../forms/types.h"', '#include <groups/pages/group_page.h>',
                        '#include WINDOWS_HEADER']:
            with self.subTest(include=include):
                self.assertEqual(run_check({'groups/standings.cpp': include + '\n'}), 1)

    def test_an_inc_file_is_read_as_a_source(self):
        self.assertEqual(run_check({'groups/standings.inc': '#include "forms/types.h"\n'}), 1)

    def test_rules_and_shared_folders_and_the_system_pass(self):
        text = '#include "groups/standings.h"\n#include <state/state.h>\n#include "text/collation.h"\n' \
               '#include <vector>\n#include "standings.h"\n// #include "forms/types.h"\n'
        self.assertEqual(run_check({'groups/standings.cpp': text}), 0)

    def test_a_loop_of_window_folders_fails(self):
        self.assertEqual(run_check({'forms/a.cpp': '#include <app/window_catalogue.h>\n',
                                    'app/b.cpp': '#include "forms/types.h"\n'}), 1)


if __name__ == '__main__':
    unittest.main()
