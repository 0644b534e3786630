// Screens at rest present no frame: a prayer whose chain has come to rest
// with the narrator off (nothing moves until the next touch), and the home
// screen with the music off. With music on the home's angels play along,
// so that home is not at rest: its frames are measured, not judged.
// In a browser of its own without WebGL: the chain steps once a frame, and
// headless WebGL (SwiftShader, here) gives some 14 frames a second at this
// size, so the chain would take over a minute to come to rest; the software
// renderer keeps the screen's rate, as a phone's GPU does (some 17 s).
"use strict";

module.exports = async function idleFrames(suite, h) {
  const { check } = suite;
  const browser = await suite.launchBrowser(["--disable-webgl", "--disable-3d-apis"]);
  const phone = await h.openPhone(browser);
  const { page, seen } = phone;
  const url = suite.site.url + suite.query();
  try {
    await h.openHome(phone, url);
    const playing = await h.measureFrames(page, 2000);
    console.log("measure home with music: " + playing.run + " frames run, " + playing.drawn + " drawn in 2 s");

    await h.changeSavedSettings(page, { MUSICA: false, NARRADOR: false, INDEX: 5, VERSION: 135 });
    await h.openHome(phone, url);
    await h.sleep(1500);
    const home = await h.measureFrames(page, 3000);
    console.log("measure home at rest: " + home.run + " frames run, " + home.drawn + " drawn in 3 s");
    check("the home screen without music runs and presents no frame at rest", home.drawn === 0 && home.run === 0,
      home.drawn + " frames drawn (" + home.run + " run) in 3 s");

    const opened = seen.mark();
    await h.tapObject(page, "continue");
    await opened(/^scene mainTerco/, 10000);
    const resting = await h.poll(async () => (await h.awakeBodies(page)) === 0, 60000, 250);
    await h.sleep(1000);
    const prayer = await h.measureFrames(page, 3000);
    console.log("measure prayer at rest: " + prayer.run + " frames run, " + prayer.drawn + " drawn in 3 s");
    check("a prayer whose chain has come to rest runs and presents no frame", resting && prayer.drawn === 0 &&
      prayer.run === 0,
      "chain at rest " + resting + ", " + prayer.drawn + " frames drawn (" + prayer.run + " run) in 3 s");

    // A touch wakes it: the step swings the chain and frames are drawn again.
    const stepped = await h.stepOn(page);
    const awake = await h.measureFrames(page, 1000);
    check("a step after the rest draws again", stepped > 5 && awake.drawn > 0,
      "step " + stepped + ", " + awake.drawn + " frames drawn in 1 s");
  } finally {
    await phone.close();
    await browser.close();
  }
};
