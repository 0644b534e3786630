// Recordings fetched when a step needs them: a step whose recording comes
// late waits for it and then narrates; a recording that cannot be had
// (offline, not found) stands in as silence of its length, so the prayer
// moves on; after one visit the page prays offline with its narration.
"use strict";

const NARRATION = /\/assets\/audio\/(?!fundo_musical_).*\.mp3$/;

// A phone whose requests for narration go through `answer(request)`, past
// the service worker, so that each one is the test's to hold or refuse.
async function phoneWithNarration(suite, h, answer) {
  const phone = await h.openPhone(suite.browser);
  await phone.page.setBypassServiceWorker(true);
  await phone.page.setRequestInterception(true);
  phone.page.on("request", (request) => {
    if (NARRATION.test(new URL(request.url()).pathname)) answer(request);
    else request.continue();
  });
  return phone;
}

async function openRosary(suite, h, phone) {
  await h.openApp(phone, suite.site.url + suite.query());
  await h.closeHelp(phone.page);
  const opened = phone.seen.mark();
  await h.tapObject(phone.page, "novo");
  return opened(/^scene mainTerco/, 10000);
}

async function lateNarration(suite, h) {
  const { check } = suite;
  const held = [];
  let holding = true;
  const phone = await phoneWithNarration(suite, h, (request) => (holding ? held.push(request) : request.continue()));
  try {
    const praying = await openRosary(suite, h, phone);
    const stepped = await h.stepOn(phone.page);
    // The step's recording is held back: the voice waits, the step stays.
    await h.sleep(4000);
    const waited = await h.savedIndex(phone.page);
    holding = false;
    for (const request of held.splice(0)) request.continue();
    const after = await h.waitForIndex(phone.page, stepped + 1, 60000);
    const silenced = phone.seen.count(/could not be fetched/);
    check("a step whose narration comes late waits for it", praying && waited === stepped,
      "step " + stepped + " became " + waited + " while its recording was held");
    check("a step whose narration comes late still narrates and moves on", after > stepped && silenced === 0,
      "INDEX " + stepped + " -> " + after + ", " + silenced + " recordings replaced by silence");
  } finally {
    await phone.close();
  }
}

async function failedNarration(suite, h) {
  const { check } = suite;
  const phone = await phoneWithNarration(suite, h, (request) => request.respond({ status: 404, body: "" }));
  try {
    const praying = await openRosary(suite, h, phone);
    const silenced = phone.seen.mark();
    const stepped = await h.stepOn(phone.page);
    const told = await silenced(/could not be fetched; \d+ ms of silence/, 10000);
    const line = phone.seen.lines.filter((l) => /could not be fetched; \d+ ms of silence/.test(l)).pop() || "";
    const lengthMs = Number((/; (\d+) ms of silence/.exec(line) || [0, 0])[1]);
    const start = Date.now();
    const after = await h.waitForIndex(phone.page, stepped + 1, lengthMs + 20000);
    const tookMs = Date.now() - start;
    check("a narration that cannot be fetched is said to be silence of its length", praying && told && lengthMs > 0,
      "no \"could not be fetched\" line with a length (" + line + ")");
    // Not at once: after the recording's length, as the silent backend does.
    check("a narration that cannot be fetched moves on after the recording's length",
      after > stepped && tookMs >= lengthMs / 2,
      "INDEX " + stepped + " -> " + after + " after " + tookMs + " ms for a " + lengthMs + " ms recording");
  } finally {
    await phone.close();
  }
}

// One visit, in a context of its own: the service worker keeps what the
// page fetched (the scenes' piece, the recordings fetched in the
// background), and the page then prays offline with its narration.
async function offlineAfterOneVisit(suite, h) {
  const { check } = suite;
  const site = await suite.startSite();
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    const url = site.url + suite.query();
    await h.openApp(phone, url);
    await h.closeHelp(page);
    await page.waitForFunction(() => Module.tercoNarration.languageReady, { timeout: 180000 });
    await h.sleep(2000);  // the worker's last puts
    site.stop();
    await h.sleep(500);
    const opened = await h.openApp(phone, url);
    await h.closeHelp(page);  // a visit that only looked writes no settings
    const prayerOpened = seen.mark();
    await h.tapObject(page, "novo");
    const praying = await prayerOpened(/^scene mainTerco/, 15000);
    const stepped = await h.stepOn(page);
    const after = await h.waitForIndex(page, stepped + 2, 90000);
    const silenced = seen.count(/could not be fetched/);
    check("offline after one visit, a rosary prays on with its narration",
      opened.home && praying && after >= stepped + 2 && silenced === 0,
      "home " + opened.home + ", INDEX " + stepped + " -> " + after + ", " + silenced + " recordings missing");
  } finally {
    await phone.close();
    site.stop();
  }
}

module.exports = async function narrationFetch(suite, h) {
  await lateNarration(suite, h);
  await failedNarration(suite, h);
  await offlineAfterOneVisit(suite, h);
};
