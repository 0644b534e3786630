// A Coroinha da Santíssima Virgem, em português do Brasil.
//
// These texts also decide the beads of every language: only the Our Father
// entry may contain "Pai Nosso" (hence the capital N) and only the Hail Mary
// entry "Ave Maria". Elsewhere write "Virgem Maria", "Eu vos saúdo, Maria".
// The narration reads these very strings.
#include <algorithm>

#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// The rosary shows some Portuguese prayers after two blank lines; the Crown
// shows the same words without them.
std::string withoutLeadingBreaks(const std::string& text) {
    // find_first_not_of gives the index of the first character that is not a newline, so
    // "\n\nCreio" gives 2 and the result is "Creio". For an empty text, or one made only of
    // newlines, it gives npos, and substr throws std::out_of_range when the start lies past the
    // end. Taking the smaller of npos and size() makes the start equal to the length, which is
    // allowed and returns an empty string. Spaces and carriage returns stop the trimming, and
    // breaks further inside the text are kept.
    return text.substr(std::min(text.find_first_not_of('\n'), text.size()));
}

// Fills the same fields as the other languages, but these strings have a second use: buildCoroinha
// searches the resulting entries for the bead markers even when another language is shown. The
// search covers the prayers borrowed from fixed as much as the literals typed here. A shared text
// that gained the words "Pai Nosso" or "Ave Maria" would light an extra bead in every language,
// unless it stood in the first three entries, which are passed over.
CoroinhaParts partsPt(const LanguageTexts& fixed) {
    CoroinhaParts p;
    p.sinalDaCruz = fixed.sinalDaCruz;
    // Trimming works on a new string and leaves fixed untouched, so the rosary keeps its blank
    // lines. The creed below gets the same treatment; the other borrowed prayers are passed on as
    // they are.
    p.vindeEspiritoSanto = withoutLeadingBreaks(fixed.vindeEspiritoSanto);
    p.leitura =
        "Apareceu no céu um grande sinal: uma mulher vestida de sol, tendo a lua "
        "debaixo dos pés e sobre a cabeça uma coroa de doze estrelas. (Ap 12,1)";
    p.dignare =
        "V. Dignai-vos conceder-me que vos louve, ó Virgem sagrada.\n"
        "R. Dai-me virtude contra os vossos inimigos.";
    p.credo = withoutLeadingBreaks(fixed.credo);

    p.coroas = {
        "Primeira coroa: coroa de excelência\n\n"
        "Em honra da maternidade divina da Santíssima Virgem, de sua virgindade "
        "inefável, de sua pureza sem mancha e de suas inumeráveis virtudes.",
        "Segunda coroa: coroa de poder\n\n"
        "Em honra da realeza da Santíssima Virgem, de sua magnificência, de sua "
        "mediação universal e da força do seu império.",
        "Terceira coroa: coroa de bondade\n\n"
        "Em honra da misericórdia da Santíssima Virgem para com os pecadores, os "
        "pobres, os justos e os agonizantes.",
    };
    // Spelled out here, so a change to fixed.paiNosso does not reach the Crown. The search is
    // case-sensitive: with "Pai nosso" it would find nothing, the large beads that depend on this
    // text would go out, and later beads would get lower numbers because the counter moves only on
    // a match.
    p.paiNosso =
        "Pai Nosso, que estais nos céus, santificado seja o vosso nome; venha a nós o "
        "vosso reino; seja feita a vossa vontade, assim na terra como no céu. O pão "
        "nosso de cada dia nos dai hoje; perdoai-nos as nossas ofensas, assim como nós "
        "perdoamos a quem nos tem ofendido; e não nos deixeis cair em tentação, mas "
        "livrai-nos do mal. Amém.";
    // The small beads depend on this borrowed text holding "Ave Maria" exactly, with one space and
    // no comma; "Ave, Maria" would not match. If a text held both markers, buildCoroinha would
    // still make it a small bead, because it tests for the Hail Mary first when choosing the size.
    p.aveMaria = fixed.aveMaria;
    // "Virgem Maria" is harmless here because the whole phrase "Ave Maria" has to appear, not just
    // the name. A praise that did contain it would count as a bead: with three beads already
    // counted it would take number 4, and the next true bead would become 5 instead of 4.
    p.louvores = {
        // Coroa de excelência
        "Bem-aventurada sois, ó Virgem Maria, que trouxestes em vosso seio o Senhor, "
        "Criador do mundo; destes à luz aquele que vos formou e permaneceis virgem "
        "para sempre.",
        "Ó santa e imaculada virgindade, não sei com que louvores vos possa exaltar, "
        "pois trouxestes em vosso seio aquele que os céus não podem conter.",
        "Sois toda formosa, ó Virgem Maria, e em vós não há mancha alguma.",
        "Tendes mais virtudes, ó Virgem, do que há estrelas no céu.",
        // Coroa de poder
        "Glória a vós, ó Imperatriz do mundo; levai-nos convosco às alegrias do céu.",
        "Glória a vós, ó Tesoureira das graças do Senhor; fazei-nos participar dos "
        "vossos tesouros.",
        "Glória a vós, ó Medianeira entre Deus e os homens; por vós nos seja propício "
        "o Todo-Poderoso.",
        "Glória a vós, que destruís as heresias e esmagais os demônios; sede a nossa "
        "guia amorosa.",
        // Coroa de bondade
        "Glória a vós, ó Refúgio dos pecadores; intercedei por nós junto de Deus.",
        "Glória a vós, ó Mãe dos órfãos; tornai-nos propício o Todo-Poderoso.",
        "Glória a vós, ó Alegria dos justos; levai-nos convosco às alegrias do céu.",
        "Glória a vós, auxílio sempre pronto na vida e na morte; levai-nos convosco "
        "ao reino do céu.",
    };
    p.alegraiVos =
        "V. Alegrai-vos, ó Virgem Maria.\n"
        "R. Alegrai-vos mil vezes.";
    p.gloria = fixed.gloria;

    p.sobVossaProtecao =
        "À vossa proteção recorremos, santa Mãe de Deus; não desprezeis as nossas "
        "súplicas em nossas necessidades, mas livrai-nos sempre de todos os perigos, "
        "ó Virgem gloriosa e bendita. Amém.";
    p.oracaoMontfort =
        "Oremos. Eu vos saúdo, Maria, Filha de Deus Pai; eu vos saúdo, Maria, Mãe de "
        "Deus Filho; eu vos saúdo, Maria, Esposa do Espírito Santo; eu vos saúdo, "
        "Maria, Templo da Santíssima Trindade; eu vos saúdo, Maria, minha Senhora, meu "
        "bem, meu amor, Rainha do meu coração, minha Mãe, minha vida, minha doçura e "
        "minha mais querida esperança, meu coração e minha alma! Sou todo vosso, e "
        "tudo o que tenho é vosso, ó Virgem bendita sobre todas as coisas. Esteja, "
        "pois, em mim a vossa alma para engrandecer o Senhor; esteja em mim o vosso "
        "espírito para se alegrar em Deus. Ponde-vos, ó Virgem fiel, como um selo "
        "sobre o meu coração, para que em vós e por vós eu seja fiel a Deus. "
        "Concedei, ó Virgem cheia de bondade, que eu seja do número daqueles que "
        "amais, ensinais, guiais, sustentais e protegeis como vossos filhos. Fazei "
        "que, por vosso amor, eu despreze todas as consolações da terra e me apegue "
        "sempre às do céu, até que, pelo Espírito Santo, vosso fidelíssimo Esposo, e "
        "por vós, sua fidelíssima Esposa, Jesus Cristo, vosso Filho, seja formado em "
        "mim para a glória do Pai. Amém.";
    // Words close to a marker do not trigger it. "Glória ao Pai, e ao Filho" has a comma after
    // "Pai", and "nossos pais" has the words in the other order and in lower case. Both markers
    // are plain ASCII, so the accented letters around them play no part in the search.
    p.magnificat =
        "A minha alma engrandece o Senhor, e se alegrou o meu espírito em Deus, meu "
        "Salvador, pois ele viu a pequenez de sua serva; desde agora as gerações hão "
        "de chamar-me de bendita. O Poderoso fez em mim maravilhas, e Santo é o seu "
        "nome! Seu amor, de geração em geração, chega a todos que o respeitam. "
        "Demonstrou o poder de seu braço, dispersou os orgulhosos; derrubou os "
        "poderosos de seus tronos e os humildes exaltou. De bens saciou os famintos e "
        "despediu, sem nada, os ricos. Acolheu Israel, seu servidor, fiel ao seu "
        "amor, como havia prometido aos nossos pais, em favor de Abraão e de seus "
        "filhos, para sempre. Glória ao Pai, e ao Filho, e ao Espírito Santo. Como "
        "era no princípio, agora e sempre. Amém.";
    // Kept apart from the shared Portuguese text, so each can be edited without the other. The
    // newline before "V." and the one before "R." set the two closing lines below the prayer
    // within the same string.
    p.salveRainha =
        "Salve, Rainha, Mãe de misericórdia, vida, doçura e esperança nossa, salve! "
        "A vós bradamos, os degredados filhos de Eva. A vós suspiramos, gemendo e "
        "chorando neste vale de lágrimas. Eia, pois, advogada nossa, esses vossos "
        "olhos misericordiosos a nós volvei; e, depois deste desterro, mostrai-nos "
        "Jesus, bendito fruto do vosso ventre. Ó clemente, ó piedosa, ó doce sempre "
        "Virgem Maria.\n"
        "V. Rogai por nós, santa Mãe de Deus.\n"
        "R. Para que sejamos dignos das promessas de Cristo.";
    p.lembraiVos =
        "Lembrai-vos, ó piíssima Virgem Maria, que nunca se ouviu dizer que algum "
        "daqueles que têm recorrido à vossa proteção, implorado a vossa assistência e "
        "reclamado o vosso socorro fosse por vós desamparado. Animado eu, pois, com "
        "igual confiança, a vós, ó Virgem entre todas singular, como a Mãe recorro, "
        "de vós me valho e, gemendo sob o peso dos meus pecados, me prostro a vossos "
        "pés. Não desprezeis as minhas súplicas, ó Mãe do Verbo de Deus humanado, mas "
        "dignai-vos de as ouvir propícia e de me alcançar o que vos rogo. Amém.";
    p.mariaMaeDaGraca =
        "Maria, Mãe da graça, Mãe de misericórdia, defendei-nos do inimigo e "
        "recebei-nos na hora da morte. Amém.";
    p.oSenhoraMinha =
        "Ó Senhora minha, ó minha Mãe, eu me ofereço todo a vós e, em prova da minha "
        "devoção para convosco, vos consagro neste dia os meus olhos, os meus "
        "ouvidos, a minha boca, o meu coração e inteiramente todo o meu ser. E porque "
        "assim sou vosso, ó incomparável Mãe, guardai-me e defendei-me como coisa e "
        "propriedade vossa. Amém.";
    p.mariaConcebida =
        "Ó Maria concebida sem pecado, rogai por nós, que recorremos a vós.";
    p.doceCoracao = "Doce Coração de Maria, sede a minha salvação.";
    p.jesusMariaJose =
        "Jesus, Maria e José, eu vos dou o coração e a alma minha.\n"
        "Jesus, Maria e José, assisti-me na última agonia.\n"
        "Jesus, Maria e José, expire em paz convosco a alma minha.";
    p.oracaoFinal =
        "Oremos. Concedei aos vossos servos, nós vos pedimos, Senhor Deus, que gozemos "
        "de perpétua saúde de alma e de corpo e, pela gloriosa intercessão da "
        "bem-aventurada sempre Virgem Maria, sejamos livres da presente tristeza e "
        "gozemos da eterna alegria. Por Cristo, nosso Senhor. Amém.";
    // Narration is looked up by entry number in buildCoroinha, not by wording. Changing a text
    // such as this one leaves that lookup as it was, so the spoken words have to be brought into
    // line separately.
    p.bencao =
        "V. O Senhor nos abençoe, nos livre de todo o mal e nos conduza à vida eterna.\n"
        "R. Amém.";
    p.emNomeDoPai = fixed.emNomeDoPai;
    return p;
}

}  // namespace

// Every language relies on this array, since buildCoroinha reads it through textsPt() whatever
// language is chosen. An entry out of place here would therefore move beads in the other languages
// too, while the same slip in a translation would only put the wrong words beside a bead.
std::array<std::string, coroinhaEntries> coroinhaPt(const LanguageTexts& fixed) {
    return assembleCoroinha(partsPt(fixed));
}

}  // namespace terco::content
