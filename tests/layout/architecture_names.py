#!/usr/bin/env python3
"""Checks that every file, function and option docs/ARCHITECTURE.md names in backticks exists.

Usage: architecture_names.py SOURCE_ROOT [DOCUMENT]
A name in backticks is checked when it looks like one of these:
  a file        `chart/chart_screen.cpp`, `chart_screen.cpp`, `CMakeLists.txt`, `tests/harness`
  a function    `pc::readKeyByte`, `TerminalPresenter::pollInput`, `readKeyOrPointer()`
  an option     `--chart`
  a name        `DayPrediction`, `screenPixel`, `fishin_subsystem` (a type, function, variable
                or CMake function: mixed case or an underscore), found as a word in the code
  a test        `layout.no_escaping_includes`, found in the tests' CMakeLists.txt
Anything else in backticks (a folder, a library name, a key, a text) is left alone.
"""
import os
import re
import sys

FOLDER_OF_NAMESPACE = {"pc": "platform/pc", "terminal": "platform/terminal"}
SOURCE_SUFFIXES = (".cpp", ".h", ".cmake", ".py", ".sh", ".txt", ".md")


def source_files(root):
    for top in ("src", "tests", "bench", "tools", "scripts"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(folder, name)


def file_exists(root, name, all_files):
    name = name.rstrip("/")
    for base in ("", "src"):
        if os.path.exists(os.path.join(root, base, name)):
            return True
    # A bare file name, or a path inside a source folder: somewhere under the tree.
    return any(path.endswith(os.sep + name) for path in all_files)


def function_exists(root, name, texts):
    parts = name.rstrip("()").split("::")
    identifier = parts[-1]
    pattern = re.compile(r"\b" + re.escape(identifier) + r"\b\s*[(<{=]")
    scope = None
    if len(parts) > 1:
        folder = FOLDER_OF_NAMESPACE.get(parts[0], parts[0])
        if os.path.isdir(os.path.join(root, "src", folder)):
            scope = os.path.join(root, "src", folder) + os.sep
    for path, text in texts.items():
        if not path.startswith(os.path.join(root, "src") + os.sep):
            continue
        if scope and not path.startswith(scope):
            continue
        if len(parts) > 1 and not scope and parts[0] not in text:
            continue  # a class or struct: its name must appear beside the member
        if pattern.search(text):
            return True
    return False


def name_exists(root, name, texts):
    pattern = re.compile(r"\b" + re.escape(name) + r"\b")
    code = (os.path.join(root, "src") + os.sep, os.path.join(root, "CMakeLists.txt"))
    return any(pattern.search(text) for path, text in texts.items() if path.startswith(code))


def test_exists(root, name, texts):
    return "NAME " + name in texts.get(os.path.join(root, "tests", "CMakeLists.txt"), "")


def option_exists(texts, option):
    return any(option in text for path, text in texts.items() if os.sep + "src" + os.sep in path)


def main():
    root = os.path.abspath(sys.argv[1])
    document = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "docs", "ARCHITECTURE.md")
    with open(document, encoding="utf-8") as f:
        doc = f.read()
    all_files = list(source_files(root)) + [os.path.join(root, "CMakeLists.txt")]
    texts = {}
    for path in all_files:
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()
    missing = []
    checked = 0
    for name in sorted(set(re.findall(r"`([^`\n]+)`", doc))):
        if " " in name:
            continue
        if re.fullmatch(r"--[a-z][a-z-]*", name):
            checked += 1
            if not option_exists(texts, name):
                missing.append(f"option {name}")
        elif re.fullmatch(r"[A-Za-z_][\w/.-]*\.(cpp|h|md|txt|sh|py|cmake)|[a-z_]+(/[\w.-]+)+/?", name):
            checked += 1
            if not file_exists(root, name, all_files):
                missing.append(f"file {name}")
        elif re.fullmatch(r"([A-Za-z_]\w*::)+[A-Za-z_]\w*(\(\))?|[A-Za-z_]\w*\(\)", name):
            checked += 1
            if not function_exists(root, name, texts):
                missing.append(f"function {name}")
        elif re.fullmatch(r"[a-z]+\.[a-z_]+", name):
            checked += 1
            if not test_exists(root, name, texts):
                missing.append(f"test {name}")
        elif re.fullmatch(r"_*[A-Za-z]\w*", name) and (re.search(r"[a-z][A-Z]|[A-Z]\w*[A-Z]|[a-z]_[a-z]", name)):
            checked += 1
            if not name_exists(root, name, texts):
                missing.append(f"name {name}")
    if missing:
        print(f"{document} names what the tree does not hold:")
        for entry in missing:
            print("  " + entry)
        return 1
    print(f"{checked} names of {document} found in the tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
