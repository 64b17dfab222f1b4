// The game's page in headless Chromium: the splash hands over to the level with its map revealed;
// on a phone upright and sideways a finger taps a tile, drags the map and pinches it, and the page
// itself never scrolls or zooms; a notched phone keeps to its safe area; a desktop browser's mouse
// clicks, drags and wheels; the packed fonts draw every text of the game in every language; a level
// left by closing the page is continued on the next one.
import assert from "node:assert/strict";
import {existsSync, mkdirSync, readdirSync, readFileSync, statSync} from "node:fs";
import {join} from "node:path";
import {after, before, test} from "node:test";

import {DESKTOP, PHONE, launch, newContext, pagesDir, repoRoot, serve, shotsDir, state, waitStarted, watch}
    from "./support.mjs";

const PAGE = "sagewood.html";
// Without the window layer in the tree there is no game page yet, only the headless one.
const hasDevice = existsSync(join(repoRoot, "src", "platform", "sdl", "CMakeLists.txt"));
const LANGUAGES = ["en", "es", "zh", "ja", "ru", "ko", "fr"];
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

// Until the level's map is revealed under the far view and the camera rests.
async function waitLevel(page) {
    await page.waitForFunction(() => {
        const g = Module.sagewood.state.game;
        return g && g.scene === "Level" && g.level && g.level.menuUp && g.level.tiles && g.level.tiles.centre &&
            !g.level.camera.moving;
    }, null, {timeout: 40000});
}

// `query` starts the level directly, as the window's command line does ("?play&mode=…").
async function open(options, before, query = "") {
    const context = await newContext(browser, options);
    const page = await context.newPage();
    const lines = watch(page);
    if (before) {
        await before(context, page);
    }
    await page.goto(`${server.url}/${PAGE}${query}`);
    const loadSeconds = await waitStarted(page);
    return {context, page, lines, loadSeconds};
}

// The level in play after its opening zoom, the camera at rest over the tree.
const PLAY = "?play&mode=CLASSIC_NORMAL&seed=7";
async function waitPlay(page) {
    await page.waitForFunction(() => {
        const g = Module.sagewood.state.game;
        return g && g.level && g.level.gameStarted && g.level.tiles && g.level.tiles.sage;
    }, null, {timeout: 40000});
    // The level opens on its introduction, which holds the map: a desk player presses Return, a
    // finger taps its button once it rests.
    await page.waitForFunction(() => Module.sagewood.state.game.level.dialogButton, null, {timeout: 20000});
    const g = await state(page, "game");
    if (g.touchInterface) {
        const k = await cssScale(page);
        const b = g.level.dialogButton;
        await touches(page, [[{x: b.x * k, y: b.y * k}]]);
    } else {
        await page.keyboard.press("Enter");
    }
    await page.waitForFunction(() => {
        const l = Module.sagewood.state.game.level;
        return !l.introUp && !l.camera.moving;
    }, null, {timeout: 20000});
}

async function level(page) {
    return (await state(page, "game")).level;
}

// Canvas pixels (what the game reports) to CSS pixels of the page.
async function cssScale(page) {
    const g = await state(page, "game");
    const box = await page.locator("#canvas").boundingBox();
    return box.width / g.screen.width;
}

async function tileOnPage(page, name) {
    const k = await cssScale(page);
    const t = (await level(page)).tiles[name];
    return {x: t.x * k, y: t.y * k, tile: t.tile};
}

// Fingers through the browser's own touch input: each step is a list of points (CSS pixels).
async function touches(page, steps, end = "touchEnd") {
    const cdp = await page.context().newCDPSession(page);
    const points = (ps) => ps.map((p, i) => ({x: p.x, y: p.y, id: i}));
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: points(steps[0])});
    for (const ps of steps.slice(1)) {
        await page.waitForTimeout(40);
        await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: points(ps)});
    }
    await page.waitForTimeout(40);
    await cdp.send("Input.dispatchTouchEvent", {type: end, touchPoints: []});
    await cdp.detach();
}

function line(from, to, n) {
    return Array.from({length: n + 1}, (_, i) => ({x: from.x + (to.x - from.x) * i / n, y: from.y + (to.y - from.y) * i / n}));
}

async function waitPresses(page, n) {
    await page.waitForFunction((want) => Module.sagewood.state.game.level.camera.tilePresses === want, n,
                               {timeout: 5000});
}

// The page never moved under the game.
async function pageStill(page) {
    const v = await page.evaluate(() => ({x: window.scrollX, y: window.scrollY,
                                          scale: window.visualViewport ? window.visualViewport.scale : 1}));
    assert.deepEqual(v, {x: 0, y: 0, scale: 1}, "the browser scrolled or zoomed the page");
}

// Every text the game's files hold, for the font check.
function gameTexts() {
    const texts = [];
    const walk = (dir) => {
        for (const name of readdirSync(dir)) {
            const path = join(dir, name);
            if (statSync(path).isDirectory()) {
                walk(path);
            } else if (/\.(json|txt)$/.test(name)) {
                texts.push(readFileSync(path, "utf8"));
            }
        }
    };
    walk(join(repoRoot, "assets"));
    return texts.join("\n");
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

test("on a phone upright the splash hands over to the level, its map revealed behind the menu",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page, lines, loadSeconds} = await open(PHONE);
    console.log(`# ${PAGE} started ${loadSeconds.toFixed(2)} s after navigation`);
    const first = await state(page, "game");
    assert.equal(first.scene, "Splash");
    await waitLevel(page);
    const g = await state(page, "game");
    assert.equal(g.platform, "web");
    assert.equal(g.touchInterface, true);
    assert.equal(g.finePointer, false);
    // The canvas has the phone's pixels: 390 x 844 CSS pixels at twice the density.
    assert.deepEqual({width: g.screen.width, height: g.screen.height}, {width: 780, height: 1688});
    assert.equal(g.screen.dpi, 192);
    assert.equal(g.level.gameStarted, false);
    assert.equal(g.level.camera.size, g.level.camera.zoomFar);
    await page.screenshot({path: join(shotsDir, "phone-portrait.png")});
    assert.ok(!lines.some((l) => l.startsWith("[pageerror]")), lines.join("\n"));
    await context.close();
});

test("on a phone in play a tap reaches a tile, a pinch and a drag move the view, and the page stays still",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page, lines} = await open(PHONE, null, PLAY);
    await waitPlay(page);
    // A tap, with a finger's wobble, on the tree.
    const t = await tileOnPage(page, "sage");
    await touches(page, [[t], [{x: t.x + 2, y: t.y + 1}]]);
    await waitPresses(page, 1);
    assert.deepEqual((await level(page)).camera.lastPressedTile, t.tile);

    // Two fingers together to a third of their distance: three times the size, and no press.
    const before = (await level(page)).camera;
    const steps = line({x: 0, y: 0}, {x: 1, y: 0}, 8).map((f) => {
        const half = 120 - 80 * f.x;
        return [{x: t.x - half, y: t.y}, {x: t.x + half, y: t.y}];
    });
    await touches(page, steps);
    await page.waitForTimeout(200);
    const pinched = (await level(page)).camera;
    assert.ok(Math.abs(pinched.size - before.size * 3) < before.size * 0.15,
              `size ${before.size} -> ${pinched.size}, not three times`);
    assert.equal(pinched.tilePresses, 1);

    // One finger to the left: the map follows it, the view goes right.
    await touches(page, line({x: t.x + 60, y: t.y}, {x: t.x - 60, y: t.y}, 10).map((p) => [p]));
    await page.waitForTimeout(200);
    const dragged = (await level(page)).camera;
    assert.ok(dragged.x > pinched.x + 0.5, `the drag moved the view from ${pinched.x} to ${dragged.x}`);
    assert.equal(dragged.tilePresses, 1, "a drag is not a tap");

    // A touch the browser cancels is never a tap.
    const tree = await tileOnPage(page, "sage");
    const cdp = await context.newCDPSession(page);
    await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [{x: tree.x, y: tree.y, id: 0}]});
    await page.waitForTimeout(60);
    await cdp.send("Input.dispatchTouchEvent", {type: "touchCancel", touchPoints: []});
    await page.waitForTimeout(200);
    assert.equal((await level(page)).camera.tilePresses, 1, "a cancelled touch was taken for a tap");
    await pageStill(page);
    await page.screenshot({path: join(shotsDir, "phone-portrait-play.png")});
    assert.ok(!lines.some((l) => l.startsWith("[pageerror]")), lines.join("\n"));
    await context.close();
});

test("the fonts packed with the page draw every text of the game in every language",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(DESKTOP);
    // The CJK fonts come after the first frame.
    await page.waitForFunction(() => Module.sagewood.lateAssetsDone === true, null, {timeout: 60000});
    const frames = (await state(page, "game")).frames;
    await page.waitForFunction((f) => Module.sagewood.state.game.frames > f + 1, frames, {timeout: 5000});
    const text = gameTexts();
    for (const language of LANGUAGES) {
        const missing = await page.evaluate(([t, l]) => Module.ccall("sw_web_missing_glyphs", "number",
                                                                     ["string", "string"], [t, l]), [text, language]);
        assert.equal(missing, 0, `${language}: ${missing} characters of the game's texts have no glyph`);
    }
    await context.close();
});

test("the first frame waits for neither the music nor the CJK fonts, and the music asked for meanwhile plays when it comes",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    // What comes after the first frame is held back until the level asks for its music.
    let release;
    const held = new Promise((done) => { release = done; });
    const late = [];
    const {context, page, lines} = await open(PHONE, async (ctx) => {
        await ctx.route("**/sagewood-late/**", async (route) => {
            late.push(new URL(route.request().url()).pathname);
            await held;
            await route.continue();
        });
    }, PLAY);
    await page.waitForFunction(() => {
        const s = Module.sagewood.state.game.sound;
        return s && s.music && s.music.asked !== null;
    }, null, {timeout: 40000});
    const waiting = (await state(page, "game")).sound.music;
    assert.equal(waiting.waitingForClip, true, JSON.stringify(waiting));
    assert.equal(waiting.playing, true, "the request is kept as playing");
    assert.ok(late.some((p) => /\.ogg(\.gz)?$/.test(p)), `the music was asked for after the first frame: ${late}`);
    const packed = await page.evaluate(() => ["/assets/audio/music", "/fonts"].map((d) => {
        try {
            return FS.readdir(d);
        } catch {
            return [];
        }
    }));
    assert.ok(!packed.flat().some((n) => n.endsWith(".ogg") || n.startsWith("NotoSansCJK")),
              `packed with the page: ${packed}`);
    release();
    await page.waitForFunction(() => Module.sagewood.lateAssetsDone === true, null, {timeout: 30000});
    await page.waitForFunction(() => !Module.sagewood.state.game.sound.music.waitingForClip, null, {timeout: 5000});
    const playing = (await state(page, "game")).sound.music;
    assert.equal(playing.asked, waiting.asked);
    assert.equal(playing.playing, true, JSON.stringify(playing));
    assert.ok(!lines.some((l) => l.startsWith("[pageerror]") || /could not|Missing sound/.test(l)), lines.join("\n"));
    await context.close();
});

test("on a phone sideways the canvas and the view follow the turn and a tap still reaches a tile",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(PHONE, null, PLAY);
    await waitPlay(page);
    const upright = (await level(page)).camera;
    await page.setViewportSize({width: 844, height: 390});
    await page.waitForFunction(() => Module.sagewood.state.game.screen.width === 1688, null, {timeout: 5000});
    await page.waitForTimeout(300);
    const g = await state(page, "game");
    assert.deepEqual({width: g.screen.width, height: g.screen.height}, {width: 1688, height: 780});
    // The close view shows its tiles across the shorter side: the height now, a smaller size.
    assert.ok(g.level.camera.size < upright.size / 2, `close view ${upright.size} -> ${g.level.camera.size}`);
    const t = await tileOnPage(page, "sage");
    assert.ok(t.x > 0 && t.x < 844 && t.y > 0 && t.y < 390, `tile at ${t.x}, ${t.y}`);
    await touches(page, [[t]]);
    await waitPresses(page, 1);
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
    await page.waitForFunction(() => Module.sagewood.state.game, null, {timeout: 20000});
    const g = await state(page, "game");
    // Bottom-left origin, canvas pixels (two per CSS pixel).
    assert.deepEqual(g.safeArea, {x: 0, y: 68, width: 780, height: 1688 - 94 - 68});
    await page.screenshot({path: join(shotsDir, "phone-notched.png")});
    await context.close();
});

test("in a desktop browser the mouse clicks a tile, the wheel zooms and a drag moves the view",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(DESKTOP, null, PLAY);
    await waitPlay(page);
    const g = await state(page, "game");
    assert.equal(g.touchInterface, false);
    assert.equal(g.finePointer, true);
    assert.deepEqual({width: g.screen.width, height: g.screen.height}, {width: 1280, height: 720});
    const t = await tileOnPage(page, "sage");
    await page.mouse.click(t.x, t.y);
    await waitPresses(page, 1);
    assert.deepEqual((await level(page)).camera.lastPressedTile, t.tile);
    const close = (await level(page)).camera;
    await page.mouse.move(t.x, t.y);
    for (let i = 0; i < 6; ++i) {
        await page.mouse.wheel(0, 100); // toward the user: out
        await page.waitForTimeout(150);
    }
    const zoomed = (await level(page)).camera;
    assert.ok(zoomed.size > close.size + 0.3, `the wheel left the size at ${zoomed.size} (from ${close.size})`);
    await page.mouse.move(t.x, t.y);
    await page.mouse.down();
    for (const p of line(t, {x: t.x - 150, y: t.y}, 10)) {
        await page.mouse.move(p.x, p.y);
        await page.waitForTimeout(30);
    }
    await page.mouse.up();
    await page.waitForTimeout(200);
    const dragged = (await level(page)).camera;
    assert.ok(dragged.x > zoomed.x, `dragging left should move the view right (${zoomed.x} -> ${dragged.x})`);
    assert.equal(dragged.tilePresses, 1, "a drag is not a click");
    await pageStill(page);
    await page.screenshot({path: join(shotsDir, "desktop.png")});
    await context.close();
});

test("in a desktop browser the game's keys play and never scroll the page",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(DESKTOP, null, PLAY);
    await waitPlay(page);
    // What the page did with each key, seen after every handler has run.
    await page.evaluate(() => {
        window.keysSeen = [];
        window.addEventListener("keydown", (e) => window.keysSeen.push([e.code, e.defaultPrevented]));
    });
    // The pointer rests mid-screen, away from the edges that scroll the view.
    const box = await page.locator("#canvas").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.keyboard.press("Space");
    await page.waitForFunction(() => Module.sagewood.state.game.level.speedUp === true, null, {timeout: 5000});
    await page.keyboard.press("Space");
    await page.waitForFunction(() => Module.sagewood.state.game.level.speedUp === false, null, {timeout: 5000});
    const before = (await level(page)).camera;
    await page.keyboard.down("ArrowDown");
    await page.waitForTimeout(600);
    await page.keyboard.up("ArrowDown");
    await page.waitForTimeout(300);
    const after = (await level(page)).camera;
    assert.ok(after.y < before.y - 0.2, `the down arrow should move the view down (${before.y} -> ${after.y})`);
    for (const key of ["PageDown", "PageUp", "ArrowUp", "ArrowLeft", "ArrowRight"]) {
        await page.keyboard.press(key);
    }
    const seen = await page.evaluate(() => window.keysSeen);
    for (const code of ["Space", "ArrowDown", "PageDown", "PageUp", "ArrowUp", "ArrowLeft", "ArrowRight"]) {
        const entries = seen.filter(([c]) => c === code);
        assert.ok(entries.length > 0 && entries.every(([, prevented]) => prevented),
                  `${code} kept its browser meaning: ${JSON.stringify(entries)}`);
    }
    await pageStill(page);
    await context.close();
});

test("suspended sound runs again after a tap, and a tile's click plays",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page, lines} = await open(PHONE, null, PLAY);
    await waitPlay(page);
    const g = await state(page, "game");
    assert.equal(g.sound.silent, false, "the mixer found no sound device");
    // Headless Chromium lets sound run without a gesture. A phone's browser holds it suspended,
    // and SDL's own listener asks to resume only once: spend that with a tap on the backdrop,
    // then suspend the sound as the phone would have it.
    await touches(page, [[{x: 5, y: 5}]]);
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), "suspended");
    const started = (await state(page, "game")).sound.effectsStarted;
    // A tile beside the tree answers with a click.
    const t = await tileOnPage(page, "selectable");
    await touches(page, [[t]]);
    await waitPresses(page, 1);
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

test("the page unpacks its gzip'd files from a plain server, and starts from compressing ones and without them",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const FIRST = ["sagewood.wasm", "sagewood.data", "sagewood.js"];
    for (const [name, options, suffix] of [
        ["a plain server", {}, ".gz"],
        ["a compressing server", {gzip: true}, ".gz"],
        ["a server that says its .gz files are gzip-encoded", {gzEncoded: true}, ".gz"],
        ["a server without the gzip'd copies", {hide: /\.gz$/}, ""],
    ]) {
        const s = await serve(pagesDir, options);
        const context = await newContext(browser, PHONE);
        const page = await context.newPage();
        const lines = watch(page);
        try {
            await page.goto(`${s.url}/${PAGE}`);
            await waitStarted(page);
            await page.waitForFunction(() => Module.sagewood.state.game && Module.sagewood.state.game.frames >= 3,
                                       null, {timeout: 30000});
            for (const file of FIRST) {
                assert.ok(s.requests.includes(`/${file}${suffix}`), `${name}: ${file}${suffix} was not asked for`);
                if (suffix) {
                    assert.ok(!s.requests.includes(`/${file}`), `${name}: ${file} came whole as well`);
                }
            }
            assert.ok(!lines.some((l) => l.startsWith("[pageerror]")), `${name}:\n${lines.join("\n")}`);
        } finally {
            await context.close();
            await s.close();
        }
    }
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

// The centre of a shown interface element by its name, in CSS pixels of the page; null when none.
async function uiPoint(page, name) {
    const text = await page.evaluate((n) => Module.ccall("sw_web_ui_point", "string", ["string"], [n]), name);
    if (!text) {
        return null;
    }
    const [x, y] = text.split(",").map(Number);
    const k = await cssScale(page);
    const box = await page.locator("#canvas").boundingBox();
    return {x: box.x + x * k, y: box.y + y * k};
}

test("a player's page asks once about keeping achievements and scores, and a yes holds after a reload",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const {context, page} = await open(DESKTOP);
    await page.waitForFunction(() => {
        const l = Module.sagewood.state.game && Module.sagewood.state.game.level;
        return l && l.social && l.social.questionUp;
    }, null, {timeout: 40000});
    await page.waitForTimeout(600); // the question settles in
    await page.screenshot({path: join(shotsDir, "social-question.png")});
    const flushes = await page.evaluate(() => Module.sagewood.storage.flushes);
    const keep = await uiPoint(page, "SocialKeep");
    assert.ok(keep, "the question has its Keep button");
    await page.mouse.click(keep.x, keep.y);
    await page.waitForFunction(() => Module.sagewood.state.game.level.social.signedIn, null, {timeout: 10000});
    await waitLevel(page);
    await page.waitForTimeout(600);
    const achievements = await uiPoint(page, "FirstMenuAchievements");
    assert.ok(achievements, "the first menu offers the achievements");
    await page.mouse.click(achievements.x, achievements.y);
    await page.waitForFunction(() => Module.sagewood.state.game.level.social.achievementsUp, null, {timeout: 10000});
    await page.waitForTimeout(600);
    await page.screenshot({path: join(shotsDir, "social-achievements.png")});
    // What the page keeps reaches the browser's storage, and comes back with the page.
    await page.waitForFunction((n) => Module.sagewood.storage.flushes > n, flushes, {timeout: 10000});
    await page.reload();
    await waitStarted(page);
    await page.waitForFunction(() => {
        const l = Module.sagewood.state.game && Module.sagewood.state.game.level;
        if (l && l.social && l.social.questionUp) {
            window.askedAgain = true;
        }
        return l && l.menuUp;
    }, null, {timeout: 40000});
    assert.equal(await page.evaluate(() => window.askedAgain === true), false, "asked again after a yes");
    assert.equal((await level(page)).social.signedIn, true);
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

test("a level left by closing the page mid-play is continued from the first menu of the next page",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const context = await newContext(browser, PHONE);
    const page = await context.newPage();
    const lines = watch(page);
    await page.goto(`${server.url}/${PAGE}${PLAY}`);
    await waitStarted(page);
    await waitPlay(page);
    // Well before the first autosave: only the page's closing can keep this level.
    await page.waitForFunction(() => Module.sagewood.state.game.level.gameTime > 6, null, {timeout: 20000});
    const left = await level(page);
    assert.ok(left.gameTime < 25, `the clock ran to ${left.gameTime} s, near the autosave`);
    await page.close({runBeforeUnload: true});
    assert.ok(!lines.some((l) => /could not/.test(l)), lines.join("\n"));

    // The player's own page: the splash, then the first menu over the saved level.
    const next = await context.newPage();
    const nextLines = watch(next);
    await next.goto(`${server.url}/${PAGE}`);
    await waitStarted(next);
    await next.waitForFunction(() => {
        const l = Module.sagewood.state.game && Module.sagewood.state.game.level;
        return l && (l.menuUp || l.social.questionUp);
    }, null, {timeout: 40000});
    if ((await level(next)).social.questionUp) {
        await next.waitForTimeout(600); // the question settles in
        const notNow = await uiPoint(next, "SocialNotNow");
        assert.ok(notNow, "the question has its Not now button");
        await touches(next, [[notNow]]);
    }
    await waitLevel(next);
    await next.waitForTimeout(600);
    const shown = await level(next);
    assert.equal(shown.gameStarted, false);
    const resume = await uiPoint(next, "FirstMenuContinue");
    assert.ok(resume, "the first menu offers no Continue");
    await touches(next, [[resume]]);
    await next.waitForFunction(() => Module.sagewood.state.game.level.gameStarted, null, {timeout: 10000});
    const back = await level(next);
    assert.equal(back.mode, left.mode);
    assert.ok(back.gameTime >= left.gameTime, `the clock came back at ${back.gameTime} s, left at ${left.gameTime} s`);
    assert.ok(back.gameTime < left.gameTime + 5, `the clock came back at ${back.gameTime} s, left at ${left.gameTime} s`);
    assert.ok(!nextLines.some((l) => l.startsWith("[pageerror]") || /could not/.test(l)), nextLines.join("\n"));
    await context.close();
});

test("without WebGL the software renderer fills the screen and a tap still reaches a tile",
     {skip: !hasDevice && "no window layer in this tree yet"}, async () => {
    const plain = await launch(["--disable-webgl", "--disable-3d-apis"]);
    try {
        const context = await newContext(plain, PHONE);
        const page = await context.newPage();
        await page.goto(`${server.url}/${PAGE}${PLAY}`);
        await waitStarted(page);
        await waitPlay(page);
        const g = await state(page, "game");
        assert.equal(g.renderer, "software");
        // One canvas pixel per CSS pixel here.
        assert.deepEqual({width: g.screen.width, height: g.screen.height}, {width: 390, height: 844});
        const t = await tileOnPage(page, "sage");
        await touches(page, [[t]]);
        await waitPresses(page, 1);
        const shot = await page.screenshot({path: join(shotsDir, "phone-software.png")});
        // The lower right quarter of the screen shows the scene, not the page's bare background.
        const bare = await shareOfColour(page, shot, {x: 390, y: 844, width: 390, height: 844}, [0x10, 0x14, 0x0f]);
        assert.ok(bare < 0.05, `${Math.round(bare * 100)}% of the lower right quarter is the page's background`);
        await context.close();
    } finally {
        await plain.close();
    }
});
