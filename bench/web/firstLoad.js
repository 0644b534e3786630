// The browser build's first load, measured in Debian's chromium (headless,
// a phone's viewport, loopback): the bytes transferred (as sent: gzipped)
// before the app's first frame, and the time to it from the navigation's
// start, over a few cold loads (a fresh profile each: no cache, no service
// worker). Also the same for the app's first screen past the loading
// picture. Prints each figure beside its goal; the exit status is the
// number of goals missed.
//   node firstLoad.js --page build/web --serve scripts/webServe.py [--loads N] [--chromium PATH]
"use strict";
const { spawn } = require("child_process");
const puppeteer = require("puppeteer-core");

const arg = (name, fallback) => {
  const i = process.argv.indexOf("--" + name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const GOAL_BYTES = 3e6;
const GOAL_FIRST_FRAME_MS = 1500;
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };

function serve(pageDir, script) {
  return new Promise((resolve, reject) => {
    const child = spawn("python3", [script, pageDir, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
    child.stdout.on("data", (data) => {
      const match = /serving (http:\/\/\S+)/.exec(String(data));
      if (match) resolve({ url: match[1], stop: () => child.kill() });
    });
    child.on("exit", (code) => reject(new Error("static server ended with " + code)));
  });
}

// Bytes of the transfers that had ended by `atMs` (the page's clock), and
// how many were still on their way then.
function bytesBy(entries, atMs) {
  let bytes = 0;
  let inFlight = 0;
  for (const e of entries) {
    if (e.responseEnd > 0 && e.responseEnd <= atMs) bytes += e.transferSize;
    else if (e.startTime <= atMs) inFlight++;
  }
  return { bytes, inFlight };
}

async function oneLoad(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel) Mobile" });
  await page.goto(url, { waitUntil: "domcontentloaded" });
  await page.waitForFunction(() => window.Module && Module.tercoTimes && Module.tercoTimes.firstScreen > 0,
    { timeout: 60000, polling: 50 });
  const result = await page.evaluate(() => {
    const entries = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
      .map((e) => ({ name: e.name, startTime: e.startTime, responseEnd: e.responseEnd, transferSize: e.transferSize }));
    return { times: Module.tercoTimes, entries };
  });
  await context.close();
  return {
    firstFrameMs: result.times.firstFrame,
    firstScreenMs: result.times.firstScreen,
    byFirstFrame: bytesBy(result.entries, result.times.firstFrame),
    byFirstScreen: bytesBy(result.entries, result.times.firstScreen),
    files: result.entries.filter((e) => e.responseEnd <= result.times.firstFrame)
      .map((e) => e.name.replace(url, "") + " " + (e.transferSize / 1e3).toFixed(0) + " kB"),
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

function line(name, value, goal) {
  console.log((name + " ").padEnd(58, " ") + value.padStart(10) + (goal ? "  (" + goal + ")" : ""));
}

async function main() {
  const site = await serve(arg("page"), arg("serve"));
  const loads = Number(arg("loads", "3"));
  const browser = await puppeteer.launch({
    executablePath: arg("chromium", "/usr/bin/chromium"),
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
  });
  let missed = 0;
  try {
    const runs = [];
    for (let i = 0; i < loads; i++) runs.push(await oneLoad(browser, site.url));
    console.log("first load of the browser build, loopback, headless chromium, " + loads + " cold loads");
    console.log("transferred by the first frame: " + runs[0].files.join(", "));
    const bytes = Math.max(...runs.map((r) => r.byFirstFrame.bytes));
    const frame = median(runs.map((r) => r.firstFrameMs));
    const bytesMet = bytes <= GOAL_BYTES;
    const frameMet = frame <= GOAL_FIRST_FRAME_MS;
    missed += bytesMet ? 0 : 1;
    missed += frameMet ? 0 : 1;
    line("bytes before the app's first frame, gzipped, largest", mb(bytes),
      "goal <= " + mb(GOAL_BYTES) + ": " + (bytesMet ? "met" : "MISSED"));
    line("transfers still on their way at the first frame, most", String(Math.max(...runs.map((r) => r.byFirstFrame.inFlight))));
    line("navigation to the app's first frame, median", frame.toFixed(0) + " ms",
      "goal <= " + GOAL_FIRST_FRAME_MS + " ms: " + (frameMet ? "met" : "MISSED"));
    line("navigation to the app's first frame, each", runs.map((r) => r.firstFrameMs.toFixed(0)).join(" / ") + " ms");
    line("navigation to the home screen fully in, median", median(runs.map((r) => r.firstScreenMs)).toFixed(0) + " ms");
    line("bytes by the home screen fully in, largest", mb(Math.max(...runs.map((r) => r.byFirstScreen.bytes))));
  } finally {
    await browser.close();
    site.stop();
  }
  process.exit(missed);
}

main().catch((e) => {
  console.log("first load: " + (e.stack || e));
  process.exit(100);
});
