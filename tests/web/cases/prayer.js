// A first visit on a phone: the page opens with no console error, the help
// overlay goes, a tap on Iniciar opens a rosary whose narration moves on by
// itself, the screen shows the text and the lit bead, the back button
// leaves the prayer and keeps the page, a reload goes on at the saved step.
"use strict";
const path = require("path");

module.exports = async function prayer(suite, h) {
  const { check } = suite;
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    const url = suite.site.url + suite.query();
    const first = await h.openApp(phone, url);
    console.log("measure first visit: start screen ready " + first.ready + " ms, home drawn " + first.firstFrame + " ms");
    check("page opens on the home scene", first.home, "no \"scene mainScene\" line");
    await h.sleep(1500);
    check("no console error on load", seen.errors.length === 0, seen.errors.join(" | "));

    // Bytes before the first frame: everything the page fetched so far.
    const bytes = await page.evaluate(() =>
      performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
        .reduce((sum, e) => sum + (e.transferSize || 0), 0));
    console.log("measure first visit: " + (bytes / 1e6).toFixed(2) + " MB transferred by the first frame");

    // The help overlay of a first visit, then a rosary, then the step button.
    check("the help overlay of a first visit closes", await h.closeHelp(page), "no help overlay, or it stayed");
    const prayerOpened = seen.mark();
    await h.tapObject(page, "novo");
    check("a tap on Iniciar opens the rosary", await prayerOpened(/^scene mainTerco/, 10000), "no \"scene mainTerco\" line");
    // A first visit prays with narration once its language's recordings are in.
    await page.waitForFunction(() => Module.tercoNarration.languageReady, { timeout: 120000 });
    const stepped = await h.stepOn(page);
    const awake = await h.measureFrames(page, 3000);
    console.log("measure prayer, chain swinging and narration on: " + awake.run + " frames run, " + awake.drawn +
      " drawn in 3 s, " + awake.msPerFrame.toFixed(2) + " ms per frame");
    const index = await h.waitForIndex(page, Math.max(2, stepped + 1), 60000);
    check("narration moves on by itself to step 3", index >= 2 && index > stepped,
      "INDEX " + stepped + " after the tap, then " + index);

    const shot = await page.screenshot({ path: path.join(suite.outDir, "web-prayer.png") });
    const px = await h.pixelsOf(suite.browser, shot);
    // The parchment's text: dark ink on the light scroll in its upper part.
    const ink = h.countIn(px, [0.1, 0.16, 0.9, 0.32], (r, g, b) => r + g + b < 150);
    // The lit bead: near-white gold glow around the chain's beads.
    const glow = h.countIn(px, [0, 0, 1, 1], (r, g, b) => r > 240 && g > 225 && b > 150 && b < 235);
    check("the prayer's text is drawn", ink > 2000, ink + " ink pixels");
    check("the lit bead glows", glow > 200, glow + " glowing pixels");

    // The browser's back button leaves the prayer, as Android's back key
    // does, and the page stays.
    const left = seen.mark();
    await page.goBack();
    check("the back button leaves the prayer for the home screen", await left(/^scene mainScene/, 10000),
      "no \"scene mainScene\" line after going back");
    check("the back button keeps the page", page.url().startsWith(suite.site.url), "now at " + page.url());

    // A reload continues at the saved step: the record survived in IndexedDB.
    const again = await h.openApp(phone, url);
    const kept = await h.savedSettings(page);
    check("a reload keeps the saved step", again.home && kept && kept.INDEX >= index,
      "INDEX after reload " + (kept && kept.INDEX) + ", before " + index);
    check("a reload offers to continue", Boolean(await h.poll(() => h.objectBox(page, "continue"), 5000)),
      "no \"continue\" button on the home screen");
  } finally {
    await phone.close();
  }
};
