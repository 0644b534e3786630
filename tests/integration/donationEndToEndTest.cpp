#include <gtest/gtest.h>

#include <string>

#include "support/runApp.hpp"

namespace terco {
namespace {

// The shots are taken at half scale: content (x, y) is pixel (x / 2, y / 2).
bool looksGold(testing::Rgb c) { return c.r > 200 && c.g > 150 && c.b < 150; }

// On "mac" the real program offers the desktop store simulator: a touch on
// Donate starts it and shows its sheet; confirm, cancel and fail, each a tap
// on the sheet, end with their status lines.
TEST(DonationEndToEnd, TheSimulatorSheetAnswersByTap) {
    testing::TempFolder work;
    work.write("TercoSettings.json", R"({"VERSION": 135})");
    const std::string script =
        "wait 2500\n"
        "shot " + work.file("home.png") + "\n"
        "tap 1005 1580\n"  // Donate
        "wait 2100\n"      // the 1.5 s start, then the sheet slides up
        "shot " + work.file("sheet.png") + "\n"
        "tap 540 1600\n"   // Confirm
        "wait 800\n"
        "shot " + work.file("thanked.png") + "\n"
        "tap 1005 1580\n"
        "wait 600\n"
        "tap 345 1745\n"   // Cancel
        "wait 800\n"
        "tap 1005 1580\n"
        "wait 600\n"
        "tap 735 1745\n"   // Simulate a failure
        "wait 800\n"
        "quit\n";
    auto result = testing::runHeadless(work, script, {"--platform", "mac"});
    ASSERT_EQ(result.exitCode, 0) << result.log;

    std::size_t at = 0;
    for (const char* line : {"WARN: Usando loja simulada no Desktop.", "Loja inicializada e ativa.",
                             "Donate: Compra em andamento...", "Loja: purchased doacao.3",
                             "Donate: Doação processada. Obrigado!", "Loja: cancelled doacao.3",
                             "Donate: Compra cancelada pelo usuário.", "Donate: Compra cancelada.", "Loja: failed doacao.3",
                             "Donate: Erro na compra."}) {
        at = result.log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << result.log;
        ++at;
    }
    EXPECT_EQ(result.log.find("Loja: purchased", result.log.find("Loja: purchased") + 1), std::string::npos)
        << "one purchase for one confirmation";

    testing::Picture home(work.file("home.png")), sheet(work.file("sheet.png")), thanked(work.file("thanked.png"));
    ASSERT_TRUE(home.ok() && sheet.ok() && thanked.ok());
    EXPECT_FALSE(looksGold(home.at(270, 800)));
    EXPECT_TRUE(looksGold(sheet.at(270, 800))) << "the confirm button of the sheet";
    EXPECT_FALSE(looksGold(thanked.at(270, 800))) << "the sheet has gone";
}

}  // namespace
}  // namespace terco
