#pragma once
// An app on the null backend that is never started: no scene runs, so the
// components under test are the only users of the clock, the transitions
// and the frame listeners, and their counts say what the components left.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/scripture.hpp"
#include "engine/display/image.hpp"
#include "support/testApp.hpp"

namespace terco {

class ComponentTest : public ::testing::Test {
protected:
    testing::TempFolder docs;
    std::unique_ptr<App> app = testing::makeApp(docs);
    engine::Runtime& runtime = app->runtime();

    engine::Group& stageRoot() { return runtime.stage().root(); }
    // A group standing in for a scene's view.
    engine::Group& sceneGroup() {
        if (!scene_) scene_ = runtime.display().newGroup(stageRoot());
        return *scene_;
    }
    engine::Point centreOf(const engine::DisplayObject& object) { return object.localToContent(engineCentre(object)); }
    void tapAt(engine::Point p) { runtime.tap(p.x, p.y); }

private:
    static engine::Point engineCentre(const engine::DisplayObject& object) {
        const engine::Rect box = object.localBounds();
        return {box.x + box.w / 2, box.y + box.h / 2};
    }
    engine::Group* scene_ = nullptr;
};

inline content::LeituraMisterio passageOf(std::string livro, int capitulo, int verFrom,
                                          std::optional<std::string> verTo, std::string texto) {
    content::LeituraMisterio passage;
    passage.livro = std::move(livro);
    passage.capitulo = capitulo;
    passage.verFrom = verFrom;
    passage.verTo = std::move(verTo);
    passage.texto = std::move(texto);
    return passage;
}

}  // namespace terco
