/*
 * Supplies the fixed expectations that the asset tests compare the tree with: paths, pixel sizes,
 * room around physics shapes and sheet grids. The functions share no state and build a fresh
 * vector on each call, so callers may keep or change the result. The long lists start from literal
 * names and grow through addNumbered or loops over name parts. recording_test makes one case per
 * narration path and names it after the path, so a path listed twice there would give two cases
 * one name.
 */
#include "named_assets.hpp"

#include <cstdio>

namespace terco::assets_test {

namespace {

// Both bounds are included and the numbers are not padded: 21 to 24 appends four paths, and from
// greater than to appends none. What out already holds is kept.
void addNumbered(std::vector<std::string>& out, const std::string& prefix, int from, int to, const std::string& suffix) {
    for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
}

// Pads with a zero to at least two digits: 7 gives 07, 18 stays 18, and a third digit would not be
// cut. The buffer has room for the longest 32-bit int, eleven characters with its sign, plus the
// terminator.
std::string twoDigits(int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    return digits;
}

}  // namespace

std::vector<std::string> namedPictures() {
    std::vector<std::string> pictures = {
        "assets/Loading.png", "assets/anjoD.png", "assets/anjoD_mao.png", "assets/anjoD_maoback.png",
        "assets/anjoE.png", "assets/anjoE_mao.png", "assets/background_cns.png", "assets/background_lib.png",
        "assets/background_msr.png", "assets/background_nsa.png", "assets/base.png", "assets/baseLR.png",
        "assets/baseLanguage.png", "assets/baseNextPrior.png", "assets/baseNextPrior_mask.png",
        "assets/botton_coroa.png", "assets/botton_rose.png", "assets/brilho.png", "assets/btnClose_off.png",
        "assets/btnClose_on.png", "assets/btnLang.png", "assets/btnMisterio.png", "assets/btnNextPrior.png",
        "assets/btnNext_off.png", "assets/btnNext_on.png", "assets/btnPrior_off.png", "assets/btnPrior_on.png",
        "assets/btnVoltar_off.png", "assets/btnVoltar_on.png", "assets/btn_tercos.png", "assets/buttonNew.png",
        "assets/buttonContinue.png", "assets/buttonSetting.png", "assets/check.png", "assets/checkbox.png",
        "assets/contas.png", "assets/corrente1.png", "assets/corrente2.png", "assets/crucifixo.png",
        "assets/crucifixo_cns.png", "assets/crucifixo_lib.png", "assets/crucifixo_msr.png", "assets/cruzBrilho.png",
        "assets/cruzCoracao.png", "assets/cruzCoroinha.png", "assets/cruzLibertacao.png",
        "assets/cruzMisericordioso.png", "assets/donation.png", "assets/donation_on.png", "assets/fixPoint.png",
        "assets/fixPoint_on.png", "assets/flores_topo.png", "assets/fogo.png", "assets/help_main.png",
        "assets/iconMediaPause.png", "assets/iconMediaPlay.png", "assets/leftView_1.png", "assets/leftView_4.png",
        "assets/maskBaseLanguage.png", "assets/message.png", "assets/misterios.png", "assets/pergaminhoBase.png",
        "assets/pergaminhoBottom.png", "assets/pergaminhoEngrena.png", "assets/pergaminhoEngrenaMask.png",
        "assets/pergaminhoMask.png", "assets/pergaminhoTopo.png", "assets/pergaminhoVersiculoBase.png",
        "assets/pergaminhoVersiculoMask.png", "assets/pergaminhoVersiculoTop.png", "assets/postit.png",
        "assets/radiobox.png", "assets/salve.png", "assets/ten_year.png", "assets/terco.png", "assets/terco_cns.png",
        "assets/terco_lib.png", "assets/terco_msr.png", "assets/tile01.png", "assets/titleBase.png",
        "assets/tools_top.png", "assets/touch.png",
        // Our own names: the desktop window's icon, the current bead's ring, the
        // power button's two moons and the store simulator's sheet.
        "assets/icon.png", "assets/contaAtual.png", "assets/moon_off.png", "assets/moon_on.png", "assets/store/sheet_base.png",
        "assets/store/btn_confirm_off.png", "assets/store/btn_confirm_on.png", "assets/store/btn_sheet_off.png",
        "assets/store/btn_sheet_on.png",
        "assets/liturgia/btn_liturgia.png", "assets/liturgia/liturgia_base.png", "assets/liturgia/liturgia_next.png",
        "assets/liturgia/liturgia_prior.png", "assets/liturgia/liturgia_vela.png",
        "assets/liturgia/loaded_liturgia.png", "assets/liturgia/process_liturgia.png",
    };
    // The numbering has a gap. Joining the two ranges into 1 to 24 would add ten names, 11 to 20,
    // that this list does not hold.
    addNumbered(pictures, "assets/iconSetting", 1, 10, ".png");
    addNumbered(pictures, "assets/iconSetting", 21, 24, ".png");
    addNumbered(pictures, "assets/lang", 1, 4, ".png");
    addNumbered(pictures, "assets/misterio", 1, 4, ".png");
    addNumbered(pictures, "assets/title", 1, 3, ".png");
    for (const char* kind : {"leitura", "salmo", "evangelho", "coleta", "oferenda", "comunhao", "epistola", "outros"})
        pictures.push_back(std::string("assets/liturgia/liturgia_lv_") + kind + ".png");
    for (const char* colour : {"verde", "vermelho", "branco", "rosa", "roxo", "preto"})
        pictures.push_back(std::string("assets/liturgia/liturgia_vela_") + colour + ".png");
    return pictures;
}

std::vector<std::string> namedNarration() {
    std::vector<std::string> recordings;
    for (const char* prayer :
         {"pelo_sinal", "em_nome_do_pai", "vinde_espirito_santo", "oferecimento", "credo", "pai_nosso", "ave_maria",
          "gloria", "meu_jesus", "agradecimentos", "salve_rainha", "eterno_pai", "pela_sua_dolorosa", "deus_santo",
          "sangue_agua", "jesus_eu_confio"})
        recordings.push_back(std::string("assets/audio/") + prayer + ".mp3");
    // Recordings 1 to 5 speak the five invocations; 11, 12 and 13 speak the creed, the Hail Holy
    // Queen and the closing sign of the cross, as ChapletNarration checks.
    addNumbered(recordings, "assets/audio/liberta/audio", 1, 5, ".mp3");
    addNumbered(recordings, "assets/audio/liberta/audio", 11, 13, ".mp3");
    // Four sets of five give 20 paths, misterio_1_1.mp3 to misterio_4_5.mp3. They have no language
    // folder, the form the Portuguese mystery table uses.
    for (int set = 1; set <= 4; ++set)
        addNumbered(recordings, "assets/audio/misterio_" + std::to_string(set) + "_", 1, 5, ".mp3");
    // These names are zero-padded, so addNumbered, which would write jaculatoria_1 instead of
    // jaculatoria_01, does not fit.
    for (int n = 1; n <= 18; ++n) recordings.push_back("assets/audio/jaculatoria_" + twoDigits(n) + ".mp3");
    return recordings;
}

// These stay out of namedNarration, whose entries must last between 0.5 and 120 seconds.
std::vector<std::string> backgroundTracks() {
    return {"assets/audio/fundo_musical_0.mp3", "assets/audio/fundo_musical_1.mp3"};
}

std::vector<FixedSize> fixedSizePictures() {
    return {
        {"assets/buttonSetting.png", 154, 96},
        {"assets/checkbox.png", 208, 97},
        {"assets/radiobox.png", 208, 97},
        {"assets/tile01.png", 250, 250},
    };
}

// Values are measured from the picture's centre, so covering a shape takes twice each one: 179 by
// 251 needs 358 by 502. A half height of 0 asks nothing of the height.
std::vector<ShapeRoom> picturesAroundShapes() {
    // Half-extents of the physics shapes the pictures stand for, taken from
    // their polygon and circle tables.
    std::vector<ShapeRoom> rooms;
    for (const char* kind : {"", "_cns", "_lib", "_msr"})
        rooms.push_back({std::string("assets/crucifixo") + kind + ".png", "crucifixo", 179, 251});
    rooms.push_back({"assets/salve.png", "salveRainha", 40, 45});
    rooms.push_back({"assets/botton_rose.png", "buttonRose", 50, 50});
    rooms.push_back({"assets/botton_coroa.png", "buttonRose", 50, 50});
    rooms.push_back({"assets/message.png", "message", 467, 344.5});
    // The paper carries text boxes 900 units wide.
    rooms.push_back({"assets/pergaminhoBase.png", "900-unit text", 450, 0});
    return rooms;
}

// Gives frame width, frame height and frame count. The column count is left to sheets.json, so the
// 35 frames of contas.png may be arranged in another grid as long as that file and the PNG agree.
std::vector<RequiredSheet> requiredSheets() {
    return {
        {"assets/contas.png", 64, 64, 35},
        {"assets/misterios.png", 264, 264, 24},
        {"assets/btn_tercos.png", 165, 128, 4},
        {"assets/fogo.png", 28, 76, 4},
    };
}

}  // namespace terco::assets_test
