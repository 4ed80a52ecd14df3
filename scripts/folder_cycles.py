#!/usr/bin/env python3
"""The include graph of src/ folder by folder (each subfolder its own node). Fails on any loop of folders
and, given --rules FOLDER..., on a rules folder including anything but rules folders and the --shared
ones (forms/, app/, a pages/ subfolder, a window folder). A rules folder's pages/ subfolder is a window
folder.
usage: folder_cycles.py SRC_DIR [--rules FOLDER...] [--shared FOLDER...]"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'#include\s+"([^"]+)"')


def include_edges(src):
    """folder -> {included folder: first file that includes it}"""
    edges = defaultdict(dict)
    for root, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith(('.cpp', '.h', '.hpp', '.cc')):
                continue
            path = os.path.join(root, name)
            here = os.path.dirname(os.path.relpath(path, src)) or '.'
            with open(path, errors='replace') as f:
                for inc in INCLUDE.findall(f.read()):
                    there = os.path.dirname(inc) or here
                    if there != here and os.path.isdir(os.path.join(src, there)):
                        edges[here].setdefault(there, os.path.relpath(path, src))
    return edges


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


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    src = argv[1]
    rules, shared = set(), set()
    current = None
    for arg in argv[2:]:
        if arg in ('--rules', '--shared'):
            current = rules if arg == '--rules' else shared
        elif current is not None:
            current.add(arg)
        else:
            sys.exit(__doc__)
    edges = include_edges(src)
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
    return 1 if found or crossings else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
