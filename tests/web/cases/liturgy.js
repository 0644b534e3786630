// The liturgy panel in the browser: a day from a service that allows the
// page's origin, and the transport-error path from one that does not.
"use strict";

module.exports = async function liturgy(suite, h) {
  const { check } = suite;
  const phone = await h.openPhone(suite.browser);
  const { page, seen } = phone;
  try {
    await h.openApp(phone, suite.site.url + suite.query(suite.withCors));
    await h.closeHelp(page);
    const asked = seen.mark();
    await h.tapObject(page, "btnIniciar");
    check("the liturgy panel loads a day (CORS allowed)", await asked(/Requisição concluída!/, 10000),
      "no \"Requisição concluída!\" line");

    await h.openApp(phone, suite.site.url + suite.query(suite.withoutCors));
    const refused = seen.mark();
    await h.tapObject(page, "btnIniciar");
    check("a service without CORS ends as a connection error", await refused(/Erro de conexão/, 10000),
      "no \"Erro de conexão\" line");
  } finally {
    await phone.close();
  }
};
