// What every browser case needs: the loopback servers, Debian's chromium
// driven by puppeteer-core with a phone's viewport and touch, the app's own
// objects found by id and tapped where they are drawn, its saved settings,
// its log lines and frame counters. Case files (tests/web/cases/) use it;
// tests/web/run.js runs them.
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

// The phone: 412 x 915 CSS pixels at 2.6 device pixels each, with touch.
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const PHONE_AGENT = "Mozilla/5.0 (Linux; Android 14; Pixel) Mobile";
// Headless WebGL runs on SwiftShader; sound plays without a gesture but muted.
const BROWSER_ARGS = ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--lang=pt-BR",
  "--autoplay-policy=no-user-gesture-required", "--mute-audio"];
const SETTINGS_FILE = "/documents/TercoSettings.json";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Polls `probe` until it gives something truthy or `ms` pass; the last value.
async function poll(probe, ms, every = 100) {
  const end = Date.now() + ms;
  let value = await probe();
  while (!value && Date.now() < end) {
    await sleep(every);
    value = await probe();
  }
  return value;
}

// build/web on loopback, by scripts/webServe.py; stop() ends it.
function startStaticServer(serveScript, pageDir) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", [serveScript, pageDir, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
    child.stdout.on("data", (data) => {
      const match = /serving (http:\/\/\S+)/.exec(String(data));
      if (match) resolve({ url: match[1], stop: () => child.kill() });
    });
    child.on("exit", (code) => reject(new Error("static server ended with " + code)));
  });
}

// A liturgy service on loopback that answers every day with the fixture,
// allowing any origin or none.
function startLiturgyServer(fixture, allowOrigin) {
  const body = fs.readFileSync(fixture);
  const server = http.createServer((request, reply) => {
    const headers = { "Content-Type": "application/json" };
    if (allowOrigin) headers["Access-Control-Allow-Origin"] = "*";
    reply.writeHead(200, headers);
    reply.end(body);
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () =>
      resolve({ url: "http://127.0.0.1:" + server.address().port, stop: () => {
        server.close();
        server.closeAllConnections();
      } })));
}

// Everything the page says, for waiting on the app's own log lines.
function watch(page) {
  const seen = { lines: [], errors: [] };
  page.on("console", (m) => {
    seen.lines.push(m.text());
    if (m.type() === "error") seen.errors.push(m.text());
  });
  page.on("pageerror", (e) => seen.errors.push(String(e.message || e)));
  // A waiter for lines said from now on: await later(/pattern/, ms).
  seen.mark = () => {
    const start = seen.lines.length;
    return (pattern, ms) => poll(() => seen.lines.slice(start).some((l) => pattern.test(l)), ms, 50);
  };
  seen.count = (pattern) => seen.lines.filter((l) => pattern.test(l)).length;
  return seen;
}

// A browser of our own profile; close() also removes the profile.
async function launchBrowser(chromium, extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "terco-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile, args: BROWSER_ARGS.concat(extraArgs),
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A phone in a context of its own (its own IndexedDB, service worker and
// caches, gone when it closes). `beforeStart` runs in the page before any
// of its scripts, on every load.
async function openPhone(browser, beforeStart) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: PHONE_AGENT });
  if (beforeStart) await page.evaluateOnNewDocument(beforeStart);
  const seen = watch(page);
  return { page, seen, context, close: () => context.close() };
}

// The start screen, then the first touch; resolves once the app's home
// scene is up. `home` is false when it did not come.
async function openApp(phone, url) {
  const { page, seen } = phone;
  const started = seen.mark();
  const t0 = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("#start:not(.waiting)", { timeout: 20000 });
  const ready = Date.now() - t0;
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.75);
  const home = await started(/^scene mainScene/, 15000);
  return { ready, home, firstFrame: Date.now() - t0 };
}

// openApp, then the help overlay closed if it is up: it holds every other
// touch, and it shows on every visit until a save has kept its version.
async function openHome(phone, url) {
  const opened = await openApp(phone, url);
  if (opened.home) await closeHelp(phone.page);
  return opened;
}

// The drawn box of the app's object with this id, in CSS pixels of the
// page, with whether it is drawn now; null when the app has no such object.
function objectBox(page, id) {
  return page.evaluate((wanted) => {
    if (typeof Module === "undefined" || !Module.ccall) return null;
    const box = JSON.parse(Module.ccall("terco_object_box", "string", ["string"], [wanted]));
    if (!box) return null;
    const canvas = Module.canvas.getBoundingClientRect();
    return { x: canvas.left + box.x * canvas.width, y: canvas.top + box.y * canvas.height,
      w: box.w * canvas.width, h: box.h * canvas.height, shown: box.shown };
  }, id);
}

// Waits until the object is drawn, then taps the middle of its box; throws
// when it does not show within `ms`.
async function tapObject(page, id, ms = 10000) {
  let last = null;
  const box = await poll(async () => {
    const b = (last = await objectBox(page, id));
    return b && b.shown && b.w > 0 && b.h > 0 ? b : null;
  }, ms);
  if (!box) throw new Error("no object \"" + id + "\" drawn within " + ms + " ms (last seen " + JSON.stringify(last) + ")");
  await page.touchscreen.tap(box.x + box.w / 2, box.y + box.h / 2);
  return box;
}

// The help overlay of a first visit, closed with its button; nothing when
// it is not up.
async function closeHelp(page) {
  const overlay = await poll(() => objectBox(page, "helpOverlay"), 1000);
  if (!overlay) return false;
  await tapObject(page, "helpMain");
  return Boolean(await poll(async () => !(await objectBox(page, "helpOverlay")), 5000));
}

// The settings record as the app last wrote it (null when there is none or
// it does not read as JSON).
const savedSettings = (page) =>
  page.evaluate((file) => {
    try {
      return JSON.parse(new TextDecoder().decode(FS.readFile(file)));
    } catch (e) {
      return null;
    }
  }, SETTINGS_FILE);

// A file of the documents folder as the app sees it now (bytes), null when
// there is none.
const folderFile = (page, file) =>
  page.evaluate((path) => {
    try {
      return Array.from(FS.readFile(path));
    } catch (e) {
      return null;
    }
  }, file);

// A file as IndexedDB holds it (what the next visit will find), read from
// the database itself (bytes); null when it holds none.
const storedFile = (page, file) =>
  page.evaluate((path) => new Promise((resolve) => {
    const open = indexedDB.open("/documents");
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      const answer = (value) => {
        db.close();
        resolve(value);
      };
      try {
        const get = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get(path);
        get.onsuccess = () => answer(get.result && get.result.contents ? Array.from(get.result.contents) : null);
        get.onerror = () => answer(null);
      } catch (e) {
        answer(null);
      }
    };
  }), file);

// The names IndexedDB holds under a folder of the documents.
const storedNames = (page, folder) =>
  page.evaluate((prefix) => new Promise((resolve) => {
    const open = indexedDB.open("/documents");
    open.onerror = () => resolve([]);
    open.onsuccess = () => {
      const db = open.result;
      try {
        const keys = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").getAllKeys();
        keys.onsuccess = () => {
          db.close();
          resolve(keys.result.filter((k) => k.startsWith(prefix)));
        };
      } catch (e) {
        db.close();
        resolve([]);
      }
    };
  }), folder);

// Changes keys of the saved settings record through the page and carries
// it to IndexedDB; the app reads them at its next start (openApp again).
const changeSavedSettings = (page, changes) =>
  page.evaluate(async (path, wanted) => {
    let record = {};
    try {
      record = JSON.parse(new TextDecoder().decode(FS.readFile(path)));
    } catch (e) {}
    FS.writeFile(path, JSON.stringify(Object.assign(record, wanted)));
    Module.tercoStorage.sync();
    await Module.tercoStorage.settled();
  }, SETTINGS_FILE, changes);

// Resolves once the page has no save to IndexedDB running or waiting.
const savesSettled = (page) => page.evaluate(() => Module.tercoStorage.settled());

// Run in the page before its scripts (openPhone's beforeStart): IndexedDB
// writes that fail while window.tercoFault names a way to fail.
//   "quota"   the write throws QuotaExceededError at once
//   "request" the write's request fails later (a key that exists, added)
//   "commit"  the write goes through, then its transaction is abandoned
function faultyIndexedDB() {
  window.tercoFault = null;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (value, key) {
    if (window.tercoFault === "quota") throw new DOMException("the quota is used up", "QuotaExceededError");
    if (window.tercoFault === "request") return this.add(value, key);
    const request = put.call(this, value, key);
    if (window.tercoFault === "commit")
      request.addEventListener("success", () => {
        try {
          this.transaction.abort();
        } catch (e) {}
      });
    return request;
  };
}

// Waits until the saved step (INDEX) reaches `atLeast`; the last one read.
async function waitForIndex(page, atLeast, ms) {
  let settings = null;
  await poll(async () => {
    settings = await savedSettings(page);
    return settings && settings.INDEX >= atLeast;
  }, ms, 250);
  return settings ? settings.INDEX : undefined;
}

// The saved step, once the settings record holds one.
async function savedIndex(page, ms = 10000) {
  const settings = await poll(async () => {
    const read = await savedSettings(page);
    return read && Number.isInteger(read.INDEX) ? read : null;
  }, ms);
  return settings ? settings.INDEX : undefined;
}

// One step on with the prayer's step button: tapped again while the scene
// does not take touches yet (it fades in first); the step it reached, or
// undefined when none was taken.
async function stepOn(page, ms = 15000) {
  const before = await savedIndex(page);
  const end = Date.now() + ms;
  while (Date.now() < end) {
    await tapObject(page, "load", Math.max(end - Date.now(), 1));
    const after = await waitForIndex(page, before + 1, 1500);
    if (after > before) return after;
  }
  return undefined;
}

// The app's own frame counters (browserMain.cpp): frames run, frames drawn,
// milliseconds spent in frames.
const frameStats = (page) => page.evaluate(() => [0, 1, 2].map((i) => Module._terco_frame_stat(i)));
async function measureFrames(page, ms) {
  const [run0, drawn0, spent0] = await frameStats(page);
  await sleep(ms);
  const [run1, drawn1, spent1] = await frameStats(page);
  return { run: run1 - run0, drawn: drawn1 - drawn0, msPerFrame: run1 > run0 ? (spent1 - spent0) / (run1 - run0) : 0 };
}

// Bodies of the shown prayer's chain that move now; -1 without a prayer.
const awakeBodies = (page) => page.evaluate(() => Module._terco_awake_bodies());

// Like measureFrames, also sampling at every animation frame whether the
// prayer's chain moved: awakeShare is the share of samples in which it did.
async function measureFramesAwake(page, ms) {
  await page.evaluate(() => {
    const probe = (window.tercoAwakeProbe = { samples: 0, awake: 0, on: true });
    const sample = () => {
      if (!probe.on) return;
      probe.samples++;
      if (Module._terco_awake_bodies() > 0) probe.awake++;
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  });
  const frames = await measureFrames(page, ms);
  const probe = await page.evaluate(() => {
    window.tercoAwakeProbe.on = false;
    return window.tercoAwakeProbe;
  });
  return Object.assign(frames, { awakeShare: probe.samples ? probe.awake / probe.samples : 0 });
}

// Pixels of a screenshot, decoded by the browser itself.
async function pixelsOf(browser, png) {
  const page = await browser.newPage();
  const data = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    return { w: img.width, h: img.height, rgba: Array.from(g.getImageData(0, 0, img.width, img.height).data) };
  }, png.toString("base64"));
  await page.close();
  return data;
}

// Pixels passing `test` inside `box` ([x0, y0, x1, y1] as fractions).
function countIn(px, box, test) {
  let n = 0;
  const [x0, y0, x1, y1] = box.map((v, i) => Math.round(v * (i % 2 ? px.h : px.w)));
  for (let y = y0; y < y1; y++)
    for (let x = x0; x < x1; x++) {
      const i = 4 * (y * px.w + x);
      if (test(px.rgba[i], px.rgba[i + 1], px.rgba[i + 2])) n++;
    }
  return n;
}

module.exports = {
  PHONE, SETTINGS_FILE, sleep, poll, startStaticServer, startLiturgyServer, watch, launchBrowser, openPhone,
  openApp, openHome, objectBox, tapObject, closeHelp, savedSettings, folderFile, storedFile, storedNames, savesSettled,
  changeSavedSettings,
  faultyIndexedDB, savedIndex, stepOn, waitForIndex, frameStats, measureFrames, awakeBodies, measureFramesAwake, pixelsOf, countIn,
};
