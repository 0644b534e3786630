// The documents folder in the browser when IndexedDB is missing, holds a
// damaged settings file, or fails to take a save.
"use strict";

const same = (a, b) => Array.isArray(a) && Array.isArray(b) && a.length === b.length && a.every((v, i) => v === b[i]);
const bytesOf = (text) => Array.from(Buffer.from(text, "latin1"));
const textOf = (bytes) => (bytes ? Buffer.from(bytes).toString("utf8") : null);

// Without IndexedDB (some private windows) the app opens with its settings
// in memory, says so once, and prays.
async function withoutIndexedDB(suite, h) {
  const phone = await h.openPhone(suite.browser, () =>
    Object.defineProperty(window, "indexedDB", { value: undefined }));
  try {
    const opened = await h.openHome(phone, suite.site.url + suite.query());
    const said = phone.seen.count(/keeps no IndexedDB/);
    suite.check("without IndexedDB the app opens and says once that nothing is kept", opened.home && said === 1,
      "home " + opened.home + ", said " + said + " times");
    const prayerOpened = phone.seen.mark();
    await h.tapObject(phone.page, "novo");
    const praying = await prayerOpened(/^scene mainTerco/, 10000);
    const stepped = await h.stepOn(phone.page);
    suite.check("without IndexedDB a rosary prays, its place kept in memory", praying && stepped >= 1,
      "scene " + praying + ", step " + stepped);
  } finally {
    await phone.close();
  }
}

// A damaged settings file in IndexedDB: the app opens with a fresh record
// and keeps each damaged file aside (".bad", the one before as ".bad.1"),
// in IndexedDB too, as the desktop does in its folder.
async function damagedSettings(suite, h) {
  const { check } = suite;
  const file = h.SETTINGS_FILE;
  const damaged = [
    ["torn", bytesOf('{"INDEX": 12, "TIPO_TERCO": ')],
    ["binary", [0, 255, 254, 10, 123, 0]],
    ["not an object", bytesOf("[1, 2, 3]")],
  ];
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  const url = suite.site.url + suite.query();
  try {
    await h.openHome(phone, url);
    for (let i = 0; i < damaged.length; i++) {
      const [name, bytes] = damaged[i];
      // Written through the page and carried to IndexedDB, then a new visit.
      await page.evaluate(async (path, content) => {
        FS.writeFile(path, new Uint8Array(content));
        Module.tercoStorage.sync();
        await Module.tercoStorage.settled();
      }, file, bytes);
      const opened = await h.openApp(phone, url);
      check(name + " settings: the app opens", opened.home, "no home scene");
      // A fresh record shows the first visit's help; the first save (a
      // prayer begun) moves the damaged file aside.
      await h.closeHelp(page);
      const saved = seen.mark();
      await h.tapObject(page, "novo");
      const movedAside = await saved(/could not be used .*moved aside as TercoSettings\.json\.bad/, 10000);
      // The prayer open and at rest before the next damage is written.
      await saved(/^scene mainTerco/, 10000);
      const fresh = await h.poll(() => h.savedSettings(page), 5000);
      check(name + " settings: a fresh record is saved and the damaged one moved aside", movedAside && fresh,
        "moved aside " + movedAside + ", record " + JSON.stringify(fresh));
      await h.savesSettled(page);
      const kept = await h.storedFile(page, file + ".bad");
      const before = i > 0 ? await h.storedFile(page, file + ".bad.1") : damaged[0][1];
      check(name + " settings: IndexedDB keeps the damaged file and the one before", same(kept, bytes) &&
        same(before, i > 0 ? damaged[i - 1][1] : before), ".bad " + JSON.stringify(kept) + ", .bad.1 " + JSON.stringify(before));
    }
    // The next visit finds them all, and its own record.
    const again = await h.openApp(phone, url);
    const names = damaged.map((d, k) => file + ".bad" + (k ? "." + k : ""));
    const found = await Promise.all(names.map((n) => h.folderFile(page, n)));
    const inOrder = damaged.slice().reverse().every(([, bytes], k) => same(found[k], bytes));
    const record = await h.savedSettings(page);
    check("damaged settings: a new visit opens with the fresh record and every damaged file kept",
      again.home && record && inOrder, "record " + JSON.stringify(record) + ", kept " + found.map(textOf).join(" | "));
  } finally {
    await phone.close();
  }
}

// IndexedDB failing to take saves (a full quota, a failing request, an
// abandoned transaction): each failure is logged, the previous settings
// stay whole in IndexedDB, the next save carries the changes, and a new
// visit after a failure finds the last good settings.
async function failingSaves(suite, h) {
  const { check } = suite;
  const file = h.SETTINGS_FILE;
  const phone = await h.openPhone(suite.browser, h.faultyIndexedDB);
  const { page, seen } = phone;
  const url = suite.site.url + suite.query();
  const setFault = (mode) => page.evaluate((m) => (window.tercoFault = m), mode);
  // What IndexedDB holds once every save under way is over.
  const settledStore = async () => {
    await h.savesSettled(page);
    return h.storedFile(page, file);
  };
  try {
    await h.openHome(phone, url);
    // Without the narrator each tap of the step button saves a step (with
    // it, a tap pauses the voice).
    await h.changeSavedSettings(page, { NARRADOR: false });
    await h.openHome(phone, url);
    const opened = seen.mark();
    await h.tapObject(page, "novo");
    await opened(/^scene mainTerco/, 10000);
    await h.stepOn(page);
    for (const mode of ["quota", "request", "commit"]) {
      await setFault(mode);
      const good = await settledStore();
      const failed = seen.mark();
      const stepped = await h.stepOn(page);
      const logged = await failed(/^storage: saving to IndexedDB failed \(.+\); the next save tries again$/, 10000);
      const kept = await settledStore();
      check(mode + ": a failed save is logged and IndexedDB keeps the settings before it", logged && same(kept, good),
        "logged " + logged + ", IndexedDB now " + textOf(kept) + ", before " + textOf(good));
      check(mode + ": the app goes on with its settings in memory", stepped !== undefined &&
        (await h.savedIndex(page)) >= stepped, "the step was not taken");

      await setFault(null);
      const recovered = seen.mark();
      await h.stepOn(page);
      const again = await recovered(/^storage: IndexedDB takes the saves again$/, 10000);
      const stored = await settledStore();
      const inFolder = await h.folderFile(page, file);
      check(mode + ": the next save carries the changes", again && same(stored, inFolder),
        "said " + again + ", IndexedDB " + textOf(stored) + ", folder " + textOf(inFolder));
    }

    // A visit ends while saves fail: the next one finds the last good save.
    await setFault("quota");
    const lastGood = JSON.parse(textOf(await settledStore()));
    const failed = seen.mark();
    const lost = await h.stepOn(page);
    await failed(/saving to IndexedDB failed/, 10000);
    const back = await h.openHome(phone, url);
    const found = await h.savedSettings(page);
    check("a new visit after failed saves finds the last good settings",
      back.home && found && found.INDEX === lastGood.INDEX && found.INDEX < lost,
      "INDEX " + (found && found.INDEX) + ", last good " + lastGood.INDEX + ", unsaved " + lost);
  } finally {
    await phone.close();
  }
}

module.exports = async function storage(suite, h) {
  for (const part of [withoutIndexedDB, damagedSettings, failingSaves]) {
    const started = Date.now();
    await part(suite, h);
    console.log("measure storage, " + part.name + ": " + ((Date.now() - started) / 1000).toFixed(1) + " s");
  }
};
