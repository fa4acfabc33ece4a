#!/usr/bin/env python3
"""Writes the table of template-bound members for the template members test.

A template-bound member is a reference a component class declares (a child widget or object, a component, a
list of them, or a template to make) that the client's code reads and that no code of the class writes at
run time: only the template that builds the component can set it, and a template that does not leaves the
road that reads it doing nothing.

    generate.py CLIENT_DIR OUT_CPP

The table reaches private members too (through explicit instantiation, which skips the access check), so that
the class keeps its members as it declared them.
"""

import os
import re
import sys

MEMBER = re.compile(
    r"^\s*(eng::Ref<[^;]*?>|std::optional<NObjectTemplate>|std::vector<eng::Ref<[^;]*?>>)\s+(m_\w+)\s*(?:=[^;]*|\{[^;]*\})?;",
    re.M)
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(\w+)(?:\s+final)?\s*(?::[^{;()]*)?\{")
NAMESPACE_HEAD = re.compile(r"\bnamespace\s+(\w*)\s*\{")
WRITE = r"(?:\s*=(?!=)|\s*\.\s*(?:emplace_back|push_back|assign|insert|emplace|resize)\s*\(|\s*\[[^\]]*\]\s*=(?!=))"


def strip(text):
    """The text with comments and string and character literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        nxt = text[i + 1] if i + 1 < n else ""
        if c == "/" and nxt == "/":
            while i < n and text[i] != "\n":
                i += 1
        elif c == "/" and nxt == "*":
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            if c == '"' and i > 0 and text[i - 1] == "R":
                close = text.find("(", i)
                delim = ")" + text[i + 1:close] + '"'
                end = text.find(delim, close)
                end = n if end < 0 else end + len(delim)
            else:
                end = i + 1
                while end < n and text[end] != c:
                    end += 2 if text[end] == "\\" else 1
                end += 1
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:end - 1]) + c)
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


def classes_of(code):
    """(qualified class, is template, body text at its own depth) for every class of the header's code."""
    found = []
    stack = []  # (kind, name, depth at open, is template, start)
    depth = 0
    i = 0
    while i < len(code):
        c = code[i]
        if c == "{":
            head_start = max(code.rfind(";", 0, i), code.rfind("}", 0, i), code.rfind("{", 0, i)) + 1
            head = code[head_start:i + 1]
            m = CLASS_HEAD.search(head)
            ns = NAMESPACE_HEAD.search(head)
            if m and not re.search(r"\benum\s+(class|struct)\s+" + m.group(2) + r"\b", head):
                before = code[max(0, head_start - 200):head_start + (m.start())]
                templ = bool(re.search(r"template\s*<[^;{}]*>\s*$", before))
                stack.append(("class", m.group(2), depth, templ, i + 1))
            elif ns:
                stack.append(("namespace", ns.group(1), depth, False, i + 1))
            else:
                stack.append(("block", "", depth, False, i + 1))
            depth += 1
        elif c == "}":
            depth -= 1
            if stack:
                kind, name, _, templ, start = stack.pop()
                if kind == "class":
                    outer = [s for s in stack if s[0] in ("class", "namespace")]
                    if all(s[0] != "block" for s in stack):
                        qualified = "::".join([s[1] for s in outer if s[1]] + [name])
                        in_template = templ or any(s[3] for s in outer)
                        body = code[start:i]
                        # Only the class's own level: nested bodies blanked.
                        flat, level = [], 0
                        for ch in body:
                            if ch == "{":
                                level += 1
                            if level == 0 or ch == "\n":
                                flat.append(ch)
                            if ch == "}":
                                level -= 1
                        anonymous = any(s[0] == "namespace" and not s[1] for s in outer)
                        found.append((qualified, in_template or anonymous, "".join(flat)))
        i += 1
    return found


METHOD_HEAD = re.compile(r"\b\w+::(~?\w+)\s*\([^{}]*\)[^{}()]*$")


def runtime_spans(code):
    """The bodies of a file's member functions, but those that build templates (Register..., Build...)."""
    spans = []
    depth = 0  # braces other than namespaces'
    stack = []
    start = None
    for i, c in enumerate(code):
        if c == "{":
            head_start = max(code.rfind(";", 0, i), code.rfind("}", 0, i), code.rfind("{", 0, i)) + 1
            head = code[head_start:i]
            is_namespace = bool(re.search(r"\bnamespace\s*\w*\s*$", head))
            stack.append(is_namespace)
            if is_namespace:
                continue
            if depth == 0:
                m = METHOD_HEAD.search(head)
                if m and not re.match(r"(Register|Build)", m.group(1)):
                    start = i
            depth += 1
        elif c == "}" and stack:
            if stack.pop():
                continue
            depth -= 1
            if depth == 0 and start is not None:
                spans.append((start, i))
                start = None
    return spans


def main():
    client, out = sys.argv[1], sys.argv[2]
    files = {}
    for folder, _, names in os.walk(client):
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    files[path] = strip(f.read())
    root = os.path.dirname(os.path.abspath(client))

    # Each class's superclass, to tell a member that only subclasses read.
    supers = {}
    for path, code in files.items():
        if path.endswith(".h"):
            for m in re.finditer(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:\w+::)*(\w+)", code):
                supers.setdefault(m.group(1), m.group(2))

    def descends(cls, ancestor):
        seen = set()
        while cls in supers and cls not in seen:
            seen.add(cls)
            cls = supers[cls]
            if cls == ancestor:
                return True
        return False

    entries = []  # (header, class, member)
    for path in sorted(p for p in files if p.endswith(".h")):
        for qualified, skip, body in classes_of(files[path]):
            if skip or "ENG_CLASS(" not in body:
                continue
            for m in MEMBER.finditer(body):
                entries.append((os.path.relpath(path, root), qualified, m.group(2)))

    builders = {p for p, code in files.items() if "NObjectTemplate::Register" in code or "Templates::Register" in code}
    # Every use of a member name, file by file, with whether it writes and whether a template's build does:
    # a file that builds templates writes as a template does, but in its member functions that build none.
    token = re.compile(r"\b(m_\w+)\b")
    write_after = re.compile(WRITE)
    uses = {}  # member -> {path: [uses, writes, runtime writes]}
    for path, code in files.items():
        spans = runtime_spans(code) if path in builders else []
        for m in token.finditer(code):
            counts = uses.setdefault(m.group(1), {}).setdefault(path, [0, 0, 0])
            counts[0] += 1
            if write_after.match(code, m.end()):
                counts[1] += 1
                if path not in builders or any(a < m.start() < b for a, b in spans):
                    counts[2] += 1
    kept = []
    for header, qualified, member in entries:
        cls = re.compile(r"\b" + qualified.split("::")[-1] + r"\b")
        read = False
        runtime_write = False
        readers = set()
        for path, (count, writes, runtime_writes) in uses.get(member, {}).items():
            if os.path.relpath(path, root) == header:
                count -= 1  # its declaration
            if count > writes:
                read = True
                readers.add(os.path.splitext(os.path.basename(path))[0])
            if runtime_writes and cls.search(files[path]):
                runtime_write = True
        if read and not runtime_write:
            # Read only in the files of subclasses: checked on those subclasses.
            cls_name = qualified.split("::")[-1]
            if readers and all(descends(r, cls_name) for r in readers):
                for reader in sorted(readers):
                    kept.append((header, qualified, member, reader))
            else:
                kept.append((header, qualified, member, cls_name))

    headers = sorted({h for h, _, _, _ in kept})
    lines = ["// Generated by tests/client/data/members/generate.py from the client's headers; do not edit.",
             '#include "tests/client/data/members/TemplateMembers.h"', ""]
    lines += ['#include "%s"' % h for h in headers]
    # The tags sit in the table's own namespace, where their friends are defined.
    lines += ["", "namespace templatemembers {", ""]
    for n, (_, qualified, member, _) in enumerate(kept):
        lines.append("struct Tag%d { friend constexpr auto MemberOf(Tag%d); };" % (n, n))
        lines.append("template struct Expose<Tag%d, &%s::%s>;" % (n, qualified, member))
    lines += ["", "const std::vector<Member>& Members() {",
              "    static const std::vector<Member> members{"]
    for n, (_, qualified, member, reader) in enumerate(kept):
        lines.append('        MemberEntry<%s, Tag%d>("%s", "%s"),' % (qualified, n, reader, member))
    lines += ["    };", "    return members;", "}", "", "}  // namespace templatemembers", ""]
    text = "\n".join(lines)
    try:
        with open(out, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
