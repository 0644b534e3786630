#pragma once
// The real app on the null backend up to its home screen, with the store a
// test chooses: a scripted one whose answers the test sets, none at all, or
// the one the platform gets (the desktop simulator on "mac").
#include <memory>
#include <string>

#include "donation/donationProduct.hpp"
#include "engine/store/scriptedStore.hpp"
#include "home/homeHarness.hpp"

namespace terco::testing {

enum class StoreKind { scripted, none, platformsOwn };

// The scripted store the app was given; a base of the harness, so that it
// is there before the app that makes the store.
struct MadeStore {
    engine::ScriptedStore* store = nullptr;
};

inline TestAppOptions onPlatform(const std::string& platform, StoreKind kind, engine::ScriptedStoreAnswers answers,
                                 MadeStore& made) {
    TestAppOptions options;
    options.platform = platform;
    if (kind == StoreKind::scripted) {
        options.backends.store = [answers, &made](engine::BackendContext& context) {
            auto scripted = std::make_unique<engine::ScriptedStore>(context.timers, donationCatalogue(), answers);
            made.store = scripted.get();
            return scripted;
        };
    } else if (kind == StoreKind::none) {
        options.backends.store = [](engine::BackendContext&) { return nullptr; };
    }
    return options;
}

class DonationHarness : public MadeStore, public HomeHarness {
public:
    explicit DonationHarness(const std::string& platform, engine::ScriptedStoreAnswers answers = {},
                             StoreKind kind = StoreKind::scripted, const std::string& settings = R"({"VERSION": 135})")
        : HomeHarness(onPlatform(platform, kind, answers, *this), settings) {}

    PurchaseUI& ui() { return app->donation(); }

    // A touch that begins on the middle of the donation button.
    void touchDonate() {
        const engine::DisplayObject* button = find("donation");
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->localBounds();
        const engine::Point middle = button->localToContent(engine::Point{box.x + box.w / 2, box.y + box.h / 2});
        press(middle.x, middle.y);
        runtime().touch(engine::TouchPhase::ended, middle.x, middle.y);
    }

    std::string status() {
        const auto* text = dynamic_cast<const engine::TextObject*>(find("donationStatus"));
        return text ? text->text() : "(no status line)";
    }
    bool processingShown() { return shown(find("donationProcessing")); }
    std::string buttonPicture() { return imagePath(find("donation")); }

    // Runs frames until the status line reads `text`; the app time that
    // took, or -1 when it did not within `limitMs`.
    double untilStatus(const std::string& text, double limitMs = 5000) {
        const double start = runtime().now();
        while (runtime().now() - start <= limitMs) {
            if (status() == text) return runtime().now() - start;
            runtime().frame();
        }
        return -1;
    }

    int logCount(const std::string& line) {
        int count = 0;
        for (const auto& l : runtime().log().lines()) count += l == line;
        return count;
    }
};

}  // namespace terco::testing
