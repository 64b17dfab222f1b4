#!/usr/bin/env python3
"""Prints deb-src entries matching the binary archives apt already uses.

Reads every deb822 .sources file and the one-line lists under /etc/apt, and for each binary entry
that has no source counterpart yet prints the same entry with the source type, in deb822 form.
The output goes into a file of its own under sources.list.d, so nothing configured is changed.
"""
import glob
import os
import re
import sys

APT = os.environ.get("APT_ETC", "/etc/apt")
OWN = "sagewood-deb-src.sources"


def deb822_stanzas(text):
    for block in re.split(r"\n\s*\n", text):
        fields, key = {}, None
        for line in block.splitlines():
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0] in " \t" and key:
                fields[key] += "\n" + line
                continue
            key, _, value = line.partition(":")
            key = key.strip()
            fields[key] = value.strip()
        if fields:
            yield fields


def one_line_entries(text):
    for line in text.splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        words = line.split()
        kind = words.pop(0)
        options = ""
        if words and words[0].startswith("["):
            opts = []
            while words:
                w = words.pop(0)
                opts.append(w.strip("[]"))
                if w.endswith("]"):
                    break
            options = " ".join(o for o in opts if o)
        if len(words) >= 2:
            yield kind, options, words[0], words[1], words[2:]


def main():
    binary, source = [], set()
    files = sorted(glob.glob(os.path.join(APT, "sources.list.d", "*.sources")))
    for path in files:
        if os.path.basename(path) == OWN:
            continue
        with open(path, encoding="utf-8") as f:
            for st in deb822_stanzas(f.read()):
                if st.get("Enabled", "yes").lower() == "no":
                    continue
                types = st.get("Types", "").split()
                for uri in st.get("URIs", "").split():
                    for suite in st.get("Suites", "").split():
                        key = (uri.rstrip("/"), suite)
                        if "deb-src" in types:
                            source.add(key)
                        if "deb" in types:
                            binary.append((key, st))
    lists = [os.path.join(APT, "sources.list")] + sorted(glob.glob(os.path.join(APT, "sources.list.d", "*.list")))
    for path in lists:
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as f:
            for kind, options, uri, suite, comps in one_line_entries(f.read()):
                key = (uri.rstrip("/"), suite)
                if kind == "deb-src":
                    source.add(key)
                elif kind == "deb":
                    st = {"URIs": uri, "Suites": suite, "Components": " ".join(comps)}
                    m = re.search(r"signed-by=(\S+)", options)
                    if m:
                        st["Signed-By"] = m.group(1)
                    binary.append((key, st))
    seen = set()
    out = []
    for key, st in binary:
        if key in source or key in seen:
            continue
        seen.add(key)
        entry = ["Types: deb-src", "URIs: " + key[0], "Suites: " + key[1]]
        if st.get("Components"):
            entry.append("Components: " + " ".join(st["Components"].split()))
        if st.get("Signed-By"):
            entry.append("Signed-By: " + st["Signed-By"])
        out.append("\n".join(entry))
    sys.stdout.write("\n\n".join(out) + ("\n" if out else ""))


if __name__ == "__main__":
    main()
