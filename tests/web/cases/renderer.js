// A browser without WebGL: the app draws with SDL's software renderer into
// the canvas, says which renderer it took, and prays as with WebGL.
"use strict";
const path = require("path");

module.exports = async function renderer(suite, h) {
  const { check } = suite;
  const browser = await suite.launchBrowser(["--disable-webgl", "--disable-3d-apis"]);
  try {
    const phone = await h.openPhone(browser);
    const { page, seen } = phone;
    const noWebGl = await page.evaluate(() => !document.createElement("canvas").getContext("webgl"));
    const opened = await h.openApp(phone, suite.site.url + suite.query());
    // "renderer NAME (why)" once the renderer is made; a failed first try
    // may be logged before it.
    const named = seen.lines.find((l) => /^renderer \S+ \(/.test(l.trim())) || "";
    check("without WebGL the app opens and names the software renderer", noWebGl && opened.home &&
      /^renderer software/.test(named.trim()), "WebGL gone " + noWebGl + ", home " + opened.home + ", said \"" + named + "\"");

    // The home is drawn: the start button's box holds more than one colour.
    await h.closeHelp(page);
    const start = await h.poll(() => h.objectBox(page, "novo"), 5000);
    const shot = await page.screenshot({ path: path.join(suite.outDir, "web-software-home.png") });
    const px = await h.pixelsOf(browser, shot);
    const box = [start.x / h.PHONE.width, start.y / h.PHONE.height, (start.x + start.w) / h.PHONE.width,
      (start.y + start.h) / h.PHONE.height];
    const light = h.countIn(px, box, (r, g, b) => r + g + b > 600);
    const dark = h.countIn(px, box, (r, g, b) => r + g + b < 300);
    check("without WebGL the home screen is drawn", light > 200 && dark > 200,
      light + " light and " + dark + " dark pixels on the start button");

    const prayerOpened = seen.mark();
    await h.tapObject(page, "novo");
    const praying = await prayerOpened(/^scene mainTerco/, 10000);
    const stepped = await h.stepOn(page);
    check("without WebGL a rosary prays", praying && stepped >= 1, "scene " + praying + ", step " + stepped);
    const unexpected = seen.errors.filter((e) => !/WebGL|webgl/.test(e));
    check("without WebGL no console error", unexpected.length === 0, unexpected.join(" | "));
    await phone.close();
  } finally {
    await browser.close();
  }
};
