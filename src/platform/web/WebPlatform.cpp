#include "platform/web/WebPlatform.h"

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/system/Application.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/Prefs.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// From WebLibrary.js: keeps the runtime helpers that SDL2 calls from JavaScript in the page.
extern "C" void sw_web_runtime_helpers();

namespace {

bool gStorageReady = false;

std::function<void()>& PageHidden() {
    static std::function<void()> hidden;
    return hidden;
}

} // namespace

// Called from the page's script when a file fetched after the first frame is in the file system.
extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_asset_arrived(const char* path) {
    sw::Assets::Arrived(path);
    sw::AudioClip::FileArrived(path);
}

// Called from the page's script when the page is hidden or closed, before the storage's copy.
extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_page_hidden() {
    if (gStorageReady && PageHidden()) {
        PageHidden()();
    }
}

// Called from the page's script when the persistent storage has been read.
extern "C" EMSCRIPTEN_KEEPALIVE void sw_web_storage_loaded(int ok) {
    if (ok == 0) {
        sw::Log::Warning("The browser's persistent storage could not be read: settings will not be kept");
    }
    gStorageReady = true;
}

// The JavaScript half. The data folder is an IDBFS mount: the browser's IndexedDB holds the files,
// the in-memory file system works on a copy, and FS.syncfs moves changes between the two.
// Changes are found by a cheap signature of the folder (names, sizes and times of its files), so
// whatever writes there — the preferences' atomic replace included — needs no hook of its own.

// clang-format off
EM_JS(void, sw_js_mount_storage, (const char* folderPtr), {
    var folder = UTF8ToString(folderPtr);
    var ns = Module.sagewood = Module.sagewood || {};
    ns.state = ns.state || {};
    var storage = ns.storage = {folder: folder, flushes: 0, busy: false, again: false, signature: ""};
    storage.sign = function() {
        var parts = [];
        (function walk(path) {
            var names;
            try { names = FS.readdir(path); } catch (e) { return; }
            names.sort();
            for (var i = 0; i < names.length; ++i) {
                if (names[i] === "." || names[i] === "..") continue;
                var p = path + "/" + names[i];
                var st = FS.stat(p);
                if (FS.isDir(st.mode)) {
                    parts.push(p + "/");
                    walk(p);
                } else {
                    parts.push(p + ":" + st.size + ":" + st.mtime.getTime());
                }
            }
        })(folder);
        return parts.join("|");
    };
    storage.flush = function() {
        var sig = storage.sign();
        if (sig === storage.signature) return;
        if (storage.busy) { storage.again = true; return; }
        storage.busy = true;
        storage.signature = sig;
        var times = storage.localTimes();
        FS.syncfs(false, function(err) {
            storage.busy = false;
            if (err) {
                console.warn("sagewood: could not write the persistent storage: " + err);
                storage.signature = "";
            } else {
                storage.times = times;
                storage.flushes++;
            }
            if (storage.again) { storage.again = false; storage.flush(); }
        });
    };
    // The page may be closed or put away at any moment on a phone: the game writes what it keeps
    // (the level in play), then what is left is copied. A closed page is hidden first, then gone.
    // No frame runs while the page is hidden: its closing after that has nothing new to write.
    var kept = false;
    // The times of the files as the storage last took them, to know what to copy at once.
    storage.times = {};
    storage.localTimes = function() {
        var times = {};
        (function walk(path) {
            var names;
            try { names = FS.readdir(path); } catch (e) { return; }
            for (var i = 0; i < names.length; ++i) {
                if (names[i] === "." || names[i] === "..") continue;
                var p = path + "/" + names[i];
                var st = FS.stat(p);
                times[p] = st.mtime.getTime();
                if (FS.isDir(st.mode)) walk(p);
            }
        })(folder);
        return times;
    };
    // A closing page may be gone before FS.syncfs's reading of the storage answers: the changed
    // files go in one transaction issued here and now, committed at once, as IDBFS itself stores
    // them (what the next copy finds the same).
    storage.flushNow = function() {
        var db = IDBFS.dbs[folder];
        if (!db) { storage.flush(); return; }
        var now = storage.localTimes(), before = storage.times;
        var put = Object.keys(now).filter(function(p) { return before[p] !== now[p]; }).sort();
        var gone = Object.keys(before).filter(function(p) { return !(p in now); }).sort().reverse();
        if (put.length === 0 && gone.length === 0) return;
        try {
            var transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
            var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
            put.forEach(function(p) {
                IDBFS.loadLocalEntry(p, function(err, entry) {
                    if (err) throw err;
                    store.put(entry, p);
                });
            });
            gone.forEach(function(p) { store.delete(p); });
            storage.times = now;
            storage.signature = storage.sign();
            transaction.oncomplete = function() { storage.flushes++; };
            transaction.onerror = function(e) {
                console.warn("sagewood: could not write the persistent storage: " + transaction.error);
                storage.times = {};
                storage.signature = "";
                e.preventDefault();
            };
            if (typeof transaction.commit === "function") transaction.commit();
        } catch (e) {
            console.warn("sagewood: could not write the persistent storage at once: " + e);
            storage.times = {};
            storage.signature = "";
            storage.flush();
        }
    };
    var hidden = function() {
        if (!kept) {
            kept = true;
            try { _sw_web_page_hidden(); } catch (e) { console.warn("sagewood: could not save at hiding: " + e); }
        }
        storage.flushNow();
    };
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") hidden(); else kept = false;
    });
    window.addEventListener("pagehide", hidden);
    window.addEventListener("pageshow", function() { kept = false; });

    var path = "";
    folder.split("/").forEach(function(part) {
        if (!part) return;
        path += "/" + part;
        try { FS.mkdir(path); } catch (e) {}
    });
    try {
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        console.warn("sagewood: no persistent storage: " + e);
        _sw_web_storage_loaded(0);
        return;
    }
    FS.syncfs(true, function(err) {
        if (err) console.warn("sagewood: could not read the persistent storage: " + err);
        storage.signature = storage.sign();
        if (!err) storage.times = storage.localTimes();
        _sw_web_storage_loaded(err ? 0 : 1);
    });
});

EM_JS(void, sw_js_flush_storage, (), {
    if (Module.sagewood && Module.sagewood.storage) Module.sagewood.storage.flush();
});

EM_JS(int, sw_js_flush_count, (), {
    return Module.sagewood && Module.sagewood.storage ? Module.sagewood.storage.flushes : 0;
});

EM_JS(int, sw_js_touch_capable, (), {
    var coarse = typeof matchMedia === "function" && matchMedia("(pointer: coarse)").matches;
    var points = typeof navigator !== "undefined" && navigator.maxTouchPoints > 0;
    return (coarse || points || "ontouchstart" in window) ? 1 : 0;
});

EM_JS(int, sw_js_fine_pointer, (), {
    return typeof matchMedia === "function" && matchMedia("(any-pointer: fine)").matches ? 1 : 0;
});

EM_JS(char*, sw_js_browser_language, (), {
    var lang = (navigator.languages && navigator.languages[0]) || navigator.language || "en";
    var code = String(lang);
    var size = lengthBytesUTF8(code) + 1;
    var ptr = _malloc(size);
    stringToUTF8(code, ptr, size);
    return ptr;
});

EM_JS(char*, sw_js_query, (const char* namePtr), {
    var value = new URLSearchParams(window.location.search).get(UTF8ToString(namePtr));
    if (value === null) return 0;
    var size = lengthBytesUTF8(value) + 1;
    var ptr = _malloc(size);
    stringToUTF8(value, ptr, size);
    return ptr;
});

EM_JS(void, sw_js_safe_area, (float* out), {
    var a = typeof window.sagewoodSafeArea === "function" ? window.sagewoodSafeArea() : null;
    var v = a ? [a.left, a.top, a.right, a.bottom] : [0, 0, 0, 0];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = v[i] || 0;
});

EM_JS(void, sw_js_canvas_size, (int* out), {
    var c = Module.canvas;
    var r = c ? c.getBoundingClientRect() : {width: 0, height: 0};
    HEAP32[out >> 2] = Math.round(r.width) || window.innerWidth;
    HEAP32[(out >> 2) + 1] = Math.round(r.height) || window.innerHeight;
});

EM_JS(void, sw_js_set_canvas_pixels, (int w, int h), {
    var c = Module.canvas;
    if (c && (c.width !== w || c.height !== h)) {
        c.width = w;
        c.height = h;
    }
});

EM_JS(int, sw_js_cancelled_touches, (double* out, int most), {
    var list = (Module.sagewood && Module.sagewood.cancelledTouches) || [];
    var n = Math.min(list.length, most);
    for (var i = 0; i < n; ++i) HEAPF64[(out >> 3) + i] = list[i];
    list.splice(0, n);
    return n;
});

EM_JS(void, sw_js_started, (), {
    if (Module.sagewood && typeof Module.sagewood.started === "function") Module.sagewood.started();
});

// Files the game expects later, by their paths in the file system, one a line: fetched one after
// another, in the order given (the first is needed first), from the folder "sagewood-late" beside
// the page ("sagewood-late/assets/audio/music/a.ogg"), gzip'd where the page can unpack it
// (Module.sagewood.download). A failed fetch is tried again a little later.
// Module.sagewood.lateAssets says when each came; lateAssetsDone once all have.
EM_JS(void, sw_js_fetch_late, (const char* listPtr), {
    var list = UTF8ToString(listPtr).split("\n").filter(function(l) { return l.length > 0; });
    var ns = Module.sagewood = Module.sagewood || {};
    ns.lateAssets = ns.lateAssets || {};
    ns.latePending = (ns.latePending || 0) + list.length;
    ns.lateAssetsDone = ns.latePending === 0;
    var download = ns.download || function(url) {
        return fetch(url, {credentials: "same-origin"}).then(function(r) {
            if (!r.ok) throw new Error(r.status);
            return r.arrayBuffer();
        });
    };
    function next(i, tries) {
        if (i >= list.length) return;
        var path = list[i];
        download("sagewood-late" + path).then(function(buffer) {
            FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
            FS.writeFile(path, new Uint8Array(buffer));
            ccall("sw_web_asset_arrived", null, ["string"], [path]);
            ns.lateAssets[path] = performance.now() / 1000;
            ns.lateAssetsDone = --ns.latePending === 0;
            next(i + 1, 0);
        }).catch(function(e) {
            console.warn("sagewood: could not fetch " + path + ": " + e);
            if (tries < 5) setTimeout(function() { next(i, tries + 1); }, 2000 * (tries + 1));
        });
    }
    next(0, 0);
});

// The page's own frame timings: when each frame began and how long its work took, in ms, for the
// page and its measurements (kept to the last few thousand).
EM_JS(void, sw_js_frame_done, (double startMs, double workMs), {
    var ns = Module.sagewood = Module.sagewood || {};
    var t = ns.frameTimes || (ns.frameTimes = {start: [], work: []});
    t.start.push(startMs);
    t.work.push(workMs);
    if (t.start.length > 20000) {
        t.start.splice(0, 10000);
        t.work.splice(0, 10000);
    }
    if (ns.firstFrameSeconds == null) ns.firstFrameSeconds = performance.now() / 1000;
});

EM_JS(void, sw_js_show_error, (const char* messagePtr), {
    var message = UTF8ToString(messagePtr);
    console.error("sagewood: " + message);
    if (Module.sagewood && typeof Module.sagewood.fail === "function") Module.sagewood.fail(message);
});

EM_JS(void, sw_js_publish, (const char* keyPtr, const char* jsonPtr), {
    var ns = Module.sagewood = Module.sagewood || {};
    ns.state = ns.state || {};
    ns.state[UTF8ToString(keyPtr)] = JSON.parse(UTF8ToString(jsonPtr));
});
// clang-format on

namespace sw {

namespace {

struct Loop {
    std::function<void(double)> frame;
    double last = 0; // time of the last engine frame, in ms
    double lastFlush = 0;
    bool started = false;
    std::vector<std::string> beforeFirstFrame; // expected files the first frame waits for
};

Loop& TheLoop() {
    static Loop loop;
    return loop;
}

// Asks the page for files the game expects later.
void Fetch(const std::vector<std::string>& paths) {
    std::string list;
    for (const std::string& path : paths) {
        list += path + "\n";
    }
    if (!list.empty()) {
        sw_js_fetch_late(list.c_str());
    }
}

void Tick() {
    Loop& loop = TheLoop();
    double now = emscripten_get_now();
    if (!gStorageReady || std::any_of(loop.beforeFirstFrame.begin(), loop.beforeFirstFrame.end(),
                                      [](const std::string& p) { return Assets::Arriving(p); })) {
        loop.last = now;
        return;
    }
    // Animation frames come at the display's rate (60, 90, 120 Hz); run the engine at its target
    // rate, letting a frame through when it is due within a quarter of a frame.
    int target = Engine::Get().GetTime().targetFrameRate;
    if (loop.started && target > 0) {
        double period = 1000.0 / target;
        if (now - loop.last < period * 0.75) {
            return;
        }
    }
    double seconds = loop.started ? (now - loop.last) / 1000.0 : 0;
    bool first = !loop.started;
    if (first) {
        sw_js_started();
    }
    loop.started = true;
    loop.last = now;
    loop.frame(seconds);
    sw_js_frame_done(now, emscripten_get_now() - now);
    if (first) {
        Fetch(Assets::StillArriving());
    }
    // Copy changes to the persistent storage at most twice a second.
    if (now - loop.lastFlush > 500) {
        loop.lastFlush = now;
        sw_js_flush_storage();
    }
}

} // namespace

void WebPlatform::UsePackedArtAndFonts() {
    setenv("SAGEWOOD_ART", "/art", 0);
    setenv("SAGEWOOD_FONT_SANS", "/fonts/NotoSans-Regular.ttf", 0);
    setenv("SAGEWOOD_FONT_SANS_BOLD", "/fonts/NotoSans-Bold.ttf", 0);
    setenv("SAGEWOOD_FONT_CJK", "/fonts/NotoSansCJK-Regular.ttc", 0);
    setenv("SAGEWOOD_FONT_CJK_BOLD", "/fonts/NotoSansCJK-Bold.ttc", 0);
}

void WebPlatform::Init() {
    sw_web_runtime_helpers();
    Application::SetPlatform(PlatformKind::WEB);
    Application::SetPrefersTouchInterface(TouchCapable());
    Application::SetFinePointer(FinePointer());
    Application::SetSystemLanguage(BrowserLanguage());
    Application::SetDataFolder(kDataFolder);
    Assets::SetRoot(kAssetsFolder);
    // The page's music is not packed with it: the list names what the page fetches after the first
    // frame, and what the game meanwhile expects rather than misses.
    if (std::optional<std::string> late = Files::ReadText(kLateAssetsList)) {
        size_t at = 0;
        while (at < late->size()) {
            size_t end = late->find('\n', at);
            std::string line = late->substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (!line.empty()) {
                Assets::ExpectLater(line);
            }
            at = end == std::string::npos ? late->size() : end + 1;
        }
    }
    sw_js_mount_storage(kDataFolder);
}

bool WebPlatform::StorageReady() {
    return gStorageReady;
}

void WebPlatform::FlushStorage() {
    sw_js_flush_storage();
}

int WebPlatform::StorageFlushCount() {
    return sw_js_flush_count();
}

void WebPlatform::OnPageHidden(std::function<void()> hidden) {
    PageHidden() = std::move(hidden);
}

void WebPlatform::NeedBeforeFirstFrame(const std::string& path) {
    if (Assets::Arriving(path)) {
        TheLoop().beforeFirstFrame.push_back(path);
    }
}

void WebPlatform::RunFrames(std::function<void(double)> frame) {
    TheLoop().frame = std::move(frame);
    Fetch(TheLoop().beforeFirstFrame);
    // 0: at the browser's animation frames; true: the caller's stack is left behind for good.
    emscripten_set_main_loop(Tick, 0, true);
}

bool WebPlatform::TouchCapable() {
    return sw_js_touch_capable() != 0;
}

bool WebPlatform::FinePointer() {
    return sw_js_fine_pointer() != 0;
}

std::string WebPlatform::BrowserLanguage() {
    char* code = sw_js_browser_language();
    std::string out = Application::NormalizeLanguageTag(code != nullptr ? code : "");
    std::free(code);
    return out.empty() ? "en" : out;
}

WebPlatform::Insets WebPlatform::SafeAreaInsets() {
    float v[4] = {0, 0, 0, 0};
    sw_js_safe_area(v);
    return {v[0], v[1], v[2], v[3]};
}

void WebPlatform::CanvasSize(int& width, int& height) {
    int v[2] = {0, 0};
    sw_js_canvas_size(v);
    width = v[0];
    height = v[1];
}

std::optional<std::string> WebPlatform::QueryParameter(const std::string& name) {
    char* value = sw_js_query(name.c_str());
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string out = value;
    std::free(value);
    return out;
}

std::vector<long long> WebPlatform::TakeCancelledTouches() {
    double ids[16];
    int n = sw_js_cancelled_touches(ids, 16);
    std::vector<long long> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(static_cast<long long>(ids[i]));
    }
    return out;
}

void WebPlatform::ShowError(const std::string& message) {
    sw_js_show_error(message.c_str());
}

void WebPlatform::SetCanvasPixels(int width, int height) {
    sw_js_set_canvas_pixels(width, height);
}

void WebPlatform::Publish(const std::string& key, const std::string& json) {
    sw_js_publish(key.c_str(), json.c_str());
}

} // namespace sw

// The stored preferences, for the page's own script (a settings reset, tests).
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* sw_web_prefs_get(const char* key) {
    static std::string value;
    value = sw::Prefs::GetString(key);
    return value.c_str();
}
EMSCRIPTEN_KEEPALIVE int sw_web_prefs_has(const char* key) {
    return sw::Prefs::HasKey(key) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sw_web_prefs_set(const char* key, const char* value) {
    sw::Prefs::SetString(key, value);
    return sw::Prefs::Save() ? 1 : 0;
}
}
