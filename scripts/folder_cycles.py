#!/usr/bin/env python3
"""The include graph of src/ folder by folder (each subfolder its own node), every include resolved as the
compiler resolves it. Fails on any loop of folders, on an include whose file it cannot tell (a macro)
and, given --rules FOLDER..., on a rules folder including anything but rules folders and the --shared
ones (forms/, app/, a pages/ subfolder, a window folder). A rules folder's pages/ subfolder is a window
folder.
usage: folder_cycles.py SRC_DIR [--rules FOLDER...] [--shared FOLDER...]"""
import os
import re
import sys
from collections import defaultdict

# Every form of the directive: quoted or angle-bracketed, with blanks anywhere around the '#'.
DIRECTIVE = re.compile(r'^[ \t]*#[ \t]*include\b[ \t]*(.*)$', re.MULTILINE)
TARGET = re.compile(r'(["<])([^">]+)[">]')


def resolve(src, here_dir, form, name):
    """The file an include names, as the compiler finds it: a quoted name beside the including file
    first, then (both forms) from SRC_DIR; None for a file outside SRC_DIR (the system's)."""
    candidates = ([os.path.join(here_dir, name)] if form == '"' else []) + [os.path.join(src, name)]
    root = os.path.realpath(src)
    for candidate in candidates:
        real = os.path.realpath(candidate)
        if os.path.isfile(real) and os.path.commonpath([root, real]) == root:
            return real
    return None


def include_edges(src):
    """folder -> {included folder: first file that includes it}, and the includes no name can be read
    from (a macro), which could reach any folder."""
    edges = defaultdict(dict)
    unreadable = []
    root = os.path.realpath(src)
    for dirpath, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(('.cpp', '.h', '.hpp', '.cc', '.inc')):
                continue
            path = os.path.join(dirpath, name)
            here = os.path.dirname(os.path.relpath(path, src)) or '.'
            with open(path, errors='replace') as f:
                text = f.read()
            for rest in DIRECTIVE.findall(text):
                target = TARGET.match(rest.strip())
                if not target:
                    unreadable.append(os.path.relpath(path, src))
                    continue
                found = resolve(src, os.path.dirname(path), target.group(1), target.group(2))
                if not found:
                    continue
                there = os.path.relpath(os.path.dirname(found), root)
                if there != here:
                    edges[here].setdefault(there, os.path.relpath(path, src))
    return edges, unreadable


def loops(edges):
    """The strongly connected groups of more than one folder (Tarjan, without recursion)."""
    nodes = sorted(set(edges) | {b for v in edges.values() for b in v})
    index, low, on, stack, found = {}, {}, set(), [], []
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on.add(start)
        while work:
            v, children = work[-1]
            w = next(children, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = len(index)
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(edges.get(w, {})))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.append(w)
                    if w == v:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def in_rules(folder, rules):
    parts = folder.split('/')
    return parts[0] in rules and 'pages' not in parts


def layers(args, usage):
    """The rules folders and the shared ones from '--rules FOLDER... --shared FOLDER...'."""
    rules, shared = set(), set()
    current = None
    for arg in args:
        if arg in ('--rules', '--shared'):
            current = rules if arg == '--rules' else shared
        elif current is not None:
            current.add(arg)
        else:
            sys.exit(usage)
    return rules, shared


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    src = argv[1]
    rules, shared = layers(argv[2:], __doc__)
    edges, unreadable = include_edges(src)
    found = loops(edges)
    print(f"{sum(len(v) for v in edges.values())} folder edges; {len(found)} loops")
    for group in found:
        print(f"  loop: {' <-> '.join(group)}")
    crossings = [(a, b, f) for a in sorted(edges) for b, f in sorted(edges[a].items())
                 if in_rules(a, rules) and not in_rules(b, rules) and b not in shared]
    if rules:
        print(f"{len(crossings)} includes from the rules to the windows")
    for a, b, f in crossings:
        print(f"  {a} -> {b} ({f})")
    for f in unreadable:
        print(f"  an include that names no file: {f}")
    return 1 if found or crossings or unreadable else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
