#!/usr/bin/env python3
"""Reads and fills Qt .ts catalogues in place, keeping lupdate's layout.

  tsfill.py pending FILE.ts [CONTEXT]   unfinished messages as JSON lines
  tsfill.py fill FILE.ts DATA.json      DATA: [{"context", "source", "translation"
                                        or "forms": [...]}]; fills matching messages
  tsfill.py import TARGET.ts OTHER.ts   copies OTHER's finished translations into
                                        TARGET's unfinished messages (after a merge)
  tsfill.py check FILE.ts               counts unfinished messages; exit 1 if any

Messages are matched by context, source and comment.
"""
import html
import json
import re
import sys

CONTEXT = re.compile(r"(<context>\s*<name>(.*?)</name>)(.*?)(</context>)", re.S)
MESSAGE = re.compile(r"<message( numerus=\"yes\")?>(.*?)</message>", re.S)
SOURCE = re.compile(r"<source>(.*?)</source>", re.S)
COMMENT = re.compile(r"<comment>(.*?)</comment>", re.S)
TRANSLATION = re.compile(r"( *)<translation( type=\"[a-z]+\")?>(.*?)</translation>|( *)<translation type=\"[a-z]+\"/>", re.S)
FORM = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("'", "&apos;").replace('"', "&quot;")


def unesc(text):
    return html.unescape(text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def messages(text):
    """Yields (key, numerus, translation_match, state, value) for each message."""
    for ctx in CONTEXT.finditer(text):
        name = unesc(ctx.group(2))
        for msg in MESSAGE.finditer(ctx.group(3)):
            body = msg.group(2)
            src = SOURCE.search(body)
            com = COMMENT.search(body)
            key = (name, unesc(src.group(1)) if src else "", unesc(com.group(1)) if com else "")
            tr = TRANSLATION.search(body)
            state = tr.group(2) or "" if tr and tr.group(3) is not None else ' type="unfinished"'
            inner = tr.group(3) if tr and tr.group(3) is not None else ""
            if msg.group(1):
                value = [unesc(f) for f in FORM.findall(inner)]
            else:
                value = unesc(inner)
            yield key, bool(msg.group(1)), state, value


def finished(state, value):
    if "unfinished" in state or "vanished" in state or "obsolete" in state:
        return False
    return all(value) if isinstance(value, list) else bool(value)


def rewrite(text, table):
    """table: key -> str or list; fills only messages that are unfinished."""
    filled = 0

    def do_context(ctx):
        nonlocal filled
        name = unesc(ctx.group(2))

        def do_message(msg):
            nonlocal filled
            body = msg.group(2)
            src = SOURCE.search(body)
            com = COMMENT.search(body)
            key = (name, unesc(src.group(1)) if src else "", unesc(com.group(1)) if com else "")
            if key not in table:
                return msg.group(0)
            tr = TRANSLATION.search(body)
            if not tr:
                return msg.group(0)
            state = tr.group(2) or ""
            if tr.group(3) is not None and "unfinished" not in state and tr.group(3).strip():
                return msg.group(0)
            indent = tr.group(1) if tr.group(1) is not None else tr.group(4)
            value = table[key]
            if msg.group(1):
                forms = value if isinstance(value, list) else [value]
                if not forms or not all(forms):
                    return msg.group(0)
                inner = "\n" + "".join(f"{indent}    <numerusform>{esc(f)}</numerusform>\n" for f in forms) + indent
            else:
                if isinstance(value, list) or not value:
                    return msg.group(0)
                inner = esc(value)
            filled += 1
            new = f"{indent}<translation>{inner}</translation>"
            return "<message" + (msg.group(1) or "") + ">" + body[: tr.start()] + new + body[tr.end():] + "</message>"

        return ctx.group(1) + MESSAGE.sub(do_message, ctx.group(3)) + ctx.group(4)

    return CONTEXT.sub(do_context, text), filled


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    cmd, path = argv[1], argv[2]
    text = read(path)
    if cmd == "pending":
        only = argv[3] if len(argv) > 3 else None
        for key, numerus, state, value in messages(text):
            if not finished(state, value) and (only is None or key[0] == only):
                out = {"context": key[0], "source": key[1]}
                if key[2]:
                    out["comment"] = key[2]
                if numerus:
                    out["numerus"] = True
                print(json.dumps(out, ensure_ascii=False))
        return 0
    if cmd == "check":
        left = [k for k, _, s, v in messages(text) if not finished(s, v)]
        print(f"{path}: {len(left)} unfinished")
        return 1 if left else 0
    if cmd == "fill":
        with open(argv[3], encoding="utf-8") as f:
            data = json.load(f)
        table = {}
        for d in data:
            key = (d["context"], d["source"], d.get("comment", ""))
            table[key] = d["forms"] if "forms" in d else d["translation"]
    elif cmd == "import":
        table = {k: v for k, _, s, v in messages(read(argv[3])) if finished(s, v)}
    else:
        print(__doc__, file=sys.stderr)
        return 2
    new, filled = rewrite(text, table)
    with open(path, "w", encoding="utf-8") as f:
        f.write(new)
    print(f"{path}: filled {filled}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
