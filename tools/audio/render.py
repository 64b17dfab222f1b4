#!/usr/bin/env python3
"""Renders the game's sounds from their text sources into the Ogg Vorbis clips it plays.

    tools/audio/render.py [NAME ...]

Sources live in assets/audio/source/: music/*.score (looping tracks), effects/*.score (short
played phrases) and effects/*.sox (synthesis recipes). Scores become MIDI through score.py and
are played by fluidsynth on the General MIDI soundfont; recipes are synthesised by sox. Every
clip is then brought to its loudness, kept below clipping, and encoded by oggenc into
assets/audio/music/ or assets/audio/effects/. The levels of every clip are written to
tools/audio/levels.txt. Needs the Debian packages fluidsynth, fluid-soundfont-gm, sox and
vorbis-tools; the game itself needs none of them, the clips are committed.

A recipe (*.sox) holds one layer a line: the arguments of `sox -n LAYER.wav ...` (a synth
and its effects); the layers are mixed. Lines 'loudness DB' (RMS in dBFS) and 'peak DB' (the
highest sample allowed) set the levels; the default peak is -2 dBFS.
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score as scorelib  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE = os.path.join(ROOT, "assets", "audio", "source")
OUT = os.path.join(ROOT, "assets", "audio")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 48000  # the rate the game opens its mixer at: no resampling on a desktop
MUSIC_QUALITY = "0"  # oggenc quality: about 64 kbit/s for stereo music
EFFECT_QUALITY = "3"
DEFAULT_PEAK = -2.0  # below clipping with room for the encoder's overshoot


def run(args, **kw):
    result = subprocess.run(args, capture_output=True, text=True, **kw)
    if result.returncode != 0:
        raise SystemExit("failed: %s\n%s%s" % (" ".join(args), result.stdout, result.stderr))
    return result


def stats(path):
    """RMS level, peak level (dBFS) and length in seconds of a sound file."""
    out = run(["sox", path, "-n", "stats"]).stderr
    values = {}
    for line in out.splitlines():
        m = re.match(r"(RMS lev dB|Pk lev dB|Length s)\s+(-?[\d.]+|-inf)", line)
        if m:
            values[m.group(1)] = float(m.group(2)) if m.group(2) != "-inf" else -math.inf
    return values["RMS lev dB"], values["Pk lev dB"], values["Length s"]


def level(src, dst, loudness, peak, channels):
    """Brings `src` to `loudness` dBFS RMS unless that would push a sample above `peak`."""
    rms, pk, _ = stats(src)
    gain = loudness - rms
    if pk + gain > peak:
        gain = peak - pk
    run(["sox", src, "-b", "16", "-r", str(RATE), "-c", str(channels), dst, "gain", "%.2f" % gain, "dither"])


def render_score(path, work, loop):
    with open(path) as f:
        s = scorelib.parse(f.read())
    mid = os.path.join(work, "score.mid")
    with open(mid, "wb") as f:
        f.write(scorelib.midi(s))
    raw = os.path.join(work, "raw.wav")
    run(["fluidsynth", "-n", "-i", "-q", "-O", "float", "-r", str(RATE), "-g", "0.6", "-F", raw, SOUNDFONT, mid])
    shaped = os.path.join(work, "shaped.wav")
    if loop:
        # What sounds past the end (reverb, releases) belongs over the start of the next round:
        # fold it back onto the beginning, so that the clip loops without a seam.
        length = s.length_seconds
        head = os.path.join(work, "head.wav")
        tail = os.path.join(work, "tail.wav")
        run(["sox", raw, head, "trim", "0", "%.6f" % length])
        run(["sox", raw, tail, "trim", "%.6f" % length])
        run(["sox", "-m", "-v", "1", head, "-v", "1", tail, shaped, "trim", "0", "%.6f" % length])
    else:
        # A played phrase: start at its first sound, end when it has died away.
        # (The fade-out is a fade-in of the reversed sound: a stream has no known end.)
        run(["sox", raw, shaped, "silence", "1", "0.001", "-70d", "reverse", "silence", "1", "0.01", "-50d",
             "fade", "t", "0.03", "reverse"])
    return shaped, s.loudness, DEFAULT_PEAK


def render_recipe(path, work):
    loudness, peak = -20.0, DEFAULT_PEAK
    layers = []
    with open(path) as f:
        for raw_line in f:
            line = raw_line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] == "loudness":
                loudness = float(words[1])
            elif words[0] == "peak":
                peak = float(words[1])
            else:
                layer = os.path.join(work, "layer%d.wav" % len(layers))
                run(["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "32", "-e", "floating-point", layer] + words)
                layers.append(layer)
    if not layers:
        raise SystemExit(path + ": no layers")
    mixed = os.path.join(work, "mixed.wav")
    if len(layers) == 1:
        shutil.copy(layers[0], mixed)
    else:
        args = ["sox", "-m"]
        for layer in layers:
            args += ["-v", "1", layer]
        run(args + [mixed])
    return mixed, loudness, peak


def loop_seam(path):
    """The step across the loop's join, against the largest step inside the clip (0..1)."""
    work = tempfile.mkdtemp()
    try:
        raw = os.path.join(work, "d.raw")
        run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", raw])
        with open(raw, "rb") as f:
            data = f.read()
        import array

        a = array.array("h")
        a.frombytes(data)
        if len(a) < 2:
            return 0.0
        inner = max(abs(a[i + 1] - a[i]) for i in range(0, len(a) - 1, 7))
        return abs(a[0] - a[-1]) / max(1, inner)
    finally:
        shutil.rmtree(work)


def main(names):
    for tool in ("fluidsynth", "sox", "oggenc"):
        if shutil.which(tool) is None:
            raise SystemExit("missing %s: apt-get install fluidsynth fluid-soundfont-gm sox vorbis-tools" % tool)
    if not os.path.exists(SOUNDFONT):
        raise SystemExit("missing %s: apt-get install fluid-soundfont-gm" % SOUNDFONT)
    report = []
    for kind in ("music", "effects"):
        folder = os.path.join(SOURCE, kind)
        for entry in sorted(os.listdir(folder)):
            name, ext = os.path.splitext(entry)
            if ext not in (".score", ".sox") or (names and name not in names):
                continue
            work = tempfile.mkdtemp()
            try:
                src = os.path.join(folder, entry)
                if ext == ".score":
                    shaped, loudness, peak = render_score(src, work, kind == "music")
                else:
                    shaped, loudness, peak = render_recipe(src, work)
                leveled = os.path.join(work, "level.wav")
                channels = 2 if kind == "music" else 1
                level(shaped, leveled, loudness, peak, channels)
                out = os.path.join(OUT, kind, name + ".ogg")
                os.makedirs(os.path.dirname(out), exist_ok=True)
                quality = MUSIC_QUALITY if kind == "music" else EFFECT_QUALITY
                run(["oggenc", "-Q", "-q", quality, "-o", out, leveled])
                rms, pk, length = stats(out)
                seam = loop_seam(out) if kind == "music" else None
                size = os.path.getsize(out)
                line = "%-8s %-14s %7.2f s  RMS %6.1f dBFS  peak %5.1f dBFS  %6.1f kB" % (
                    kind, name, length, rms, pk, size / 1000)
                if seam is not None:
                    line += "  loop step %.3f" % seam
                print(line)
                report.append(line)
            finally:
                shutil.rmtree(work)
    if not names:
        with open(os.path.join(ROOT, "tools", "audio", "levels.txt"), "w") as f:
            f.write("# Written by tools/audio/render.py: levels of the decoded clips, measured by sox stats.\n")
            f.write("\n".join(report) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
