#include "shell/startUp.hpp"

#include "engine/runtime/runtime.hpp"
#include "shell/appState.hpp"
#include "shell/mysteryPick.hpp"
#include "shell/settingsPreparation.hpp"
#include "shell/windowTitle.hpp"

namespace terco {

void startUp(AppState& state, const std::string& firstScene) {
    engine::Runtime& runtime = state.runtime;
    engine::Device& device = runtime.device();

    device.setStatusBarHidden(true);
    // The screen must neither dim nor lock while someone prays.
    device.setIdleTimer(false);

    const engine::LocalTime today = device.localTime();
    prepareTercoSettings(state, state.dbObj.loadTable(), today.weekday);
    applyMysteryPick(state.TercoSettings, dateNumber(today));
    runtime.setWindowTitle(windowTitleFor(state.idioma.getIdioma()));

    state.music.load();

    runtime.setBackground(engine::Color::rgb255(77, 127, 159));

    // Measured again for every scene built: a desktop window may have
    // changed shape since the last one (the runtime measures it first).
    auto measureFrame = [&state] {
        const engine::ScreenSize& screen = state.runtime.screen();
        state.scr_crtl = computeScreenFrame(screen.width, screen.height, state.runtime.device().insets());
    };
    measureFrame();
    runtime.scenes().addBuildHook(measureFrame);

    engine::SceneChange change;
    change.time = 400;
    change.params = {{"scene", firstScene}};
    runtime.scenes().gotoScene("loadingscreen", change);
}

}  // namespace terco
