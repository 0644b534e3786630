// Italian texts of the four chaplets, in the wording of the Italian Bishops'
// Conference prayed today (the Our Father of the 2020 Missal: "come anche noi
// li rimettiamo", "non abbandonarci alla tentazione"). As the faithful pray
// it, the Italian Salve Regina ends with the prayer itself, without versicle.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// The Litany of Loreto as prayed today, with Mother of the Church (2018) and
// the invocations of 2020 (Mother of Mercy, Mother of Hope, Solace of
// Migrants). Entry n is the same line as in Portuguese; slots 70 to 81 stay
// empty because the litany has 69 lines.
std::array<std::string, 81> litanieIt() {
    return {
        "LITANIE LAURETANE",
        // 2-6
        "Signore, pietà, \nR. Signore, pietà.",
        "Cristo, pietà, \nR. Cristo, pietà.",
        "Signore, pietà, \nR. Signore, pietà.",
        "Cristo, ascoltaci, \nR. Cristo, ascoltaci.",
        "Cristo, esaudiscici, \nR. Cristo, esaudiscici.",
        // 7-10
        "Padre del cielo, che sei Dio, \nR. abbi pietà di noi.",
        "Figlio, Redentore del mondo, che sei Dio, \nR. abbi pietà di noi.",
        "Spirito Santo, che sei Dio, \nR. abbi pietà di noi.",
        "Santa Trinità, unico Dio, \nR. abbi pietà di noi.",
        // 11-13
        "Santa Maria, \nR. prega per noi.",
        "Santa Madre di Dio, \nR. prega per noi.",
        "Santa Vergine delle vergini, \nR. prega per noi.",
        // 14-27
        "Madre di Cristo, \nR. prega per noi.",
        "Madre della Chiesa, \nR. prega per noi.",
        "Madre di misericordia, \nR. prega per noi.",
        "Madre della divina grazia, \nR. prega per noi.",
        "Madre della speranza, \nR. prega per noi.",
        "Madre purissima, \nR. prega per noi.",
        "Madre castissima, \nR. prega per noi.",
        "Madre sempre vergine, \nR. prega per noi.",
        "Madre immacolata, \nR. prega per noi.",
        "Madre degna d'amore, \nR. prega per noi.",
        "Madre ammirabile, \nR. prega per noi.",
        "Madre del buon consiglio, \nR. prega per noi.",
        "Madre del Creatore, \nR. prega per noi.",
        "Madre del Salvatore, \nR. prega per noi.",
        // 28-33
        "Vergine prudentissima, \nR. prega per noi.",
        "Vergine degna di onore, \nR. prega per noi.",
        "Vergine degna di lode, \nR. prega per noi.",
        "Vergine potente, \nR. prega per noi.",
        "Vergine clemente, \nR. prega per noi.",
        "Vergine fedele, \nR. prega per noi.",
        // 34-51
        "Specchio della santità divina, \nR. prega per noi.",
        "Sede della Sapienza, \nR. prega per noi.",
        "Causa della nostra letizia, \nR. prega per noi.",
        "Tempio dello Spirito Santo, \nR. prega per noi.",
        "Tabernacolo dell'eterna gloria, \nR. prega per noi.",
        "Dimora tutta consacrata a Dio, \nR. prega per noi.",
        "Rosa mistica, \nR. prega per noi.",
        "Torre di Davide, \nR. prega per noi.",
        "Torre d'avorio, \nR. prega per noi.",
        "Casa d'oro, \nR. prega per noi.",
        "Arca dell'alleanza, \nR. prega per noi.",
        "Porta del cielo, \nR. prega per noi.",
        "Stella del mattino, \nR. prega per noi.",
        "Salute degli infermi, \nR. prega per noi.",
        "Rifugio dei peccatori, \nR. prega per noi.",
        "Conforto dei migranti, \nR. prega per noi.",
        "Consolatrice degli afflitti, \nR. prega per noi.",
        "Aiuto dei cristiani, \nR. prega per noi.",
        // 52-64
        "Regina degli Angeli, \nR. prega per noi.",
        "Regina dei Patriarchi, \nR. prega per noi.",
        "Regina dei Profeti, \nR. prega per noi.",
        "Regina degli Apostoli, \nR. prega per noi.",
        "Regina dei Martiri, \nR. prega per noi.",
        "Regina dei veri cristiani, \nR. prega per noi.",
        "Regina delle Vergini, \nR. prega per noi.",
        "Regina di tutti i Santi, \nR. prega per noi.",
        "Regina concepita senza peccato originale, \nR. prega per noi.",
        "Regina assunta in cielo, \nR. prega per noi.",
        "Regina del santo Rosario, \nR. prega per noi.",
        "Regina della famiglia, \nR. prega per noi.",
        "Regina della pace, \nR. prega per noi.",
        // 65-67
        "Agnello di Dio, che togli i peccati del mondo, \nR. perdonaci, o Signore.",
        "Agnello di Dio, che togli i peccati del mondo, \nR. ascoltaci, o Signore.",
        "Agnello di Dio, che togli i peccati del mondo, \nR. abbi pietà di noi.",
        // 68-69
        "Prega per noi, santa Madre di Dio, \nR. e saremo degni delle promesse di "
        "Cristo.",
        "Preghiamo. Concedi ai tuoi fedeli, Signore Dio nostro, di godere sempre la "
        "salute del corpo e dello spirito; per la gloriosa intercessione di Maria "
        "santissima, sempre vergine, salvaci dai mali che ora ci rattristano e "
        "guidaci alla gioia senza fine. Per Cristo nostro Signore, \nR. Amen.",
        // 70-81: no further lines
    };
}

// Builds the Italian set in the same field order as the Spanish build(), which makes it easy to
// compare the two side by side. It is visible only in this source file, and textsIt() is its one
// caller.
LanguageTexts build() {
    // Starts from defaults; a field added to LanguageTexts needs its own line here too, since the
    // compiler will not point out that it is missing.
    LanguageTexts t;
    // Uses the impersonal infinitive "Fare clic", where the Spanish prompt speaks to the user
    // directly. It too says that the button is below the text.
    t.startPrompt = "Fare clic sul pulsante qui sotto per iniziare";
    // Set first because the next line reads it.
    t.sinalDaCruz = "Nel nome del Padre e del Figlio e dello Spirito Santo. Amen.";
    // Repeats the sign of the cross under a second name. If the two ever need different words,
    // give this field its own literal.
    t.emNomeDoPai = t.sinalDaCruz;
    // Four lines in one string, split by "\n": invocation, "V.", "R." and the prayer from
    // "Preghiamo". The parts have the same order and the same breaks as in Spanish, so a layout
    // that fits one fits the other.
    t.vindeEspiritoSanto =
        "Vieni, Santo Spirito, riempi i cuori dei tuoi fedeli e accendi in essi il "
        "fuoco del tuo amore.\n"
        "V. Manda il tuo Spirito e tutto sarà creato.\n"
        "R. E rinnoverai la faccia della terra.\n"
        "Preghiamo. O Dio, che hai illuminato i cuori dei tuoi fedeli con la luce "
        "dello Spirito Santo, concedici di gustare nello stesso Spirito la vera "
        "sapienza e di godere sempre del suo conforto. Per Cristo nostro Signore. "
        "Amen.";
    // Consists of the prayer alone, without the bracketed reminder to state one's intentions that
    // closes the Spanish text.
    t.oferecimento =
        "Divino Gesù, ti offriamo questo Rosario che stiamo per recitare, contemplando "
        "i misteri della nostra redenzione. Concedici, per intercessione della Vergine "
        "Maria, Madre di Dio e Madre nostra, le virtù necessarie per recitarlo bene e "
        "la grazia di acquistare le indulgenze di questa santa devozione.";
    // Runs on as a single paragraph. When rewrapping it, keep the space at the end of each quoted
    // piece, since adjacent literals are joined exactly as written.
    t.credo =
        "Io credo in Dio, Padre onnipotente, creatore del cielo e della terra; e in "
        "Gesù Cristo, suo unico Figlio, nostro Signore, il quale fu concepito di "
        "Spirito Santo, nacque da Maria Vergine, patì sotto Ponzio Pilato, fu "
        "crocifisso, morì e fu sepolto; discese agli inferi; il terzo giorno risuscitò "
        "da morte; salì al cielo, siede alla destra di Dio Padre onnipotente; di là "
        "verrà a giudicare i vivi e i morti. Credo nello Spirito Santo, la santa "
        "Chiesa cattolica, la comunione dei santi, la remissione dei peccati, la "
        "risurrezione della carne, la vita eterna. Amen.";
    // The wording follows the Missal named at the top, so "come anche noi li rimettiamo" and "non
    // abbandonarci alla tentazione" are deliberate and should not be turned back into the older
    // form.
    t.paiNosso =
        "Padre nostro, che sei nei cieli, sia santificato il tuo nome, venga il tuo "
        "regno, sia fatta la tua volontà, come in cielo così in terra. Dacci oggi il "
        "nostro pane quotidiano, e rimetti a noi i nostri debiti come anche noi li "
        "rimettiamo ai nostri debitori, e non abbandonarci alla tentazione, ma "
        "liberaci dal male. Amen.";
    // Includes the petition "Santa Maria" and the final "Amen.", so a single use of this field is
    // one complete Hail Mary.
    t.aveMaria =
        "Ave, o Maria, piena di grazia, il Signore è con te. Tu sei benedetta fra le "
        "donne e benedetto è il frutto del tuo seno, Gesù. Santa Maria, Madre di Dio, "
        "prega per noi peccatori, adesso e nell'ora della nostra morte. Amen.";
    // Complete with the answer "Come era nel principio" and "Amen."; nothing has to be added after
    // it.
    t.gloria =
        "Gloria al Padre e al Figlio e allo Spirito Santo. Come era nel principio, e "
        "ora e sempre, nei secoli dei secoli. Amen.";
    // Stops without "Amen.", like the Spanish one.
    t.meuJesus =
        "Gesù mio, perdona le nostre colpe, preservaci dal fuoco dell'inferno, porta in "
        "cielo tutte le anime, specialmente le più bisognose della tua misericordia.";
    // Leads into the next prayer by name, "ti salutiamo con una Salve Regina", so salveRainha has
    // to follow it directly.
    t.agradecimento =
        "Ti rendiamo infinite grazie, Sovrana Regina, per i benefici che ogni giorno "
        "riceviamo dalle tue mani generose. Degnati, ora e sempre, di prenderci sotto "
        "la tua potente protezione e, per più obbligarti, ti salutiamo con una Salve "
        "Regina.";
    t.salveRainha =
        "Salve, Regina, Madre di misericordia, vita, dolcezza e speranza nostra, "
        "salve. A te ricorriamo, esuli figli di Eva; a te sospiriamo, gementi e "
        "piangenti in questa valle di lacrime. Orsù dunque, avvocata nostra, rivolgi "
        "a noi gli occhi tuoi misericordiosi. E mostraci, dopo questo esilio, Gesù, "
        "il frutto benedetto del tuo seno. O clemente, o pia, o dolce Vergine Maria.";
    // The offering that opens each decade of the Divine Mercy chaplet; pelaSuaDolorosa is the part
    // repeated on the beads after it.
    t.eternoPai =
        "Eterno Padre, io ti offro il Corpo e il Sangue, l'Anima e la Divinità del tuo "
        "dilettissimo Figlio e Signore nostro Gesù Cristo, in espiazione dei nostri "
        "peccati e di quelli del mondo intero.";
    // Holds one repetition only, so whoever shows or counts the ten has to supply the number.
    t.pelaSuaDolorosa =
        "Per la sua dolorosa Passione, abbi misericordia di noi e del mondo intero.";
    // Also a single repetition; the threefold saying at the end of the chaplet is not spelled out
    // in the string.
    t.deusSanto =
        "Santo Dio, Santo Forte, Santo Immortale, abbi pietà di noi e del mondo intero.";
    // Text for the reader, brackets included. The number is part of the literal, so it cannot
    // serve for any other count.
    t.tresVezes = "(3 volte)";
    // Closes with "confido in te!", so adding jesusEuConfio behind it would repeat the same act of
    // trust.
    t.sangueAgua =
        "O Sangue e Acqua, che scaturisti dal Cuore di Gesù come sorgente di "
        "misericordia per noi, confido in te!";
    // Has an exclamation mark where the Spanish text ends in a full stop, so comparisons or
    // trimming by final punctuation would differ between languages.
    t.jesusEuConfio = "Gesù, confido in te!";
    // Useful after texts that lack it; in Italian that includes the Salve Regina, which in Spanish
    // already brings its own.
    t.amem = "Amen.";
    // Stands alone as a closing response, with no marker in front of it.
    t.gracasADeus = "Rendiamo grazie a Dio.";
    // Same arrangement as in Spanish: four petitions, then the sentence beginning with "Se Gesù mi
    // libera". The fifth place is the one that differs in kind, so keep it there when editing.
    t.libertacao = {
        "Gesù, abbi pietà di me!",
        "Gesù, guariscimi!",
        "Gesù, salvami!",
        "Gesù, liberami!",
        "Se Gesù mi libera, sarò veramente libero!",
    };

    // The outer order is joyful, sorrowful, glorious, luminous, with five sentences in each, as in
    // Spanish; this lets one pair of positions mean the same mystery in both languages. For
    // example, the second entry of the fourth group is the wedding at Cana in each. The ordinal
    // and the name of the group are written into every sentence, so they have to be changed along
    // with any move.
    t.misterios = {{
        {
            "Nel primo mistero gaudioso si contempla l'annunciazione dell'Angelo a Maria "
            "Vergine.",
            "Nel secondo mistero gaudioso si contempla la visita di Maria Santissima a "
            "santa Elisabetta.",
            "Nel terzo mistero gaudioso si contempla la nascita di Gesù nella grotta di "
            "Betlemme.",
            "Nel quarto mistero gaudioso si contempla la presentazione di Gesù al tempio "
            "da parte di Maria e Giuseppe.",
            "Nel quinto mistero gaudioso si contempla il ritrovamento di Gesù nel tempio.",
        },
        {
            "Nel primo mistero doloroso si contempla l'agonia di Gesù nell'orto degli "
            "ulivi.",
            "Nel secondo mistero doloroso si contempla la flagellazione di Gesù legato "
            "alla colonna.",
            "Nel terzo mistero doloroso si contempla l'incoronazione di spine di Gesù.",
            "Nel quarto mistero doloroso si contempla il viaggio al Calvario di Gesù "
            "carico della croce.",
            "Nel quinto mistero doloroso si contempla la crocifissione e morte di Gesù.",
        },
        {
            "Nel primo mistero glorioso si contempla la risurrezione di Gesù.",
            "Nel secondo mistero glorioso si contempla l'ascensione di Gesù al cielo.",
            "Nel terzo mistero glorioso si contempla la discesa dello Spirito Santo su "
            "Maria e gli Apostoli nel cenacolo.",
            "Nel quarto mistero glorioso si contempla l'assunzione di Maria al cielo.",
            "Nel quinto mistero glorioso si contempla l'incoronazione di Maria Regina del "
            "cielo e della terra.",
        },
        {
            "Nel primo mistero luminoso si contempla il battesimo di Gesù nel Giordano.",
            "Nel secondo mistero luminoso si contempla l'autorivelazione di Gesù alle "
            "nozze di Cana.",
            "Nel terzo mistero luminoso si contempla l'annuncio del Regno di Dio con "
            "l'invito alla conversione.",
            "Nel quarto mistero luminoso si contempla la trasfigurazione di Gesù sul "
            "monte Tabor.",
            "Nel quinto mistero luminoso si contempla l'istituzione dell'Eucaristia.",
        },
    }};

    // The eighteen entries pair up by position with the Spanish ones, though not always word for
    // word. In the twelfth the response finishes the sentence begun by the versicle, "ogni
    // momento" and then "il santissimo e divinissimo Sacramento", so the missing punctuation
    // before the line break is intended and the two halves cannot be shown apart. Each string has
    // exactly one "\n", right before "R.".
    t.jaculatorias = {
        "V. Sia lodato Gesù Cristo.\nR. Sempre sia lodato.",
        "V. O Maria, concepita senza peccato,\nR. prega per noi che ricorriamo a te.",
        "V. Sacro Cuore di Gesù,\nR. confido in te.",
        "V. Dolce Cuore di Maria,\nR. siate la salvezza dell'anima mia.",
        "V. Gesù, mite e umile di cuore,\nR. rendi il nostro cuore simile al tuo.",
        "V. Cuore di Gesù, ardente d'amore per noi,\nR. infiamma il nostro cuore "
        "d'amore per te.",
        "V. Cuore Immacolato di Maria,\nR. prega per noi.",
        "V. Gesù, Giuseppe e Maria,\nR. vi dono il cuore e l'anima mia.",
        "V. Gesù, Giuseppe e Maria,\nR. assistetemi nell'ultima agonia.",
        "V. Gesù, Giuseppe e Maria,\nR. spiri in pace con voi l'anima mia.",
        "V. Mio Dio, io credo, adoro, spero e ti amo.\nR. Ti chiedo perdono per quelli "
        "che non credono, non adorano, non sperano e non ti amano.",
        "V. Sia lodato e ringraziato ogni momento\nR. il santissimo e divinissimo "
        "Sacramento.",
        "V. Vergine Maria, Madre di Gesù,\nR. fateci santi.",
        "V. Regina del santo Rosario,\nR. prega per noi.",
        "V. San Giuseppe, sposo della Vergine Maria,\nR. prega per noi.",
        "V. San Michele Arcangelo,\nR. difendici nella battaglia.",
        "V. Gesù mio,\nR. misericordia.",
        "V. L'eterno riposo dona loro, o Signore,\nR. e splenda ad essi la luce "
        "perpetua.",
    };

    // Takes no input from the other fields; its place before coroinhaIt(t) is what matters.
    t.ladainha = litanieIt();
    // Receives the object with all the assignments above already made. A new field that this call
    // should be able to see must be set before it, not after.
    t.coroinha = coroinhaIt(t);
    // From here the set goes straight into the static object in textsIt().
    return t;
}

}  // namespace

// The entry point of this file; everything else sits in the unnamed namespace and can be reached
// only through it.
const LanguageTexts& textsIt() {
    // Built once, at the first request for Italian, so a run that never calls textsIt() does not
    // spend time or memory on these strings. Later calls skip build() altogether.
    static const LanguageTexts texts = build();
    // Returning a reference to a static local is valid here because the object outlives the call.
    // Callers that need a changed version have to make their own copy.
    return texts;
}

}  // namespace terco::content
