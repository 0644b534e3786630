// La Coronilla de la Santísima Virgen, en español. Entry n is the same prayer
// as entry n of the Portuguese Crown, which decides the beads.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// Builds the Spanish entries of the Crown. coroinhaPartsEs gathers the prayers by name, some
// borrowed from the shared Spanish texts and the others written out in place, and coroinhaEs
// passes the result straight to assembleCoroinha, which returns the finished array. No state is
// kept between calls: the result depends on fixed and on the literals below. Position is what ties
// this array to the other languages, because buildCoroinha takes the text from here but the bead
// from the Portuguese entry of the same number.
CoroinhaParts coroinhaPartsEs(const LanguageTexts& fixed) {
    CoroinhaParts p;
    p.sinalDaCruz = fixed.sinalDaCruz;
    p.vindeEspiritoSanto = fixed.vindeEspiritoSanto;
    // The citation is part of the text and is written the Spanish way, with "Ap" and a comma
    // between chapter and verse, where the English file has "Rev 12:1". It is plain wording inside
    // the string, so a change to it affects nothing but what is shown.
    p.leitura =
        "Apareció en el cielo una gran señal: una mujer vestida del sol, con la luna "
        "bajo sus pies y una corona de doce estrellas sobre su cabeza. (Ap 12,1)";
    // The single newline puts the response on its own line under the versicle. Both halves live in
    // one string and so travel together as one field; splitting them would need a second field in
    // CoroinhaParts and would no longer match the other languages.
    p.dignare =
        "V. Permíteme alabarte, oh Virgen sagrada.\n"
        "R. Dame fuerza contra tus enemigos.";
    p.credo = fixed.credo;

    // The title and the intention of a crown share one string, parted by an empty line. The order
    // has to follow the groups in p.louvores below: item 0 goes with the praises under excelencia,
    // item 1 with those under poder and item 2 with those under bondad.
    p.coroas = {
        "Primera corona: corona de excelencia\n\n"
        "En honor de la maternidad divina de la Santísima Virgen, de su virginidad "
        "inefable, de su pureza sin mancha y de sus innumerables virtudes.",
        "Segunda corona: corona de poder\n\n"
        "En honor de la realeza de la Santísima Virgen, de su magnificencia, de su "
        "mediación universal y de la fuerza de su imperio.",
        "Tercera corona: corona de bondad\n\n"
        "En honor de la misericordia de la Santísima Virgen para con los pecadores, "
        "los pobres, los justos y los agonizantes.",
    };
    p.paiNosso = fixed.paiNosso;
    p.aveMaria = fixed.aveMaria;
    // The comments inside the list mark groups of four and have no effect on the strings, so the
    // grouping rests on the count alone. The praise to the Madre de los huérfanos is item 9
    // counted from 0; 9 / 4 gives 2, the crown of bondad. Adding or removing one praise would
    // break that sum for the ones after it, so replace a text in place.
    p.louvores = {
        // Corona de excelencia
        "Bienaventurada eres, oh Virgen María, que llevaste en tu seno al Señor, "
        "Creador del mundo; diste a luz al que te hizo y permaneces virgen para "
        "siempre.",
        "Oh santa e inmaculada virginidad, no sé con qué alabanzas ensalzarte, porque "
        "llevaste en tu seno a Aquel a quien los cielos no pueden contener.",
        "Toda hermosa eres, oh Virgen María, y no hay mancha en ti.",
        "Tienes más virtudes, oh Virgen, que estrellas hay en el cielo.",
        // Corona de poder
        "Gloria a ti, oh Emperatriz del mundo; llévanos contigo a los gozos del cielo.",
        "Gloria a ti, oh Tesorera de las gracias del Señor; haznos partícipes de tus "
        "tesoros.",
        "Gloria a ti, oh Mediadora entre Dios y los hombres; que por ti nos sea "
        "propicio el Todopoderoso.",
        "Gloria a ti, que destruyes las herejías y aplastas a los demonios; sé nuestra "
        "guía amorosa.",
        // Corona de bondad
        "Gloria a ti, oh Refugio de los pecadores; intercede por nosotros ante Dios.",
        "Gloria a ti, oh Madre de los huérfanos; haz que el Todopoderoso nos sea "
        "propicio.",
        "Gloria a ti, oh Alegría de los justos; llévanos contigo a los gozos del cielo.",
        "Gloria a ti, auxilio siempre pronto en la vida y en la muerte; llévanos "
        "contigo al reino de los cielos.",
    };
    p.alegraiVos =
        "V. Alégrate, oh Virgen María.\n"
        "R. Alégrate mil veces.";
    p.gloria = fixed.gloria;

    p.sobVossaProtecao =
        "Bajo tu amparo nos acogemos, santa Madre de Dios; no deseches las súplicas "
        "que te dirigimos en nuestras necesidades, antes bien, líbranos siempre de "
        "todo peligro, oh Virgen gloriosa y bendita. Amén.";
    p.oracaoMontfort =
        "Oremos. Dios te salve, María, Hija de Dios Padre; Dios te salve, María, Madre "
        "de Dios Hijo; Dios te salve, María, Esposa del Espíritu Santo; Dios te salve, "
        "María, Templo de la Santísima Trinidad; Dios te salve, María, mi Señora, mi "
        "bien, mi amor, Reina de mi corazón, Madre, vida, dulzura y esperanza mía "
        "queridísima, mi corazón y mi alma. Soy todo tuyo, y todo lo que tengo es "
        "tuyo, oh Virgen bendita sobre todas las cosas. Esté, pues, en mí tu alma "
        "para engrandecer al Señor; esté en mí tu espíritu para alegrarse en Dios. "
        "Ponte, oh Virgen fiel, como un sello sobre mi corazón, para que en ti y por "
        "ti sea yo fiel a Dios. Concédeme, oh Virgen benignísima, ser del número de "
        "aquellos a quienes amas, enseñas, guías, sustentas y proteges como a hijos "
        "tuyos. Haz que por tu amor desprecie todos los consuelos de la tierra y me "
        "adhiera siempre a los del cielo, hasta que, por el Espíritu Santo, tu "
        "fidelísimo Esposo, y por ti, su fidelísima Esposa, Jesucristo, tu Hijo, sea "
        "formado en mí para gloria del Padre. Amén.";
    p.magnificat =
        "Proclama mi alma la grandeza del Señor, se alegra mi espíritu en Dios, mi "
        "salvador; porque ha mirado la humillación de su esclava. Desde ahora me "
        "felicitarán todas las generaciones, porque el Poderoso ha hecho obras "
        "grandes por mí: su nombre es santo, y su misericordia llega a sus fieles de "
        "generación en generación. Él hace proezas con su brazo: dispersa a los "
        "soberbios de corazón, derriba del trono a los poderosos y enaltece a los "
        "humildes, a los hambrientos los colma de bienes y a los ricos los despide "
        "vacíos. Auxilia a Israel, su siervo, acordándose de la misericordia, como lo "
        "había prometido a nuestros padres, en favor de Abrahán y su descendencia por "
        "siempre. Gloria al Padre, y al Hijo, y al Espíritu Santo. Como era en el "
        "principio, ahora y siempre, por los siglos de los siglos. Amén.";
    // Written out here instead of being read from fixed, as the Italian file does. A change to the
    // shared Spanish text of this prayer therefore leaves the Crown as it is, and a change here
    // stays within the Crown. The versicle and response at the end are part of the same string.
    p.salveRainha =
        "Dios te salve, Reina y Madre de misericordia, vida, dulzura y esperanza "
        "nuestra; Dios te salve. A ti llamamos los desterrados hijos de Eva; a ti "
        "suspiramos, gimiendo y llorando en este valle de lágrimas. Ea, pues, Señora, "
        "abogada nuestra, vuelve a nosotros esos tus ojos misericordiosos; y después "
        "de este destierro muéstranos a Jesús, fruto bendito de tu vientre. ¡Oh "
        "clementísima, oh piadosa, oh dulce Virgen María!\n"
        "V. Ruega por nosotros, santa Madre de Dios.\n"
        "R. Para que seamos dignos de alcanzar las promesas de nuestro Señor "
        "Jesucristo.";
    // The form of address is chosen prayer by prayer, not for the whole file: this one speaks to
    // the Virgin as "vos" from "Acordaos" to "acogedlas", while the Salve above uses "tú". A
    // search and replace across the file would mix the two, since the verb endings have to change
    // along with the pronouns.
    p.lembraiVos =
        "Acordaos, oh piadosísima Virgen María, que jamás se ha oído decir que "
        "ninguno de los que han acudido a vuestra protección, implorando vuestra "
        "asistencia y reclamando vuestro socorro, haya sido abandonado de vos. "
        "Animado con esta confianza, a vos también acudo, oh Madre, Virgen de las "
        "vírgenes, y aunque gimiendo bajo el peso de mis pecados, me atrevo a "
        "comparecer ante vuestra presencia soberana. No desechéis, oh Madre de Dios, "
        "mis humildes súplicas, antes bien, escuchadlas y acogedlas benignamente. "
        "Amén.";
    p.mariaMaeDaGraca =
        "María, Madre de gracia, Madre de misericordia, defiéndenos del enemigo y "
        "ampáranos en la hora de la muerte. Amén.";
    p.oSenhoraMinha =
        "¡Oh Señora mía! ¡Oh Madre mía! Yo me ofrezco del todo a vos, y en prueba de "
        "mi filial afecto os consagro en este día mis ojos, mis oídos, mi lengua, mi "
        "corazón; en una palabra, todo mi ser. Ya que soy todo vuestro, oh Madre de "
        "bondad, guardadme y defendedme como cosa y posesión vuestra. Amén.";
    p.mariaConcebida =
        "Oh María sin pecado concebida, ruega por nosotros que recurrimos a ti.";
    p.doceCoracao = "Dulce Corazón de María, sé la salvación mía.";
    p.jesusMariaJose =
        "Jesús, José y María, os doy el corazón y el alma mía.\n"
        "Jesús, José y María, asistidme en mi última agonía.\n"
        "Jesús, José y María, en vos descanse en paz el alma mía.";
    p.oracaoFinal =
        "Oremos. Te rogamos, Señor Dios nuestro, que nosotros, tus siervos, gocemos "
        "siempre de salud de alma y cuerpo y, por la gloriosa intercesión de la "
        "bienaventurada siempre Virgen María, seamos librados de las tristezas "
        "presentes y gocemos de la alegría eterna. Por Cristo nuestro Señor. Amén.";
    p.bencao =
        "V. El Señor nos bendiga, nos guarde de todo mal y nos lleve a la vida eterna.\n"
        "R. Amén.";
    // Taken from fixed like the sign of the cross at the top, so the closing words follow the
    // shared Spanish text and need no second edit here.
    p.emNomeDoPai = fixed.emNomeDoPai;
    return p;
}

}  // namespace

// The array type fixes the number of entries at coroinhaEntries, the same for each language, which
// lets buildCoroinha use one index for both this array and the Portuguese one. The parts are a
// temporary that lives until assembleCoroinha returns; the caller receives strings that own their
// text.
std::array<std::string, coroinhaEntries> coroinhaEs(const LanguageTexts& fixed) {
    return assembleCoroinha(coroinhaPartsEs(fixed));
}

}  // namespace terco::content
