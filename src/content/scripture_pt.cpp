// The scripture of the twenty mysteries in Portuguese, after the Vulgate
// translation of Padre Antônio Pereira de Figueiredo (public domain), in
// today's spelling. For each mystery: the passage, then the verse or short
// excerpt shown on the second panel. One line per verse, starting with its
// number; a passage crossing a chapter names the chapter on its own line.
#include "content/scripture.hpp"

namespace terco::content {
namespace {

// Packs one reading from its arguments, in the order book, chapter, first verse, last verse, text.
// The chapter and first verse are neighbouring ints, so swapping them still compiles: the call
// with "Lc", 1, 26, "38" means Lc 1,26-38, and 26, 1 would silently mean chapter 26. The last
// verse is passed as text, not a number, so that it can also hold a form like "19,3"; pass
// std::nullopt for a single verse. Nothing here compares the reference with the numbers inside the
// text, so a change to one has to be carried to the other by hand.
LeituraMisterio passagem(std::string livro, int capitulo, int verFrom, std::optional<std::string> verTo,
                         std::string texto) {
    // The braces fill the fields by position, so this list must follow the order in which
    // LeituraMisterio declares them. Swapping the two int fields in the struct would still compile
    // and would exchange chapter and verse in each reading. The strings arrive by value, so this
    // function owns them, and moving them hands their buffers to the result instead of copying a
    // long text a second time. Each is moved once and not read afterwards, which must stay true if
    // code is added here.
    return LeituraMisterio{std::move(livro), capitulo, verFrom, std::move(verTo), std::move(texto)};
}

// Builds the whole table by value, and scripturePt keeps the result. Position is the only link
// between an entry and its mystery: slot 0 is mystery 1 and slot 19 is mystery 20, so inserting or
// reordering entries moves readings to other mysteries without any error. The numbers in the
// comments are not checked. A twenty-first entry would not compile, but leaving one out would: the
// entries after it would move up, and the last slot would hold two readings with empty strings,
// zero numbers and no last verse.
std::array<PassagensMisterio, 20> build() {
    // The outer braces open the std::array and the inner ones the plain array inside it. In each
    // pair the passage comes first and the excerpt second. Adjacent literals join with nothing
    // between them, so a piece broken inside a verse needs its final space, and "\n" is what ends
    // a verse; the last verse has none. In mystery 7, chapter 18, verse 37 to "19,3" gives nine
    // lines: "Jo 18", verses 37 to 40, "Jo 19", verses 1 to 3. Excerpts are separate literals,
    // sometimes with other punctuation or a shorter opening, so correct a verse in both places.
    return {{
        // 1 The Annunciation
        {passagem("Lc", 1, 26, "38",
                  "26 E estando Isabel no sexto mês, foi enviado por Deus o Anjo Gabriel a uma cidade da "
                  "Galileia, chamada Nazaré,\n"
                  "27 a uma virgem desposada com um varão, que se chamava José, da casa de Davi; e o nome "
                  "da virgem era Maria.\n"
                  "28 E entrando o Anjo aonde ela estava, disse-lhe: Deus te salve, cheia de graça; o Senhor "
                  "é contigo; bendita és tu entre as mulheres.\n"
                  "29 Ela, tendo-o ouvido, turbou-se das suas palavras, e discorria pensativa que saudação "
                  "seria esta.\n"
                  "30 Então lhe disse o Anjo: Não temas, Maria, pois achaste graça diante de Deus.\n"
                  "31 Eis conceberás no teu ventre, e parirás um filho, e pôr-lhe-ás o nome de Jesus.\n"
                  "32 Este será grande, e será chamado Filho do Altíssimo, e o Senhor Deus lhe dará o "
                  "trono de seu pai Davi;\n"
                  "33 e reinará eternamente na casa de Jacó, e o seu reino não terá fim.\n"
                  "34 E disse Maria ao Anjo: Como se fará isto, pois eu não conheço varão?\n"
                  "35 E respondendo o Anjo, lhe disse: O Espírito Santo descerá sobre ti, e a virtude do "
                  "Altíssimo te cobrirá da sua sombra. E por isso mesmo o Santo, que há de nascer de ti, "
                  "será chamado Filho de Deus.\n"
                  "36 E eis aí Isabel, tua parenta, que também concebeu um filho na sua velhice; e este é "
                  "o sexto mês da que se diz estéril;\n"
                  "37 porque a Deus nada é impossível.\n"
                  "38 Então disse Maria: Eis aqui a escrava do Senhor, faça-se em mim segundo a tua "
                  "palavra. E o Anjo se apartou dela."),
         passagem("Lc", 1, 35, std::nullopt,
                  "35 E respondendo o Anjo, lhe disse: O Espírito Santo descerá sobre ti, e a virtude do "
                  "Altíssimo te cobrirá da sua sombra. E por isso mesmo o Santo, que há de nascer de ti, "
                  "será chamado Filho de Deus.")},
        // 2 The Visitation
        {passagem("Lc", 1, 39, "56",
                  "39 E naqueles dias, levantando-se Maria, foi com pressa às montanhas, a uma cidade de "
                  "Judá;\n"
                  "40 e entrou em casa de Zacarias, e saudou a Isabel.\n"
                  "41 E aconteceu que, apenas Isabel ouviu a saudação de Maria, o menino deu saltos no seu "
                  "ventre; e Isabel foi cheia do Espírito Santo;\n"
                  "42 e exclamou em alta voz, e disse: Bendita és tu entre as mulheres, e bendito é o "
                  "fruto do teu ventre.\n"
                  "43 E donde a mim esta dita, que venha visitar-me a mãe do meu Senhor?\n"
                  "44 Porque, logo que chegou a voz da tua saudação aos meus ouvidos, o menino saltou de "
                  "prazer no meu ventre.\n"
                  "45 E bem-aventurada tu, que creste, porque se hão de cumprir as coisas que da parte do "
                  "Senhor te foram ditas.\n"
                  "46 Então disse Maria: A minha alma engrandece ao Senhor,\n"
                  "47 e o meu espírito se alegrou em extremo em Deus, meu Salvador.\n"
                  "48 Porque pôs os olhos na baixeza de sua escrava; porque eis que desde agora me "
                  "chamarão bem-aventurada todas as gerações.\n"
                  "49 Porque me fez grandes coisas o que é poderoso, e santo é o seu nome.\n"
                  "50 E a sua misericórdia vai de geração em geração sobre os que o temem.\n"
                  "51 Manifestou o poder do seu braço; dissipou os que no fundo do seu coração formavam "
                  "soberbos pensamentos.\n"
                  "52 Depôs do trono os poderosos, e elevou os humildes.\n"
                  "53 Encheu de bens os famintos, e despediu vazios os ricos.\n"
                  "54 Tomou debaixo da sua proteção a Israel, seu servo, lembrado da sua misericórdia,\n"
                  "55 assim como tinha falado a nossos pais, a Abraão e à sua posteridade para sempre.\n"
                  "56 E Maria ficou com Isabel perto de três meses; e depois voltou para sua casa."),
         passagem("Lc", 1, 41, std::nullopt,
                  "41 E aconteceu que, apenas Isabel ouviu a saudação de Maria, o menino deu saltos no seu "
                  "ventre; e Isabel foi cheia do Espírito Santo.")},
        // 3 The Nativity
        {passagem("Lc", 2, 1, "7",
                  "1 E aconteceu naqueles dias que saiu um edito de César Augusto, para que fosse alistado "
                  "todo o mundo.\n"
                  "2 Este primeiro alistamento foi feito por Cirino, governador da Síria.\n"
                  "3 E iam todos alistar-se, cada um na sua cidade.\n"
                  "4 E subiu também José da Galileia, da cidade de Nazaré, à Judeia, à cidade de Davi, que "
                  "se chama Belém, porque era da casa e família de Davi,\n"
                  "5 para se alistar com Maria, sua esposa, que estava pejada.\n"
                  "6 E aconteceu que, estando eles ali, se completaram os dias em que havia de dar à luz.\n"
                  "7 E deu à luz a seu filho primogênito, e o enfaixou, e o reclinou numa manjedoura; "
                  "porque não havia lugar para eles na estalagem."),
         passagem("Lc", 2, 6, "7",
                  "6 E aconteceu que, estando eles ali, se completaram os dias em que havia de dar à luz.\n"
                  "7 E deu à luz a seu filho primogênito, e o enfaixou, e o reclinou numa manjedoura; "
                  "porque não havia lugar para eles na estalagem.")},
        // 4 The Presentation in the Temple
        {passagem("Lc", 2, 22, "40",
                  "22 E depois que se completaram os dias da purificação de Maria, segundo a lei de "
                  "Moisés, o levaram a Jerusalém, para o apresentarem ao Senhor,\n"
                  "23 conforme o que está escrito na lei do Senhor: Todo o macho primogênito será "
                  "consagrado ao Senhor;\n"
                  "24 e para darem a oferta, conforme o que está mandado na lei do Senhor, um par de rolas "
                  "ou dois pombinhos.\n"
                  "25 E havia em Jerusalém um homem chamado Simeão, e este homem, justo e temente a Deus, "
                  "esperava a consolação de Israel; e o Espírito Santo estava nele.\n"
                  "26 E tinha-lhe sido revelado pelo Espírito Santo que não morreria sem primeiro ver o "
                  "Cristo do Senhor.\n"
                  "27 E veio ao templo movido pelo Espírito. E trazendo os pais o menino Jesus, para "
                  "cumprirem com ele o que a lei ordenava,\n"
                  "28 ele então o tomou em seus braços, e louvou a Deus, e disse:\n"
                  "29 Agora, Senhor, despedes em paz o teu servo, segundo a tua palavra;\n"
                  "30 porque já os meus olhos viram a tua salvação,\n"
                  "31 a qual aparelhaste ante a face de todos os povos;\n"
                  "32 luz para ser revelada às nações, e para glória de Israel, teu povo.\n"
                  "33 E seu pai e sua mãe estavam admirados das coisas que dele se diziam.\n"
                  "34 E Simeão os abençoou, e disse a Maria, sua mãe: Eis que este menino está posto para "
                  "ruína e para ressurreição de muitos em Israel, e para ser alvo de contradição;\n"
                  "35 e uma espada traspassará a tua mesma alma, a fim de se descobrirem os pensamentos de "
                  "muitos corações.\n"
                  "36 Havia também uma profetisa, chamada Ana, filha de Fanuel, da tribo de Aser; esta era "
                  "já de idade muito avançada, e tinha vivido com seu marido sete anos desde a sua "
                  "virgindade.\n"
                  "37 E era viúva até aos oitenta e quatro anos; e não se apartava do templo, servindo a "
                  "Deus noite e dia em jejuns e orações.\n"
                  "38 E esta, sobrevindo na mesma ocasião, louvava ao Senhor, e falava dele a todos os que "
                  "esperavam a redenção de Israel.\n"
                  "39 E depois que cumpriram tudo o que mandava a lei do Senhor, voltaram para a Galileia, "
                  "para a sua cidade de Nazaré.\n"
                  "40 E o menino crescia, e se fortificava, cheio de sabedoria; e a graça de Deus estava "
                  "nele."),
         passagem("Lc", 2, 22, std::nullopt,
                  "22 E depois que se completaram os dias da purificação de Maria, segundo a lei de "
                  "Moisés, o levaram a Jerusalém, para o apresentarem ao Senhor.")},
        // 5 The Finding in the Temple
        {passagem("Lc", 2, 41, "52",
                  "41 E iam seus pais todos os anos a Jerusalém, no dia solene da Páscoa.\n"
                  "42 E tendo ele chegado aos doze anos, subindo eles a Jerusalém, segundo o costume "
                  "daquela festa,\n"
                  "43 e acabados os dias que ela durava, quando voltaram, ficou o menino Jesus em "
                  "Jerusalém, sem que seus pais o advertissem.\n"
                  "44 E crendo que ele viria com os da sua comitiva, andaram caminho de um dia, e o "
                  "buscavam entre os parentes e conhecidos.\n"
                  "45 E como o não achassem, voltaram a Jerusalém em busca dele.\n"
                  "46 E aconteceu que, três dias depois, o acharam no templo, assentado no meio dos "
                  "doutores, ouvindo-os e fazendo-lhes perguntas.\n"
                  "47 E todos os que o ouviam estavam pasmados da sua sabedoria e das suas respostas.\n"
                  "48 E quando o viram, se admiraram. E sua mãe lhe disse: Filho, por que usaste assim "
                  "conosco? Eis aí teu pai e eu te andávamos buscando cheios de aflição.\n"
                  "49 E ele lhes respondeu: Para que me buscáveis? Não sabíeis que me convém ocupar-me nas "
                  "coisas que são de meu Pai?\n"
                  "50 Mas eles não compreenderam o que lhes disse.\n"
                  "51 E desceu com eles, e veio para Nazaré; e lhes era submisso. E sua mãe conservava "
                  "todas estas palavras no seu coração.\n"
                  "52 E Jesus crescia em sabedoria, e em idade, e em graça diante de Deus e dos homens."),
         passagem("Lc", 2, 46, "47",
                  "46 E aconteceu que, três dias depois, o acharam no templo, assentado no meio dos "
                  "doutores, ouvindo-os e fazendo-lhes perguntas.\n"
                  "47 E todos os que o ouviam estavam pasmados da sua sabedoria e das suas respostas.")},
        // 6 The Agony in the Garden
        {passagem("Lc", 22, 39, "45",
                  "39 E saindo, foi, segundo o seu costume, para o monte das Oliveiras. E seguiram-no "
                  "também os seus discípulos.\n"
                  "40 E quando chegou ao lugar, disse-lhes: Orai, para que não entreis em tentação.\n"
                  "41 E apartou-se deles, quanto é um tiro de pedra; e, posto de joelhos, orava,\n"
                  "42 dizendo: Pai, se é do teu agrado, afasta de mim este cálix; não se faça contudo a "
                  "minha vontade, mas sim a tua.\n"
                  "43 Então lhe apareceu um Anjo do céu, que o confortava. E, posto em agonia, orava com "
                  "maior instância.\n"
                  "44 E veio-lhe um suor, como de gotas de sangue, que corria sobre a terra.\n"
                  "45 E depois de se levantar da oração, veio ter com os seus discípulos, e achou-os "
                  "dormindo de tristeza."),
         passagem("Lc", 22, 44, std::nullopt,
                  "44 E veio-lhe um suor, como de gotas de sangue, que corria sobre a terra.")},
        // 7 The Scourging at the Pillar
        {passagem("Jo", 18, 37, "19,3",
                  "Jo 18\n"
                  "37 Disse-lhe então Pilatos: Logo tu és rei? Respondeu Jesus: Tu o dizes, que eu sou "
                  "rei. Eu para isso nasci, e para isso vim ao mundo, a fim de dar testemunho da verdade; "
                  "todo aquele que é da verdade ouve a minha voz.\n"
                  "38 Disse-lhe Pilatos: Que coisa é a verdade? E tendo dito isto, tornou a sair a ter com "
                  "os judeus, e disse-lhes: Eu não acho nele crime algum.\n"
                  "39 Mas é costume entre vós que eu vos solte um pela Páscoa; quereis, pois, que eu vos "
                  "solte o rei dos judeus?\n"
                  "40 Então tornaram todos a gritar, dizendo: Não a este, mas a Barrabás. E Barrabás era "
                  "um ladrão.\n"
                  "Jo 19\n"
                  "1 Então, pois, tomou Pilatos a Jesus, e mandou-o açoitar.\n"
                  "2 E os soldados, tecendo uma coroa de espinhos, lha puseram sobre a cabeça, e o "
                  "vestiram com um manto de púrpura.\n"
                  "3 E chegavam-se a ele, e diziam: Deus te salve, rei dos judeus. E davam-lhe "
                  "bofetadas."),
         passagem("Jo", 19, 1, std::nullopt, "1 Então, pois, tomou Pilatos a Jesus, e mandou-o açoitar.")},
        // 8 The Crowning with Thorns
        {passagem("Mt", 27, 27, "31",
                  "27 Então os soldados do governador, levando Jesus para o pretório, fizeram formar à "
                  "roda dele toda a coorte.\n"
                  "28 E despindo-o, o cobriram com um manto de grã.\n"
                  "29 E tecendo uma coroa de espinhos, lha puseram sobre a cabeça, e na sua mão direita "
                  "uma cana. E, ajoelhando diante dele, o escarneciam, dizendo: Deus te salve, rei dos "
                  "judeus.\n"
                  "30 E cuspindo nele, tomavam a cana, e davam-lhe com ela na cabeça.\n"
                  "31 E depois que o escarneceram, o despiram do manto, e o vestiram com os seus "
                  "vestidos, e o levaram a crucificar."),
         passagem("Mt", 27, 29, std::nullopt,
                  "29 E tecendo uma coroa de espinhos, lha puseram sobre a cabeça, e na sua mão direita "
                  "uma cana. E, ajoelhando diante dele, o escarneciam, dizendo: Deus te salve, rei dos "
                  "judeus.")},
        // 9 The Carrying of the Cross
        {passagem("Jo", 19, 17, "22",
                  "17 E levando a sua cruz às costas, saiu para aquele lugar que se chama Calvário, e em "
                  "hebraico Gólgota,\n"
                  "18 onde o crucificaram, e com ele outros dois, um de cada lado, e Jesus no meio.\n"
                  "19 E Pilatos escreveu também um título, e o pôs em cima da cruz. E nele estava escrito: "
                  "JESUS NAZARENO, REI DOS JUDEUS.\n"
                  "20 Muitos dos judeus, pois, leram este título, porque o lugar onde Jesus foi "
                  "crucificado estava perto da cidade; e estava escrito em hebraico, em grego e em latim.\n"
                  "21 Diziam, pois, a Pilatos os pontífices dos judeus: Não escrevas Rei dos Judeus, mas "
                  "sim que ele disse: Eu sou o Rei dos Judeus.\n"
                  "22 Respondeu Pilatos: O que escrevi, escrevi."),
         passagem("Jo", 19, 17, std::nullopt,
                  "17 E levando a sua cruz às costas, saiu para aquele lugar que se chama Calvário, e em "
                  "hebraico Gólgota.")},
        // 10 The Crucifixion
        {passagem("Mc", 15, 23, "27",
                  "23 E davam-lhe a beber vinho misturado com mirra; mas ele não o tomou.\n"
                  "24 E depois de o crucificarem, repartiram os seus vestidos, lançando sortes sobre eles, "
                  "para ver o que levaria cada um.\n"
                  "25 Era, pois, a hora terceira quando o crucificaram.\n"
                  "26 E estava escrito o título da sua causa: O REI DOS JUDEUS.\n"
                  "27 E crucificaram com ele dois ladrões, um à sua direita e outro à esquerda."),
         passagem("Mc", 15, 24, std::nullopt,
                  "24 E depois de o crucificarem, repartiram os seus vestidos, lançando sortes sobre eles, "
                  "para ver o que levaria cada um.")},
        // 11 The Resurrection
        {passagem("Mc", 16, 1, "8",
                  "1 E passado o sábado, Maria Madalena, e Maria, mãe de Tiago, e Salomé compraram "
                  "aromas, para irem embalsamar a Jesus.\n"
                  "2 E partindo muito de madrugada no primeiro dia da semana, chegaram ao sepulcro, sendo "
                  "já nascido o sol.\n"
                  "3 E diziam umas para as outras: Quem nos há de revolver a pedra da entrada do "
                  "sepulcro?\n"
                  "4 E olhando, viram revolvida a pedra, que era sumamente grande.\n"
                  "5 E entrando no sepulcro, viram um mancebo assentado ao lado direito, vestido de roupa "
                  "branca; e ficaram espantadas.\n"
                  "6 O qual lhes disse: Não vos assusteis; vós buscais a Jesus Nazareno, que foi "
                  "crucificado; ele ressuscitou, não está aqui; eis o lugar onde o puseram.\n"
                  "7 Mas ide, dizei a seus discípulos e a Pedro que ele vai adiante de vós para a "
                  "Galileia; lá o vereis, como ele vos disse.\n"
                  "8 E elas, saindo, fugiram do sepulcro, porque as tinha tomado o medo e o espanto; e a "
                  "ninguém disseram coisa alguma, porque estavam possuídas de temor."),
         passagem("Mc", 16, 6, std::nullopt,
                  "6 O qual lhes disse: Não vos assusteis; vós buscais a Jesus Nazareno, que foi "
                  "crucificado; ele ressuscitou, não está aqui; eis o lugar onde o puseram.")},
        // 12 The Ascension
        {passagem("Mc", 16, 15, "20",
                  "15 E disse-lhes: Ide por todo o mundo, pregai o Evangelho a toda a criatura.\n"
                  "16 O que crer e for batizado será salvo; o que porém não crer será condenado.\n"
                  "17 E estes milagres acompanharão os que crerem: expulsarão os demônios em meu nome; "
                  "falarão novas línguas;\n"
                  "18 pegarão nas serpentes; e se beberem alguma coisa mortífera, não lhes fará dano; "
                  "imporão as mãos sobre os enfermos, e os curarão.\n"
                  "19 E o Senhor Jesus, depois de lhes ter assim falado, foi assunto ao céu, e está "
                  "sentado à mão direita de Deus.\n"
                  "20 E eles, tendo partido, pregaram por toda a parte, cooperando com eles o Senhor, e "
                  "confirmando a sua palavra com os milagres que a acompanhavam."),
         passagem("Mc", 16, 19, std::nullopt,
                  "19 E o Senhor Jesus, depois de lhes ter assim falado, foi assunto ao céu, e está "
                  "sentado à mão direita de Deus.")},
        // 13 The Descent of the Holy Spirit
        {passagem("At", 2, 1, "4",
                  "1 E quando se completavam os dias de Pentecostes, estavam todos juntos num mesmo "
                  "lugar.\n"
                  "2 E de repente veio do céu um estrondo, como de vento que assoprava com ímpeto, e "
                  "encheu toda a casa onde estavam assentados.\n"
                  "3 E lhes apareceram repartidas umas como línguas de fogo, e repousou sobre cada um "
                  "deles.\n"
                  "4 E foram todos cheios do Espírito Santo, e começaram a falar em várias línguas, "
                  "conforme o Espírito Santo lhes concedia que falassem."),
         passagem("At", 2, 4, std::nullopt,
                  "4 E foram todos cheios do Espírito Santo, e começaram a falar em várias línguas, "
                  "conforme o Espírito Santo lhes concedia que falassem.")},
        // 14 The Assumption
        {passagem("Cl", 3, 1, "4",
                  "1 Se vós, pois, ressuscitastes com Cristo, buscai as coisas que são lá de cima, onde "
                  "Cristo está assentado à mão direita de Deus;\n"
                  "2 afeiçoai-vos às coisas que são lá de cima, não às que estão sobre a terra.\n"
                  "3 Porque vós estais mortos, e a vossa vida está escondida com Cristo em Deus.\n"
                  "4 Quando aparecer Cristo, que é a vossa vida, então também vós aparecereis com ele em "
                  "glória."),
         passagem("Cl", 3, 3, std::nullopt,
                  "3 Porque vós estais mortos, e a vossa vida está escondida com Cristo em Deus.")},
        // 15 The Coronation of Our Lady
        {passagem("Ap", 11, 19, "12,1",
                  "Ap 11\n"
                  "19 E abriu-se o templo de Deus no céu, e foi vista a arca do seu testamento no seu "
                  "templo, e houve relâmpagos, e vozes, e terremoto, e grande saraiva.\n"
                  "Ap 12\n"
                  "1 E apareceu no céu um grande sinal: uma mulher vestida do sol, que tinha a lua debaixo "
                  "de seus pés, e uma coroa de doze estrelas sobre a sua cabeça."),
         passagem("Ap", 12, 1, std::nullopt,
                  "1 E apareceu no céu um grande sinal: uma mulher vestida do sol, que tinha a lua debaixo "
                  "de seus pés, e uma coroa de doze estrelas sobre a sua cabeça.")},
        // 16 The Baptism in the Jordan
        {passagem("Mt", 3, 13, "17",
                  "13 Então veio Jesus da Galileia ao Jordão ter com João, para ser batizado por ele.\n"
                  "14 Mas João lho impedia, dizendo: Eu devo ser batizado por ti, e tu vens a mim?\n"
                  "15 E respondendo Jesus, lhe disse: Deixa por agora; porque assim nos convém cumprir "
                  "toda a justiça. Então João o deixou.\n"
                  "16 E depois que Jesus foi batizado, saiu logo da água; e eis que se lhe abriram os "
                  "céus, e viu ao Espírito de Deus que descia como pomba, e vinha sobre ele.\n"
                  "17 E eis uma voz dos céus, que dizia: Este é o meu Filho amado, em quem tenho posto "
                  "toda a minha complacência."),
         passagem("Mt", 3, 16, std::nullopt,
                  "16 E depois que Jesus foi batizado, saiu logo da água; e eis que se lhe abriram os "
                  "céus, e viu ao Espírito de Deus que descia como pomba, e vinha sobre ele.")},
        // 17 The Wedding at Cana
        {passagem("Jo", 2, 1, "12",
                  "1 E dali a três dias se celebraram umas bodas em Caná da Galileia; e achava-se ali a "
                  "mãe de Jesus.\n"
                  "2 E foi também convidado Jesus com os seus discípulos para as bodas.\n"
                  "3 E faltando o vinho, a mãe de Jesus lhe disse: Eles não têm vinho.\n"
                  "4 E Jesus lhe respondeu: Mulher, que nos vai a mim e a ti? Ainda não é chegada a minha "
                  "hora.\n"
                  "5 Disse sua mãe aos que serviam: Fazei tudo o que ele vos disser.\n"
                  "6 Ora, estavam ali postas seis talhas de pedra, para servirem às purificações dos "
                  "judeus, e cada uma levava duas ou três metretas.\n"
                  "7 Disse-lhes Jesus: Enchei de água as talhas. E encheram-nas até acima.\n"
                  "8 Então lhes disse Jesus: Tirai agora, e levai ao mestre-sala. E levaram.\n"
                  "9 E logo que o mestre-sala provou a água feita vinho, como não sabia donde lhe viera, "
                  "ainda que o sabiam os serventes, porque tinham tirado a água, chamou o mestre-sala ao "
                  "esposo,\n"
                  "10 e disse-lhe: Todo o homem põe primeiro o bom vinho, e depois que os convidados têm "
                  "bebido bem, então lhes apresenta o inferior; tu, pelo contrário, guardaste o bom vinho "
                  "até agora.\n"
                  "11 Por este modo deu Jesus princípio aos seus milagres em Caná da Galileia; e "
                  "manifestou a sua glória, e creram nele os seus discípulos.\n"
                  "12 Depois disto desceu a Cafarnaum, ele, e sua mãe, e seus irmãos, e seus discípulos; "
                  "e ali se demoraram não muitos dias."),
         passagem("Jo", 2, 2, std::nullopt,
                  "2 E foi também convidado Jesus com os seus discípulos para as bodas.")},
        // 18 The Proclamation of the Kingdom
        {passagem("Mc", 1, 14, "15",
                  "14 E depois que João foi preso, veio Jesus para a Galileia, pregando o Evangelho do "
                  "reino de Deus,\n"
                  "15 e dizendo: Pois que o tempo está cumprido, e está próximo o reino de Deus; fazei "
                  "penitência, e crede no Evangelho."),
         passagem("Mc", 1, 15, std::nullopt,
                  "15 Pois que o tempo está cumprido, e está próximo o reino de Deus; fazei penitência, e "
                  "crede no Evangelho.")},
        // 19 The Transfiguration
        {passagem("Mt", 17, 1, "8",
                  "1 E seis dias depois, tomou Jesus consigo a Pedro, e a Tiago, e a João, seu irmão, e os "
                  "levou à parte a um alto monte;\n"
                  "2 e transfigurou-se diante deles. E o seu rosto ficou refulgente como o sol, e as suas "
                  "vestiduras se fizeram brancas como a neve.\n"
                  "3 E eis que lhes apareceram Moisés e Elias falando com ele.\n"
                  "4 E tomando Pedro a palavra, disse a Jesus: Senhor, bom é que nós estejamos aqui; se "
                  "queres, façamos aqui três tendas, uma para ti, outra para Moisés e outra para Elias.\n"
                  "5 Estando ele ainda a falar, eis que uma nuvem resplandecente os cobriu. E eis que saiu "
                  "da nuvem uma voz, que dizia: Este é o meu Filho amado, em quem tenho posto toda a minha "
                  "complacência; ouvi-o.\n"
                  "6 E ouvindo-a os discípulos, caíram de bruços, e tiveram grande medo.\n"
                  "7 Mas Jesus se chegou a eles, e os tocou, e lhes disse: Levantai-vos, e não temais.\n"
                  "8 E eles, levantando os olhos, não viram ninguém, senão só a Jesus."),
         passagem("Mt", 17, 2, std::nullopt,
                  "2 E transfigurou-se diante deles. E o seu rosto ficou refulgente como o sol, e as suas "
                  "vestiduras se fizeram brancas como a neve.")},
        // 20 The Institution of the Eucharist
        {passagem("Lc", 22, 14, "20",
                  "14 E quando foi hora, pôs-se Jesus à mesa, e com ele os doze Apóstolos.\n"
                  "15 E disse-lhes: Tenho desejado ardentemente comer convosco esta Páscoa, antes que "
                  "padeça.\n"
                  "16 Porque vos declaro que não a tornarei a comer, até que ela se cumpra no reino de "
                  "Deus.\n"
                  "17 E tendo tomado o cálix, deu graças, e disse: Tomai-o, e distribuí-o entre vós;\n"
                  "18 porque vos declaro que não tornarei a beber do fruto da vide, até que venha o reino "
                  "de Deus.\n"
                  "19 Depois tomou o pão, e deu graças, e partiu-o, e deu-lho, dizendo: Este é o meu "
                  "corpo, que se dá por vós; fazei isto em memória de mim.\n"
                  "20 Tomou também da mesma sorte o cálix, depois de cear, dizendo: Este cálix é o novo "
                  "testamento em meu sangue, que será derramado por vós."),
         passagem("Lc", 22, 19, "20",
                  "19 Depois tomou o pão, e deu graças, e partiu-o, e deu-lho, dizendo: Este é o meu "
                  "corpo, que se dá por vós; fazei isto em memória de mim.\n"
                  "20 Tomou também da mesma sorte o cálix, depois de cear, dizendo: Este cálix é o novo "
                  "testamento em meu sangue, que será derramado por vós.")},
    }};
}

}  // namespace

// Gives out the one shared table by const reference, so callers read it without copying and cannot
// change it. passagensFor depends on the reference: it returns the address of an element, which
// would dangle if this function returned the array by value. Slots count from 0 while mysteries
// count from 1, so a caller indexing directly must subtract 1 and check the range itself: mystery
// 20 is slot 19, and operator[] with 20 would read past the end. Language plays no part here; that
// test is made in passagensFor.
const std::array<PassagensMisterio, 20>& scripturePt() {
    // A static local is initialised when control first reaches it, so build runs on the first call
    // and later calls skip it. That first call pays for creating all forty readings. It also lets
    // code that runs during static initialisation in another source file call this function and
    // find the table ready, which a global table would not promise. The language makes concurrent
    // first calls wait for a single initialisation, and since the table is const afterwards,
    // reading it needs no lock. If build throws, for example when memory runs out, the table stays
    // uninitialised and the next call tries again.
    static const std::array<PassagensMisterio, 20> passagens = build();
    // The reference stays good after the return because the table has static storage and lives
    // until the program shuts down. Pointers into it keep their value too, since nothing resizes
    // or replaces the array, so a caller may hold one but must not delete it. Bind the result to a
    // const reference: a plain auto variable would copy all forty readings with their strings, and
    // pointers into that copy would end with it. Destructors of other static objects should not
    // rely on the table, as it may already have been destroyed by then.
    return passagens;
}

}  // namespace terco::content
