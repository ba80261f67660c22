#!/usr/bin/env python3
"""The shape of the program's code, in three figures that anyone can measure again:

  code_shape.py members [CLASS] [HEADER]   public members of a class, read from clang's AST
  code_shape.py includers [HEADER]         the files that include a header
  code_shape.py longest [N]                the N longest functions, from ctags' start and end lines

Run from the source root. Needs clang++ (members) and Universal Ctags (longest).
"""

import json
import os
import subprocess
import sys

# The program's own sources; tests, benchmarks and fuzzers are measured by what they test.
PROGRAM_DIRS = ["app", "calc", "core", "info", "mainwin", "screen", "toolkit"]
ALL_DIRS = PROGRAM_DIRS + ["bench", "fuzz", "tests"]
SOURCE_SUFFIXES = (".h", ".cpp")

# Declarations that are members a caller can use; access specifiers and friends are not.
MEMBER_KINDS = {
    "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl",
    "FieldDecl", "VarDecl", "FunctionTemplateDecl", "TypeAliasDecl", "TypedefDecl",
    "CXXRecordDecl", "EnumDecl",
}


def sources(dirs):
    for top in dirs:
        for root, _, files in os.walk(top):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(root, name)


def find_record(node, name):
    if node.get("kind") == "CXXRecordDecl" and node.get("name") == name and \
            node.get("completeDefinition"):
        return node
    for child in node.get("inner", []):
        found = find_record(child, name)
        if found:
            return found
    return None


def public_members(class_name, header):
    ast = subprocess.run(
        ["clang++", "-std=c++20", "-I.", "-fsyntax-only", "-x", "c++", "-Xclang",
         "-ast-dump=json", header],
        check=True, capture_output=True, text=True).stdout
    record = find_record(json.loads(ast), class_name)
    if record is None:
        sys.exit(f"no definition of {class_name} in {header}")
    access = "private" if record.get("tagUsed") == "class" else "public"
    members = []
    for decl in record.get("inner", []):
        kind = decl.get("kind")
        if kind == "AccessSpecDecl":
            access = decl["access"]
            continue
        if access != "public" or kind not in MEMBER_KINDS or decl.get("isImplicit"):
            continue
        if decl.get("explicitlyDeleted"):
            continue
        members.append(decl.get("name", "<unnamed>"))
    return members


def includers(header):
    needle = f'#include "{header}"'
    return [path for path in sources(ALL_DIRS) if needle in open(path, encoding="utf-8").read()]


def longest(count):
    tags = subprocess.run(
        ["ctags", "--languages=C++", "--kinds-C++=f", "--fields=+ne", "-o", "-"] +
        list(sources(PROGRAM_DIRS)),
        check=True, capture_output=True, text=True).stdout
    functions = []
    for line in tags.splitlines():
        name, path, *_, = line.split("\t")[:2]
        fields = dict(f.split(":", 1) for f in line.split("\t")[3:] if ":" in f)
        # A lambda is counted within the function that holds it.
        if name.startswith("__anon") or "line" not in fields or "end" not in fields:
            continue
        scope = fields.get("class", fields.get("struct", fields.get("namespace", "")))
        lines = int(fields["end"]) - int(fields["line"]) + 1
        functions.append((lines, f"{scope}::{name}" if scope else name, path, fields["line"]))
    functions.sort(key=lambda f: (-f[0], f[1]))
    return functions[:count]


def main(argv):
    what = argv[1] if len(argv) > 1 else "all"
    if what in ("members", "all"):
        name = argv[2] if what == "members" and len(argv) > 2 else "Application"
        header = argv[3] if what == "members" and len(argv) > 3 else \
            "toolkit/application/application.h"
        members = public_members(name, header)
        print(f"{name}: {len(members)} public members")
        print("  " + ", ".join(members))
    if what in ("includers", "all"):
        header = argv[2] if what == "includers" and len(argv) > 2 else \
            "toolkit/application/application.h"
        found = includers(header)
        program = [p for p in found if p.split(os.sep)[0] in PROGRAM_DIRS]
        print(f"{header}: included by {len(found)} files, {len(program)} of them the program's")
        for path in found:
            print("  " + path)
    if what in ("longest", "all"):
        count = int(argv[2]) if what == "longest" and len(argv) > 2 else 10
        print(f"the {count} longest functions (lines from signature to closing brace):")
        for lines, name, path, start in longest(count):
            print(f"  {lines:4d}  {name}  {path}:{start}")


if __name__ == "__main__":
    main(sys.argv)
