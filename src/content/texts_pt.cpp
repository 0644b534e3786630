// Portuguese (Brazil) texts of the four chaplets, in the wording prayed in
// Brazilian parishes today. The narration reads these very strings, so any
// change here changes what the narrator says at the next asset build.
//
// The Come, Holy Spirit, the offering, the Creed, the thanksgiving and the
// Hail, Holy Queen begin with two line breaks: the prayer scene shows them
// lower in the scroll, under the space a long title would take.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// The litany of Loreto as prayed today, with Mother of the Church (2018) and
// the invocations of 2020 (Mother of Mercy, Mother of Hope, Solace of
// Migrants) in the places the Holy See gave them. Slots 70 to 81 stay empty:
// the litany has 69 lines and is never padded. Entry n is the same line in
// every language.
std::array<std::string, 81> ladainhaPt() {
    return {
        "LADAINHA DE NOSSA SENHORA",
        // 2-6
        "Senhor, tende piedade de nós, \nR. Senhor, tende piedade de nós.",
        "Cristo, tende piedade de nós, \nR. Cristo, tende piedade de nós.",
        "Senhor, tende piedade de nós, \nR. Senhor, tende piedade de nós.",
        "Jesus Cristo, ouvi-nos, \nR. Jesus Cristo, ouvi-nos.",
        "Jesus Cristo, atendei-nos, \nR. Jesus Cristo, atendei-nos.",
        // 7-10
        "Deus Pai do Céu, \nR. tende piedade de nós.",
        "Deus Filho, Redentor do mundo, \nR. tende piedade de nós.",
        "Deus Espírito Santo, \nR. tende piedade de nós.",
        "Santíssima Trindade, que sois um só Deus, \nR. tende piedade de nós.",
        // 11-13
        "Santa Maria, \nR. rogai por nós.",
        "Santa Mãe de Deus, \nR. rogai por nós.",
        "Santa Virgem das virgens, \nR. rogai por nós.",
        // 14-27
        "Mãe de Cristo, \nR. rogai por nós.",
        "Mãe da Igreja, \nR. rogai por nós.",
        "Mãe da misericórdia, \nR. rogai por nós.",
        "Mãe da divina graça, \nR. rogai por nós.",
        "Mãe da esperança, \nR. rogai por nós.",
        "Mãe puríssima, \nR. rogai por nós.",
        "Mãe castíssima, \nR. rogai por nós.",
        "Mãe imaculada, \nR. rogai por nós.",
        "Mãe intemerata, \nR. rogai por nós.",
        "Mãe amável, \nR. rogai por nós.",
        "Mãe admirável, \nR. rogai por nós.",
        "Mãe do bom conselho, \nR. rogai por nós.",
        "Mãe do Criador, \nR. rogai por nós.",
        "Mãe do Salvador, \nR. rogai por nós.",
        // 28-33
        "Virgem prudentíssima, \nR. rogai por nós.",
        "Virgem venerável, \nR. rogai por nós.",
        "Virgem louvável, \nR. rogai por nós.",
        "Virgem poderosa, \nR. rogai por nós.",
        "Virgem clemente, \nR. rogai por nós.",
        "Virgem fiel, \nR. rogai por nós.",
        // 34-51
        "Espelho de justiça, \nR. rogai por nós.",
        "Sede da sabedoria, \nR. rogai por nós.",
        "Causa da nossa alegria, \nR. rogai por nós.",
        "Vaso espiritual, \nR. rogai por nós.",
        "Vaso digno de honra, \nR. rogai por nós.",
        "Vaso insigne de devoção, \nR. rogai por nós.",
        "Rosa mística, \nR. rogai por nós.",
        "Torre de Davi, \nR. rogai por nós.",
        "Torre de marfim, \nR. rogai por nós.",
        "Casa de ouro, \nR. rogai por nós.",
        "Arca da aliança, \nR. rogai por nós.",
        "Porta do céu, \nR. rogai por nós.",
        "Estrela da manhã, \nR. rogai por nós.",
        "Saúde dos enfermos, \nR. rogai por nós.",
        "Refúgio dos pecadores, \nR. rogai por nós.",
        "Conforto dos migrantes, \nR. rogai por nós.",
        "Consoladora dos aflitos, \nR. rogai por nós.",
        "Auxílio dos cristãos, \nR. rogai por nós.",
        // 52-64
        "Rainha dos Anjos, \nR. rogai por nós.",
        "Rainha dos Patriarcas, \nR. rogai por nós.",
        "Rainha dos Profetas, \nR. rogai por nós.",
        "Rainha dos Apóstolos, \nR. rogai por nós.",
        "Rainha dos Mártires, \nR. rogai por nós.",
        "Rainha dos Confessores, \nR. rogai por nós.",
        "Rainha das Virgens, \nR. rogai por nós.",
        "Rainha de todos os Santos, \nR. rogai por nós.",
        "Rainha concebida sem pecado original, \nR. rogai por nós.",
        "Rainha assunta ao céu, \nR. rogai por nós.",
        "Rainha do sacratíssimo Rosário, \nR. rogai por nós.",
        "Rainha da família, \nR. rogai por nós.",
        "Rainha da paz, \nR. rogai por nós.",
        // 65-67
        "Cordeiro de Deus, que tirais o pecado do mundo, \nR. perdoai-nos, Senhor.",
        "Cordeiro de Deus, que tirais o pecado do mundo, \nR. ouvi-nos, Senhor.",
        "Cordeiro de Deus, que tirais o pecado do mundo, \nR. tende piedade de nós.",
        // 68-69
        "Rogai por nós, santa Mãe de Deus, \nR. para que sejamos dignos das promessas de Cristo.",
        "Oremos. Concedei aos vossos servos, nós vos pedimos, Senhor Deus, que gozemos "
        "de perpétua saúde de alma e de corpo e, pela gloriosa intercessão da "
        "bem-aventurada sempre Virgem Maria, sejamos livres da presente tristeza e "
        "gozemos da eterna alegria. Por Cristo, nosso Senhor, \nR. Amém.",
        // 70-81: no further lines
    };
}

// Fills one record from top to bottom and hands it back by value; textsPt() keeps the result. The
// plain text fields don't depend on each other, so their order is free, but the coroinha step
// reads the record and has to stay behind them.
LanguageTexts build() {
    LanguageTexts t;
    // The wording says the button is below ("abaixo"), so it is true only while the screen places
    // the button under this prompt.
    t.startPrompt = "Clique no botão abaixo para começar";
    // Neighbouring literals are joined with nothing between them, here and in all the longer
    // texts. That is why each piece ends in a space or a line break: without the one after
    // "inimigos." the result would read "inimigos.Em nome". The second sentence is the same as
    // emNomeDoPai, so a change of wording there concerns both fields.
    t.sinalDaCruz =
        "Pelo sinal da Santa Cruz, livrai-nos, Deus, nosso Senhor, dos nossos inimigos. "
        "Em nome do Pai, e do Filho, e do Espírito Santo. Amém.";
    // The leading "+ " is part of the stored string, so whoever takes this field receives it as
    // well. The same sentence inside sinalDaCruz has no such mark.
    t.emNomeDoPai = "+ Em nome do Pai, e do Filho, e do Espírito Santo. Amém.";
    // Besides the two breaks at the start, single breaks put the versicle (V.), the response (R.)
    // and the closing "Oremos" each on a line of its own.
    t.vindeEspiritoSanto =
        "\n\nVinde, Espírito Santo, enchei os corações dos vossos fiéis e acendei neles "
        "o fogo do vosso amor.\n"
        "V. Enviai o vosso Espírito, e tudo será criado.\n"
        "R. E renovareis a face da terra.\n"
        "Oremos. Ó Deus, que instruístes os corações dos vossos fiéis com a luz do "
        "Espírito Santo, concedei-nos que, no mesmo Espírito, saibamos o que é reto e "
        "gozemos sempre da sua consolação. Por Cristo, Senhor nosso. Amém.";
    // The sentence in brackets at the end is a direction to the person praying, asking for their
    // intentions, and not part of the prayer. It belongs to the same string, so it goes wherever
    // the prayer goes.
    t.oferecimento =
        "\n\nDivino Jesus, nós vos oferecemos este terço que vamos rezar, contemplando "
        "os mistérios da nossa redenção. Concedei-nos, pela intercessão da Virgem Maria, "
        "Mãe de Deus e nossa Mãe, as virtudes que nos são necessárias para bem rezá-lo "
        "e a graça de ganharmos as indulgências desta santa devoção. "
        "(Apresente aqui as suas intenções.)";
    // After the two opening breaks the Creed is a single paragraph. Semicolons part its articles,
    // and no line break marks a place to split it.
    t.credo =
        "\n\nCreio em Deus Pai todo-poderoso, Criador do céu e da terra; e em Jesus "
        "Cristo, seu único Filho, nosso Senhor, que foi concebido pelo poder do "
        "Espírito Santo; nasceu da Virgem Maria; padeceu sob Pôncio Pilatos, foi "
        "crucificado, morto e sepultado; desceu à mansão dos mortos; ressuscitou ao "
        "terceiro dia; subiu aos céus; está sentado à direita de Deus Pai "
        "todo-poderoso, donde há de vir a julgar os vivos e os mortos. Creio no "
        "Espírito Santo; na santa Igreja Católica; na comunhão dos santos; na "
        "remissão dos pecados; na ressurreição da carne; na vida eterna. Amém.";
    // From here to meuJesus the texts begin with their first word, without the opening breaks of
    // the longer prayers.
    t.paiNosso =
        "Pai nosso que estais nos céus, santificado seja o vosso nome; venha a nós o "
        "vosso reino; seja feita a vossa vontade, assim na terra como no céu. O pão "
        "nosso de cada dia nos dai hoje; perdoai-nos as nossas ofensas, assim como nós "
        "perdoamos a quem nos tem ofendido; e não nos deixeis cair em tentação, mas "
        "livrai-nos do mal. Amém.";
    // Both halves, the greeting and the petition that starts at "Santa Maria", are in one string
    // with no break or V./R. mark between them.
    t.aveMaria =
        "Ave Maria, cheia de graça, o Senhor é convosco; bendita sois vós entre as "
        "mulheres, e bendito é o fruto do vosso ventre, Jesus. Santa Maria, Mãe de "
        "Deus, rogai por nós, pecadores, agora e na hora de nossa morte. Amém.";
    t.gloria =
        "Glória ao Pai, e ao Filho, e ao Espírito Santo. Como era no princípio, agora "
        "e sempre. Amém.";
    t.meuJesus =
        "Ó meu Jesus, perdoai-nos, livrai-nos do fogo do inferno, levai as almas todas "
        "para o céu e socorrei principalmente as que mais precisarem.";
    // The last words announce the Salve Rainha, so this text makes sense only when salveRainha
    // follows it.
    t.agradecimento =
        "\n\nInfinitas graças vos damos, Soberana Rainha, pelos benefícios que todos os "
        "dias recebemos de vossas mãos liberais. Dignai-vos, agora e para sempre, "
        "tomar-nos debaixo do vosso poderoso amparo e, para mais vos obrigar, vos "
        "saudamos com uma Salve Rainha.";
    t.salveRainha =
        "\n\nSalve, Rainha, Mãe de misericórdia, vida, doçura e esperança nossa, salve! "
        "A vós bradamos, os degredados filhos de Eva. A vós suspiramos, gemendo e "
        "chorando neste vale de lágrimas. Eia, pois, advogada nossa, esses vossos "
        "olhos misericordiosos a nós volvei; e, depois deste desterro, mostrai-nos "
        "Jesus, bendito fruto do vosso ventre. Ó clemente, ó piedosa, ó doce sempre "
        "Virgem Maria.\n"
        "V. Rogai por nós, santa Mãe de Deus.\n"
        "R. Para que sejamos dignos das promessas de Cristo. Amém.";
    // This prayer and the next two belong to the Chaplet of Divine Mercy. They end without
    // "Amém.", unlike the Creed, the Our Father and the Hail Mary above.
    t.eternoPai =
        "Eterno Pai, eu vos ofereço o Corpo e o Sangue, a Alma e a Divindade de vosso "
        "diletíssimo Filho, Nosso Senhor Jesus Cristo, em expiação dos nossos pecados "
        "e dos do mundo inteiro.";
    t.pelaSuaDolorosa =
        "Pela sua dolorosa Paixão, tende misericórdia de nós e do mundo inteiro.";
    t.deusSanto =
        "Deus Santo, Deus Forte, Deus Imortal, tende piedade de nós e do mundo inteiro.";
    // A note on repetition, not a prayer. It is kept as its own string, so the prayers themselves
    // carry no count.
    t.tresVezes = "(3 vezes)";
    t.sangueAgua =
        "Ó Sangue e Água, que jorrastes do Coração de Jesus como fonte de misericórdia "
        "para nós, eu confio em vós!";
    t.jesusEuConfio = "Jesus, eu confio em vós!";
    // Stands alone for places that need only the word. Several prayers, among them paiNosso,
    // aveMaria and gloria, already end with it, so putting this after one of those would say it
    // twice.
    t.amem = "Amém.";
    t.gracasADeus = "Graças a Deus.";
    // These five address Jesus as "tu" (tem, cura-me, salva-me), while the prayers above use "vós"
    // (tende, livrai-nos). The fifth is a statement that closes the four petitions.
    t.libertacao = {
        "Jesus, tem piedade de mim!",
        "Jesus, cura-me!",
        "Jesus, salva-me!",
        "Jesus, liberta-me!",
        "Se Jesus me libertar, serei verdadeiramente livre!",
    };

    // Position alone tells the sets apart: joyful is 0, sorrowful 1, glorious 2 and luminous 3,
    // each with five mysteries in order. So set 1, entry 3 is the carrying of the cross, the
    // fourth sorrowful mystery. Each sentence also speaks its own number and set, which means that
    // moving one calls for new wording too.
    t.misterios = {{
        {
            "No primeiro mistério gozoso contemplamos a Anunciação do Anjo a Nossa Senhora.",
            "No segundo mistério gozoso contemplamos a visita de Nossa Senhora à sua prima "
            "Santa Isabel.",
            "No terceiro mistério gozoso contemplamos o nascimento do Menino Jesus em Belém.",
            "No quarto mistério gozoso contemplamos a apresentação do Menino Jesus no Templo "
            "e a purificação de Nossa Senhora.",
            "No quinto mistério gozoso contemplamos a perda e o encontro do Menino Jesus no "
            "Templo.",
        },
        {
            "No primeiro mistério doloroso contemplamos a agonia de Nosso Senhor Jesus Cristo "
            "no Horto das Oliveiras.",
            "No segundo mistério doloroso contemplamos a flagelação de Nosso Senhor Jesus "
            "Cristo atado à coluna.",
            "No terceiro mistério doloroso contemplamos a coroação de espinhos de Nosso Senhor "
            "Jesus Cristo.",
            "No quarto mistério doloroso contemplamos Nosso Senhor Jesus Cristo carregando a "
            "cruz até o Calvário.",
            "No quinto mistério doloroso contemplamos a crucifixão e morte de Nosso Senhor "
            "Jesus Cristo.",
        },
        {
            "No primeiro mistério glorioso contemplamos a ressurreição de Nosso Senhor Jesus "
            "Cristo.",
            "No segundo mistério glorioso contemplamos a ascensão de Nosso Senhor Jesus Cristo "
            "ao Céu.",
            "No terceiro mistério glorioso contemplamos a vinda do Espírito Santo sobre Nossa "
            "Senhora e os Apóstolos.",
            "No quarto mistério glorioso contemplamos a assunção de Nossa Senhora ao Céu.",
            "No quinto mistério glorioso contemplamos a coroação de Nossa Senhora como Rainha "
            "do Céu e da terra.",
        },
        {
            "No primeiro mistério luminoso contemplamos o batismo de Jesus no rio Jordão.",
            "No segundo mistério luminoso contemplamos a autorrevelação de Jesus nas bodas de "
            "Caná.",
            "No terceiro mistério luminoso contemplamos o anúncio do Reino de Deus com o "
            "convite à conversão.",
            "No quarto mistério luminoso contemplamos a transfiguração de Jesus no monte Tabor.",
            "No quinto mistério luminoso contemplamos a instituição da Eucaristia.",
        },
    }};

    // Each of the 18 entries is one string: "V. " and the call, a single line break, then "R. "
    // and the answer. Three entries in a row share the call "Jesus, Maria e José", so the call
    // alone does not identify an entry. Some entries span two literals; the comma is what ends an
    // entry, and leaving one out would silently merge two of them.
    t.jaculatorias = {
        "V. Louvado seja Nosso Senhor Jesus Cristo.\nR. Para sempre seja louvado.",
        "V. Ó Maria concebida sem pecado,\nR. rogai por nós, que recorremos a vós.",
        "V. Sagrado Coração de Jesus,\nR. eu confio em vós.",
        "V. Doce Coração de Maria,\nR. sede a minha salvação.",
        "V. Jesus, manso e humilde de coração,\nR. fazei o nosso coração semelhante ao vosso.",
        "V. Coração de Jesus, abrasado de amor por nós,\nR. inflamai o nosso coração de amor "
        "por vós.",
        "V. Imaculado Coração de Maria,\nR. rogai por nós.",
        "V. Jesus, Maria e José,\nR. eu vos dou o coração e a alma minha.",
        "V. Jesus, Maria e José,\nR. assisti-me na última agonia.",
        "V. Jesus, Maria e José,\nR. expire em paz convosco a alma minha.",
        "V. Meu Deus, eu creio, adoro, espero e amo-vos.\nR. Peço-vos perdão pelos que não "
        "creem, não adoram, não esperam e não vos amam.",
        "V. Graças e louvores se deem a todo momento\nR. ao Santíssimo e Diviníssimo "
        "Sacramento.",
        "V. Virgem Maria, Mãe de Jesus,\nR. fazei-nos santos.",
        "V. Rainha do Santíssimo Rosário,\nR. rogai por nós.",
        "V. São José, esposo da Virgem Maria,\nR. rogai por nós.",
        "V. São Miguel Arcanjo,\nR. defendei-nos no combate.",
        "V. Meu Jesus,\nR. misericórdia.",
        "V. Dai-lhes, Senhor, o eterno descanso,\nR. e a luz perpétua os ilumine.",
    };

    t.ladainha = ladainhaPt();
    // Must stay the last assignment: coroinhaPt is given the record as filled so far, and a field
    // set below this line would not yet have its text during the call. The coroinha member itself
    // is still in its initial state then, since the result is stored only after the call returns.
    t.coroinha = coroinhaPt(t);
    return t;
}

}  // namespace

// The one function here that other source files can call; the rest is in the unnamed namespace. It
// returns a reference to a single shared object, so callers may hold on to it without copying
// while the program runs, and can't alter the texts through it.
const LanguageTexts& textsPt() {
    // Built on the first call and reused by every later one. The language guarantees that threads
    // arriving together during that first call wait for one build() to finish instead of each
    // running their own. Should build() throw, for instance when memory runs out, nothing is kept
    // and the next call tries again.
    static const LanguageTexts texts = build();
    return texts;
}

}  // namespace terco::content
