#!/usr/bin/python3
"""Cuts the game's fonts down to the characters it shows, for the browser page.

The desktop game opens Noto Sans and the Noto Sans CJK collection where fontconfig finds them;
the page has to carry its fonts, and the CJK collection alone is about 20 MB. This keeps, for
each face, the characters of every text file given (the translated texts and any other source of
shown text) plus the small alphabets a player may type or see in numbers and names: Basic Latin,
Latin-1, Latin Extended-A, Greek, Cyrillic and general punctuation in the sans face; ASCII,
Latin-1, punctuation, CJK punctuation and the full-width signs and digits in the CJK faces
(the game has no text entry, so every ideograph, kana and hangul syllable it needs is in its
texts). A CJK collection stays a collection with its faces in the
same order (0 Japanese, 1 Korean, 2 Simplified Chinese), so the game picks faces as on desktop.

  subset-fonts.py --out DIR --text FILE... --font SRC[:NAME]...

Writes DIR/NAME (default: the source's file name) for each font, and DIR/fonts.stamp listing
the characters kept. Needs Debian's python3-fonttools.
"""
import argparse
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

COMMON = [
    (0x0020, 0x007E),  # Basic Latin
    (0x00A0, 0x00FF),  # Latin-1
    (0x0100, 0x017F),  # Latin Extended-A
    (0x0370, 0x03FF),  # Greek
    (0x0400, 0x04FF),  # Cyrillic
    (0x2000, 0x206F),  # general punctuation
    (0x20A0, 0x20BF),  # currency signs
    (0x2190, 0x21FF),  # arrows
    (0x2212, 0x2212),  # minus sign
    (0xFFFD, 0xFFFD),  # replacement character
]
CJK_EXTRA = [
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0x30FB, 0x30FC),  # katakana middle dot, long vowel mark
    (0xFF01, 0xFF1F),  # full-width punctuation and digits
]


def ranges(spans):
    out = set()
    for lo, hi in spans:
        out.update(range(lo, hi + 1))
    return out


def shown_characters(paths):
    chars = set()
    for path in paths:
        with open(path, encoding="utf-8", errors="ignore") as f:
            chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return chars


def subset_font(font, unicodes):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = True
    options.recalc_bounds = True
    sub = subset.Subsetter(options)
    sub.populate(unicodes=sorted(unicodes))
    sub.subset(font)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--text", nargs="*", default=[])
    ap.add_argument("--font", nargs="+", required=True, help="SOURCE[:NAME]")
    args = ap.parse_args()

    shown = shown_characters(args.text)
    latin = ranges(COMMON) | shown
    # Text runs give Latin, Greek and Cyrillic to the sans face; the CJK faces keep ASCII and
    # punctuation only for the spaces, digits and signs that stay inside a CJK run.
    cjk = ranges(COMMON[:2] + COMMON[5:]) | ranges(CJK_EXTRA) | shown
    os.makedirs(args.out, exist_ok=True)
    for spec in args.font:
        src, _, name = spec.partition(":")
        name = name or os.path.basename(src)
        dst = os.path.join(args.out, name)
        tmp = dst + ".tmp"
        if src.lower().endswith((".ttc", ".otc")):
            collection = TTCollection(src, lazy=False)
            for font in collection.fonts:
                subset_font(font, cjk)
            collection.save(tmp, shareTables=True)
        else:
            font = TTFont(src, lazy=False)
            subset_font(font, latin)
            font.save(tmp)
        os.replace(tmp, dst)
        print(f"{dst}: {os.path.getsize(src)} -> {os.path.getsize(dst)} bytes", file=sys.stderr)
    with open(os.path.join(args.out, "fonts.stamp"), "w", encoding="utf-8") as f:
        f.write("".join(chr(c) for c in sorted(shown)) + "\n")


if __name__ == "__main__":
    main()
