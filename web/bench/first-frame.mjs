// How long the game's page takes to its first drawn frame over a slow line, and when the music
// arrives after it. Not a test: prints what it measured.
//   node bench/first-frame.mjs [--rate MBps] [--latency ms] [--runs N] [--query "play"] [--gzip]
//       [--locale zh-CN]
import {PHONE, launch, newContext, pagesDir, serve} from "../test/support.mjs";

function option(name, fallback) {
    const i = process.argv.indexOf(`--${name}`);
    return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const rate = Number(option("rate", "2")); // megabytes (10^6 bytes) a second
const latency = Number(option("latency", "40"));
const runs = Number(option("runs", "3"));
const query = option("query", "");
const gzip = process.argv.includes("--gzip");
const locale = option("locale", "en-US");

const server = await serve(pagesDir, {gzip});
const browser = await launch();
try {
    for (let run = 0; run < runs; ++run) {
        const context = await newContext(browser, {...PHONE, deviceScaleFactor: 3, locale});
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.enable");
        await cdp.send("Network.setCacheDisabled", {cacheDisabled: true});
        await cdp.send("Network.emulateNetworkConditions", {
            offline: false,
            latency,
            downloadThroughput: rate * 1e6,
            uploadThroughput: rate * 1e6,
        });
        // Bytes on the wire, as the line carried them.
        const bytes = {};
        cdp.on("Network.responseReceived", (e) => {
            const length = Object.entries(e.response.headers).find(([k]) => k.toLowerCase() === "content-length");
            bytes[e.requestId] = {url: new URL(e.response.url).pathname, wire: 0, length: length ? Number(length[1]) : 0};
        });
        // A response the page reads as a stream may finish with no length: its chunks, or the length
        // it announced, count then.
        cdp.on("Network.dataReceived", (e) => {
            if (bytes[e.requestId]) bytes[e.requestId].chunks = (bytes[e.requestId].chunks || 0) + e.encodedDataLength;
        });
        cdp.on("Network.loadingFinished", (e) => {
            const b = bytes[e.requestId];
            if (b) b.wire = Math.max(e.encodedDataLength, b.chunks || 0, b.length);
        });
        const t0 = Date.now();
        await page.goto(`${server.url}/sagewood.html${query ? "?" + query : ""}`);
        await page.waitForFunction(() => window.Module && Module.sagewood &&
            Module.sagewood.state.game && Module.sagewood.state.game.frames >= 1, null, {timeout: 120000});
        const firstFrame = (Date.now() - t0) / 1000;
        const page1 = await page.evaluate(() => ({
            loadSeconds: Module.sagewood.loadSeconds,
            firstFrameSeconds: Module.sagewood.firstFrameSeconds ?? null,
        }));
        let musicSeconds = null;
        try {
            await page.waitForFunction(() => Module.sagewood.lateAssetsDone === true, null, {timeout: 60000});
            musicSeconds = (Date.now() - t0) / 1000;
        } catch {
            // the page loads no music later (everything came before the first frame)
        }
        const heap = await page.evaluate(() => (window.HEAP8 ? HEAP8.length : Module.HEAP8 ? Module.HEAP8.length : null));
        const wire = {};
        let total = 0;
        for (const {url, wire: w, chunks, length} of Object.values(bytes)) {
            const n = Math.max(w, chunks || 0, length);
            wire[url] = n;
            total += n;
        }
        console.log(JSON.stringify({run, rate, latency, gzip, locale, firstFrame, ...page1, musicSeconds,
            heapBytes: heap, wireBytes: total, wire}));
        await context.close();
    }
} finally {
    await browser.close();
    await server.close();
}
