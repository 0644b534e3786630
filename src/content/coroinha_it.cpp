// La Coroncina della Beata Vergine, in italiano. Entry n is the same prayer
// as entry n of the Portuguese Crown, which decides the beads.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// Produces the Italian entries of the Crown in two steps. coroinhaPartsIt collects the texts under
// field names common to the languages, and coroinhaIt gives them to assembleCoroinha, which lays
// them out as the array. The field names stay Portuguese here too, because they say which prayer
// is meant and not in which language it is written. Borrowed prayers come from fixed, which must
// already be filled; the others are literals in the function. The beads are not decided here, so
// Italian wording has no effect on them.
CoroinhaParts coroinhaPartsIt(const LanguageTexts& fixed) {
    CoroinhaParts p;
    p.sinalDaCruz = fixed.sinalDaCruz;
    p.vindeEspiritoSanto = fixed.vindeEspiritoSanto;
    p.leitura =
        "Nel cielo apparve un segno grandioso: una donna vestita di sole, con la "
        "luna sotto i suoi piedi e, sul capo, una corona di dodici stelle. (Ap 12,1)";
    p.dignare =
        "V. Fa' che io ti lodi, o Vergine sacrata.\n"
        "R. Dammi forza contro i tuoi nemici.";
    p.credo = fixed.credo;

    // What separates one crown from the next is the comma after each closing quote. The first item
    // spans four literals and is still one string, so dropping the comma after "innumerevoli
    // virtù." would merge the first two crowns and leave the list one short, without a syntax
    // error.
    p.coroas = {
        "Prima corona: corona di eccellenza\n\n"
        "In onore della divina maternità della Santissima Vergine, della sua "
        "ineffabile verginità, della sua purezza senza macchia e delle sue "
        "innumerevoli virtù.",
        "Seconda corona: corona di potenza\n\n"
        "In onore della regalità della Santissima Vergine, della sua magnificenza, "
        "della sua mediazione universale e della forza del suo dominio.",
        "Terza corona: corona di bontà\n\n"
        "In onore della misericordia della Santissima Vergine verso i peccatori, i "
        "poveri, i giusti e i moribondi.",
    };
    p.paiNosso = fixed.paiNosso;
    p.aveMaria = fixed.aveMaria;
    // This order is shared with the other languages, so item i is the same praise in each of them.
    // The praise about the stars is item 3 counted from 0, the last of eccellenza, and the one to
    // the Imperatrice is item 4, the first of potenza. Exchanging those two would put each under
    // the wrong crown, as 3 / 4 is 0 and 4 / 4 is 1.
    p.louvores = {
        // Corona di eccellenza
        "Beata sei tu, o Vergine Maria, che hai portato nel grembo il Signore, "
        "Creatore del mondo; hai generato colui che ti ha creata e rimani vergine in "
        "eterno.",
        "O santa e immacolata verginità, non so con quali lodi esaltarti, perché hai "
        "portato nel tuo grembo colui che i cieli non possono contenere.",
        "Tutta bella sei, o Vergine Maria, e in te non c'è macchia.",
        "Le tue virtù, o Vergine, superano il numero delle stelle del cielo.",
        // Corona di potenza
        "Gloria a te, o Imperatrice del mondo: conducici con te alle gioie del cielo.",
        "Gloria a te, o Tesoriera delle grazie del Signore: rendici partecipi dei tuoi "
        "tesori.",
        "Gloria a te, o Mediatrice tra Dio e gli uomini: per mezzo tuo ci sia propizio "
        "l'Onnipotente.",
        "Gloria a te, che distruggi le eresie e schiacci i demoni: sii nostra guida "
        "amorosa.",
        // Corona di bontà
        "Gloria a te, o Rifugio dei peccatori: intercedi per noi presso Dio.",
        "Gloria a te, o Madre degli orfani: rendici propizio l'Onnipotente.",
        "Gloria a te, o Gioia dei giusti: conducici con te alle gioie del cielo.",
        "Gloria a te, aiuto sempre pronto nella vita e nella morte: conducici con te "
        "nel regno dei cieli.",
    };
    p.alegraiVos =
        "V. Rallegrati, o Vergine Maria.\n"
        "R. Rallegrati mille volte.";
    p.gloria = fixed.gloria;

    p.sobVossaProtecao =
        "Sotto la tua protezione cerchiamo rifugio, santa Madre di Dio: non "
        "disprezzare le suppliche di noi che siamo nella prova, e liberaci da ogni "
        "pericolo, o Vergine gloriosa e benedetta. Amen.";
    // The five greetings "ave, Maria" in this text light no bead. buildCoroinha runs its search on
    // the Portuguese entry, where this prayer is worded differently, and its pattern "Ave Maria"
    // has a capital A and no comma. Apostrophes as in "Fa'" need no escape inside double quotes,
    // but a straight double quote would end the literal.
    p.oracaoMontfort =
        "Preghiamo. Ave, Maria, Figlia di Dio Padre; ave, Maria, Madre di Dio Figlio; "
        "ave, Maria, Sposa dello Spirito Santo; ave, Maria, Tempio della Santissima "
        "Trinità; ave, Maria, mia Signora, mio bene, mio amore, Regina del mio cuore, "
        "Madre, vita, dolcezza e speranza mia carissima, mio cuore e anima mia! Io "
        "sono tutto tuo, e tutto ciò che ho è tuo, o Vergine benedetta sopra ogni "
        "cosa. Sia dunque in me la tua anima per magnificare il Signore; sia in me il "
        "tuo spirito per esultare in Dio. Mettiti, o Vergine fedele, come un sigillo "
        "sul mio cuore, affinché in te e per te io sia trovato fedele a Dio. "
        "Concedimi, o Vergine benignissima, di essere nel numero di coloro che tu ami, "
        "istruisci, guidi, nutri e proteggi come figli. Fa' che per amor tuo io "
        "disprezzi ogni consolazione terrena e aderisca sempre a quelle celesti, "
        "finché, per mezzo dello Spirito Santo, tuo fedelissimo Sposo, e per mezzo "
        "tuo, sua fedelissima Sposa, sia formato in me Gesù Cristo, tuo Figlio, a "
        "gloria del Padre. Amen.";
    p.magnificat =
        "L'anima mia magnifica il Signore e il mio spirito esulta in Dio, mio "
        "salvatore, perché ha guardato l'umiltà della sua serva. D'ora in poi tutte "
        "le generazioni mi chiameranno beata. Grandi cose ha fatto in me "
        "l'Onnipotente e Santo è il suo nome: di generazione in generazione la sua "
        "misericordia si stende su quelli che lo temono. Ha spiegato la potenza del "
        "suo braccio, ha disperso i superbi nei pensieri del loro cuore; ha rovesciato "
        "i potenti dai troni, ha innalzato gli umili; ha ricolmato di beni gli "
        "affamati, ha rimandato i ricchi a mani vuote. Ha soccorso Israele, suo servo, "
        "ricordandosi della sua misericordia, come aveva promesso ai nostri padri, ad "
        "Abramo e alla sua discendenza, per sempre. Gloria al Padre e al Figlio e allo "
        "Spirito Santo. Come era nel principio, e ora e sempre, nei secoli dei secoli. "
        "Amen.";
    // Read from the shared Italian texts, while the English, Spanish and Portuguese files write
    // this prayer out for the Crown. An edit to the shared text therefore changes the Crown in
    // Italian, and any versicle or line break it holds comes along, since nothing is trimmed here.
    p.salveRainha = fixed.salveRainha;
    p.lembraiVos =
        "Ricordati, o piissima Vergine Maria, che non si è mai udito al mondo che "
        "alcuno sia ricorso alla tua protezione, abbia implorato il tuo aiuto, chiesto "
        "il tuo soccorso, e sia stato abbandonato. Animato da tale confidenza, a te "
        "ricorro, o Madre, Vergine delle vergini; a te vengo e, peccatore contrito, mi "
        "prostro ai tuoi piedi. Non volere, o Madre del Verbo, disprezzare le mie "
        "preghiere, ma ascoltami propizia ed esaudiscimi. Amen.";
    p.mariaMaeDaGraca =
        "Maria, Madre di grazia, Madre di misericordia, difendici dal nemico e "
        "accoglici nell'ora della morte. Amen.";
    p.oSenhoraMinha =
        "O Signora mia, o Madre mia, io mi offro tutto a te e, per dimostrarti la mia "
        "devozione, ti consacro in questo giorno i miei occhi, le mie orecchie, la mia "
        "bocca, il mio cuore e tutto me stesso. Poiché dunque sono tuo, o buona Madre, "
        "custodiscimi e difendimi come cosa e proprietà tua. Amen.";
    p.mariaConcebida =
        "O Maria, concepita senza peccato, prega per noi che ricorriamo a te.";
    p.doceCoracao = "Dolce Cuore di Maria, siate la salvezza dell'anima mia.";
    p.jesusMariaJose =
        "Gesù, Giuseppe e Maria, vi dono il cuore e l'anima mia.\n"
        "Gesù, Giuseppe e Maria, assistetemi nell'ultima agonia.\n"
        "Gesù, Giuseppe e Maria, spiri in pace con voi l'anima mia.";
    p.oracaoFinal =
        "Preghiamo. Concedi ai tuoi fedeli, Signore Dio nostro, di godere sempre la "
        "salute del corpo e dello spirito; per la gloriosa intercessione di Maria "
        "santissima, sempre vergine, salvaci dai mali che ora ci rattristano e "
        "guidaci alla gioia senza fine. Per Cristo nostro Signore. Amen.";
    // The first two literals form one line of the prayer: the break in the source after "vita " is
    // not a line break in the text. Only the newline character after "eterna." starts a new line,
    // which leaves the response on its own.
    p.bencao =
        "V. Il Signore ci benedica, ci preservi da ogni male e ci conduca alla vita "
        "eterna.\n"
        "R. Amen.";
    p.emNomeDoPai = fixed.emNomeDoPai;
    return p;
}

}  // namespace

// Adds no check of its own: a field that coroinhaPartsIt left out would go to assembleCoroinha
// just as CoroinhaParts initialises it. When a field is added to that type, each language's
// function has to set it as well.
std::array<std::string, coroinhaEntries> coroinhaIt(const LanguageTexts& fixed) {
    return assembleCoroinha(coroinhaPartsIt(fixed));
}

}  // namespace terco::content
