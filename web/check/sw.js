// The page's service worker: every file of check/ that the page and its
// workers fetch is kept in the browser's cache storage once fetched, and
// answered from there afterwards, so that a later visit fetches nothing
// and the page works offline. The files are pinned (web/check/package-lock.json,
// the package's build): BUILD, which web/check/build.py writes here, names
// this build, and a new build's worker drops the old one's cache.
const BUILD = "@BUILD@";
const CACHE = `tally-check-${BUILD}`;

self.addEventListener("install", () => self.skipWaiting());
self.addEventListener("activate", (e) => {
  e.waitUntil((async () => {
    for (const k of await caches.keys()) if (k.startsWith("tally-check-") && k !== CACHE) await caches.delete(k);
    await self.clients.claim();  // this visit's workers, made once the page is controlled, are answered too
  })());
});
self.addEventListener("fetch", (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== "GET" || url.origin !== location.origin || !url.pathname.startsWith(new URL(".", location).pathname)) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(e.request, { ignoreSearch: true });
    if (kept) return kept;
    const r = await fetch(e.request);
    if (r.ok && r.status === 200) cache.put(e.request, r.clone()).catch(() => {});
    return r;
  })());
});
