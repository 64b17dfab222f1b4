// The game's page (the demo scene until the level exists) in headless Chromium: a phone upright
// and sideways with touch, a notched phone's safe area, and a desktop browser with a mouse.
import assert from "node:assert/strict";
import {existsSync, mkdirSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {after, before, test} from "node:test";

import {DESKTOP, PHONE, launch, newContext, pagesDir, repoRoot, serve, shotsDir, state, waitStarted, watch}
    from "./support.mjs";

const PAGE = "sagewood.html";
// Without the window layer in the tree there is no game page yet, only the headless one.
const hasDevice = existsSync(join(repoRoot, "src", "platform", "sdl", "CMakeLists.txt"));
let server;
let browser;

before(async () => {
    if (!hasDevice) {
        return;
    }
    assert.ok(existsSync(join(pagesDir, PAGE)), `no ${PAGE} in ${pagesDir}: build the web preset first`);
    mkdirSync(shotsDir, {recursive: true});
    server = await serve(pagesDir);
    browser = await launch();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

async function open(options, before) {
    const context = await newContext(browser, options);
    const page = await context.newPage();
    const lines = watch(page);
    if (before) {
        await before(context, page);
    }
    await page.goto(`${server.url}/${PAGE}`);
    const loadSeconds = await waitStarted(page);
    // The scene is built in its first frame and laid out in the next ones.
    await page.waitForFunction(() => {
        const g = Module.sagewood.state.game;
        return g && g.button && g.lines && g.lines.length === 7;
    }, null, {timeout: 20000});
    return {context, page, lines, loadSeconds};
}

// Where the game's button is, in CSS pixels of the page.
async function buttonOnPage(page) {
    const g = await state(page, "game");
    const box = await page.locator("#canvas").boundingBox();
    const k = box.width / g.screen.width;
    return {x: g.button.x * k, y: g.button.y * k, clicks: g.clicks};
}

// The share of pixels in a region of a screenshot (device pixels) that have exactly one colour.
async function shareOfColour(page, png, region, rgb) {
    const probe = await page.context().newPage();
    const share = await probe.evaluate(async ({data, region, rgb}) => {
        const img = new Image();
        img.src = `data:image/png;base64,${data}`;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext("2d");
        g.drawImage(img, 0, 0);
        const px = g.getImageData(region.x, region.y, region.width, region.height).data;
        let same = 0;
        for (let i = 0; i < px.length; i += 4) {
            same += px[i] === rgb[0] && px[i + 1] === rgb[1] && px[i + 2] === rgb[2] ? 1 : 0;
        }
        return same / (px.length / 4);
    }, {data: png.toString("base64"), region, rgb});
    await probe.close();
    return share;
}

async function waitClicks(page, n) {
    await page.waitForFunction((want) => Module.sagewood.state.game.clicks === want, n, {timeout: 5000});
}

// Pixels of a screenshot, decoded by the browser: counts, inside each rectangle (canvas pixels),
// the pixels much lighter than the rectangle's darkest tenth: the strokes of the glyphs.
async function inkInRects(page, png, rects, scale) {
    const probe = await page.context().newPage();
    const counts = await probe.evaluate(async ({data, rects, scale}) => {
        const img = new Image();
        img.src = `data:image/png;base64,${data}`;
        await img.decode();
        const c = document.createElement("canvas");
        c.width = img.width;
        c.height = img.height;
        const g = c.getContext("2d");
        g.drawImage(img, 0, 0);
        return rects.map((r) => {
            const x = Math.round(r.x * scale), y = Math.round(r.y * scale);
            const w = Math.round(r.width * scale), h = Math.round(r.height * scale);
            const px = g.getImageData(x, y, w, h).data;
            const lum = [];
            for (let i = 0; i < px.length; i += 4) {
                lum.push(0.3 * px[i] + 0.59 * px[i + 1] + 0.11 * px[i + 2]);
            }
            const sorted = [...lum].sort((a, b) => a - b);
            const dark = sorted[Math.floor(sorted.length * 0.1)];
            return lum.filter((v) => v > dark + 120).length;
        });
    }, {data: png.toString("base64"), rects, scale});
    await probe.close();
    return counts;
}

test("on a phone upright: the scene loads, a tap reaches the button, every language has glyphs",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page, lines, loadSeconds} = await open(PHONE);
    console.log(`# ${PAGE} started ${loadSeconds.toFixed(2)} s after navigation`);
    const g = await state(page, "game");
    assert.equal(g.platform, "web");
    assert.equal(g.touchInterface, true);
    assert.equal(g.finePointer, false);
    // The canvas has the phone's pixels: 390 x 844 CSS pixels at twice the density.
    assert.deepEqual(g.screen, {width: 780, height: 1688});

    const b = await buttonOnPage(page);
    assert.equal(b.clicks, 0);
    // A tap beside the button does nothing; a tap on it counts once.
    await page.touchscreen.tap(b.x, b.y - 120);
    await page.waitForTimeout(300);
    assert.equal((await state(page, "game")).clicks, 0, "a tap off the button was counted");
    await page.touchscreen.tap(b.x, b.y);
    await waitClicks(page, 1);
    await page.waitForTimeout(400); // let the burst of leaves show in the picture
    const shot = await page.screenshot({path: join(shotsDir, "phone-portrait.png")});

    const after = await state(page, "game");
    assert.equal(after.lines.length, 7);
    for (const line of after.lines) {
        assert.equal(line.missingGlyphs, 0, `${line.language}: "${line.text}" has characters the page's fonts lack`);
    }
    // The screenshot has the canvas's pixels (device pixels).
    const ink = await inkInRects(page, shot, after.lines.map((l) => l.rect), 1);
    after.lines.forEach((line, i) => {
        // A line of 8 to 28 characters at this size leaves hundreds of glyph pixels.
        assert.ok(ink[i] > 150, `${line.language}: only ${ink[i]} glyph pixels in its line`);
    });
    writeFileSync(join(shotsDir, "phone-portrait.json"), JSON.stringify({loadSeconds, ink, state: after}, null, 1));
    assert.ok(!lines.some((l) => l.startsWith("[pageerror]")), lines.join("\n"));
    await context.close();
});

test("on a phone sideways: the canvas follows the turn and the button still answers a tap",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(PHONE);
    await page.setViewportSize({width: 844, height: 390});
    await page.waitForFunction(() => Module.sagewood.state.game.screen.width === 1688, null, {timeout: 5000});
    assert.deepEqual((await state(page, "game")).screen, {width: 1688, height: 780});
    // The layout follows the new size in the next frames.
    await page.waitForTimeout(300);
    const b = await buttonOnPage(page);
    assert.ok(b.x > 0 && b.x < 844 && b.y > 0 && b.y < 390, `button at ${b.x}, ${b.y}`);
    await page.touchscreen.tap(b.x, b.y);
    await waitClicks(page, 1);
    await page.screenshot({path: join(shotsDir, "phone-landscape.png")});
    await context.close();
});

test("on a notched phone the game keeps to the safe area",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const insets = {top: 47, bottom: 34, left: 0, right: 0};
    const {context, page} = await open(PHONE, async (ctx, pg) => {
        const cdp = await ctx.newCDPSession(pg);
        await cdp.send("Emulation.setSafeAreaInsetsOverride", {insets});
    });
    const g = await state(page, "game");
    // Bottom-left origin, canvas pixels (two per CSS pixel).
    assert.deepEqual(g.safeArea, {x: 0, y: 68, width: 780, height: 1688 - 94 - 68});
    await page.screenshot({path: join(shotsDir, "phone-notched.png")});
    await context.close();
});

test("in a desktop browser a mouse click reaches the button and the desktop interface is kept",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(DESKTOP);
    const g = await state(page, "game");
    assert.equal(g.touchInterface, false);
    assert.equal(g.finePointer, true);
    assert.deepEqual(g.screen, {width: 1280, height: 720});
    const b = await buttonOnPage(page);
    await page.mouse.click(b.x, b.y);
    await waitClicks(page, 1);
    await page.mouse.click(b.x, b.y);
    await waitClicks(page, 2);
    await page.screenshot({path: join(shotsDir, "desktop.png")});
    await context.close();
});

test("suspended sound runs again after a tap, and the button's click plays",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page, lines} = await open(PHONE);
    const g = await state(page, "game");
    assert.equal(g.sound.silent, false, "the mixer found no sound device");
    const b = await buttonOnPage(page);
    // Headless Chromium lets sound run without a gesture. A phone's browser holds it suspended,
    // and SDL's own listener asks to resume only once: spend that with a tap beside the button,
    // then suspend the sound as the phone would have it.
    await page.touchscreen.tap(b.x, b.y - 120);
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "suspended");
    const started = (await state(page, "game")).sound.effectsStarted;
    await page.touchscreen.tap(b.x, b.y);
    await waitClicks(page, 1);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, {timeout: 15000});
    await page.waitForFunction((n) => Module.sagewood.state.game.sound.effectsStarted > n, started,
                               {timeout: 15000});
    // The context's clock moves: the mixer is asked for samples.
    const t0 = await page.evaluate(() => Module.SDL2.audioContext.currentTime);
    await page.waitForTimeout(300);
    const t1 = await page.evaluate(() => Module.SDL2.audioContext.currentTime);
    assert.ok(t1 > t0, `the sound clock stood at ${t0}`);
    await page.waitForTimeout(200);
    assert.ok(!lines.some((l) => l.includes("could not be decoded")), "the mixer cannot decode the clip:\n" +
              lines.join("\n"));
    assert.ok(!lines.some((l) => l.startsWith("[pageerror]")), lines.join("\n"));
    await context.close();
});

test("on a slow connection the progress bar climbs with the bytes of the wasm and the data",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const context = await newContext(browser, PHONE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.enable");
    // About 4 MB to load at 2 MB a second.
    await cdp.send("Network.emulateNetworkConditions",
                   {offline: false, latency: 20, downloadThroughput: 2e6, uploadThroughput: 1e6});
    // Every value the bar shows, as the page sets it.
    await page.addInitScript(() => {
        window.__progress = [];
        const setAttribute = Element.prototype.setAttribute;
        Element.prototype.setAttribute = function (name, value) {
            if (name === "aria-valuenow" && this.id === "loading") {
                window.__progress.push(Number(value));
            }
            return setAttribute.call(this, name, value);
        };
    });
    await page.goto(`${server.url}/${PAGE}`);
    const loadSeconds = await waitStarted(page);
    const seen = await page.evaluate(() => window.__progress);
    console.log(`# at 2 MB/s the page started after ${loadSeconds.toFixed(2)} s; progress showed ${new Set(seen).size} values from ${seen[0]} to ${seen[seen.length - 1]}`);
    assert.ok(loadSeconds > 1, "the throttled load was not slow: the test shows nothing");
    const between = seen.filter((v) => v > 5 && v < 95);
    assert.ok(between.length >= 5, `the bar jumped instead of climbing: ${seen.join(" ")}`);
    for (let i = 1; i < seen.length; ++i) {
        assert.ok(seen[i] >= seen[i - 1], `the bar went back: ${seen.join(" ")}`);
    }
    assert.equal(seen[seen.length - 1], 100);
    await context.close();
});

test("the settings written in the game's page are there after a reload",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(PHONE);
    const set = await page.evaluate(() => Module.ccall("sw_web_prefs_set", "number", ["string", "string"],
                                                       ["SettingsData", "{\"musicOn\":false}"]));
    assert.equal(set, 1);
    await page.waitForFunction(() => Module.sagewood.storage.flushes >= 1, null, {timeout: 10000});
    await page.reload();
    await waitStarted(page);
    const back = await page.evaluate(() => Module.ccall("sw_web_prefs_get", "string", ["string"], ["SettingsData"]));
    assert.equal(back, "{\"musicOn\":false}");
    await context.close();
});

test("without WebGL the software renderer fills the screen and a tap still reaches the button",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const plain = await launch(["--disable-webgl", "--disable-3d-apis"]);
    try {
        const context = await newContext(plain, PHONE);
        const page = await context.newPage();
        await page.goto(`${server.url}/${PAGE}`);
        await waitStarted(page);
        await page.waitForFunction(() => Module.sagewood.state.game && Module.sagewood.state.game.button,
                                   null, {timeout: 20000});
        const g = await state(page, "game");
        assert.equal(g.renderer, "software");
        // One canvas pixel per CSS pixel here.
        assert.deepEqual(g.screen, {width: 390, height: 844});
        const b = await buttonOnPage(page);
        await page.touchscreen.tap(b.x, b.y);
        await waitClicks(page, 1);
        const shot = await page.screenshot({path: join(shotsDir, "phone-software.png")});
        // The lower right quarter of the screen shows the scene, not the page's bare background.
        const bare = await shareOfColour(page, shot, {x: 390, y: 844, width: 390, height: 844}, [0x10, 0x14, 0x0f]);
        assert.ok(bare < 0.05, `${Math.round(bare * 100)}% of the lower right quarter is the page's background`);
        await context.close();
    } finally {
        await plain.close();
    }
});
