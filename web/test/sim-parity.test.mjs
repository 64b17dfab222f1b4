// The same seeded levels through the desktop build's headless runner and through the browser
// toolchain's (emscripten's clang and libc++, run by node): the game must play the same in both,
// and save the level in play in both.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import {existsSync} from "node:fs";
import {join} from "node:path";
import {test} from "node:test";

import {pagesDir, repoRoot} from "./support.mjs";

const wasmSim = join(pagesDir, "..", "node", "sagewood-sim-node.js");
const nativeSim = process.env.SAGEWOOD_NATIVE_SIM || join(repoRoot, "build", "sagewood-sim");
// CI names the desktop runner outright; a developer may not have built it.
const skip = !process.env.SAGEWOOD_NATIVE_SIM && !existsSync(nativeSim) &&
    `no desktop runner at ${nativeSim} (scripts/dev build, or set SAGEWOOD_NATIVE_SIM)`;

const RUNS = [
    "--seed 21 --mode CLASSIC_NORMAL --play --seconds 240",
    "--seed 5 --mode ATTACK_NORMAL --play --seconds 120",
    "--seed 9 --mode EXPLORATION_HARD --play --seconds 120",
    "--seed 13 --mode CHALLENGE_3 --play --seconds 120",
    "--seed 11 --generate-only",
];

function run(command, args) {
    const out = execFileSync(command[0], [...command.slice(1), ...args.split(" "), "--json"],
                             {encoding: "utf8", stdio: ["ignore", "pipe", "pipe"], timeout: 120000});
    const summary = JSON.parse(out.slice(out.indexOf("{")));
    delete summary.realSeconds; // wall-clock time, the only thing allowed to differ
    return summary;
}

test("seeded levels end the same with the desktop and the browser toolchains", {skip}, () => {
    assert.ok(existsSync(wasmSim), `no ${wasmSim}: build the web preset first`);
    assert.ok(existsSync(nativeSim), `no desktop runner at ${nativeSim}`);
    for (const args of RUNS) {
        const native = run([nativeSim], args);
        const wasm = run([process.execPath, wasmSim], args);
        if (!args.includes("--generate-only")) {
            assert.equal(native.saved, true, `${args}: the desktop build saves the level in play`);
            assert.equal(wasm.saved, true, `${args}: the browser build saves the level in play`);
        }
        assert.deepEqual(wasm, native, `${args}: the browser toolchain played it differently`);
    }
});
