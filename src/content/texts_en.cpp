// English texts of the four chaplets. The rosary prayers keep the traditional
// wording the faithful still pray aloud ("thee", "thy"); the Creed is the
// Apostles' Creed of the current Roman Missal; the Divine Mercy prayers are
// those of St Faustina's chaplet as published today.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// The Litany of Loreto as prayed today, with Mother of the Church (2018) and
// the invocations of 2020 (Mother of Mercy, Mother of Hope, Solace of
// Migrants). Entry n is the same line as in Portuguese; slots 70 to 81 stay
// empty because the litany has 69 lines.
std::array<std::string, 81> litanyEn() {
    // The place in this list is the entry number, and that number names the recording: entry 50,
    // Comfort of the afflicted, goes with ladainha_50.mp3. Taking a line out would shift the later
    // ones onto the wrong files; an empty string in its place keeps them aligned, since
    // RosarioBuilder::ladainha, countLadainha and narrationCatalog skip empty entries. Literals
    // with no comma between them form one entry, as in 66, 68 and 69, so an added comma there
    // shifts the numbering as well.
    return {
        "LITANY OF THE BLESSED VIRGIN MARY",
        // 2-6
        "Lord, have mercy, \nR. Lord, have mercy.",
        "Christ, have mercy, \nR. Christ, have mercy.",
        "Lord, have mercy, \nR. Lord, have mercy.",
        "Christ, hear us, \nR. Christ, hear us.",
        "Christ, graciously hear us, \nR. Christ, graciously hear us.",
        // 7-10
        "God, the Father of heaven, \nR. have mercy on us.",
        "God the Son, Redeemer of the world, \nR. have mercy on us.",
        "God the Holy Spirit, \nR. have mercy on us.",
        "Holy Trinity, one God, \nR. have mercy on us.",
        // 11-13
        "Holy Mary, \nR. pray for us.",
        "Holy Mother of God, \nR. pray for us.",
        "Holy Virgin of virgins, \nR. pray for us.",
        // 14-27
        "Mother of Christ, \nR. pray for us.",
        "Mother of the Church, \nR. pray for us.",
        "Mother of mercy, \nR. pray for us.",
        "Mother of divine grace, \nR. pray for us.",
        "Mother of hope, \nR. pray for us.",
        "Mother most pure, \nR. pray for us.",
        "Mother most chaste, \nR. pray for us.",
        "Mother inviolate, \nR. pray for us.",
        "Mother undefiled, \nR. pray for us.",
        "Mother most amiable, \nR. pray for us.",
        "Mother most admirable, \nR. pray for us.",
        "Mother of good counsel, \nR. pray for us.",
        "Mother of our Creator, \nR. pray for us.",
        "Mother of our Savior, \nR. pray for us.",
        // 28-33
        "Virgin most prudent, \nR. pray for us.",
        "Virgin most venerable, \nR. pray for us.",
        "Virgin most renowned, \nR. pray for us.",
        "Virgin most powerful, \nR. pray for us.",
        "Virgin most merciful, \nR. pray for us.",
        "Virgin most faithful, \nR. pray for us.",
        // 34-51
        "Mirror of justice, \nR. pray for us.",
        "Seat of wisdom, \nR. pray for us.",
        "Cause of our joy, \nR. pray for us.",
        "Spiritual vessel, \nR. pray for us.",
        "Vessel of honor, \nR. pray for us.",
        "Singular vessel of devotion, \nR. pray for us.",
        "Mystical rose, \nR. pray for us.",
        "Tower of David, \nR. pray for us.",
        "Tower of ivory, \nR. pray for us.",
        "House of gold, \nR. pray for us.",
        "Ark of the covenant, \nR. pray for us.",
        "Gate of heaven, \nR. pray for us.",
        "Morning star, \nR. pray for us.",
        "Health of the sick, \nR. pray for us.",
        "Refuge of sinners, \nR. pray for us.",
        "Solace of migrants, \nR. pray for us.",
        "Comfort of the afflicted, \nR. pray for us.",
        "Help of Christians, \nR. pray for us.",
        // 52-64
        "Queen of Angels, \nR. pray for us.",
        "Queen of Patriarchs, \nR. pray for us.",
        "Queen of Prophets, \nR. pray for us.",
        "Queen of Apostles, \nR. pray for us.",
        "Queen of Martyrs, \nR. pray for us.",
        "Queen of Confessors, \nR. pray for us.",
        "Queen of Virgins, \nR. pray for us.",
        "Queen of all Saints, \nR. pray for us.",
        "Queen conceived without original sin, \nR. pray for us.",
        "Queen assumed into heaven, \nR. pray for us.",
        "Queen of the most holy Rosary, \nR. pray for us.",
        "Queen of families, \nR. pray for us.",
        "Queen of peace, \nR. pray for us.",
        // 65-67
        "Lamb of God, who takest away the sins of the world, \nR. spare us, O Lord.",
        "Lamb of God, who takest away the sins of the world, \nR. graciously hear us, "
        "O Lord.",
        "Lamb of God, who takest away the sins of the world, \nR. have mercy on us.",
        // 68-69
        "Pray for us, O holy Mother of God, \nR. that we may be made worthy of the "
        "promises of Christ.",
        "Let us pray. Grant, we beseech thee, O Lord God, that we thy servants may "
        "enjoy perpetual health of mind and body; and by the glorious intercession of "
        "the Blessed Mary, ever Virgin, be delivered from present sorrow and obtain "
        "eternal joy. Through Christ our Lord, \nR. Amen.",
        // 70-81: no further lines
    };
}

// Fills the table field by field, and the order matters in two places: emNomeDoPai copies
// sinalDaCruz, and coroinhaEn receives t as filled so far. narrationCatalog skips empty texts only
// in ladainha and coroinha, so another prayer left empty here would still be listed there, as a
// recording with nothing to say.
LanguageTexts build() {
    LanguageTexts t;
    // The rosary's first step shows this without a narration path, so it has no audio and no entry
    // in narrationCatalog.
    t.startPrompt = "Click the button below to start";
    t.sinalDaCruz = "In the name of the Father, and of the Son, and of the Holy Spirit. Amen.";
    // The words are the same but the recordings are not: narrationCatalog lists them under
    // pelo_sinal.mp3, em_nome_do_pai.mp3 and liberta/audio13.mp3. The copy is taken here, so this
    // line must come after sinalDaCruz is set.
    t.emNomeDoPai = t.sinalDaCruz;
    // Neighbouring literals are joined with nothing in between, so one that breaks off inside a
    // sentence ends with a space; without it, the first two would read "the fireof thy love".
    t.vindeEspiritoSanto =
        "Come, Holy Spirit, fill the hearts of thy faithful and kindle in them the fire "
        "of thy love.\n"
        "V. Send forth thy Spirit, and they shall be created.\n"
        "R. And thou shalt renew the face of the earth.\n"
        "Let us pray. O God, who by the light of the Holy Spirit didst instruct the "
        "hearts of the faithful, grant that by the same Holy Spirit we may be truly "
        "wise and ever enjoy his consolations. Through Christ our Lord. Amen.";
    // The sentence in brackets is part of the string, so it is shown with the prayer and also goes
    // to the narrator through narrationCatalog.
    t.oferecimento =
        "Divine Jesus, we offer thee this rosary which we are about to pray, "
        "contemplating the mysteries of our redemption. Grant us, through the "
        "intercession of the Virgin Mary, Mother of God and our Mother, the virtues we "
        "need to pray it well, and the grace to gain the indulgences of this holy "
        "devotion. (Here present your own intentions.)";
    // One text for two recordings, credo.mp3 and liberta/audio11.mp3, so a change of wording
    // concerns both files. salveRainha is shared in the same way, with liberta/audio12.mp3.
    t.credo =
        "I believe in God, the Father almighty, Creator of heaven and earth, and in "
        "Jesus Christ, his only Son, our Lord, who was conceived by the Holy Spirit, "
        "born of the Virgin Mary, suffered under Pontius Pilate, was crucified, died "
        "and was buried; he descended into hell; on the third day he rose again from "
        "the dead; he ascended into heaven, and is seated at the right hand of God the "
        "Father almighty; from there he will come to judge the living and the dead. I "
        "believe in the Holy Spirit, the holy catholic Church, the communion of "
        "saints, the forgiveness of sins, the resurrection of the body, and life "
        "everlasting. Amen.";
    t.paiNosso =
        "Our Father, who art in heaven, hallowed be thy name; thy kingdom come; thy "
        "will be done on earth as it is in heaven. Give us this day our daily bread; "
        "and forgive us our trespasses, as we forgive those who trespass against us; "
        "and lead us not into temptation, but deliver us from evil. Amen.";
    // Kept without a number: RosarioBuilder puts "1. " and so on in front for the screen, while
    // one recording of the bare text serves the 53 Hail Marys of the rosary, 3 in the opening and
    // 50 in the decades.
    t.aveMaria =
        "Hail Mary, full of grace, the Lord is with thee; blessed art thou among "
        "women, and blessed is the fruit of thy womb, Jesus. Holy Mary, Mother of God, "
        "pray for us sinners, now and at the hour of our death. Amen.";
    t.gloria =
        "Glory be to the Father, and to the Son, and to the Holy Spirit. As it was in "
        "the beginning, is now, and ever shall be, world without end. Amen.";
    t.meuJesus =
        "O my Jesus, forgive us our sins, save us from the fires of hell, lead all "
        "souls to heaven, especially those in most need of thy mercy.";
    // The last words lead into the next step: RosarioBuilder::closing puts salveRainha right after
    // this prayer, so the wording and that order belong together.
    t.agradecimento =
        "We give thee infinite thanks, sovereign Queen, for the favors we receive "
        "every day from thy generous hands. Vouchsafe, now and for ever, to take us "
        "under thy powerful protection, and, to bind thee the more, we salute thee "
        "with a Hail, Holy Queen.";
    // The V. and R. marks are ordinary characters of the string, and narrationCatalog passes them
    // on unchanged with the rest.
    t.salveRainha =
        "Hail, holy Queen, Mother of mercy, our life, our sweetness and our hope. To "
        "thee do we cry, poor banished children of Eve; to thee do we send up our "
        "sighs, mourning and weeping in this valley of tears. Turn then, most "
        "gracious advocate, thine eyes of mercy toward us; and after this our exile, "
        "show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O "
        "sweet Virgin Mary.\n"
        "V. Pray for us, O holy Mother of God.\n"
        "R. That we may be made worthy of the promises of Christ. Amen.";
    t.eternoPai =
        "Eternal Father, I offer You the Body and Blood, Soul and Divinity of Your "
        "dearly beloved Son, Our Lord Jesus Christ, in atonement for our sins and "
        "those of the whole world.";
    t.pelaSuaDolorosa =
        "For the sake of His sorrowful Passion, have mercy on us and on the whole "
        "world.";
    // Written once although it is said three times. spokenThreeTimes repeats it for the recording,
    // so writing it out three times here would make the narrator say it nine times.
    t.deusSanto =
        "Holy God, Holy Mighty One, Holy Immortal One, have mercy on us and on the "
        "whole world.";
    // Has no line break of its own because shownThreeTimes puts one before it. It is kept apart
    // from the prayer so that the text given to the narrator does not contain it.
    t.tresVezes = "(3 times)";
    t.sangueAgua =
        "O Blood and Water, which gushed forth from the Heart of Jesus as a fountain "
        "of mercy for us, I trust in You!";
    t.jesusEuConfio = "Jesus, I trust in You!";
    t.amem = "Amen.";
    t.gracasADeus = "Thanks be to God.";
    // The place in the list picks the file, so the fifth goes with liberta/audio5.mp3. The same
    // folder holds the shared prayers as audio11 to audio13, numbers this list must not reach.
    t.libertacao = {
        "Jesus, have mercy on me!",
        "Jesus, heal me!",
        "Jesus, save me!",
        "Jesus, set me free!",
        "If Jesus sets me free, I will be truly free!",
    };

    // The rows follow the set ids, Joyful, Sorrowful, Glorious, Luminous, and not the weekdays;
    // MisterioTable maps them to days. Row and place also give the index and the recording: the
    // Transfiguration, row 4 and place 4, gets index 5 * 3 + 4 = 19 and misterio_4_4.mp3. Each
    // sentence names its own ordinal and set, so moving one would make its words disagree with its
    // place.
    t.misterios = {{
        {
            "In the first Joyful Mystery we contemplate the Annunciation of the Angel to "
            "Our Lady.",
            "In the second Joyful Mystery we contemplate the Visitation of Our Lady to "
            "her cousin Saint Elizabeth.",
            "In the third Joyful Mystery we contemplate the Nativity of the Child Jesus "
            "in Bethlehem.",
            "In the fourth Joyful Mystery we contemplate the Presentation of the Child "
            "Jesus in the Temple and the Purification of Our Lady.",
            "In the fifth Joyful Mystery we contemplate the Finding of the Child Jesus "
            "in the Temple.",
        },
        {
            "In the first Sorrowful Mystery we contemplate the Agony of Our Lord Jesus "
            "Christ in the Garden of Olives.",
            "In the second Sorrowful Mystery we contemplate the Scourging of Our Lord "
            "Jesus Christ at the pillar.",
            "In the third Sorrowful Mystery we contemplate the Crowning of Our Lord "
            "Jesus Christ with thorns.",
            "In the fourth Sorrowful Mystery we contemplate Our Lord Jesus Christ "
            "carrying the Cross to Calvary.",
            "In the fifth Sorrowful Mystery we contemplate the Crucifixion and Death of "
            "Our Lord Jesus Christ.",
        },
        {
            "In the first Glorious Mystery we contemplate the Resurrection of Our Lord "
            "Jesus Christ.",
            "In the second Glorious Mystery we contemplate the Ascension of Our Lord "
            "Jesus Christ into heaven.",
            "In the third Glorious Mystery we contemplate the Descent of the Holy Spirit "
            "upon Our Lady and the Apostles.",
            "In the fourth Glorious Mystery we contemplate the Assumption of Our Lady "
            "into heaven.",
            "In the fifth Glorious Mystery we contemplate the Coronation of Our Lady as "
            "Queen of heaven and earth.",
        },
        {
            "In the first Luminous Mystery we contemplate the Baptism of Jesus in the "
            "Jordan.",
            "In the second Luminous Mystery we contemplate the self-manifestation of "
            "Jesus at the Wedding at Cana.",
            "In the third Luminous Mystery we contemplate the Proclamation of the "
            "Kingdom of God, with the call to conversion.",
            "In the fourth Luminous Mystery we contemplate the Transfiguration of Jesus "
            "on Mount Tabor.",
            "In the fifth Luminous Mystery we contemplate the Institution of the "
            "Eucharist.",
        },
    }};

    // Used three at a time, in this order: entries 1 to 3 after the opening, then 3m + 1 to 3m + 3
    // after decade m. The three that call on Jesus, Mary and Joseph are entries 8, 9 and 10, so
    // two of them end the group of decade 2 and the third begins that of decade 3. The entry
    // number also picks the file, as in jaculatoria_08.mp3.
    t.jaculatorias = {
        "V. Praised be Jesus Christ.\nR. Now and for ever.",
        "V. O Mary, conceived without sin,\nR. pray for us who have recourse to thee.",
        "V. Sacred Heart of Jesus,\nR. I place all my trust in thee.",
        "V. Sweet Heart of Mary,\nR. be my salvation.",
        "V. Jesus, meek and humble of heart,\nR. make our hearts like unto thine.",
        "V. Heart of Jesus, burning with love for us,\nR. inflame our hearts with love "
        "of thee.",
        "V. Immaculate Heart of Mary,\nR. pray for us.",
        "V. Jesus, Mary and Joseph,\nR. I give you my heart and my soul.",
        "V. Jesus, Mary and Joseph,\nR. assist me in my last agony.",
        "V. Jesus, Mary and Joseph,\nR. may I breathe forth my soul in peace with you.",
        "V. My God, I believe, I adore, I hope and I love you.\nR. I ask pardon for "
        "those who do not believe, do not adore, do not hope and do not love you.",
        "V. O Sacrament most holy, O Sacrament divine,\nR. all praise and all "
        "thanksgiving be every moment thine.",
        "V. Virgin Mary, Mother of Jesus,\nR. make us saints.",
        "V. Queen of the most holy Rosary,\nR. pray for us.",
        "V. Saint Joseph, spouse of the Virgin Mary,\nR. pray for us.",
        "V. Saint Michael the Archangel,\nR. defend us in battle.",
        "V. My Jesus,\nR. mercy.",
        "V. Eternal rest grant unto them, O Lord,\nR. and let perpetual light shine "
        "upon them.",
    };

    t.ladainha = litanyEn();
    // Stays last because it is given t itself: called earlier, it would find fields that are not
    // yet set. narrationCatalog numbers the result from 1 and skips its empty entries, as it does
    // with the litany.
    t.coroinha = coroinhaEn(t);
    return t;
}

}  // namespace

const LanguageTexts& textsEn() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The language makes this initialisation happen once even when several threads make
    // the first call together.
    static const LanguageTexts texts = build();
    return texts;
}

}  // namespace terco::content
