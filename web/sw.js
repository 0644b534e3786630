// Keeps every file of the app that the page fetched, so that after one visit
// it opens and prays offline, narration included. A new build gets a new
// cache (its name carries the build's stamp); the old one goes once the new
// one is active.
"use strict";
const CACHE = "terco-@BUILD@";
const CORE = @CORE@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("terco-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// What the page fetched before this worker took over, kept now.
self.addEventListener("message", (event) => {
  const keep = event.data && Array.isArray(event.data.keep) ? event.data.keep.filter((p) => typeof p === "string") : [];
  if (keep.length) event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(keep)).catch(() => {}));
});

// Our own files from the cache first, then the network (kept for next
// time); other origins (the liturgy service) always from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const navigation = request.mode === "navigate";
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const kept = await cache.match(navigation ? "./" : request, { ignoreSearch: navigation });
      if (kept) return kept;
      const reply = await fetch(request);
      if (reply.ok) cache.put(request, reply.clone());
      return reply;
    }));
});
