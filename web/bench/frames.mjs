// The page's own frame timings during the fight on the largest map (sagewood-fight.html), on a
// phone's 390 x 844 screen at 3x density with Chromium's CPU throttled (a phone stand-in). Not a
// test: prints what it measured.
//   node bench/frames.mjs [--throttle 4] [--seconds 30] [--width 390 --height 844 --density 3]
//                         [--profile FILE]  (the page's CPU profile of the measured seconds, as
//                                            .cpuprofile JSON, with the wasm's function names)
import {writeFileSync} from "node:fs";
import {launch, newContext, pagesDir, serve} from "../test/support.mjs";

function option(name, fallback) {
    const i = process.argv.indexOf(`--${name}`);
    return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const throttle = Number(option("throttle", "4"));
const seconds = Number(option("seconds", "30"));
const width = Number(option("width", "390"));
const height = Number(option("height", "844"));
const density = Number(option("density", "3"));
const page_ = option("page", "sagewood-fight.html");
const profile = option("profile", "");

function stats(values) {
    const v = [...values].sort((a, b) => a - b);
    const at = (q) => (v.length ? v[Math.floor(q * (v.length - 1))] : null);
    const round = (x) => (x === null ? null : Math.round(x * 100) / 100);
    return {median: round(at(0.5)), p99: round(at(0.99)), max: round(at(1)), n: v.length};
}

const server = await serve(pagesDir);
const browser = await launch();
try {
    const context = await newContext(browser, {
        viewport: {width, height}, deviceScaleFactor: density, isMobile: density > 1, hasTouch: density > 1,
        locale: "en-US",
    });
    const page = await context.newPage();
    const lines = [];
    page.on("console", (m) => lines.push(m.text()));
    const cdp = await context.newCDPSession(page);
    await page.goto(`${server.url}/${page_}`);
    await page.waitForFunction(() => window.Module && Module.sagewood && Module.sagewood.fightReady !== undefined,
                               null, {timeout: 300000});
    if (!(await page.evaluate(() => Module.sagewood.fightReady))) {
        throw new Error("the fight did not start:\n" + lines.join("\n"));
    }
    await cdp.send("Emulation.setCPUThrottlingRate", {rate: throttle});
    await page.waitForTimeout(3000);
    await page.evaluate(() => {
        const ns = Module.sagewood;
        for (const t of [ns.frameTimes, ns.fightTimes]) for (const k in t) t[k].length = 0;
    });
    if (profile) {
        await cdp.send("Profiler.enable");
        await cdp.send("Profiler.start");
    }
    await page.waitForTimeout(seconds * 1000);
    if (profile) {
        const {profile: p} = await cdp.send("Profiler.stop");
        writeFileSync(profile, JSON.stringify(p));
    }
    const r = await page.evaluate(() => ({
        frames: Module.sagewood.frameTimes,
        fight: Module.sagewood.fightTimes,
        heap: HEAP8.length,
        renderer: Module.sagewood.state.game ? Module.sagewood.state.game.renderer : null,
    }));
    const intervals = r.frames.start.slice(1).map((t, i) => t - r.frames.start[i]);
    // The page's frame work less the stage's upkeep, which a game does not do.
    const work = r.frames.work.map((w, i) => w - (r.fight.keep[i] || 0));
    const gl = await page.evaluate(() => {
        const c = document.createElement("canvas").getContext("webgl");
        const d = c && c.getExtension("WEBGL_debug_renderer_info");
        return d ? c.getParameter(d.UNMASKED_RENDERER_WEBGL) : c ? "webgl" : "none";
    });
    console.log(JSON.stringify({
        throttle, seconds, width, height, density, webgl: gl,
        interval: stats(intervals), work: stats(work),
        step: stats(r.fight.step), list: stats(r.fight.list), draw: stats(r.fight.draw),
        present: stats(r.fight.present), keep: stats(r.fight.keep),
        units: stats(r.fight.units).median, heapMB: Math.round(r.heap / 1048576),
    }, null, 1));
    await context.close();
} finally {
    await browser.close();
    await server.close();
}
