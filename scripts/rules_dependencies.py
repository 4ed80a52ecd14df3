#!/usr/bin/env python3
"""What the compiler read for each object of the rules library, from the dependency files it wrote beside
the objects (g++ -MD, as the Unix Makefiles build asks for): every header reached, through a .inc file, a
header outside SRC_DIR or any other relay. Fails when one of them lies in SRC_DIR outside the rules folders
and the --shared ones (forms/, app/, desktop/, scenario/, a pages/ subfolder), naming the source and the
header; when an object has no dependency file or the list names none (another generator or compiler, which
would leave nothing to check); and when a file read is newer than the list (a stale build).
usage: rules_dependencies.py SRC_DIR OBJECT_LIST BUILD_DIR --rules FOLDER... [--shared FOLDER...]
OBJECT_LIST holds the library's objects, one a line; relative paths in a list are from BUILD_DIR."""
import os
import sys

sys.dont_write_bytecode = True  # the scripts folder stays as checked out
from folder_cycles import in_rules, layers  # noqa: E402


def prerequisites(text):
    """The files of the first rule of a make dependency file, unescaped as make reads them."""
    text = text.replace('\\\r\n', ' ').replace('\\\n', ' ')
    rule = text.split('\n', 1)[0]
    words, word, i = [], '', 0
    while i < len(rule):
        c = rule[i]
        if c == '\\' and i + 1 < len(rule) and rule[i + 1] in ' #\\':
            word += rule[i + 1]
            i += 2
            continue
        if c == '$' and rule[i + 1:i + 2] == '$':
            word += '$'
            i += 2
            continue
        if c in ' \t':
            if word:
                words.append(word)
            word = ''
        else:
            word += c
        i += 1
    if word:
        words.append(word)
    # The target ends with the first word closing on ':'.
    for n, w in enumerate(words):
        if w.endswith(':'):
            return words[n + 1:]
    return []


def check(src, objects, build, rules, shared):
    """(problems, depfiles read)."""
    root = os.path.realpath(src)
    problems, read = [], 0
    if not objects:
        problems.append('no object of the rules library is listed')
    for obj in objects:
        depfile = os.path.join(build, obj) + '.d'
        if not os.path.isfile(depfile):
            problems.append(f'no dependency file {depfile}: the build must be Unix Makefiles with g++')
            continue
        with open(depfile, errors='replace') as f:
            files = [os.path.realpath(os.path.join(build, p)) for p in prerequisites(f.read())]
        if not files:
            problems.append(f'{depfile} names no file')
            continue
        read += 1
        source = os.path.relpath(files[0], root)
        written = os.path.getmtime(depfile)
        for path in files:
            if not os.path.exists(path) or os.path.getmtime(path) > written:
                problems.append(f'{source}: {path} changed since the build: build first')
                break
        for path in files[1:]:
            if os.path.commonpath([root, path]) != root:
                continue
            header = os.path.relpath(path, root)
            folder = os.path.dirname(header) or '.'
            if not in_rules(folder, rules) and folder not in shared:
                problems.append(f'{source} reads {header}')
    return problems, read


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    src, object_list, build = argv[1:4]
    rules, shared = layers(argv[4:], __doc__)
    with open(object_list) as f:
        objects = [line.strip() for line in f if line.strip()]
    problems, read = check(src, objects, build, rules, shared)
    print(f'{read} dependency files of {len(objects)} rules objects read; {len(problems)} problems')
    for problem in problems:
        print(f'  {problem}')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
