// Offline: after a visit the service worker opens the page with the server
// gone, and a rosary prays on with its narration.
"use strict";

module.exports = async function offline(suite, h) {
  const { check } = suite;
  // A server of its own, to stop without taking the other cases' away.
  const site = await suite.startSite();
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    const url = site.url + suite.query();
    await h.openHome(phone, url);
    // The second visit runs under the service worker, which keeps what the
    // page fetches from then on: the narration of the page's language.
    await h.openApp(phone, url);
    await page.waitForFunction(() => Module.tercoNarration.languageReady, { timeout: 120000 });

    site.stop();
    await h.sleep(500);
    const opened = await h.openHome(phone, url);
    check("offline, the page still opens", opened.home, "no home scene without the server");
    const prayerOpened = seen.mark();
    await h.tapObject(page, "novo");
    const praying = await prayerOpened(/^scene mainTerco/, 10000);
    // A tap steps on, then the narration by itself.
    const stepped = await h.stepOn(page);
    const after = await h.waitForIndex(page, stepped + 1, 60000);
    check("offline, a rosary prays on with its narration", praying && after > stepped,
      "INDEX " + stepped + " after the tap, " + after + " a minute later");
    const unexpected = seen.errors.filter((e) => !/Failed to load resource|ERR_CONNECTION_REFUSED/.test(e));
    check("offline, no console error beyond the refused requests", unexpected.length === 0, unexpected.join(" | "));
  } finally {
    await phone.close();
    site.stop();
  }
};
