// The page around the app: the documents folder on IndexedDB, the first
// touch that unlocks sound, recordings fetched after the first screen, the
// screen kept on while praying, the back button, and the service worker
// that keeps everything fetched for offline use.
"use strict";

(function () {
  const DOCUMENTS = "/documents";
  const startScreen = document.getElementById("start");
  const startLabel = document.getElementById("start-label");

  // The words of the loading screen, in the device's language.
  const startWords = { pt: "Toque para começar", es: "Toca para empezar", en: "Tap to begin", it: "Tocca per iniziare" };
  const language = (navigator.language || "pt").slice(0, 2).toLowerCase();
  startLabel.textContent = startWords[language] || startWords.pt;
  document.documentElement.lang = startWords[language] ? language : "pt";

  // The query stands for the command line: ?liturgy-url=https://... and a
  // few flags a tester may set.
  const flags = ["liturgy-url", "locale", "now"];
  const args = [];
  const query = new URLSearchParams(location.search);
  for (const flag of flags) {
    const value = query.get(flag);
    if (value) args.push("--" + flag, value);
  }

  // IndexedDB behind the documents folder (emscripten's IDBFS fills the
  // folder from it at start-up). A save carries every file changed since the
  // last good one in ONE transaction, so IndexedDB keeps it whole or not at
  // all: a full quota, a failing write or a broken database leave the last
  // good save in place. (IDBFS's own saving takes a failed write for a
  // success and never answers when a transaction aborts.) A save while one
  // runs asks for one more after it; a failed one is logged, and the next
  // save carries its changes again.
  const oneLine = (text) => String(text).replace(/[\x00-\x1f\x7f]/g, " ").slice(0, 300);
  const describe = (error) => oneLine(error && error.name ? error.name + ": " + error.message : error);

  function changesOf(local, remote) {
    const put = Object.keys(local.entries).filter((path) => {
      const kept = remote.entries[path];
      return !kept || kept.timestamp.getTime() !== local.entries[path].timestamp.getTime();
    });
    const remove = Object.keys(remote.entries).filter((path) => !local.entries[path]);
    return { put: put.sort(), remove: remove.sort().reverse() };
  }

  function writeChanges(db, changes) {
    return new Promise((resolve, reject) => {
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      transaction.oncomplete = () => resolve();
      transaction.onabort = () => reject(transaction.error || new Error("the write was abandoned"));
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      try {
        for (const path of changes.put)
          IDBFS.loadLocalEntry(path, (error, entry) => {
            if (error) throw error;
            store.put(entry, path);
          });
        for (const path of changes.remove) store.delete(path);
      } catch (error) {
        try {
          transaction.abort();
        } catch (ignored) {}
        reject(error);
      }
    });
  }

  function saveFolder() {
    const mount = FS.lookupPath(DOCUMENTS).node.mount;
    const step = (f) => new Promise((resolve, reject) => f(mount, (error, set) => (error ? reject(error) : resolve(set))));
    return Promise.all([step(IDBFS.getLocalSet), step(IDBFS.getRemoteSet)]).then(([local, remote]) => {
      const changes = changesOf(local, remote);
      if (changes.put.length || changes.remove.length) return writeChanges(remote.db, changes);
    });
  }

  const storage = {
    persistent: false,
    busy: false,
    again: false,
    failing: false,
    waiting: [],
    sync() {
      if (!this.persistent) return;
      if (this.busy) {
        this.again = true;
        return;
      }
      this.busy = true;
      let saving;
      try {
        saving = saveFolder();
      } catch (error) {
        saving = Promise.reject(error);
      }
      saving.then(() => {
        if (this.failing) console.info("storage: IndexedDB takes the saves again");
        this.failing = false;
      }, (error) => {
        this.failing = true;
        // The next save opens the database anew: this connection may be
        // the broken part (closed by the browser, its store gone).
        const db = IDBFS.dbs[DOCUMENTS];
        delete IDBFS.dbs[DOCUMENTS];
        try {
          if (db) db.close();
        } catch (ignored) {}
        console.warn("storage: saving to IndexedDB failed (" + describe(error) + "); the next save tries again");
      }).then(() => {
        this.busy = false;
        if (this.again) {
          this.again = false;
          this.sync();
        } else {
          for (const done of this.waiting.splice(0)) done();
        }
      });
    },
    // Resolves once no save runs or waits (for tests and measurements).
    settled() {
      return this.busy ? new Promise((resolve) => this.waiting.push(resolve)) : Promise.resolve();
    },
  };

  function mountDocuments() {
    FS.mkdir(DOCUMENTS);
    if (typeof indexedDB === "undefined") return;
    FS.mount(IDBFS, {}, DOCUMENTS);
    addRunDependency("documents");
    FS.syncfs(true, (error) => {
      storage.persistent = !error;
      if (error) console.warn("storage: IndexedDB cannot be opened (" + error + ")");
      removeRunDependency("documents");
    });
  }

  // Recordings come after the first screen: the music before the app starts
  // (it opens its stream at start-up), narration in the background, each
  // written into the file system where the app looks for it.
  let audioList = null;
  const audioListReady = fetch("audio.json").then((r) => r.json()).then((list) => (audioList = list));

  function writeAsset(path, bytes) {
    const dir = path.slice(0, path.lastIndexOf("/"));
    FS.mkdirTree("/" + dir);
    FS.writeFile("/" + path, bytes);
  }

  async function fetchAsset(path) {
    try {
      const reply = await fetch(path);
      if (!reply.ok) throw new Error("HTTP " + reply.status);
      writeAsset(path, new Uint8Array(await reply.arrayBuffer()));
    } catch (error) {
      console.warn("assets: cannot fetch " + path + " (" + error.message + ")");
    }
  }

  async function fetchMusic() {
    await audioListReady;
    await Promise.all(audioList.music.map(fetchAsset));
  }

  // The narration of the page's language first (Portuguese lies at the top
  // of assets/audio/, the others in a folder each), then the rest.
  const narrationLanguage = (query.get("locale") || navigator.language || "pt").slice(0, 2).toLowerCase();
  const inLanguage = (p) => {
    const folder = p.split("/")[2];
    return ["es", "en", "it"].includes(narrationLanguage) ? folder === narrationLanguage : !["es", "en", "it"].includes(folder);
  };
  const narration = { languageReady: false };
  async function fetchNarration() {
    await audioListReady;
    const first = audioList.narration.filter(inLanguage);
    for (const path of first) await fetchAsset(path);
    narration.languageReady = true;
    for (const path of audioList.narration.filter((p) => !inLanguage(p))) await fetchAsset(path);
  }

  // The first touch unlocks WebAudio (browsers keep it silent until then);
  // the app starts behind it, with its music ready.
  let musicReady = false;
  let tapped = false;
  function startWhenReady() {
    if (!musicReady || !tapped) return;
    startScreen.hidden = true;
    removeRunDependency("first-touch");
  }

  function waitForFirstTouch() {
    addRunDependency("first-touch");
    startScreen.classList.remove("waiting");
    startScreen.addEventListener("pointerup", () => {
      tapped = true;
      startWhenReady();
    }, { once: true });
    fetchMusic().then(() => {
      musicReady = true;
      startWhenReady();
    });
  }

  // The screen stays on while someone prays: the browser drops the lock
  // whenever the tab is hidden, so it is taken again on return.
  let wakeWanted = false;
  let wakeLock = null;
  async function takeWakeLock() {
    if (!wakeWanted || wakeLock || !("wakeLock" in navigator) || document.visibilityState !== "visible") return;
    try {
      wakeLock = await navigator.wakeLock.request("screen");
      wakeLock.addEventListener("release", () => (wakeLock = null));
    } catch (error) {
      console.info("wake lock: " + error.message);
    }
  }
  function keepScreenOn(on) {
    wakeWanted = on;
    if (on) takeWakeLock();
    else if (wakeLock) wakeLock.release();
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") takeWakeLock();
    else storage.sync();
  });
  addEventListener("pagehide", () => storage.sync());

  // The back button closes the topmost panel or leaves a prayer, as
  // Android's back key does: one history entry of our own stands in front
  // of the page, and each back press comes to the app as its back key.
  let leaving = false;
  function guardHistory() {
    history.pushState({ terco: true }, "");
    addEventListener("popstate", () => {
      if (leaving) return;
      history.pushState({ terco: true }, "");
      Module._terco_back();
    });
  }
  function leavePage() {
    leaving = true;
    history.go(-2);
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [mountDocuments, waitForFirstTouch],
    tercoStorage: storage,
    tercoNarration: narration,
    tercoWakeLock: keepScreenOn,
    tercoLeave: leavePage,
    tercoStarted() {
      guardHistory();
      fetchNarration();
    },
  };

  if ("serviceWorker" in navigator) {
    addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((error) => console.info("offline: " + error.message));
    });
  }
})();
