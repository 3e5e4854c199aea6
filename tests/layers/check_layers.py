#!/usr/bin/env python3
"""Checks that the program's include arrows run one way.

Each folder may include the project headers of the folders listed for it (its own
always); and no two files may reach each other through includes (a header and its
source count as one unit). Prints each finding and exits 1 when there is one."""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')

FRAME = 'AppMainFram'
# Lowest first; a folder may include itself and what is listed for it.
ALLOWED = {
    'Platform': [],
    FRAME: ['Platform'],
    # The event log is a service beside the frame that every module writes to.
    'EventLog': [FRAME, 'Platform'],
    'ParamMge': [FRAME, 'Platform', 'EventLog'],
    'ZuzAvazaMotion': [FRAME, 'Platform', 'EventLog'],
    # Telemetry listens to the link, read-only.
    'Telemetry': [FRAME, 'Platform', 'EventLog', 'ZuzAvazaMotion/CPP/Interface/ZuzAvazaSerial.h'],
    # The application object wires every module.
    'PressDeck': [FRAME, 'Platform', 'EventLog', 'ParamMge', 'ZuzAvazaMotion', 'Telemetry'],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources():
    for top in ALLOWED:
        for d, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if f.endswith(('.h', '.cpp')):
                    yield os.path.relpath(os.path.join(d, f), ROOT)


def index():
    by_name = {}
    for rel in sources():
        by_name.setdefault(os.path.basename(rel), []).append(rel)
    return by_name


def resolve(inc, by_name, here):
    if os.path.exists(os.path.join(ROOT, inc)):
        return inc
    local = os.path.normpath(os.path.join(os.path.dirname(here), inc))
    if os.path.exists(os.path.join(ROOT, local)):
        return local
    hits = by_name.get(os.path.basename(inc), [])
    return hits[0] if len(hits) == 1 else None


def unit(rel):
    return os.path.splitext(rel)[0]


def main():
    by_name = index()
    findings = []
    graph = {}
    for rel in sorted(sources()):
        top = rel.split(os.sep)[0]
        with open(os.path.join(ROOT, rel), encoding='utf-8') as fh:
            text = fh.read()
        for inc in INCLUDE.findall(text):
            target = resolve(inc, by_name, rel)
            if target is None:
                continue
            ttop = target.split(os.sep)[0]
            ok = ttop == top or any(target == a or target.startswith(a + os.sep) or ttop == a
                                    for a in ALLOWED[top])
            if not ok:
                findings.append('%s includes %s: %s may not depend on %s' % (rel, target, top, ttop))
            if unit(target) != unit(rel):
                graph.setdefault(unit(rel), set()).add(unit(target))
    # Two units that reach each other.
    def reach(a):
        seen, todo = set(), [a]
        while todo:
            for n in graph.get(todo.pop(), ()):
                if n not in seen:
                    seen.add(n)
                    todo.append(n)
        return seen
    units = sorted(graph)
    for i, a in enumerate(units):
        ra = reach(a)
        for b in units[i + 1:]:
            if b in ra and a in reach(b):
                findings.append('%s and %s include each other' % (a, b))
    for f in findings:
        print(f)
    print('%d include findings in %d files' % (len(findings), len(list(sources()))))
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
