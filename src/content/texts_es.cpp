// Spanish texts of the four chaplets, in the wording prayed in Spain and
// Latin America today (the prayers to Our Lady in "tú", the old formulas that
// keep "vos" as the faithful know them).
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// The Litany of Loreto as prayed today, with Mother of the Church (2018) and
// the invocations of 2020 (Mother of Mercy, Mother of Hope, Solace of
// Migrants). Entry n is the same line as in Portuguese; slots 70 to 81 stay
// empty because the litany has 69 lines.
std::array<std::string, 81> letaniaEs() {
    return {
        "LETANÍAS DE LA SANTÍSIMA VIRGEN",
        // 2-6
        "Señor, ten piedad, \nR. Señor, ten piedad.",
        "Cristo, ten piedad, \nR. Cristo, ten piedad.",
        "Señor, ten piedad, \nR. Señor, ten piedad.",
        "Cristo, óyenos, \nR. Cristo, óyenos.",
        "Cristo, escúchanos, \nR. Cristo, escúchanos.",
        // 7-10
        "Dios, Padre celestial, \nR. ten piedad de nosotros.",
        "Dios Hijo, Redentor del mundo, \nR. ten piedad de nosotros.",
        "Dios Espíritu Santo, \nR. ten piedad de nosotros.",
        "Santísima Trinidad, un solo Dios, \nR. ten piedad de nosotros.",
        // 11-13
        "Santa María, \nR. ruega por nosotros.",
        "Santa Madre de Dios, \nR. ruega por nosotros.",
        "Santa Virgen de las vírgenes, \nR. ruega por nosotros.",
        // 14-27
        "Madre de Cristo, \nR. ruega por nosotros.",
        "Madre de la Iglesia, \nR. ruega por nosotros.",
        "Madre de la misericordia, \nR. ruega por nosotros.",
        "Madre de la divina gracia, \nR. ruega por nosotros.",
        "Madre de la esperanza, \nR. ruega por nosotros.",
        "Madre purísima, \nR. ruega por nosotros.",
        "Madre castísima, \nR. ruega por nosotros.",
        "Madre siempre virgen, \nR. ruega por nosotros.",
        "Madre inmaculada, \nR. ruega por nosotros.",
        "Madre amable, \nR. ruega por nosotros.",
        "Madre admirable, \nR. ruega por nosotros.",
        "Madre del buen consejo, \nR. ruega por nosotros.",
        "Madre del Creador, \nR. ruega por nosotros.",
        "Madre del Salvador, \nR. ruega por nosotros.",
        // 28-33
        "Virgen prudentísima, \nR. ruega por nosotros.",
        "Virgen digna de veneración, \nR. ruega por nosotros.",
        "Virgen digna de alabanza, \nR. ruega por nosotros.",
        "Virgen poderosa, \nR. ruega por nosotros.",
        "Virgen clemente, \nR. ruega por nosotros.",
        "Virgen fiel, \nR. ruega por nosotros.",
        // 34-51
        "Espejo de justicia, \nR. ruega por nosotros.",
        "Trono de la sabiduría, \nR. ruega por nosotros.",
        "Causa de nuestra alegría, \nR. ruega por nosotros.",
        "Vaso espiritual, \nR. ruega por nosotros.",
        "Vaso digno de honor, \nR. ruega por nosotros.",
        "Vaso de insigne devoción, \nR. ruega por nosotros.",
        "Rosa mística, \nR. ruega por nosotros.",
        "Torre de David, \nR. ruega por nosotros.",
        "Torre de marfil, \nR. ruega por nosotros.",
        "Casa de oro, \nR. ruega por nosotros.",
        "Arca de la alianza, \nR. ruega por nosotros.",
        "Puerta del cielo, \nR. ruega por nosotros.",
        "Estrella de la mañana, \nR. ruega por nosotros.",
        "Salud de los enfermos, \nR. ruega por nosotros.",
        "Refugio de los pecadores, \nR. ruega por nosotros.",
        "Consuelo de los migrantes, \nR. ruega por nosotros.",
        "Consoladora de los afligidos, \nR. ruega por nosotros.",
        "Auxilio de los cristianos, \nR. ruega por nosotros.",
        // 52-64
        "Reina de los Ángeles, \nR. ruega por nosotros.",
        "Reina de los Patriarcas, \nR. ruega por nosotros.",
        "Reina de los Profetas, \nR. ruega por nosotros.",
        "Reina de los Apóstoles, \nR. ruega por nosotros.",
        "Reina de los Mártires, \nR. ruega por nosotros.",
        "Reina de los Confesores, \nR. ruega por nosotros.",
        "Reina de las Vírgenes, \nR. ruega por nosotros.",
        "Reina de todos los Santos, \nR. ruega por nosotros.",
        "Reina concebida sin pecado original, \nR. ruega por nosotros.",
        "Reina asunta a los cielos, \nR. ruega por nosotros.",
        "Reina del Santísimo Rosario, \nR. ruega por nosotros.",
        "Reina de la familia, \nR. ruega por nosotros.",
        "Reina de la paz, \nR. ruega por nosotros.",
        // 65-67
        "Cordero de Dios, que quitas el pecado del mundo, \nR. perdónanos, Señor.",
        "Cordero de Dios, que quitas el pecado del mundo, \nR. escúchanos, Señor.",
        "Cordero de Dios, que quitas el pecado del mundo, \nR. ten misericordia de "
        "nosotros.",
        // 68-69
        "Ruega por nosotros, santa Madre de Dios, \nR. para que seamos dignos de "
        "alcanzar las promesas de nuestro Señor Jesucristo.",
        "Oremos. Te rogamos, Señor Dios nuestro, que nosotros, tus siervos, gocemos "
        "siempre de salud de alma y cuerpo y, por la gloriosa intercesión de la "
        "bienaventurada siempre Virgen María, seamos librados de las tristezas "
        "presentes y gocemos de la alegría eterna. Por Cristo nuestro Señor, \nR. Amén.",
        // 70-81: no further lines
    };
}

// Fills one complete set of Spanish texts, field by field, and hands it to textsEs(). The unnamed
// namespace around it keeps the name local to this source file, so the Italian file can have its
// own build() in the same terco::content namespace without a clash at link time.
LanguageTexts build() {
    // Fields are set by name below, so one that is forgotten gives no compile error and just keeps
    // its default value.
    LanguageTexts t;
    // Addresses the user as "tú" and says that the button is below, so the wording depends on
    // where the button is drawn.
    t.startPrompt = "Haz clic en el botón de abajo para empezar";
    // Carries its own "Amén.", as do the Creed, the Our Father, the Hail Mary, the Gloria and the
    // Salve; adding t.amem after any of them would say it twice.
    t.sinalDaCruz =
        "En el nombre del Padre, y del Hijo, y del Espíritu Santo. Amén.";
    // Reads sinalDaCruz, so it has to stay after that assignment. Both fields then hold the same
    // words from one literal, and a correction above reaches both.
    t.emNomeDoPai = t.sinalDaCruz;
    // The three line breaks give four lines: the invocation, the versicle "V.", the response "R."
    // and the closing prayer. The markers are part of the text itself.
    t.vindeEspiritoSanto =
        "Ven, Espíritu Santo, llena los corazones de tus fieles y enciende en ellos el "
        "fuego de tu amor.\n"
        "V. Envía tu Espíritu y serán creadas todas las cosas.\n"
        "R. Y renovarás la faz de la tierra.\n"
        "Oremos. Oh Dios, que has instruido los corazones de tus fieles con la luz del "
        "Espíritu Santo, concédenos que, guiados por el mismo Espíritu, sintamos con "
        "rectitud y gocemos siempre de su consuelo. Por Cristo nuestro Señor. Amén.";
    // Ends with a bracketed instruction to the person praying, not with prayer words. It is part
    // of the same string, so code that shows or speaks this field gets it too. The Italian
    // offering has no such note.
    t.oferecimento =
        "Divino Jesús, te ofrecemos este rosario que vamos a rezar, contemplando los "
        "misterios de nuestra redención. Concédenos, por la intercesión de la Virgen "
        "María, Madre de Dios y Madre nuestra, las virtudes que necesitamos para "
        "rezarlo bien y la gracia de ganar las indulgencias de esta santa devoción. "
        "(Presenta aquí tus intenciones.)";
    // One paragraph without line breaks. The compiler joins the quoted pieces with nothing between
    // them, so each piece keeps its own trailing space; without it "Creo en" and "Jesucristo"
    // would run together.
    t.credo =
        "Creo en Dios, Padre todopoderoso, Creador del cielo y de la tierra. Creo en "
        "Jesucristo, su único Hijo, nuestro Señor, que fue concebido por obra y gracia "
        "del Espíritu Santo, nació de santa María Virgen, padeció bajo el poder de "
        "Poncio Pilato, fue crucificado, muerto y sepultado, descendió a los "
        "infiernos, al tercer día resucitó de entre los muertos, subió a los cielos y "
        "está sentado a la derecha de Dios, Padre todopoderoso. Desde allí ha de venir "
        "a juzgar a vivos y muertos. Creo en el Espíritu Santo, la santa Iglesia "
        "católica, la comunión de los santos, el perdón de los pecados, la "
        "resurrección de la carne y la vida eterna. Amén.";
    // Holds the whole prayer with no "V." or "R." and no line break, so the text does not mark
    // where a leader stops and the others answer.
    t.paiNosso =
        "Padre nuestro, que estás en el cielo, santificado sea tu Nombre; venga a "
        "nosotros tu reino; hágase tu voluntad en la tierra como en el cielo. Danos "
        "hoy nuestro pan de cada día; perdona nuestras ofensas, como también nosotros "
        "perdonamos a los que nos ofenden; no nos dejes caer en la tentación, y "
        "líbranos del mal. Amén.";
    // Both halves, the greeting and "Santa María", are in one string. Code that wants to split
    // them has to look for the words, as no marker separates them.
    t.aveMaria =
        "Dios te salve, María, llena eres de gracia, el Señor es contigo; bendita tú "
        "eres entre todas las mujeres, y bendito es el fruto de tu vientre, Jesús. "
        "Santa María, Madre de Dios, ruega por nosotros, pecadores, ahora y en la hora "
        "de nuestra muerte. Amén.";
    // Praise and answer ("Como era en el principio") follow each other in one line, again without
    // markers.
    t.gloria =
        "Gloria al Padre, y al Hijo, y al Espíritu Santo. Como era en el principio, "
        "ahora y siempre, por los siglos de los siglos. Amén.";
    // Has no "Amén." of its own, unlike the Gloria, which is normally said just before it.
    t.meuJesus =
        "Oh Jesús mío, perdona nuestros pecados, líbranos del fuego del infierno, "
        "lleva al cielo a todas las almas, especialmente a las más necesitadas de tu "
        "misericordia.";
    // Its last words announce the Salve, so the text only makes sense when salveRainha comes right
    // after it.
    t.agradecimento =
        "Te damos infinitas gracias, Soberana Reina, por los beneficios que todos los "
        "días recibimos de tus manos generosas. Dígnate, ahora y para siempre, "
        "tomarnos bajo tu poderoso amparo y, para más obligarte, te saludamos con una "
        "Salve.";
    t.salveRainha =
        "Dios te salve, Reina y Madre de misericordia, vida, dulzura y esperanza "
        "nuestra; Dios te salve. A ti llamamos los desterrados hijos de Eva; a ti "
        "suspiramos, gimiendo y llorando en este valle de lágrimas. Ea, pues, Señora, "
        "abogada nuestra, vuelve a nosotros esos tus ojos misericordiosos; y después "
        "de este destierro muéstranos a Jesús, fruto bendito de tu vientre. ¡Oh "
        "clementísima, oh piadosa, oh dulce Virgen María!\n"
        "V. Ruega por nosotros, santa Madre de Dios.\n"
        "R. Para que seamos dignos de alcanzar las promesas de nuestro Señor "
        "Jesucristo. Amén.";
    // In the Divine Mercy chaplet this is said once at the start of each decade, and the next text
    // on each of its ten beads, which is why the two need separate fields.
    t.eternoPai =
        "Padre Eterno, te ofrezco el Cuerpo y la Sangre, el Alma y la Divinidad de tu "
        "amadísimo Hijo, nuestro Señor Jesucristo, como propiciación de nuestros "
        "pecados y los del mundo entero.";
    // Only the words of a single bead; the repetition is not written into the text.
    t.pelaSuaDolorosa =
        "Por su dolorosa Pasión, ten misericordia de nosotros y del mundo entero.";
    // Written once, although the chaplet closes by saying it three times.
    t.deusSanto =
        "Santo Dios, Santo Fuerte, Santo Inmortal, ten piedad de nosotros y del mundo "
        "entero.";
    // A label for repeated prayers, kept apart from them so that the prayer strings hold nothing
    // but words to be prayed. The brackets are part of the string.
    t.tresVezes = "(3 veces)";
    // Ends with its own "en ti confío", so it is complete without jesusEuConfio, which is a
    // different and shorter invocation.
    t.sangueAgua =
        "Oh Sangre y Agua, que brotaste del Corazón de Jesús como fuente de "
        "misericordia para nosotros, en ti confío.";
    // Names Jesus directly and can stand alone, where the ending of sangueAgua cannot.
    t.jesusEuConfio = "Jesús, en ti confío.";
    // For prayers whose text stops short of it, such as eternoPai or meuJesus. In UTF-8 this word
    // and its full stop take six bytes for five characters, so byte lengths are no measure of the
    // visible length of these texts.
    t.amem = "Amén.";
    // A thanksgiving without "Amén." and without a "V." or "R." marker.
    t.gracasADeus = "Demos gracias a Dios.";
    // Four short petitions come first and the conditional sentence, "Si Jesús me libera", comes
    // fifth. A new petition put anywhere before it would move it from fifth place, so keep both
    // order and number.
    t.libertacao = {
        "¡Jesús, ten piedad de mí!",
        "¡Jesús, sáname!",
        "¡Jesús, sálvame!",
        "¡Jesús, libérame!",
        "¡Si Jesús me libera, seré verdaderamente libre!",
    };

    // Four groups of five, in the order joyful, sorrowful, glorious, luminous; the luminous ones
    // stand last, not between the joyful and the sorrowful. Each sentence names its own ordinal
    // and group, so position and wording must agree: the third entry of the second group says
    // "tercer misterio doloroso" and is the crowning with thorns. Swapping entries without
    // rewriting them would announce the wrong number.
    t.misterios = {{
        {
            "En el primer misterio gozoso contemplamos la Anunciación del Ángel a María "
            "y la Encarnación del Hijo de Dios.",
            "En el segundo misterio gozoso contemplamos la Visitación de Nuestra Señora "
            "a su prima santa Isabel.",
            "En el tercer misterio gozoso contemplamos el Nacimiento del Hijo de Dios en "
            "el portal de Belén.",
            "En el cuarto misterio gozoso contemplamos la Presentación del Niño Jesús en "
            "el Templo y la Purificación de Nuestra Señora.",
            "En el quinto misterio gozoso contemplamos al Niño Jesús perdido y hallado en "
            "el Templo.",
        },
        {
            "En el primer misterio doloroso contemplamos la Oración de Nuestro Señor "
            "Jesucristo en el Huerto de los Olivos.",
            "En el segundo misterio doloroso contemplamos la Flagelación de Nuestro "
            "Señor Jesucristo atado a la columna.",
            "En el tercer misterio doloroso contemplamos la Coronación de espinas de "
            "Nuestro Señor Jesucristo.",
            "En el cuarto misterio doloroso contemplamos a Nuestro Señor Jesucristo con "
            "la cruz a cuestas camino del Calvario.",
            "En el quinto misterio doloroso contemplamos la Crucifixión y muerte de "
            "Nuestro Señor Jesucristo.",
        },
        {
            "En el primer misterio glorioso contemplamos la Resurrección de Nuestro "
            "Señor Jesucristo.",
            "En el segundo misterio glorioso contemplamos la Ascensión de Nuestro Señor "
            "Jesucristo a los cielos.",
            "En el tercer misterio glorioso contemplamos la Venida del Espíritu Santo "
            "sobre Nuestra Señora y los Apóstoles.",
            "En el cuarto misterio glorioso contemplamos la Asunción de Nuestra Señora a "
            "los cielos.",
            "En el quinto misterio glorioso contemplamos la Coronación de Nuestra Señora "
            "como Reina de cielos y tierra.",
        },
        {
            "En el primer misterio luminoso contemplamos el Bautismo de Jesús en el "
            "Jordán.",
            "En el segundo misterio luminoso contemplamos la autorrevelación de Jesús en "
            "las bodas de Caná.",
            "En el tercer misterio luminoso contemplamos el anuncio del Reino de Dios "
            "invitando a la conversión.",
            "En el cuarto misterio luminoso contemplamos la Transfiguración de Jesús en "
            "el monte Tabor.",
            "En el quinto misterio luminoso contemplamos la institución de la "
            "Eucaristía.",
        },
    }};

    // Eighteen entries, each a versicle after "V." and, on a new line, its response after "R.".
    // They stand in the same order as in the Italian list, so an entry added or removed in one
    // breaks the match by position with the other. Three in a row, the eighth to the tenth, open
    // with "Jesús, José y María", so the versicle alone does not identify an entry.
    t.jaculatorias = {
        "V. Alabado sea Jesucristo.\nR. Por siempre sea alabado.",
        "V. Oh María sin pecado concebida,\nR. ruega por nosotros que recurrimos a ti.",
        "V. Sagrado Corazón de Jesús,\nR. en vos confío.",
        "V. Dulce Corazón de María,\nR. sé la salvación mía.",
        "V. Jesús, manso y humilde de corazón,\nR. haz nuestro corazón semejante al "
        "tuyo.",
        "V. Corazón de Jesús, abrasado de amor por nosotros,\nR. inflama nuestro "
        "corazón en amor a ti.",
        "V. Inmaculado Corazón de María,\nR. ruega por nosotros.",
        "V. Jesús, José y María,\nR. os doy el corazón y el alma mía.",
        "V. Jesús, José y María,\nR. asistidme en mi última agonía.",
        "V. Jesús, José y María,\nR. en vos descanse en paz el alma mía.",
        "V. Dios mío, yo creo, adoro, espero y te amo.\nR. Te pido perdón por los que "
        "no creen, no adoran, no esperan y no te aman.",
        "V. Alabado sea el Santísimo Sacramento del altar.\nR. Sea por siempre bendito "
        "y alabado.",
        "V. Virgen María, Madre de Jesús,\nR. haznos santos.",
        "V. Reina del Santísimo Rosario,\nR. ruega por nosotros.",
        "V. San José, esposo de la Virgen María,\nR. ruega por nosotros.",
        "V. San Miguel Arcángel,\nR. defiéndenos en la batalla.",
        "V. Jesús mío,\nR. misericordia.",
        "V. Dales, Señor, el descanso eterno,\nR. y brille para ellos la luz perpetua.",
    };

    // Needs nothing from t, but is set before the next call so that the object passed there
    // already has its litany.
    t.ladainha = letaniaEs();
    // Has to stay last, because it is given t itself. Moved higher up, it would be handed an
    // object whose later fields still had their defaults.
    t.coroinha = coroinhaEs(t);
    // Returned by value; being a local, t is built in place or treated as a temporary, so no
    // std::move is needed.
    return t;
}

}  // namespace

// Gives access to the one Spanish set. Callers get a const reference and so share the object
// without being able to change it through that reference.
const LanguageTexts& textsEs() {
    // build() runs on the first call, not at program start, so this also works when another static
    // object asks for the texts during its own initialisation. The language guarantees a single
    // initialisation even if several threads arrive together; the others wait. Should build()
    // throw, for example for lack of memory, the next call tries again.
    static const LanguageTexts texts = build();
    // The same object on every call, valid until static objects are destroyed at program exit.
    return texts;
}

}  // namespace terco::content
