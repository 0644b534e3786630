// The browser build's cases in a real browser: every file of tests/web/cases
// (or those named by --cases a,b), one after another, each with phones of
// its own. Each check prints "ok NAME" or "FAIL NAME: why", measurements
// print as "measure ..."; the exit status is the number of failures.
//   node run.js --page build/web --serve scripts/webServe.py
//        --liturgy tests/liturgy/fixtures/dia-comum.json --out DIR [--chromium PATH] [--cases a,b]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const harness = require("./harness");

const arg = (name, fallback) => {
  const i = process.argv.indexOf("--" + name);
  return i > 0 ? process.argv[i + 1] : fallback;
};

let failures = 0;
function check(name, ok, why) {
  if (ok) console.log("ok " + name);
  else {
    failures++;
    console.log("FAIL " + name + ": " + why);
  }
}

function caseFiles() {
  const folder = path.join(__dirname, "cases");
  const named = arg("cases");
  const names = named ? named.split(",").map((n) => n.replace(/\.js$/, "") + ".js")
    : fs.readdirSync(folder).filter((n) => n.endsWith(".js")).sort();
  return names.map((n) => path.join(folder, n));
}

async function main() {
  const chromium = arg("chromium", "/usr/bin/chromium");
  const serveScript = arg("serve");
  const pageDir = arg("page");
  const site = await harness.startStaticServer(serveScript, pageDir);
  const withCors = await harness.startLiturgyServer(arg("liturgy"), true);
  const withoutCors = await harness.startLiturgyServer(arg("liturgy"), false);
  const browser = await harness.launchBrowser(chromium);
  // What a case receives besides the harness: the shared servers and
  // browser, a way to start its own, and check().
  const suite = {
    site, withCors, withoutCors, browser, check, outDir: arg("out", os.tmpdir()),
    query: (liturgy = withCors) => "?locale=pt_BR&liturgy-url=" + encodeURIComponent(liturgy.url),
    startSite: () => harness.startStaticServer(serveScript, pageDir),
    startLiturgy: () => harness.startLiturgyServer(arg("liturgy"), true),
    launchBrowser: (extraArgs) => harness.launchBrowser(chromium, extraArgs),
  };
  try {
    for (const file of caseFiles()) {
      const name = path.basename(file, ".js");
      const started = Date.now();
      try {
        await require(file)(suite, harness);
      } catch (e) {
        check(name, false, e.stack || e);
      }
      console.log("measure " + name + ": " + ((Date.now() - started) / 1000).toFixed(1) + " s");
    }
  } finally {
    await browser.close();
    withCors.stop();
    withoutCors.stop();
    site.stop();
  }
  process.exit(Math.min(failures, 99));
}

main().catch((e) => {
  console.log("FAIL browser cases: " + (e.stack || e));
  process.exit(100);
});
