#!/usr/bin/env python3
"""Checks that C++ includes respect the source layers, that CMake
libraries do not link each other in a cycle, and that each game subsystem
keeps its tests in one folder.

Usage: tools/checklayers.py [--root DIR]

Prints one `path:line: problem` line per fault and a summary, and exits with
status 1 when anything is wrong. Standard library only.
"""
import argparse
import os
import posixpath
import re
import sys

# Game folders that hold their own rules/ and screens/ sub-folders (the data
# model's rules and screens are those that call the layers above the state).
GAME_SUBS = ("data", "combat", "orders", "battle", "ai", "purchase", "campaign", "mapgen")
# Tool folders are islands: none includes another's headers. A tool's core/
# folder stays free of Qt and may include only common/ and itself; the tools
# that run the game's own modules (GAME_TOOLS) may also include game/.
TOOLS = ("spriteeditor", "mapeditor", "scenutil", "oobeditor", "costcalc", "launcher")
GAME_TOOLS = ("mapeditor", "scenutil")
# Each game subsystem keeps all its tests, support files and goldens in
# game/<subsystem>/tests/, beside its rules/ and screens/ (the shell beside
# core/ and screens/); no tests/ folder sits deeper inside one of them.
TEST_HOMES = GAME_SUBS + ("shell",)

# The layers, lowest first: (number, name, folder prefixes). A file belongs
# to the layer of its longest matching prefix and may include headers of its
# own layer or lower ones only.
LAYERS = [
    (1, "common", ["common/"]),
    (2, "engine", ["game/platform/"]),
    (3, "state", ["game/data/"]),
    (4, "mapmodel", ["game/platform/mapmodel/"]),
    (5, "toolkit", ["game/platform/toolkit/"]),
    (6, "mapview", ["game/platform/mapview/"]),
    (7, "shellcore", ["game/shell/core/"]),
    (8, "rules", [f"game/{s}/rules/" for s in GAME_SUBS]),
    (9, "screens", ["game/shell/screens/"] + [f"game/{s}/screens/" for s in GAME_SUBS]),
    (10, "programs", ["game/", "install/", "tools/"] + [t + "/" for t in TOOLS]),
]

# Rules show and wait through the battle view (game/data/battleview.h) and
# include none of the headers that draw, play or read the screen.
SCREEN_HEADER_RE = re.compile(
    r"game/platform/(toolkit|mapview)/[^/]+$"
    r"|game/platform/(gfx|text|sound|input|screenlayout|framebuffer)\.h$"
    r"|game/shell/core/soundlist\.h$")
RULES_FOLDER_RE = re.compile(r"game/[^/]+/rules/")
# The headless runs answer a course by rule where a person would act on
# screen: they include no header of a screens folder (the program hands them
# what it shows, as the battle report).
HEADLESS_RUNS = ("game/headlessbattlerun.cpp", "game/headlesscampaignrun.cpp")
SCREENS_FOLDER_RE = re.compile(r"game/([^/]+/)?screens/")
# Programs that play the game without its screens: they link no library that
# reaches the screens' library, directly or through another.
SCREENLESS_PROGRAMS = ("screenless_run_tests",)
SCREENS_LIBRARY = "zr_screens"
# The screen's state the rules never read: the map cursor and the text panes
# belong to the map view and the screens, which pass the hex and the choice.
SCREEN_GLOBAL_RE = re.compile(r"\b(gCursorX|gCursorY|gCurrentPane|gTextColourTables)\b")
# The rules subsystems in the order they build on each other. Rules files
# include each other across subsystems freely, but an include that reaches a
# later subsystem and closes a circle of includes between rules files says,
# in a comment on its line, why the two subsystems call each other (moving
# and firing do); else the function belongs in the subsystem that calls it.
RULES_ORDER = ("data", "mapgen", "combat", "orders", "battle", "ai", "purchase", "campaign")
RULES_MODULE_RE = re.compile(r"game/([^/]+)/rules/(.+)\.(h|cpp)$")

# The screens of orders, battles, campaigns, the shell, the purchase, the
# saved games and the map editor turn clicks and keys into calls of the rules
# and show their reports: they neither draw from (nor seed) the game's
# generator nor write the unit, location, scenario, leader or formation
# records, nor the map's hex tables. The editors too change records only
# through named rules functions (unit data, leaders, objectives, the
# scenario, the map's season, climate, texts and hex numbers). A hex's mark
# is not the map's: it is the view's highlight, which screens set.
WRITING_SCREENS_RE = re.compile(
    r"game/(orders|battle|campaign|shell|purchase|data|mapgen)/screens/[^/]+\.cpp$")
RECORD = r"(g(Unit|Loc|Scenario|Leader|Form|Block|MapText)\b|MutableHex\s*\([^()]*\))"
GAME_WRITE_RES = (
    (re.compile(r"(?<![\w.])(Random|SeedRandom|SetRandomSeed|SetRandomState)\s*\("),
     "draws from the game's generator"),
    (re.compile(r"\b" + RECORD + r"(\s*\[[^\]]*\]|\s*\.\s*(?!mark\b)\w+)*"
                r"\s*([-+*/|&^]?=(?!=)|\+\+|--)"), "writes a game record"),
    (re.compile(r"(\+\+|--)\s*" + RECORD), "writes a game record"),
    # Block writes whose first argument is the destination, a swap of either.
    (re.compile(r"\b(memset|memcpy|memmove|fill|fill_n)\s*\(\s*&?\s*" + RECORD),
     "writes a game record"),
    (re.compile(r"\bswap\s*\([^;]*\b" + RECORD), "writes a game record"),
    # Copies whose last argument is the destination.
    (re.compile(r"\b(copy|copy_n|copy_backward|move|transform)\s*\([^;]*,\s*&?\s*" + RECORD +
                r"[^,;]*\)\s*;"), "writes a game record"),
    (re.compile(r"(?<![\w:])(?<!const )(?!const\b)[A-Za-z_][\w:]*(\s*<[^;=]*>)?\s*&\s*\w+\s*"
                r"(=(?!=)|:(?!:))\s*" + RECORD), "holds a writable reference to a game record"),
    (re.compile(r"(?<![\w:])(?<!const )(?!const\b|return\b)[A-Za-z_][\w:]*\s*\*\s*"
                r"(const\s+)?\w+\s*=\s*&?\s*" + RECORD),
     "holds a writable pointer to a game record"),
)
COMMENT_RE = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)

INCLUDE_ROOTS = ("", "game/")
TEST_FOLDERS = {"tests", "bench", "fuzz"}
CXX_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

PREFIXES = sorted(((p, num, name) for num, name, ps in LAYERS for p in ps),
                  key=lambda entry: -len(entry[0]))
INCLUDE_RE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
CMAKE_NOISE_RE = re.compile(r'#\[(=*)\[.*?\]\1\]|"(?:\\.|[^"\\])*"|#[^\n]*', re.S)
CMAKE_CALL_RE = re.compile(
    r'(?<![\w$])(add_library|add_executable|target_link_libraries|zr_add_test)'
    r'\s*\(([^()]*)\)', re.I)
UPPER_KEYWORD_RE = re.compile(r'[A-Z][A-Z0-9_]*$')


def skipped(folder):
    return folder in (".git", "build") or folder.startswith("build-")


def scan_tree(root):
    """Returns every file under root as a '/'-separated relative path."""
    files = []
    for here, folders, names in os.walk(root):
        folders[:] = sorted(f for f in folders if not skipped(f))
        rel = os.path.relpath(here, root).replace(os.sep, "/")
        prefix = "" if rel == "." else rel + "/"
        files.extend(prefix + name for name in sorted(names))
    return files


def layer_of(path):
    for prefix, num, name in PREFIXES:
        if path.startswith(prefix):
            return num, name
    return None


def tool_of(path):
    top = path.split("/", 1)[0]
    return top if top in TOOLS else None


def is_test_code(path):
    return not TEST_FOLDERS.isdisjoint(path.split("/")[:-1])


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def resolve(name, known):
    """Returns the file an include names from one of the include roots."""
    for base in INCLUDE_ROOTS:
        path = posixpath.normpath(base + name)
        if path in known:
            return path
    return None


def rule_breach(src, dst):
    """Returns why src may not include dst, or None when it may."""
    if is_test_code(src):
        return None
    tool = tool_of(src)
    if tool and src.startswith(tool + "/core/"):
        allowed = ("common/", tool + "/core/") + (("game/",) if tool in GAME_TOOLS else ())
        if not dst.startswith(allowed):
            return (f"includes {dst} from {tool}/core/, a Qt-free core that "
                    f"may include only {', '.join(allowed)}")
        return None
    if tool and tool_of(dst) not in (None, tool):
        return f"includes {dst} from the {tool} tool; tool folders are islands"
    if src.startswith("common/") and dst.startswith("game/"):
        return f"includes {dst} from common/, which must not include game/"
    have, want = layer_of(src), layer_of(dst)
    if have and (want is None or want[0] > have[0]):
        where = f"({want[1]}, layer {want[0]})" if want else "(no layer)"
        return f"includes {dst} {where} from {have[1]} (layer {have[0]})"
    return None


def screen_breach(src, dst):
    """Returns why rules file src may not include dst, or None."""
    if is_test_code(src) or not RULES_FOLDER_RE.match(src) or not SCREEN_HEADER_RE.match(dst):
        return None
    return (f"includes {dst} from the rules, which show and wait through "
            f"data/battleview.h")


def headless_breach(src, dst):
    """Returns why headless run src may not include dst, or None."""
    if src not in HEADLESS_RUNS or not SCREENS_FOLDER_RE.match(dst):
        return None
    return f"includes {dst}, a screens header, from a headless run, which answers by rule"


def check_includes(root, files):
    known = set(files)
    by_basename = {}
    for path in files:
        by_basename.setdefault(posixpath.basename(path), []).append(path)
    sources = [p for p in files if p.endswith(CXX_SUFFIXES)]
    problems = []
    rules_includes = []
    for src in sources:
        rules = RULES_FOLDER_RE.match(src) and not is_test_code(src)
        for no, line in enumerate(read(root, src).splitlines(), 1):
            for name in (SCREEN_GLOBAL_RE.findall(line) if rules else ()):
                problems.append((src, no, f"names {name}, the screen's state, in the rules;"
                                 f" the screen passes what the rule needs"))
            match = "include" in line and INCLUDE_RE.match(line)
            if not match:
                continue
            name = match.group(1)
            dst = resolve(name, known)
            if dst:
                if rules and RULES_MODULE_RE.match(dst):
                    rules_includes.append((src, no, dst, "//" in line))
                why = (rule_breach(src, dst) or screen_breach(src, dst)
                       or headless_breach(src, dst))
                if why:
                    problems.append((src, no, why))
                continue
            beside = posixpath.normpath(posixpath.join(posixpath.dirname(src), name))
            hints = [beside] if beside in known else by_basename.get(posixpath.basename(name))
            if hints:
                problems.append((src, no, f'unqualified include "{name}"; '
                                 f'write "{" or ".join(sorted(hints)[:3])}"'))
    return problems + circle_breaches(rules_includes), len(sources)


def strong_components(graph):
    """Returns {node: component number} of a {node: {node}} graph."""
    index, low, stack, on_stack, component = {}, {}, [], set(), {}
    for root in sorted(graph):
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, deps = work[-1]
            dep = next(deps, None)
            if dep is not None:
                if dep not in index:
                    index[dep] = low[dep] = len(index)
                    stack.append(dep)
                    on_stack.add(dep)
                    work.append((dep, iter(sorted(graph.get(dep, ())))))
                elif dep in on_stack:
                    low[node] = min(low[node], index[dep])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component[member] = node
                    if member == node:
                        break
    return component


def circle_breaches(rules_includes):
    """Returns the include lines between rules files that reach a later
    subsystem, close a circle and say nothing of why."""
    def module(path):
        match = RULES_MODULE_RE.match(path)
        return (match.group(1), match.group(2)) if match else None

    def rank(sub):
        return RULES_ORDER.index(sub) if sub in RULES_ORDER else len(RULES_ORDER)

    graph = {}
    for src, _, dst, _ in rules_includes:
        a, b = module(src), module(dst)
        if a and a != b:
            graph.setdefault(a, set()).add(b)
            graph.setdefault(b, set())
    component = strong_components(graph)
    problems = []
    for src, no, dst, commented in rules_includes:
        a, b = module(src), module(dst)
        if (a and a[0] != b[0] and rank(a[0]) < rank(b[0]) and not commented
                and component[a] == component[b]):
            problems.append((src, no, f"includes {dst} from the {a[0]} rules and closes a circle"
                             f" of rules includes: move the function to the subsystem that"
                             f" calls it, or say on the line why the two call each other"))
    return problems


def parse_cmake(root, files):
    """Returns (library names, {target: {dependency: (path, line)}})."""
    libraries, targets, links = set(), set(), []
    for path in files:
        if posixpath.basename(path) != "CMakeLists.txt" and not path.endswith(".cmake"):
            continue
        # Drop comments but keep line breaks; quoted strings hide '#'.
        text = CMAKE_NOISE_RE.sub(
            lambda m: m.group() if m.group().startswith('"') else "\n" * m.group().count("\n"),
            read(root, path))
        for call in CMAKE_CALL_RE.finditer(text):
            command = call.group(1).lower()
            args = [a.strip('"') for a in re.findall(r'"[^"]*"|\S+', call.group(2))]
            if not args or "$" in args[0]:
                continue
            where = (path, text.count("\n", 0, call.start()) + 1)
            name, rest = args[0], args[1:]
            if command == "target_link_libraries":
                links += [(name, dep, where) for dep in rest]
                continue
            targets.add(name)
            if command == "add_library":
                libraries.add(name)
                if rest[:1] == ["ALIAS"]:
                    links += [(name, dep, where) for dep in rest[1:2]]
            elif command == "zr_add_test" and "LIBS" in rest:
                for dep in rest[rest.index("LIBS") + 1:]:
                    if UPPER_KEYWORD_RE.match(dep):
                        break
                    links.append((name, dep, where))
    graph = {t: {} for t in targets}
    for name, dep, where in links:
        if name in targets and dep in targets:
            graph[name].setdefault(dep, where)
    return libraries, graph


def find_cycles(graph):
    """Returns each distinct cycle once, rotated to start at its least name."""
    cycles, state, stack = {}, {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for dep in sorted(graph[node]):
            if state.get(dep) == "open":
                cycle = stack[stack.index(dep):]
                first = cycle.index(min(cycle))
                cycles.setdefault(tuple(cycle[first:] + cycle[:first]), None)
            elif dep not in state:
                visit(dep)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return list(cycles)


def check_test_homes(files):
    problems = []
    for path in files:
        parts = path.split("/")
        if len(parts) > 4 and parts[0] == "game" and parts[1] in TEST_HOMES \
                and "tests" in parts[3:-1]:
            home = f"game/{parts[1]}/tests/"
            folder = "/".join(parts[:parts.index("tests", 3) + 1]) + "/"
            problems.append((path, 1, f"test file in {folder}; the {parts[1]} subsystem "
                             f"keeps all its tests in {home}"))
    return problems


def check_screen_writes(root, files):
    """Screens of orders, battles, campaigns, the shell, the purchase, the
    saved games and the map editor that write the game."""
    problems = []
    for path in files:
        if not WRITING_SCREENS_RE.match(path):
            continue
        text = COMMENT_RE.sub(lambda m: "\n" * m.group(0).count("\n"), read(root, path))
        for no, line in enumerate(text.splitlines(), 1):
            problems += [(path, no, f"{what} in a screen; call a rules entry that does")
                         for pattern, what in GAME_WRITE_RES if pattern.search(line)]
    return problems


def reaches(graph, start, goal):
    seen, todo = set(), [start]
    while todo:
        node = todo.pop()
        if node == goal:
            return True
        if node not in seen:
            seen.add(node)
            todo += graph.get(node, {})
    return False


def check_libraries(root, files):
    libraries, graph = parse_cmake(root, files)
    problems = []
    for program in SCREENLESS_PROGRAMS:
        for dep, (path, line) in sorted(graph.get(program, {}).items()):
            if reaches(graph, dep, SCREENS_LIBRARY):
                problems.append((path, line, f"{program} links {dep}, which reaches "
                                 f"{SCREENS_LIBRARY}; it plays the game without its screens"))
    for cycle in find_cycles(graph):
        path, line = graph[cycle[0]][cycle[1 % len(cycle)]]
        problems.append((path, line, "library cycle " + "->".join(cycle + cycle[:1])))
    return problems, len(libraries)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="tree to check (default: this repository)")
    root = parser.parse_args(argv).root
    files = scan_tree(root)
    include_problems, file_count = check_includes(root, files)
    library_problems, library_count = check_libraries(root, files)
    problems = sorted(include_problems + library_problems + check_test_homes(files) +
                      check_screen_writes(root, files))
    for path, line, what in problems:
        print(f"{path}:{line}: {what}")
    counts = f"{file_count} files, {library_count} libraries"
    if problems:
        print(f"layers FAILED: {len(problems)} problem(s) in {counts}")
        return 1
    print(f"layers ok: {counts}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
