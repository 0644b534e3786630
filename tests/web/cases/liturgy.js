// The liturgy panel in the browser: a day from a service that allows the
// page's origin, the transport-error path from one that does not, and a
// day kept in IndexedDB for a visit without network.
"use strict";

async function fromTheService(suite, h) {
  const { check } = suite;
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    await h.openHome(phone, suite.site.url + suite.query(suite.withCors));
    const asked = seen.mark();
    await h.tapObject(page, "btnIniciar");
    check("the liturgy panel loads a day (CORS allowed)", await asked(/Requisição concluída!/, 10000),
      "no \"Requisição concluída!\" line");

    await h.openHome(phone, suite.site.url + suite.query(suite.withoutCors));
    const refused = seen.mark();
    await h.tapObject(page, "btnIniciar");
    check("a service without CORS ends as a connection error", await refused(/Erro de conexão/, 10000),
      "no \"Erro de conexão\" line");
  } finally {
    await phone.close();
  }
}

// The days the panel keeps land in IndexedDB as they come, so a new visit
// without network shows the day as kept.
async function keptForOffline(suite, h) {
  const { check } = suite;
  const site = await suite.startSite();
  const service = await suite.startLiturgy();
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    const url = site.url + suite.query(service);
    await h.openHome(phone, url);
    const loaded = seen.mark();
    await h.tapObject(page, "btnIniciar");
    await loaded(/Requisição concluída!/, 10000);
    // Nothing else is saved meanwhile: the cache's own writes are carried.
    const savedMeanwhile = seen.count(/^save TercoSettings.json/);
    const kept = await h.poll(async () => (await h.storedNames(page, "/documents/liturgia/")).filter((n) =>
      /\d{4}-\d\d-\d\d\.json$/.test(n)), 10000);
    check("a day the liturgy panel loads is kept in IndexedDB", kept && kept.length > 0,
      "IndexedDB holds " + JSON.stringify(kept) + " (" + savedMeanwhile + " settings saves)");

    // The next visit offline (the service worker has the page).
    await h.openApp(phone, url);
    site.stop();
    service.stop();
    const offline = await h.openHome(phone, url);
    const shown = seen.mark();
    await h.tapObject(page, "btnIniciar");
    check("offline, a new visit shows the kept day", offline.home && await shown(/^Sem conexão: liturgia de .* guardada em/, 15000),
      "no \"Sem conexão: liturgia ... guardada\" line");
  } finally {
    await phone.close();
    site.stop();
    service.stop();
  }
}

module.exports = async function liturgy(suite, h) {
  await fromTheService(suite, h);
  await keptForOffline(suite, h);
};
