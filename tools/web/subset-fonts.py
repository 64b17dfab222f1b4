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
the characters kept. Then checks the cut fonts: every character of every text must be in each face
that may draw it (the sans face for Latin, Greek and Cyrillic, every CJK face for Chinese,
Japanese and Korean, both for spaces, digits and common punctuation, as the game's text runs
split them); a character missing fails the build with the file it came from. JSON files are read
as JSON, so escaped characters count too. Needs Debian's python3-fonttools.
"""
import argparse
import json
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


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def shown_characters(paths):
    """Every character of the texts, with the first file that has it."""
    chars = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="ignore") as f:
            text = f.read()
        if path.endswith(".json"):
            try:
                text += "".join(json_strings(json.loads(text)))
            except ValueError:
                pass  # the game's own loader names a broken file
        for c in text:
            if ord(c) >= 0x20:
                chars.setdefault(ord(c), path)
    return chars


# The same split as the game's text runs (src/platform/ui/TextRuns.cpp).
def needs_cjk_face(cp):
    spans = [(0x1100, 0x11FF), (0x2E80, 0x2FDF), (0x3000, 0x303F), (0x3040, 0x30FF), (0x3130, 0x318F),
             (0x31F0, 0x31FF), (0x3200, 0x33FF), (0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xA960, 0xA97F),
             (0xAC00, 0xD7AF), (0xD7B0, 0xD7FF), (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF),
             (0x20000, 0x3FFFF)]
    return any(lo <= cp <= hi for lo, hi in spans)


def neutral(cp):
    return cp < 0x41 or 0x5B <= cp <= 0x60 or 0x7B <= cp <= 0x7F or cp == 0xA0 or 0x2000 <= cp <= 0x206F


def cmaps(path):
    if path.lower().endswith((".ttc", ".otc")):
        return [set(font.getBestCmap()) for font in TTCollection(path).fonts]
    return [set(TTFont(path).getBestCmap())]


def check_coverage(shown, written):
    """written: (path, is_cjk) of each cut font. Returns the lines naming what is missing."""
    sans = [c for path, cjk in written if not cjk for c in cmaps(path)]
    cjk = [c for path, is_cjk in written if is_cjk for c in cmaps(path)]
    missing = []
    for cp, source in sorted(shown.items()):
        if cp in (0x20, 0x3000) or 0x2000 <= cp <= 0x200F or 0x2028 <= cp <= 0x202E or 0x2060 <= cp <= 0x206F:
            continue  # spaces and invisible marks need no glyph
        faces = (cjk if needs_cjk_face(cp) else sans) + (cjk if neutral(cp) else [])
        if not faces or not all(cp in face for face in faces):
            missing.append(f"U+{cp:04X} {chr(cp)!r} from {source}")
    return missing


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

    shown_from = shown_characters(args.text)
    shown = set(shown_from)
    latin = ranges(COMMON) | shown
    # Text runs give Latin, Greek and Cyrillic to the sans face; the CJK faces keep ASCII and
    # punctuation only for the spaces, digits and signs that stay inside a CJK run.
    cjk = ranges(COMMON[:2] + COMMON[5:]) | ranges(CJK_EXTRA) | shown
    os.makedirs(args.out, exist_ok=True)
    written = []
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
        written.append((dst, src.lower().endswith((".ttc", ".otc"))))
        print(f"{dst}: {os.path.getsize(src)} -> {os.path.getsize(dst)} bytes", file=sys.stderr)
    missing = check_coverage(shown_from, written)
    if missing:
        for path, _ in written:
            os.remove(path)
        print("The page's fonts lack characters the game shows:\n  " + "\n  ".join(missing), file=sys.stderr)
        sys.exit(1)
    with open(os.path.join(args.out, "fonts.stamp"), "w", encoding="utf-8") as f:
        f.write("".join(chr(c) for c in sorted(shown)) + "\n")


if __name__ == "__main__":
    main()
