// Shared pieces of the page tests: a static server on 127.0.0.1 and the system's Chromium.
import {execFileSync} from "node:child_process";
import {createReadStream, existsSync, statSync} from "node:fs";
import {createServer} from "node:http";
import {createGzip} from "node:zlib";
import {extname, join, normalize, resolve, sep} from "node:path";
import {fileURLToPath} from "node:url";

import {chromium} from "playwright-core";

const here = fileURLToPath(new URL(".", import.meta.url));
export const repoRoot = resolve(here, "..", "..");
// The built pages (cmake --preset web && cmake --build --preset web).
export const pagesDir = resolve(process.env.SAGEWOOD_WEB_DIR || join(repoRoot, "build-web", "web"));
export const shotsDir = resolve(process.env.SAGEWOOD_WEB_SHOTS || join(pagesDir, "..", "web-shots"));

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
};

// Serves `dir` on 127.0.0.1 at a free port; resolves to {url, close, requests}. With `gzip`, what a
// browser accepts compressed is sent so, as web servers commonly do; with `gzEncoded`, a ".gz" file
// is sent as is but said to be gzip-encoded, as some servers do (the browser then unpacks it).
// Paths matching `hide` are answered as missing.
export function serve(dir, {gzip = false, gzEncoded = false, hide = null} = {}) {
    const requests = [];
    const server = createServer((req, res) => {
        const path = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
        const file = normalize(join(dir, path));
        requests.push(path);
        if (!file.startsWith(dir + sep) || !existsSync(file) || !statSync(file).isFile() ||
            (hide && hide.test(path))) {
            res.writeHead(404).end("not found");
            return;
        }
        const type = TYPES[extname(file)] || "application/octet-stream";
        if (gzEncoded && file.endsWith(".gz")) {
            res.writeHead(200, {"Content-Type": TYPES[extname(file.slice(0, -3))] || type, "Content-Encoding": "gzip",
                                "Content-Length": statSync(file).size, "Cache-Control": "no-store"});
            createReadStream(file).pipe(res);
            return;
        }
        if (gzip && /\bgzip\b/.test(req.headers["accept-encoding"] || "") && type !== "image/png") {
            res.writeHead(200, {"Content-Type": type, "Content-Encoding": "gzip", "Cache-Control": "no-store"});
            createReadStream(file).pipe(createGzip()).pipe(res);
            return;
        }
        res.writeHead(200, {
            "Content-Type": type,
            "Content-Length": statSync(file).size,
            "Cache-Control": "no-store",
        });
        createReadStream(file).pipe(res);
    });
    return new Promise((done) => {
        server.listen(0, "127.0.0.1", () => {
            const {port} = server.address();
            done({
                url: `http://127.0.0.1:${port}`,
                requests,
                close: () => new Promise((closed) => server.close(closed)),
            });
        });
    });
}

// Debian's Chromium from PATH; playwright never downloads a browser of its own here.
export function chromiumPath() {
    if (process.env.SAGEWOOD_CHROMIUM) {
        return process.env.SAGEWOOD_CHROMIUM;
    }
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
        } catch {
            // not this one
        }
    }
    throw new Error("no chromium on PATH (apt-get install chromium)");
}

export function launch(extraArgs = []) {
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        args: [
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            ...extraArgs,
        ],
    });
}

// A browser context that reaches nothing but the test's own server.
export async function newContext(browser, options) {
    const context = await browser.newContext(options);
    await context.route("**/*", (route) => {
        const host = new URL(route.request().url()).hostname;
        return host === "127.0.0.1" ? route.continue() : route.abort("blockedbyclient");
    });
    return context;
}

// A phone held upright: 390 x 844 CSS pixels at twice the density, with touch.
export const PHONE = {
    viewport: {width: 390, height: 844},
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    locale: "en-US",
};

export const DESKTOP = {
    viewport: {width: 1280, height: 720},
    deviceScaleFactor: 1,
    isMobile: false,
    hasTouch: false,
    locale: "en-US",
};

// Collects the page's console lines and uncaught errors, for failure messages.
export function watch(page) {
    const lines = [];
    page.on("console", (m) => lines.push(`[${m.type()}] ${m.text()}`));
    page.on("pageerror", (e) => lines.push(`[pageerror] ${e.message}`));
    return lines;
}

// Waits until the game has run its first frame; returns the seconds from navigation to then.
export async function waitStarted(page, timeout = 60000) {
    await page.waitForFunction(
        () => (window.Module && Module.sagewood && (Module.sagewood.loadSeconds !== null || Module.sagewood.error)),
        null, {timeout});
    const {loadSeconds, error} = await page.evaluate(() => ({
        loadSeconds: Module.sagewood.loadSeconds,
        error: Module.sagewood.error || null,
    }));
    if (error) {
        throw new Error(`the page failed to start: ${error}`);
    }
    return loadSeconds;
}

export function state(page, key) {
    return page.evaluate((k) => (Module.sagewood.state[k] === undefined ? null : Module.sagewood.state[k]), key);
}
