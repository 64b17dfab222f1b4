"""Our score format, turned into a standard MIDI file.

A score is plain text, one statement a line; '#' at the start of a word begins a comment (a
sharp inside a note name does not):

    tempo 76                 beats per minute
    meter 4                  beats per bar
    bars 32                  the piece's length; music loops over exactly these bars
    tail 6                   seconds rendered after the end (reverb and release)
    loudness -19             RMS level in dBFS the renderer brings the clip to
    chords 1: C G/B Am7 F    one chord a bar from bar 1 ('%' repeats the previous one)
    part NAME program P [channel C] [volume V] [pan P] [reverb R] [chorus C]
                       [octave O] [low NOTE] [velocity V]
    play BARS: TOKENS        TOKENS repeated in every bar of BARS ("1-8", "9", "1-32/2" for
                             every second bar), following the chord of each bar
    notes BAR: TOKENS        TOKENS once, one after the other, from the start of BAR

A token is PITCH:BEATS[:VELOCITY]; several pitches joined by '+' sound together, 'r' rests.
A pitch is a note name (C4 is MIDI 60, 'C#4', 'Bb3'), a MIDI number (drums), a chord tone by
index counted up from the root in the part's octave ('1' root, '2' third, '3' fifth, '4' the
seventh or the root an octave up; a trailing "'" raises an octave, ',' lowers one), 'b' the
bass note (the root, or the note after '/' in a chord such as A/C#) in the part's octave, or a voiced
chord tone 'vK': the K-th chord tone at or above the part's 'low' note, which keeps pads and
arpeggios close together as the chords change.
"""

import re
import struct

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": [0, 4, 7],
    "m": [0, 3, 7],
    "5": [0, 7],
    "7": [0, 4, 7, 10],
    "maj7": [0, 4, 7, 11],
    "m7": [0, 3, 7, 10],
    "mmaj7": [0, 3, 7, 11],
    "sus2": [0, 2, 7],
    "sus4": [0, 5, 7],
    "dim": [0, 3, 6],
    "dim7": [0, 3, 6, 9],
    "m7b5": [0, 3, 6, 10],
    "aug": [0, 4, 8],
    "add9": [0, 4, 7, 14],
    "madd9": [0, 3, 7, 14],
    "6": [0, 4, 7, 9],
    "m6": [0, 3, 7, 9],
    "9": [0, 4, 7, 10, 14],
    "maj9": [0, 4, 7, 11, 14],
    "m9": [0, 3, 7, 10, 14],
}
TICKS = 480  # per beat


class ScoreError(Exception):
    pass


def pitch_class(name):
    m = re.fullmatch(r"([A-G])([#b]?)", name)
    if not m:
        raise ScoreError("bad note name " + name)
    pc = NOTE_NAMES[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    return pc % 12


def note_number(text):
    m = re.fullmatch(r"([A-G][#b]?)(-?\d)", text)
    if not m:
        raise ScoreError("bad note " + text)
    return pitch_class(m.group(1)) + 12 * (int(m.group(2)) + 1)


class Chord:
    def __init__(self, symbol):
        m = re.fullmatch(r"([A-G][#b]?)([a-z0-9]*)(?:/([A-G][#b]?))?", symbol)
        if not m or m.group(2) not in QUALITIES:
            raise ScoreError("bad chord " + symbol)
        self.root = pitch_class(m.group(1))
        self.intervals = QUALITIES[m.group(2)]
        self.bass = pitch_class(m.group(3)) if m.group(3) else self.root

    def tone(self, index, octave):
        """Chord tone `index` (1-based) counted up from the root in `octave`."""
        n = len(self.intervals)
        k = index - 1
        return 12 * (octave + 1) + self.root + self.intervals[k % n] + 12 * (k // n)

    def voiced(self, index, low):
        """The index-th chord tone at or above MIDI note `low`."""
        classes = sorted({(self.root + i) % 12 for i in self.intervals})
        found = 0
        p = low
        while True:
            if p % 12 in classes:
                found += 1
                if found == index:
                    return p
            p += 1


class Part:
    def __init__(self, name, options):
        self.name = name
        self.program = int(options.get("program", 0))
        self.channel = int(options.get("channel", 0))
        self.volume = int(options.get("volume", 100))
        self.pan = int(options.get("pan", 64))
        self.reverb = int(options.get("reverb", 40))
        self.chorus = int(options.get("chorus", 0))
        self.octave = int(options.get("octave", 4))
        self.low = note_number(options["low"]) if "low" in options else 55
        self.velocity = int(options.get("velocity", 80))
        self.events = []  # (tick, note, velocity, length in ticks)


class Score:
    def __init__(self):
        self.tempo = 100.0
        self.meter = 4
        self.bars = 0
        self.tail = 4.0
        self.loudness = -20.0
        self.chords = {}
        self.parts = []

    @property
    def bar_ticks(self):
        return self.meter * TICKS

    def seconds(self, ticks):
        return ticks / TICKS * 60.0 / self.tempo

    @property
    def length_seconds(self):
        return self.seconds(self.bars * self.bar_ticks)

    def chord_at(self, bar):
        b = bar
        while b >= 1:
            if b in self.chords:
                return self.chords[b]
            b -= 1
        raise ScoreError("no chord at bar %d" % bar)


def parse_bars(text, last):
    step = 1
    if "/" in text:
        text, s = text.split("/")
        step = int(s)
    if "-" in text:
        a, b = text.split("-")
        first, end = int(a), int(b)
    else:
        first = end = int(text)
    if first < 1 or end > last or first > end:
        raise ScoreError("bars %s outside 1-%d" % (text, last))
    return range(first, end + 1, step)


def token_pitches(text, part, chord):
    pitches = []
    for p in text.split("+"):
        raised = p.count("'") - p.count(",")
        core = p.replace("'", "").replace(",", "")
        if re.fullmatch(r"\d+", core) and int(core) > 12:
            n = int(core)
        elif re.fullmatch(r"\d+", core):
            n = chord.tone(int(core), part.octave)
        elif core == "b":
            n = 12 * (part.octave + 1) + chord.bass
        elif re.fullmatch(r"v\d+", core):
            n = chord.voiced(int(core[1:]), part.low)
        else:
            n = note_number(core)
        pitches.append(n + 12 * raised)
    return pitches


def place(score, part, start_tick, tokens, chord_for_tick):
    tick = start_tick
    for tok in tokens:
        fields = tok.split(":")
        if len(fields) not in (2, 3):
            raise ScoreError("bad token " + tok)
        length = int(round(float(fields[1]) * TICKS))
        vel = int(fields[2]) if len(fields) == 3 else part.velocity
        if fields[0] != "r":
            chord = chord_for_tick(tick)
            for n in token_pitches(fields[0], part, chord):
                if not 0 <= n <= 127:
                    raise ScoreError("note out of range in " + tok)
                part.events.append((tick, n, max(1, min(127, vel)), length))
        tick += length
    return tick


def parse(text):
    score = Score()
    part = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*$", "", raw).strip()
        if not line:
            continue
        try:
            head, _, rest = line.partition(" ")
            rest = rest.strip()
            if head == "tempo":
                score.tempo = float(rest)
            elif head == "meter":
                score.meter = int(rest)
            elif head == "bars":
                score.bars = int(rest)
            elif head == "tail":
                score.tail = float(rest)
            elif head == "loudness":
                score.loudness = float(rest)
            elif head == "chords":
                where, _, symbols = rest.partition(":")
                bar = int(where)
                previous = None
                for s in symbols.split():
                    if s == "%":
                        if previous is None:
                            raise ScoreError("'%' with no chord before it")
                        score.chords[bar] = previous
                    else:
                        previous = Chord(s)
                        score.chords[bar] = previous
                    bar += 1
            elif head == "part":
                words = rest.split()
                options = dict(zip(words[1::2], words[2::2]))
                part = Part(words[0], options)
                score.parts.append(part)
            elif head in ("play", "notes"):
                if part is None:
                    raise ScoreError("'%s' before any part" % head)
                where, _, tokens = rest.partition(":")
                tokens = tokens.split()

                def chord_for_tick(t):
                    return score.chord_at(t // score.bar_ticks + 1)

                if head == "play":
                    for bar in parse_bars(where.strip(), score.bars):
                        place(score, part, (bar - 1) * score.bar_ticks, tokens, chord_for_tick)
                else:
                    bar = int(where)
                    place(score, part, (bar - 1) * score.bar_ticks, tokens, chord_for_tick)
            else:
                raise ScoreError("unknown statement " + head)
        except (ScoreError, ValueError, KeyError) as e:
            raise ScoreError("line %d: %s" % (number, e))
    if score.bars <= 0:
        raise ScoreError("no 'bars' given")
    end = score.bars * score.bar_ticks
    for p in score.parts:
        for tick, _, _, length in p.events:
            if tick >= end:
                raise ScoreError("part %s has a note after the last bar" % p.name)
    return score


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def track(events):
    """events: (tick, bytes) pairs; returns an MTrk chunk."""
    events.sort(key=lambda e: (e[0], e[2] if len(e) > 2 else 0))
    data = b""
    now = 0
    for e in events:
        data += vlq(e[0] - now) + e[1]
        now = e[0]
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def midi(score):
    """The score as a type-1 standard MIDI file; a silent controller after the tail keeps the
    renderer running until the last note has died away."""
    tracks = []
    tempo = int(round(60_000_000 / score.tempo))
    end = score.bars * score.bar_ticks
    tail_ticks = int(score.tail * score.tempo / 60.0 * TICKS)
    conductor = [
        (0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
        (0, b"\xff\x58\x04" + bytes([score.meter, 2, 24, 8])),
        (end + tail_ticks, b"\xb0\x6e\x00"),  # an unassigned controller, heard by nobody
    ]
    tracks.append(track(conductor))
    for p in score.parts:
        ch = p.channel & 0x0F
        ev = [
            (0, bytes([0xB0 | ch, 0, 0])),
            (0, bytes([0xC0 | ch, p.program & 0x7F])),
            (0, bytes([0xB0 | ch, 7, p.volume & 0x7F])),
            (0, bytes([0xB0 | ch, 10, p.pan & 0x7F])),
            (0, bytes([0xB0 | ch, 91, p.reverb & 0x7F])),
            (0, bytes([0xB0 | ch, 93, p.chorus & 0x7F])),
        ]
        for tick, n, vel, length in p.events:
            # Note-offs sort before note-ons at the same tick, so repeated notes restart cleanly.
            ev.append((tick + max(1, length - 10), bytes([0x80 | ch, n, 0]), 0))
            ev.append((tick, bytes([0x90 | ch, n, vel]), 1))
        tracks.append(track([e if len(e) == 3 else (e[0], e[1], 1) for e in ev]))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks)
