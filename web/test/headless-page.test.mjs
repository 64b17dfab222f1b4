// The engine's frame loop in the browser with the headless device: loading, the frame loop, the
// platform facts, the stored preferences across reloads, and the page shell on a phone.
import assert from "node:assert/strict";
import {existsSync, mkdirSync} from "node:fs";
import {join} from "node:path";
import {after, before, test} from "node:test";

import {DESKTOP, PHONE, launch, newContext, pagesDir, serve, shotsDir, state, waitStarted, watch} from "./support.mjs";

const PAGE = "sagewood-headless.html";
let server;
let browser;

before(async () => {
    assert.ok(existsSync(join(pagesDir, PAGE)), `no ${PAGE} in ${pagesDir}: build the web preset first`);
    mkdirSync(shotsDir, {recursive: true});
    server = await serve(pagesDir);
    browser = await launch();
});

after(async () => {
    await browser?.close();
    await server?.close();
});

test("loads on a phone, runs frames at the target rate and reports the web platform", async () => {
    const context = await newContext(browser, PHONE);
    const page = await context.newPage();
    const lines = watch(page);
    await page.goto(`${server.url}/${PAGE}`);
    const loadSeconds = await waitStarted(page);
    console.log(`# ${PAGE} started ${loadSeconds.toFixed(2)} s after navigation`);

    // The progress bar went to the end and the loading screen is gone.
    assert.equal(await page.getAttribute("#loading", "aria-valuenow"), "100");
    await page.waitForFunction(() => getComputedStyle(document.getElementById("loading")).opacity === "0");

    const first = await state(page, "engine");
    await page.waitForTimeout(1000);
    const later = await state(page, "engine");
    assert.ok(first && later, lines.join("\n"));
    const frames = later.frames - first.frames;
    const seconds = later.time - first.time;
    // Held to the engine's 30 frames a second, from the browser's faster animation frames.
    assert.ok(seconds > 0.5, `the clock ran ${seconds} s in a second`);
    // (Loose: a busy machine drops frames, but an unpaced loop would run at the display's 60.)
    const rate = frames / seconds;
    assert.ok(rate > 18 && rate < 38, `${frames} frames in ${seconds} s`);
    assert.equal(later.platform, "web");
    assert.equal(later.touchInterface, true, "a touch phone asks for the touch interface");
    assert.equal(later.finePointer, false, "a phone has no mouse");
    assert.equal(later.language, "en-US", "the region stays with the language");
    await page.screenshot({path: join(shotsDir, "headless-phone.png")});
    await context.close();
});

test("the stored preferences survive a reload through the browser's storage", async () => {
    const context = await newContext(browser, PHONE);
    const page = await context.newPage();
    await page.goto(`${server.url}/${PAGE}`);
    await waitStarted(page);
    const firstStarts = (await state(page, "engine")).starts;
    // The start was counted and saved; wait until it has reached IndexedDB.
    await page.waitForFunction(() => Module.sagewood.state.engine.storageFlushes >= 1, null, {timeout: 10000});
    // A value written by the page's script goes the same way.
    const saved = await page.evaluate(() => Module.ccall("sw_web_prefs_set", "number", ["string", "string"],
                                                         ["SettingsProbe", "ключ 键 ✓"]));
    assert.equal(saved, 1);
    await page.waitForFunction(() => Module.sagewood.state.engine.storageFlushes >= 2, null, {timeout: 10000});

    await page.reload();
    await waitStarted(page);
    const again = await state(page, "engine");
    assert.equal(again.starts, firstStarts + 1, "the start count was read back after the reload");
    const probe = await page.evaluate(() => Module.ccall("sw_web_prefs_get", "string", ["string"], ["SettingsProbe"]));
    assert.equal(probe, "ключ 键 ✓");

    // Another browser profile (a fresh context) starts from nothing.
    const other = await newContext(browser, PHONE);
    const otherPage = await other.newPage();
    await otherPage.goto(`${server.url}/${PAGE}`);
    await waitStarted(otherPage);
    assert.equal((await state(otherPage, "engine")).starts, 1);
    await other.close();
    await context.close();
});

test("a second page of the same browser waits for the first to close, saying why", async () => {
    const context = await newContext(browser, PHONE);
    const first = await context.newPage();
    await first.goto(`${server.url}/${PAGE}`);
    await waitStarted(first);
    const second = await context.newPage();
    await second.goto(`${server.url}/${PAGE}`);
    await second.waitForFunction(() => Module.sagewood.waitingForOtherPage === true, null, {timeout: 20000});
    assert.match(await second.textContent("#status"), /already open in another tab/);
    assert.equal(await second.evaluate(() => Module.sagewood.loadSeconds), null, "the second page has not started");
    await first.close();
    await waitStarted(second);
    assert.equal(await second.evaluate(() => Module.sagewood.waitingForOtherPage), false);
    await context.close();
});

test("a desktop browser without touch keeps the desktop interface and the system language", async () => {
    const context = await newContext(browser, {...DESKTOP, locale: "ja-JP"});
    const page = await context.newPage();
    await page.goto(`${server.url}/${PAGE}`);
    await waitStarted(page);
    const s = await state(page, "engine");
    assert.equal(s.platform, "web");
    assert.equal(s.touchInterface, false);
    assert.equal(s.finePointer, true);
    assert.equal(s.language, "ja-JP");
    await context.close();
});

test("the page fills a phone's screen upright and sideways and keeps the browser's gestures off", async () => {
    const context = await newContext(browser, PHONE);
    const page = await context.newPage();
    await page.goto(`${server.url}/${PAGE}`);
    await waitStarted(page);
    for (const size of [{width: 390, height: 844}, {width: 844, height: 390}]) {
        await page.setViewportSize(size);
        await page.waitForTimeout(100);
        const box = await page.locator("#canvas").boundingBox();
        assert.deepEqual(box, {x: 0, y: 0, ...size}, `canvas at ${size.width}x${size.height}`);
        const scroll = await page.evaluate(() => ({
            w: document.documentElement.scrollWidth,
            h: document.documentElement.scrollHeight,
        }));
        assert.ok(scroll.w <= size.width && scroll.h <= size.height, "nothing to scroll");
    }
    const shell = await page.evaluate(() => {
        const canvas = document.getElementById("canvas");
        const move = new TouchEvent("touchmove", {cancelable: true, bubbles: true});
        canvas.dispatchEvent(move);
        const start = new TouchEvent("touchstart", {cancelable: true, bubbles: true});
        canvas.dispatchEvent(start);
        return {
            touchAction: getComputedStyle(canvas).touchAction,
            viewport: document.querySelector("meta[name=viewport]").content,
            movePrevented: move.defaultPrevented,
            startPrevented: start.defaultPrevented,
            overscroll: getComputedStyle(document.body).overscrollBehaviorY,
        };
    });
    assert.equal(shell.touchAction, "none");
    assert.ok(shell.movePrevented, "touchmove keeps its default (scrolling, zoom)");
    assert.ok(shell.startPrevented, "touchstart on the canvas keeps its default");
    assert.match(shell.viewport, /user-scalable=no/);
    assert.match(shell.viewport, /viewport-fit=cover/);
    assert.equal(shell.overscroll, "none");
    // A real two-finger pinch through the browser's touch input must not zoom the page.
    const cdp = await context.newCDPSession(page);
    const pinch = async (type, a, b) => cdp.send("Input.dispatchTouchEvent", {
        type, touchPoints: type === "touchEnd" ? [] : [{x: a, y: 200, id: 1}, {x: b, y: 200, id: 2}],
    });
    await pinch("touchStart", 400, 440);
    for (let i = 1; i <= 10; ++i) {
        await pinch("touchMove", 400 - 20 * i, 440 + 20 * i);
    }
    await pinch("touchEnd");
    const zoom = await page.evaluate(() => window.visualViewport.scale);
    assert.equal(zoom, 1, "the page zoomed under a pinch");
    await context.close();
});
