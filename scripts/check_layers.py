#!/usr/bin/env python3
"""Checks the include edges of src/ against the layers of DESIGN.md section 1.

1. Layers point downwards: platform < data < shell < services < features < shell/startup < main.cpp; an
   include from a lower layer into a higher one is an error.
2. Features (runner, contest, arcade, frontend, collection, autoplay) are peers: none includes another.
   What two of them share lives in services/ (or lower), and they talk through it and the bus; the
   composition root (shell/startup) is the one place that sees them all.
3. A file may include a header of another library only if its own library links that library
   or a library it links passes that one on (a public link): otherwise the include builds by accident.
   The compiler checks this too (each library sees only its include tree and those of its links), but
   only for what a library compiles: this rule also covers headers that only other libraries include.
4. Our headers are included by their path from src/: the compiler finds a header named relative to the
   including file beside it, past the include trees that keep each library to what it links.

Prints every violation and exits 1 when there is one. Usage: check_layers.py [REPO_ROOT]
"""
import os
import re
import sys

FEATURES = {"runner", "contest", "arcade", "frontend", "collection", "autoplay"}
LAYERS = {"platform": 0, "data": 1, "shell": 2, "services": 3, "features": 4, "shell/startup": 5, "main": 6}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CALL = re.compile(r"\b(add_library|target_sources|target_link_libraries)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT"}


def layer_of(rel):
    """The layer name of a path under src/ (and the feature folder for features)."""
    parts = rel.split("/")
    if len(parts) == 1:
        return "main", None
    top = parts[0]
    if top == "shell" and len(parts) > 2 and parts[1] == "startup":
        return "shell/startup", None
    if top in FEATURES:
        return "features", top
    return top, None


def read_targets(src):
    """Maps each source file (path under src/) to its library, and each library to its links."""
    owner, links, dir_default = {}, {}, {}
    for root, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        text = re.sub(r"#[^\n]*", "", open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8").read())
        rel_dir = os.path.relpath(root, src)
        for call, body in CALL.findall(text):
            words = body.split()
            if not words:
                continue
            name, rest = words[0], [w for w in words[1:] if w not in KEYWORDS]
            if call == "target_link_libraries":
                scope = "PUBLIC"
                for w in words[1:]:
                    if w in ("PUBLIC", "PRIVATE", "INTERFACE"):
                        scope = w
                    else:
                        links.setdefault(name, set()).add((w, scope != "PRIVATE"))
                continue
            links.setdefault(name, set())
            if call == "add_library" and "INTERFACE" not in words:
                dir_default.setdefault(rel_dir, name)
            for f in rest:
                if "$" in f:
                    continue
                path = os.path.normpath(os.path.join(rel_dir, f))
                owner[path] = name
                owner[os.path.splitext(path)[0] + ".h"] = owner.get(os.path.splitext(path)[0] + ".h", name)
    return owner, links, dir_default


def target_of(rel, owner, dir_default):
    if rel in owner:
        return owner[rel]
    d = os.path.dirname(rel)
    while True:
        if d in dir_default:
            return dir_default[d]
        if not d:
            return None
        d = os.path.dirname(d)


def reach(target, links):
    """The libraries whose headers a target sees: the ones it links, and what they pass on (their public
    links, and those of those), as CMake hands on include directories."""
    seen = set()
    todo = [dep for dep, _ in links.get(target, ())]
    while todo:
        dep = todo.pop()
        if dep not in seen:
            seen.add(dep)
            todo.extend(d for d, public in links.get(dep, ()) if public)
    return seen


def main():
    repo = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    src = os.path.join(repo, "src")
    owner, links, dir_default = read_targets(src)
    errors = []
    for root, _, files in os.walk(src):
        for fname in files:
            if not fname.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(root, fname), src)
            layer, feature = layer_of(rel)
            mine = "cardrunner" if layer == "main" else target_of(rel, owner, dir_default)
            text = open(os.path.join(root, fname), encoding="utf-8").read()
            for inc in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(src, inc)):
                    if os.path.exists(os.path.join(root, inc)):
                        errors.append(f"src/{rel} includes {inc}: write it from src/, as the include trees see it")
                    continue  # not ours
                other, other_feature = layer_of(inc)
                where = f"src/{rel} includes {inc}"
                if LAYERS[other] > LAYERS[layer]:
                    errors.append(f"{where}: {other} is above {layer}")
                if feature and other_feature and feature != other_feature:
                    errors.append(f"{where}: feature {feature} includes feature {other_feature}; features are peers: "
                                  "share it through services/ or the bus")
                theirs = target_of(inc, owner, dir_default)
                if mine and theirs and mine != theirs and mine != "cardrunner" and theirs not in reach(mine, links):
                    errors.append(f"{where}: {mine} does not link {theirs}")

    for e in errors:
        print(e)
    print(f"{len(errors)} layer violation(s)" if errors else "include edges follow the layers")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
