// The page around the app: the documents folder on IndexedDB, the first
// touch that unlocks sound, the files the app does not start with (fetched
// when needed, the rest once its first screen is up), the screen kept on
// while praying, the back button, and the service worker that keeps
// everything fetched for offline use.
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

  // The loading picture: the page's start screen until the app draws, and
  // the app's own first picture, fetched once for both.
  const loadingPicture = fetch("assets/Loading.png").then((r) => (r.ok ? r.arrayBuffer() : null)).catch(() => null);
  loadingPicture.then((bytes) => {
    if (bytes) startScreen.style.backgroundImage = "url(" + URL.createObjectURL(new Blob([bytes])) + ")";
  });
  function handLoadingPicture() {
    addRunDependency("loading-picture");
    loadingPicture.then((bytes) => {
      if (bytes) writeAsset("assets/Loading.png", new Uint8Array(bytes));
      removeRunDependency("loading-picture");
    });
  }

  function writeAsset(path, bytes) {
    const dir = path.slice(0, path.lastIndexOf("/"));
    FS.mkdirTree("/" + dir);
    FS.writeFile("/" + path, bytes);
  }

  // Files the app does not start with, each fetched once: what the app
  // waits for at once, what it will soon need next, and the rest in the
  // background once its home screen is up, so that after one visit every
  // chaplet prays offline. A fetch that fails may be asked for again.
  // A recording is small: one that takes longer is given up (and stands in
  // as silence); the scenes' piece is large, and slow networks are given time.
  const FETCH_LIMIT_MS = 20000;
  const PIECE_LIMIT_MS = 180000;
  const files = {
    fetching: new Map(),  // path -> promise of "it is here"
    here: new Set(),
    beforeWorker: [],     // fetched before the service worker kept the page's fetches
    background: false,
  };

  async function fetchBytes(path, limitMs = FETCH_LIMIT_MS) {
    const stop = new AbortController();
    const timer = setTimeout(() => stop.abort(), limitMs);
    const kept = Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);
    try {
      const reply = await fetch(path, { signal: stop.signal });
      if (!reply.ok) throw new Error("HTTP " + reply.status);
      const bytes = new Uint8Array(await reply.arrayBuffer());
      if (!kept) keepOffline(path);
      return bytes;
    } finally {
      clearTimeout(timer);
    }
  }

  function fileHere(path) {
    if (files.here.has(path)) return Promise.resolve(true);
    if (files.fetching.has(path)) return files.fetching.get(path);
    const arriving = fetchBytes(path)
      .then((bytes) => {
        writeAsset(path, bytes);
        files.here.add(path);
        return true;
      })
      .catch((error) => {
        console.warn("assets: cannot fetch " + path + " (" + (error.name === "AbortError" ? "too slow" : error.message) + ")");
        return false;
      })
      .finally(() => files.fetching.delete(path));
    files.fetching.set(path, arriving);
    return arriving;
  }

  // The other scenes' files in one piece: an index and the bytes.
  const sceneFiles = { here: false, arriving: null };
  function sceneFilesHere() {
    if (sceneFiles.here) return Promise.resolve(true);
    if (sceneFiles.arriving) return sceneFiles.arriving;
    sceneFiles.arriving = Promise.all([fetchBytes("scenes.json"), fetchBytes("scenes.data", PIECE_LIMIT_MS)])
      .then(([index, data]) => {
        for (const file of JSON.parse(new TextDecoder().decode(index)).files)
          writeAsset(file.path, data.subarray(file.start, file.end));
        sceneFiles.here = true;
        return true;
      })
      .catch((error) => {
        console.warn("assets: cannot fetch the scenes' pictures (" + error.message + ")");
        sceneFiles.arriving = null;
        return false;
      });
    return sceneFiles.arriving;
  }

  // The page's language first (Portuguese lies at the top of assets/audio/,
  // the others in a folder each), then the rest.
  const narrationLanguage = (query.get("locale") || navigator.language || "pt").slice(0, 2).toLowerCase();
  const inLanguage = (p) => {
    const folder = p.split("/")[2];
    return ["es", "en", "it"].includes(narrationLanguage) ? folder === narrationLanguage : !["es", "en", "it"].includes(folder);
  };
  const narration = { languageReady: false };
  function audioList() {
    try {
      return JSON.parse(new TextDecoder().decode(FS.readFile("/assets/audio.json")));
    } catch (error) {
      return { music: [], narration: [] };
    }
  }
  async function fetchInBackground() {
    if (files.background) return;
    files.background = true;
    await sceneFilesHere();
    // Offline, or the server gone: the rest waits for the next visit.
    const list = audioList();
    for (const path of list.narration.filter(inLanguage)) if (!(await fileHere(path))) return;
    narration.languageReady = true;
    for (const path of list.music.concat(list.narration.filter((p) => !inLanguage(p))))
      if (!(await fileHere(path))) return;
  }

  // After a visit the service worker holds the scenes' piece: it is then
  // read before the app starts (from the cache, no network), so that the
  // home screen of a chaplet other than the rosary has its pictures.
  function sceneFilesFromCache() {
    if (typeof caches === "undefined" || !navigator.serviceWorker || !navigator.serviceWorker.controller) return;
    addRunDependency("scene-files");
    caches.match("scenes.data")
      .then((kept) => (kept ? sceneFilesHere() : false))
      .catch(() => false)
      .then(() => removeRunDependency("scene-files"));
  }

  // Recordings wait for the app's first screen (its music cannot be heard
  // before a touch anyway): the first load's bytes go to the first screen.
  const afterFirstScreen = [];
  function onceFirstScreenIsUp(fetchIt) {
    if (times.firstScreen) fetchIt();
    else afterFirstScreen.push(fetchIt);
  }

  const tercoFiles = {
    need(path, request) {
      onceFirstScreenIsUp(() => fileHere(path).then((here) => Module._terco_file_answered(request, here ? 1 : 0)));
    },
    soon(path) {
      onceFirstScreenIsUp(() => fileHere(path));
    },
    sceneFilesHere: () => sceneFiles.here,
    needSceneFiles() {
      sceneFilesHere().then((here) => Module._terco_scene_files_answered(here ? 1 : 0));
    },
  };

  // Sound: browsers keep WebAudio silent until a touch or a key. The app
  // runs and draws before that; the page says "Toque para começar" until
  // the first touch has started the sound (SDL's audio context).
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function soundStarted() {
    const context = audioContext();
    return !context || context.state === "running";
  }
  function showWhetherSoundIsOn() {
    if (times.firstFrame && soundStarted()) startScreen.hidden = true;
  }
  function unlockSound() {
    const context = audioContext();
    if (context && context.state === "suspended") context.resume().then(showWhetherSoundIsOn, showWhetherSoundIsOn);
    showWhetherSoundIsOn();
  }
  for (const event of ["pointerup", "touchend", "keydown", "mousedown"])
    document.addEventListener(event, unlockSound, { capture: true });

  // Measured by bench/web: when the app drew first and when its first
  // screen was up, from the navigation's start.
  const times = { firstFrame: 0, firstScreen: 0 };
  function firstFrame() {
    times.firstFrame = performance.now();
    // The tab's icon, now that the first load's bytes are in.
    document.getElementById("tab-icon").href = "assets/icon.png";
    startScreen.classList.remove("waiting");
    startScreen.classList.add("over-app");
    const context = audioContext();
    if (context) context.addEventListener("statechange", showWhetherSoundIsOn);
    showWhetherSoundIsOn();
    startServiceWorker();
  }
  function firstScreen() {
    times.firstScreen = performance.now();
    for (const fetchIt of afterFirstScreen.splice(0)) fetchIt();
    fetchInBackground();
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
    preRun: [mountDocuments, handLoadingPicture, sceneFilesFromCache],
    tercoStorage: storage,
    tercoNarration: narration,
    tercoFiles,
    tercoTimes: times,
    tercoWakeLock: keepScreenOn,
    tercoLeave: leavePage,
    tercoStarted: guardHistory,
    tercoFirstFrame: firstFrame,
    tercoFirstScreen: firstScreen,
  };

  // The service worker keeps every file the page fetches through it. It
  // starts once the app has drawn (the first load's bytes go to the app);
  // what the page fetched before it took over is handed to it to keep.
  function keepOffline(path) {
    const worker = navigator.serviceWorker && navigator.serviceWorker.controller;
    if (worker) worker.postMessage({ keep: [path] });
    else files.beforeWorker.push(path);
  }
  function startServiceWorker() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      const kept = files.beforeWorker.splice(0);
      if (kept.length) navigator.serviceWorker.controller.postMessage({ keep: kept });
    });
    navigator.serviceWorker.register("sw.js").catch((error) => console.info("offline: " + error.message));
  }
})();
