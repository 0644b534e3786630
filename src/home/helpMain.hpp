#pragma once
// The help overlay of the home screen: a picture naming the screen's tools
// in the current language and a close button. It takes no touches of its own
// besides the close button, so the screen under it keeps working.
#include <functional>
#include <memory>

#include "engine/runtime/runtime.hpp"
#include "shell/idiomaTerco.hpp"

namespace terco {

struct helpMainOptions {
    std::function<void()> onFinish;  // the close button was released
};

class helpMain {
public:
    helpMain(engine::Runtime& runtime, const idiomaTerco& idioma, helpMainOptions options)
        : runtime_(runtime), idioma_(idioma), options_(std::move(options)) {}

    // Builds the overlay around its own origin; the caller places and inserts it.
    std::unique_ptr<engine::Group> show();
    // Reads every caption again in the current language.
    void refresh();

    const engine::TextObject* text0() const { return text0_.get(); }
    const engine::TextObject* text1() const { return text1_.get(); }
    const engine::TextObject* text2() const { return text2_.get(); }
    const engine::TextObject* titleText() const { return titleText_.get(); }

private:
    engine::TextObject* caption(engine::Group& group, const std::string& key, double y);

    engine::Runtime& runtime_;
    const idiomaTerco& idioma_;
    helpMainOptions options_;
    engine::Ref<engine::TextObject> text0_, text1_, text2_, titleText_, keysHint_;
};

}  // namespace terco
