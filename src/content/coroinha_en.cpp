// The Little Crown of the Blessed Virgin, in English. Entry n is the same
// prayer as entry n of the Portuguese Crown, which decides the beads.
#include "content/coroinha.hpp"
#include "content/languageTexts.hpp"

namespace terco::content {
namespace {

// Supplies the English wording of the Crown as a fixed-size array of entries. coroinhaEn passes
// the shared texts to coroinhaPartsEn, which fills one CoroinhaParts, borrowing some prayers from
// fixed and writing the others out here; assembleCoroinha then makes the numbered entries from
// those parts. Each prayer goes to a named field, so the order of the assignments does not set the
// order of the entries. buildCoroinha later reads entry n of this array beside entry n of the
// Portuguese one, so wording may change here while positions must keep matching.
CoroinhaParts coroinhaPartsEn(const LanguageTexts& fixed) {
    CoroinhaParts p;
    // Prayers read from fixed are passed on exactly as the shared texts hold them. No step here
    // trims them, whereas the Portuguese file strips two of its borrowed prayers, so leading line
    // breaks added to one of these shared texts would reach assembleCoroinha too.
    p.sinalDaCruz = fixed.sinalDaCruz;
    p.vindeEspiritoSanto = fixed.vindeEspiritoSanto;
    p.leitura =
        "A great sign appeared in heaven: a woman clothed with the sun, and the "
        "moon under her feet, and on her head a crown of twelve stars. (Rev 12:1)";
    p.dignare =
        "V. Grant that I may praise thee, O holy Virgin.\n"
        "R. Give me strength against thine enemies.";
    p.credo = fixed.credo;

    // Each item is a title, a blank line made by the two newline characters, and the intention.
    // Only commas separate items, because C++ joins neighbouring literals: the first item is three
    // literals but a single string. Keep this order, which the other languages share, or a title
    // would stand in another crown's place.
    p.coroas = {
        "First crown: the crown of excellence\n\n"
        "To honor the divine motherhood of the Blessed Virgin, her ineffable "
        "virginity, her purity without stain and her countless virtues.",
        "Second crown: the crown of power\n\n"
        "To honor the royalty of the Blessed Virgin, her magnificence, her universal "
        "mediation and the strength of her rule.",
        "Third crown: the crown of goodness\n\n"
        "To honor the mercy of the Blessed Virgin towards sinners, the poor, the just "
        "and the dying.",
    };
    // buildCoroinha does not search this text for a bead. It looks for "Pai Nosso" in the
    // Portuguese entry with the same number, so the English prayer can be reworded without moving
    // or losing a bead.
    p.paiNosso = fixed.paiNosso;
    p.aveMaria = fixed.aveMaria;
    // Twelve praises, four to a crown, in the order of p.coroas: item i, counted from 0, belongs
    // to crown i / 4. The Mediatrix praise is item 6, and 6 / 4 gives 1, the crown of power. A
    // lost comma would fuse two praises and move the later ones down by one, away from the index
    // they have in the other languages.
    p.louvores = {
        // Crown of excellence
        "Blessed art thou, O Virgin Mary, who didst bear the Lord, the Creator of the "
        "world; thou didst give birth to him who made thee, and remainest a virgin for "
        "ever.",
        "O holy and immaculate Virgin, I know not with what praises to extol thee, for "
        "thou didst bear in thy womb him whom the heavens cannot contain.",
        "Thou art all fair, O Virgin Mary, and there is no stain in thee.",
        "Thy virtues, O Virgin, surpass the stars in number.",
        // Crown of power
        "Glory be to thee, O Empress of the world! Bring us with thee to the joys of "
        "heaven.",
        "Glory be to thee, O Treasure-house of the graces of the Lord! Grant us a "
        "share in thy riches.",
        "Glory be to thee, O Mediatrix between God and men! Through thee may the "
        "Almighty be favorable to us.",
        "Glory be to thee, who destroyest heresies and crushest demons! Be thou our "
        "loving guide.",
        // Crown of goodness
        "Glory be to thee, O Refuge of sinners! Intercede for us with God.",
        "Glory be to thee, O Mother of orphans! Make the Almighty favorable to us.",
        "Glory be to thee, O Joy of the just! Lead us with thee to the joys of heaven.",
        "Glory be to thee, ever-present help in life and in death! Lead us with thee "
        "to the kingdom of heaven.",
    };
    p.alegraiVos =
        "V. Rejoice, O Virgin Mary.\n"
        "R. Rejoice a thousand times.";
    p.gloria = fixed.gloria;

    p.sobVossaProtecao =
        "We fly to thy protection, O holy Mother of God; despise not our petitions in "
        "our necessities, but deliver us always from all dangers, O glorious and "
        "blessed Virgin. Amen.";
    // The space that ends each broken line must stay inside the quotes, since joining literals
    // adds nothing between them: without it "Queen of my heart, " and "my Mother" would run
    // together as "heart,my".
    p.oracaoMontfort =
        "Let us pray. Hail, Mary, Daughter of God the Father; hail, Mary, Mother of God "
        "the Son; hail, Mary, Spouse of the Holy Spirit; hail, Mary, Temple of the Most "
        "Holy Trinity; hail, Mary, my Mistress, my treasure, my joy, Queen of my heart, "
        "my Mother, my life, my sweetness and my dearest hope, my heart and my soul! I "
        "am all thine, and all that I have is thine, O Virgin blessed above all "
        "things. Let thy soul be in me to magnify the Lord; let thy spirit be in me to "
        "rejoice in God. Set thyself, O faithful Virgin, as a seal upon my heart, that "
        "in thee and through thee I may be found faithful to God. Grant, most gracious "
        "Virgin, that I may be numbered among those whom thou lovest, teachest, "
        "guidest, nourishest and protectest as thy children. Grant that for love of "
        "thee I may despise all earthly consolations and ever cling to those of "
        "heaven, until, through the Holy Spirit, thy most faithful Spouse, and through "
        "thee, his most faithful Spouse, Jesus Christ thy Son be formed in me for the "
        "glory of the Father. Amen.";
    p.magnificat =
        "My soul proclaims the greatness of the Lord, my spirit rejoices in God my "
        "Savior, for he has looked with favor on his lowly servant. From this day all "
        "generations will call me blessed: the Almighty has done great things for me, "
        "and holy is his Name. He has mercy on those who fear him in every generation. "
        "He has shown the strength of his arm, he has scattered the proud in their "
        "conceit. He has cast down the mighty from their thrones, and has lifted up "
        "the lowly. He has filled the hungry with good things, and the rich he has "
        "sent away empty. He has come to the help of his servant Israel, for he has "
        "remembered his promise of mercy, the promise he made to our fathers, to "
        "Abraham and his children for ever. Glory to the Father, and to the Son, and to "
        "the Holy Spirit: as it was in the beginning, is now, and will be for ever. "
        "Amen.";
    p.salveRainha =
        "Hail, holy Queen, Mother of mercy, our life, our sweetness and our hope. To "
        "thee do we cry, poor banished children of Eve; to thee do we send up our "
        "sighs, mourning and weeping in this valley of tears. Turn then, most "
        "gracious advocate, thine eyes of mercy toward us; and after this our exile, "
        "show unto us the blessed fruit of thy womb, Jesus. O clement, O loving, O "
        "sweet Virgin Mary.\n"
        "V. Pray for us, O holy Mother of God.\n"
        "R. That we may be made worthy of the promises of Christ.";
    p.lembraiVos =
        "Remember, O most gracious Virgin Mary, that never was it known that anyone "
        "who fled to thy protection, implored thy help, or sought thine intercession "
        "was left unaided. Inspired by this confidence, I fly unto thee, O Virgin of "
        "virgins, my Mother; to thee do I come, before thee I stand, sinful and "
        "sorrowful. O Mother of the Word Incarnate, despise not my petitions, but in "
        "thy mercy hear and answer me. Amen.";
    p.mariaMaeDaGraca =
        "Mary, Mother of grace, Mother of mercy, shield us from the enemy and receive "
        "us at the hour of death. Amen.";
    p.oSenhoraMinha =
        "My Queen, my Mother, I give myself entirely to thee; and to show my devotion "
        "to thee, I consecrate to thee this day my eyes, my ears, my mouth, my heart, "
        "my whole being without reserve. Wherefore, good Mother, as I am thine own, "
        "keep me, guard me, as thy property and possession. Amen.";
    p.mariaConcebida = "O Mary, conceived without sin, pray for us who have recourse to thee.";
    p.doceCoracao = "Sweet Heart of Mary, be my salvation.";
    p.jesusMariaJose =
        "Jesus, Mary and Joseph, I give you my heart and my soul.\n"
        "Jesus, Mary and Joseph, assist me in my last agony.\n"
        "Jesus, Mary and Joseph, may I breathe forth my soul in peace with you.";
    p.oracaoFinal =
        "Let us pray. Grant, we beseech thee, O Lord God, that we thy servants may "
        "enjoy perpetual health of mind and body; and by the glorious intercession of "
        "the Blessed Mary, ever Virgin, be delivered from present sorrow and obtain "
        "eternal joy. Through Christ our Lord. Amen.";
    p.bencao =
        "V. May the Lord bless us, protect us from all evil and bring us to everlasting "
        "life.\n"
        "R. Amen.";
    p.emNomeDoPai = fixed.emNomeDoPai;
    return p;
}

}  // namespace

// Stands outside the unnamed namespace so that other source files can link to it, unlike the
// helper above. The shared prayers in fixed must be filled in before the call, because they are
// read during it. The strings returned own their text, so a later change to fixed does not reach
// them.
std::array<std::string, coroinhaEntries> coroinhaEn(const LanguageTexts& fixed) {
    return assembleCoroinha(coroinhaPartsEn(fixed));
}

}  // namespace terco::content
