#!/usr/bin/env python3
"""Writes a large synthetic table set for the table benchmark.

Every table of the sample pack's list file is grown by cloning its rows with fresh keys: the big tables of
the start-up load to tens of thousands of rows, the others to a few hundred. The list files and the folder
layout are those of the sample pack ("bundle/xml/..."), so the client reads the set as it reads the pack.
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

# Tables grown to the large size: the heavy tables of the start-up load.
BIG_TABLES = {"Card", "Skill", "Buff", "BuffType", "Item", "Stage", "Troop", "String", "Projectile", "OnHit",
              "Ability", "CardFactor", "Explosion", "Achievement"}
KEY_ELEMENTS = ("id", "Index", "index", "m_Index", "DataIndex", "dataIndex", "productId", "cardGroup")


def grow(rows, count):
    """Clones the rows round-robin until there are count of them, giving each clone a fresh key."""
    if not rows:
        return []
    out = []
    for n in range(count):
        template = rows[n % len(rows)]
        clone = ElementTree.fromstring(ElementTree.tostring(template))
        for key in KEY_ELEMENTS:
            cell = clone.find(key)
            if cell is not None and re.fullmatch(r"\s*-?\d+\s*", cell.text or ""):
                cell.text = str(1_000_000 + n)
                break
        out.append(clone)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    # The pack this tool lies in, so that a run from any folder finds it.
    pack = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--source", default=os.path.join(pack, "bundle"),
                        help="the sample pack's bundle folder (that of the pack this tool lies in)")
    parser.add_argument("--out", required=True, help="the folder to write (its xml/ sub-folder is filled)")
    parser.add_argument("--big", type=int, default=20000, help="rows of each big table")
    parser.add_argument("--small", type=int, default=300, help="rows of each other table")
    args = parser.parse_args()

    list_path = os.path.join(args.source, "xml", "xmlLoadingList_Varento.xml")
    if not os.path.exists(list_path):
        print(f"gen_synthetic_tables: no list file at {list_path}", file=sys.stderr)
        return 1
    os.makedirs(os.path.join(args.out, "xml"), exist_ok=True)
    listed = ElementTree.parse(list_path).getroot()
    written = 0
    for key in listed:
        for path in key.findall("xmlPath"):
            relative = (path.text or "").strip()
            if not relative.startswith("bundle/"):
                continue
            source = os.path.join(args.source, relative[len("bundle/"):])
            if not os.path.exists(source):
                continue
            root = ElementTree.parse(source).getroot()
            name = os.path.splitext(os.path.basename(relative))[0]
            rows = list(root)
            if name != "Security" and name != "Contents":
                count = args.big if name in BIG_TABLES else args.small
                grown = grow(rows, count)
                for row in rows:
                    root.remove(row)
                root.extend(grown)
            target = os.path.join(args.out, relative[len("bundle/"):])
            os.makedirs(os.path.dirname(target), exist_ok=True)
            ElementTree.indent(root)
            ElementTree.ElementTree(root).write(target, encoding="utf-8", xml_declaration=True)
            written += 1
    for publisher in ("Varento", "Kelvoa", "Tarn"):
        source = os.path.join(args.source, "xml", f"xmlLoadingList_{publisher}.xml")
        if os.path.exists(source):
            with open(source, "rb") as src, open(os.path.join(args.out, "xml", os.path.basename(source)), "wb") as dst:
                dst.write(src.read())
    print(f"gen_synthetic_tables: wrote {written} tables into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
