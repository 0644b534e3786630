// The browser build in a real browser: Debian's chromium, headless, driven
// by puppeteer-core, with a phone's viewport and touch, against the page
// served on loopback. Each case prints "ok NAME" or "FAIL NAME: why"; the
// exit status is the number of failures. Measurements print as "measure".
//   node browserTest.js --page build/web --serve scripts/webServe.py
//        --liturgy tests/liturgy/fixtures/dia-comum.json --out DIR [--chromium PATH]
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const arg = (name, fallback) => {
  const i = process.argv.indexOf("--" + name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const pageDir = arg("page");
const serveScript = arg("serve");
const liturgyFixture = arg("liturgy");
const outDir = arg("out", os.tmpdir());
const chromium = arg("chromium", "/usr/bin/chromium");

// The phone: 412 x 915 CSS pixels at 2.6 device pixels each, with touch.
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
// Places on that phone, in CSS pixels (content units x 412/1080).
const AT = {
  helpGotIt: [206, 530],
  start: [206, 132],
  stepButton: [205, 418],
  liturgyBook: [187, 597],
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function report(name, ok, why) {
  if (ok) console.log("ok " + name);
  else {
    failures++;
    console.log("FAIL " + name + ": " + why);
  }
}

function startStaticServer() {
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
function startLiturgyServer(allowOrigin) {
  const body = fs.readFileSync(liturgyFixture);
  const server = http.createServer((request, reply) => {
    const headers = { "Content-Type": "application/json" };
    if (allowOrigin) headers["Access-Control-Allow-Origin"] = "*";
    reply.writeHead(200, headers);
    reply.end(body);
  });
  return new Promise((resolve) =>
    server.listen(0, "127.0.0.1", () => resolve({ url: "http://127.0.0.1:" + server.address().port, server })));
}

// Everything the page says, for waiting on the app's own log lines.
function watch(page) {
  const seen = { lines: [], errors: [] };
  page.on("console", (m) => {
    seen.lines.push(m.text());
    if (m.type() === "error") seen.errors.push(m.text());
  });
  page.on("pageerror", (e) => seen.errors.push(String(e.message || e)));
  seen.waitFor = async (pattern, ms) => {
    const end = Date.now() + ms;
    for (let from = 0; Date.now() < end; await sleep(50)) {
      const i = seen.lines.slice(from).findIndex((l) => pattern.test(l));
      if (i >= 0) return true;
    }
    return false;
  };
  seen.mark = () => {
    const start = seen.lines.length;
    return async (pattern, ms) => {
      const end = Date.now() + ms;
      while (Date.now() < end) {
        if (seen.lines.slice(start).some((l) => pattern.test(l))) return true;
        await sleep(50);
      }
      return false;
    };
  };
  return seen;
}

const tap = (page, [x, y]) => page.touchscreen.tap(x, y);

// The app's own frame counters (browserMain.cpp): frames run, frames drawn,
// milliseconds spent in frames.
const frameStats = (page) => page.evaluate(() => [0, 1, 2].map((i) => Module._terco_frame_stat(i)));
async function measureFrames(page, ms) {
  const [run0, drawn0, spent0] = await frameStats(page);
  await sleep(ms);
  const [run1, drawn1, spent1] = await frameStats(page);
  return { run: run1 - run0, drawn: drawn1 - drawn0, msPerFrame: run1 > run0 ? (spent1 - spent0) / (run1 - run0) : 0 };
}

// The settings record as the app last wrote it (null when there is none).
const savedSettings = (page) =>
  page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(FS.readFile("/documents/TercoSettings.json")));
    } catch (e) {
      return null;
    }
  });

async function waitForIndex(page, atLeast, ms) {
  const end = Date.now() + ms;
  let settings = null;
  while (Date.now() < end) {
    settings = await savedSettings(page);
    if (settings && settings.INDEX >= atLeast) return settings.INDEX;
    await sleep(250);
  }
  return settings ? settings.INDEX : undefined;
}

// The start screen, then the first touch; resolves once the app's home
// scene is up.
async function openApp(page, seen, url) {
  const started = seen.mark();
  const t0 = Date.now();
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("#start:not(.waiting)", { timeout: 20000 });
  const ready = Date.now() - t0;
  await tap(page, [206, 700]);
  const home = await started(/^scene mainScene/, 15000);
  return { ready, home, firstFrame: Date.now() - t0 };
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

async function main() {
  const site = await startStaticServer();
  const withCors = await startLiturgyServer(true);
  const withoutCors = await startLiturgyServer(false);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "terco-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--lang=pt-BR",
      "--autoplay-policy=no-user-gesture-required", "--mute-audio"],
  });
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel) Mobile" });
    const seen = watch(page);
    const query = "?locale=pt_BR&liturgy-url=" + encodeURIComponent(withCors.url);

    const first = await openApp(page, seen, site.url + query);
    console.log("measure first visit: start screen ready " + first.ready + " ms, home drawn " + first.firstFrame + " ms");
    report("page opens on the home scene", first.home, "no \"scene mainScene\" line");
    await sleep(1500);
    report("no console error on load", seen.errors.length === 0, seen.errors.join(" | "));

    // Bytes before the first frame: everything the page fetched so far.
    const bytes = await page.evaluate(() =>
      performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
        .reduce((sum, e) => sum + (e.transferSize || 0), 0));
    console.log("measure first visit: " + (bytes / 1e6).toFixed(2) + " MB transferred by the first frame");

    // The help overlay of a first visit, then a rosary, then the step button.
    await tap(page, AT.helpGotIt);
    await sleep(1500);
    const prayer = seen.mark();
    await tap(page, AT.start);
    report("a tap on Iniciar opens the rosary", await prayer(/^scene mainTerco/, 10000), "no \"scene mainTerco\" line");
    // A first visit prays with narration once its language's recordings are in.
    await page.waitForFunction(() => Module.tercoNarration.languageReady, { timeout: 120000 });
    await sleep(500);
    await tap(page, AT.stepButton);
    const awake = await measureFrames(page, 3000);
    console.log("measure prayer, chain swinging and narration on: " + awake.run + " frames run, " + awake.drawn +
      " drawn in 3 s, " + awake.msPerFrame.toFixed(2) + " ms per frame");
    const index = await waitForIndex(page, 2, 60000);
    report("narration moves on by itself to step 3", index >= 2, "INDEX stayed at " + index);

    const shot = await page.screenshot({ path: path.join(outDir, "web-prayer.png") });
    const px = await pixelsOf(browser, shot);
    // The parchment's text: dark ink on the light scroll in its upper part.
    const ink = countIn(px, [0.1, 0.16, 0.9, 0.32], (r, g, b) => r + g + b < 150);
    // The lit bead: near-white gold glow around the chain's beads.
    const glow = countIn(px, [0, 0, 1, 1], (r, g, b) => r > 240 && g > 225 && b > 150 && b < 235);
    report("the prayer's text is drawn", ink > 2000, ink + " ink pixels");
    report("the lit bead glows", glow > 200, glow + " glowing pixels");

    // The browser's back button leaves the prayer, as Android's back key does,
    // and the page stays.
    const left = seen.mark();
    await page.goBack();
    report("the back button leaves the prayer for the home screen", await left(/^scene mainScene/, 10000),
      "no \"scene mainScene\" line after going back");
    report("the back button keeps the page", page.url().startsWith(site.url), "now at " + page.url());

    // A reload continues at the saved step: the record survived in IndexedDB.
    const again = await openApp(page, seen, site.url + query);
    const kept = await savedSettings(page);
    await sleep(4000);
    const idle = await measureFrames(page, 3000);
    console.log("measure home screen after 4 s: " + idle.run + " frames run, " + idle.drawn + " drawn in 3 s");
    report("a reload keeps the saved step", again.home && kept && kept.INDEX >= index,
      "INDEX after reload " + (kept && kept.INDEX) + ", before " + index);

    // The liturgy panel: a day from a service that allows the page's origin...
    const asked = seen.mark();
    await sleep(1000);
    await tap(page, AT.liturgyBook);
    report("the liturgy panel loads a day (CORS allowed)", await asked(/Requisição concluída!/, 10000),
      "no \"Requisição concluída!\" line");

    // ... and the transport-error path from one that does not.
    const refusedQuery = "?locale=pt_BR&liturgy-url=" + encodeURIComponent(withoutCors.url);
    await openApp(page, seen, site.url + refusedQuery);
    const refused = seen.mark();
    await sleep(1000);
    await tap(page, AT.liturgyBook);
    report("a service without CORS ends as a connection error", await refused(/Erro de conexão/, 10000),
      "no \"Erro de conexão\" line");

    // Without IndexedDB (some private windows) the app opens with its
    // settings in memory and says so once.
    const noDb = await browser.newPage();
    await noDb.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel) Mobile" });
    await noDb.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
    const noDbSeen = watch(noDb);
    const memoryOnly = await openApp(noDb, noDbSeen, site.url + query);
    const said = noDbSeen.lines.filter((l) => /keeps no IndexedDB/.test(l)).length;
    report("without IndexedDB the app opens and says once that nothing is kept", memoryOnly.home && said === 1,
      "home " + memoryOnly.home + ", said " + said + " times");
    await noDb.close();

    // Offline: the server gone, the service worker opens and prays.
    site.stop();
    await sleep(500);
    const offline = await openApp(page, seen, site.url + query);
    report("offline, the page still opens", offline.home, "no home scene without the server");
    await sleep(1500);
    const offlinePrayer = seen.mark();
    await tap(page, AT.start);
    const opened = await offlinePrayer(/^scene mainTerco/, 10000);
    await sleep(2500);
    const before = (await savedSettings(page)).INDEX;
    await tap(page, AT.stepButton);
    const after = await waitForIndex(page, before + 2, 60000);
    report("offline, a rosary prays on with its narration", opened && after >= before + 2,
      "INDEX " + before + " -> " + after);
    const unexpected = seen.errors.filter((e) => !/Failed to load resource|ERR_CONNECTION_REFUSED|CORS|Access-Control/.test(e));
    report("no console error beyond the refused requests", unexpected.length === 0, unexpected.join(" | "));
  } finally {
    await browser.close();
    withCors.server.close();
    withoutCors.server.close();
    site.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  process.exit(failures);
}

main().catch((e) => {
  console.log("FAIL browser test: " + (e.stack || e));
  process.exit(100);
});
