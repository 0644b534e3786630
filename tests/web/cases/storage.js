// The documents folder in the browser when IndexedDB is missing.
"use strict";

module.exports = async function storage(suite, h) {
  const { check } = suite;
  // Without IndexedDB (some private windows) the app opens with its
  // settings in memory and says so once.
  const phone = await h.openPhone(suite.browser, () =>
    Object.defineProperty(window, "indexedDB", { value: undefined }));
  try {
    const opened = await h.openApp(phone, suite.site.url + suite.query());
    const said = phone.seen.count(/keeps no IndexedDB/);
    check("without IndexedDB the app opens and says once that nothing is kept", opened.home && said === 1,
      "home " + opened.home + ", said " + said + " times");
  } finally {
    await phone.close();
  }
};
