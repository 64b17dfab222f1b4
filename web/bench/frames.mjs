// The page's own frame timings during the fight on the largest map (sagewood-fight.html), on a
// phone's 390 x 844 screen at 3x density with Chromium's CPU throttled (a phone stand-in). Not a
// test: prints what it measured.
//   node bench/frames.mjs [--throttle 4] [--seconds 30] [--width 390 --height 844 --density 3]
//                         [--profile FILE]  (the page's CPU profile of the measured seconds, as
//                                            .cpuprofile JSON, with the wasm's function names)
//                         [--count-gl]  (the WebGL calls a frame makes, by name, instead of
//                                        timings: a count of calls is a different page to time)
//                         [--baseline]  (instead of the game: a page that only clears a canvas of
//                                        the same size each animation frame, the browser's own
//                                        cost of showing such a canvas; --attributes '{"alpha":false}'
//                                        gives its WebGL context's attributes, --backing 0.667
//                                        a canvas of fewer pixels, scaled up by the browser)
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
const baseline = process.argv.includes("--baseline");
const attributes = JSON.parse(option("attributes", "{}"));
const countCalls = process.argv.includes("--count-gl");
const backing = Number(option("backing", "1")); // the baseline canvas's pixels per device pixel

// The baseline page: a full-screen canvas at devicePixelRatio pixels per CSS pixel, cleared and
// nothing else each animation frame, its frame starts kept as the game's page keeps them.
const clearingPage = `<!doctype html><meta name="viewport" content="width=device-width,initial-scale=1">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{display:block;width:100vw;height:100vh}</style>
<canvas></canvas><script>
const c = document.querySelector("canvas"), k = (devicePixelRatio || 1) * ${backing};
c.width = Math.round(innerWidth * k); c.height = Math.round(innerHeight * k);
const gl = c.getContext("webgl", ${JSON.stringify(attributes)});
window.baseline = {start: [], work: [], size: [c.width, c.height], attributes: gl.getContextAttributes()};
function frame(t) {
  const t0 = performance.now();
  gl.clearColor(0.2, 0.4, 0.3, 1); gl.clear(gl.COLOR_BUFFER_BIT);
  baseline.start.push(t0); baseline.work.push(performance.now() - t0);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
</script>`;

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
    if (countCalls) {
        await page.addInitScript(() => {
            const counts = (window.glCalls = {});
            for (const C of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
                if (!C) continue;
                for (const name of Object.getOwnPropertyNames(C.prototype)) {
                    const d = Object.getOwnPropertyDescriptor(C.prototype, name);
                    if (typeof d.value !== "function" || name === "constructor") continue;
                    const f = d.value;
                    C.prototype[name] = function (...a) {
                        counts[name] = (counts[name] || 0) + 1;
                        return f.apply(this, a);
                    };
                }
            }
        });
    }
    if (baseline) {
        await page.setContent(clearingPage);
        await cdp.send("Emulation.setCPUThrottlingRate", {rate: throttle});
        await page.waitForTimeout(3000);
        await page.evaluate(() => { baseline.start.length = 0; baseline.work.length = 0; });
        await page.waitForTimeout(seconds * 1000);
        const b = await page.evaluate(() => window.baseline);
        const intervals = b.start.slice(1).map((t, i) => t - b.start[i]);
        console.log(JSON.stringify({baseline: true, throttle, seconds, canvas: b.size, attributes: b.attributes,
                                    interval: stats(intervals), work: stats(b.work)}, null, 1));
    } else {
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
        if (countCalls) {
            const before = await page.evaluate(() => ({calls: {...window.glCalls},
                                                       frames: Module.sagewood.frameTimes.start.length}));
            await page.waitForTimeout(5000);
            const after = await page.evaluate(() => ({calls: {...window.glCalls},
                                                      frames: Module.sagewood.frameTimes.start.length}));
            const frames = after.frames - before.frames, perFrame = {};
            for (const k in after.calls) {
                const n = after.calls[k] - (before.calls[k] || 0);
                if (n > 0) perFrame[k] = Math.round((n / frames) * 10) / 10;
            }
            console.log(JSON.stringify({frames, perFrame}, null, 1));
        }
        const r = await page.evaluate(() => ({
            frames: Module.sagewood.frameTimes,
            fight: Module.sagewood.fightTimes,
            heap: HEAP8.length,
            renderer: Module.sagewood.state.game ? Module.sagewood.state.game.renderer : null,
            // The canvas's backing store against its CSS size, and its context's attributes (asking
            // for the kind of context it already has returns that one).
            canvas: [Module.canvas.width, Module.canvas.height],
            css: [Module.canvas.clientWidth, Module.canvas.clientHeight, devicePixelRatio],
            attributes: (Module.canvas.getContext("webgl2") || Module.canvas.getContext("webgl") || {
                getContextAttributes: () => null }).getContextAttributes(),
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
            canvas: r.canvas, css: r.css, attributes: r.attributes,
        }, null, 1));
    }
    await context.close();
} finally {
    await browser.close();
    await server.close();
}
