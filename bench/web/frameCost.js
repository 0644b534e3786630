// The awake prayer frame in the browser against the native frame of the
// same scene at the same pixel size, measured in one run:
//   the page: the rosary continued at step 6 with the narrator on, on the
//   test phone (412 x 915 CSS pixels at 2.6: a 1071 x 2379 canvas), with
//   WebGL and with WebGL taken away (SDL's software renderer), the time the
//   page's frames take (browserMain.cpp's counters) over some seconds of
//   narration, the chain swinging from its steps;
//   natively: the same scene, settings and canvas size drawn in software
//   (bench/web/frameCostNative.cpp in terco_bench), each frame timed alike.
// With WebGL the picture is rasterised in the browser's GPU process, outside
// the page's frame, so the CPU all the browser's processes took per frame
// is printed beside (shown only: it holds the compositor and the audio too).
// Measured once the page's background downloads are over.
// Prints each figure and the ratio beside the goal (at most 2 x native);
// the exit status is 1 when the goal is missed.
//   node frameCost.js --bench TERCO_BENCH --page build/web --serve scripts/webServe.py [--chromium PATH]
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const h = require("../../tests/web/harness");

const arg = (name, fallback) => {
  const i = process.argv.indexOf("--" + name);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const GOAL = 2;
const SECONDS = 6;
// The record frameCostNative.cpp writes.
const PRAYER = { INDEX: 5, MISTERIO: 1, VERSION: 135, TIPO_ROSARIO: 1, IDIOMA: 1, TIPO_TERCO: 1, NARRADOR: true, VIBRAR: true };

function nativeFrame(bench, width, height) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "terco-frame-")), "native.json");
  execFileSync(bench, ["--benchmark_filter=^BrowserPhonePrayerFrame/", "--benchmark_out=" + out,
    "--benchmark_out_format=json"], { stdio: ["ignore", "ignore", "inherit"],
    env: Object.assign({}, process.env, { SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "offscreen",
      TERCO_FRAME_WINDOW: width + "x" + height }) });
  const result = JSON.parse(fs.readFileSync(out)).benchmarks[0];
  fs.rmSync(path.dirname(out), { recursive: true, force: true });
  return { ms: result.mean_ms, cpuMs: result.cpu_ms, width: result.width, height: result.height,
    awake: result.awake_share, drawn: result.drawn_share };
}

// CPU milliseconds used so far by a process and all its descendants
// (Linux /proc): the browser's renderer, GPU and other processes together.
function treeCpuMs(rootPid) {
  const tick = 1000 / 100;  // USER_HZ
  const stats = [];
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = fs.readFileSync("/proc/" + entry + "/stat", "utf8");
      const fields = text.slice(text.lastIndexOf(")") + 2).split(" ");
      stats.push({ pid: Number(entry), ppid: Number(fields[1]), cpu: (Number(fields[11]) + Number(fields[12])) * tick });
    } catch (e) {}
  }
  const inTree = new Set([rootPid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const p of stats)
      if (!inTree.has(p.pid) && inTree.has(p.ppid)) {
        inTree.add(p.pid);
        grown = true;
      }
  }
  return stats.filter((p) => inTree.has(p.pid)).reduce((sum, p) => sum + p.cpu, 0);
}

async function browserFrame(site, chromium, extraArgs) {
  const browser = await h.launchBrowser(chromium, extraArgs);
  try {
    const phone = await h.openPhone(browser);
    const { page, seen } = phone;
    const url = site.url + "?locale=pt_BR";
    await h.openHome(phone, url);
    await h.changeSavedSettings(page, PRAYER);
    await h.openHome(phone, url);
    const opened = seen.mark();
    await h.tapObject(page, "continue");
    if (!(await opened(/^scene mainTerco/, 10000))) throw new Error("the prayer did not open");
    await page.waitForFunction(() => Module.tercoNarration.languageReady, { timeout: 120000 });
    // The other languages' recordings come after in the background: the
    // measurement waits until the page fetches nothing more for 3 s.
    let last = -1;
    let quietSince = Date.now();
    for (const end = Date.now() + 180000; Date.now() < end && Date.now() - quietSince < 3000; await h.sleep(250)) {
      const fetched = await page.evaluate(() => performance.getEntriesByType("resource").length);
      if (fetched !== last) quietSince = Date.now();
      last = fetched;
    }
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const cpuBefore = treeCpuMs(browser.process().pid);
    const frames = await h.measureFramesAwake(page, SECONDS * 1000);
    frames.cpuPerFrame = frames.run ? (treeCpuMs(browser.process().pid) - cpuBefore) / frames.run : 0;
    const renderer = (seen.lines.find((l) => /^renderer \S+ \(/.test(l)) || "renderer ?").split(" ")[1];
    return Object.assign(frames, { width: canvas[0], height: canvas[1], renderer });
  } finally {
    await browser.close();
  }
}

async function main() {
  const chromium = arg("chromium", "/usr/bin/chromium");
  const site = await h.startStaticServer(arg("serve"), arg("page"));
  let missed = false;
  try {
    const kinds = [["WebGL", [], true], ["no WebGL", ["--disable-webgl", "--disable-3d-apis"], false]];
    const webs = [];
    for (const [, extraArgs] of kinds) webs.push(await browserFrame(site, chromium, extraArgs));
    const native = nativeFrame(arg("bench"), webs[0].width, webs[0].height);
    console.log("native prayer frame, software, " + native.width + " x " + native.height + ": " +
      native.ms.toFixed(2) + " ms (" + native.cpuMs.toFixed(2) + " ms of CPU; chain awake in " +
      (100 * native.awake).toFixed(0) + " % of the frames, " + (100 * native.drawn).toFixed(0) + " % drawn)");
    for (let k = 0; k < kinds.length; k++) {
      const [what, , judged] = kinds[k];
      const web = webs[k];
      const ratio = web.msPerFrame / native.ms;
      const sameSize = web.width === native.width && web.height === native.height;
      const met = sameSize && ratio <= GOAL;
      if (judged) missed = missed || !met;
      console.log("browser prayer frame, " + what + " (" + web.renderer + "), " + web.width + " x " + web.height + ": " +
        web.msPerFrame.toFixed(2) + " ms over " + web.run + " frames in " + SECONDS + " s (" + web.drawn + " drawn; chain awake in " +
        (100 * web.awakeShare).toFixed(0) + " % of the animation frames)");
      console.log("  the whole browser's CPU (every process of it) per frame: " + web.cpuPerFrame.toFixed(1) +
        " ms, against " + native.cpuMs.toFixed(2) + " ms of CPU natively");
      console.log("  browser / native: " + ratio.toFixed(2) + " x (goal at most " + GOAL + " x: " +
        (!sameSize ? "NOT COMPARABLE, sizes differ" : met ? "met" : "MISSED") + (judged ? ")" : ", shown only)"));
    }
  } finally {
    site.stop();
  }
  process.exit(missed ? 1 : 0);
}

main().catch((e) => {
  console.log("frame cost: " + (e.stack || e));
  process.exit(2);
});
