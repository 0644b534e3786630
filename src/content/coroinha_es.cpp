// La Coronilla de la Santísima Virgen, en español. Entry n is the same prayer
// as entry n of the Portuguese Crown, which decides the beads.
#include "content/coroinha.hpp"

namespace terco::content {
namespace {

CoroinhaParts coroinhaPartsEs() {
    CoroinhaParts p;
    p.sinalDaCruz = "En el nombre del Padre, y del Hijo, y del Espíritu Santo. Amén.";
    p.vindeEspiritoSanto =
        "Ven, Espíritu Santo, llena los corazones de tus fieles y enciende en ellos el "
        "fuego de tu amor.\n"
        "V. Envía tu Espíritu y serán creadas todas las cosas.\n"
        "R. Y renovarás la faz de la tierra.\n"
        "Oremos. Oh Dios, que has instruido los corazones de tus fieles con la luz del "
        "Espíritu Santo, concédenos que, guiados por el mismo Espíritu, sintamos con "
        "rectitud y gocemos siempre de su consuelo. Por Cristo nuestro Señor. Amén.";
    p.leitura =
        "Apareció en el cielo una gran señal: una mujer vestida del sol, con la luna "
        "bajo sus pies y una corona de doce estrellas sobre su cabeza. (Ap 12,1)";
    p.dignare =
        "V. Permíteme alabarte, oh Virgen sagrada.\n"
        "R. Dame fuerza contra tus enemigos.";
    p.credo =
        "Creo en Dios, Padre todopoderoso, Creador del cielo y de la tierra. Creo en "
        "Jesucristo, su único Hijo, nuestro Señor, que fue concebido por obra y gracia "
        "del Espíritu Santo, nació de santa María Virgen, padeció bajo el poder de "
        "Poncio Pilato, fue crucificado, muerto y sepultado, descendió a los "
        "infiernos, al tercer día resucitó de entre los muertos, subió a los cielos y "
        "está sentado a la derecha de Dios, Padre todopoderoso. Desde allí ha de venir "
        "a juzgar a vivos y muertos. Creo en el Espíritu Santo, la santa Iglesia "
        "católica, la comunión de los santos, el perdón de los pecados, la "
        "resurrección de la carne y la vida eterna. Amén.";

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
    p.paiNosso =
        "Padre nuestro, que estás en el cielo, santificado sea tu Nombre; venga a "
        "nosotros tu reino; hágase tu voluntad en la tierra como en el cielo. Danos "
        "hoy nuestro pan de cada día; perdona nuestras ofensas, como también nosotros "
        "perdonamos a los que nos ofenden; no nos dejes caer en la tentación, y "
        "líbranos del mal. Amén.";
    p.aveMaria =
        "Dios te salve, María, llena eres de gracia, el Señor es contigo; bendita tú "
        "eres entre todas las mujeres, y bendito es el fruto de tu vientre, Jesús. "
        "Santa María, Madre de Dios, ruega por nosotros, pecadores, ahora y en la hora "
        "de nuestra muerte. Amén.";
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
    p.gloria =
        "Gloria al Padre, y al Hijo, y al Espíritu Santo. Como era en el principio, "
        "ahora y siempre, por los siglos de los siglos. Amén.";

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
    p.emNomeDoPai = p.sinalDaCruz;
    return p;
}

}  // namespace

const std::array<std::string, coroinhaEntries>& coroinhaEs() {
    static const std::array<std::string, coroinhaEntries> entries =
        assembleCoroinha(coroinhaPartsEs());
    return entries;
}

}  // namespace terco::content
