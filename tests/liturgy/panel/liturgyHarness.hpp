#pragma once
// The liturgy panel on an app that is never started, with canned replies in
// place of the service (or a real client against a loopback server), the
// panel's origin placed where the home screen puts it.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/net/curlHttp.hpp"
#include "engine/net/fakeHttp.hpp"
#include "liturgy/controleLiturgia.hpp"
#include "liturgy/fixtures.hpp"
#include "support/testApp.hpp"

namespace terco::testing {

struct Selection {
    int id = 0;
    readingList leituras;
    std::size_t requestsBefore = 0;  // requests sent when the callback ran
};

class LiturgyWorld {
public:
    // With canned replies (fake() to reach them), or with a real client when
    // `timeoutMs` is given.
    // `backend` headless draws every frame offscreen, as the real app does.
    // The cache is off unless asked for: its requests ahead would mix with
    // the ones a test follows.
    explicit LiturgyWorld(const std::string& now = "2026-12-24 16:00", long timeoutMs = 0,
                          const std::string& liturgyUrl = "", engine::Backend backend = engine::Backend::null,
                          bool liturgyCache = false) {
        TestAppOptions options;
        options.now = now;
        options.backends.http = [this, timeoutMs](engine::BackendContext& context) -> std::unique_ptr<engine::Http> {
            if (timeoutMs > 0) {
                engine::CurlHttpOptions curl;
                curl.timeoutMs = timeoutMs;
                curl.log = [&log = context.log](std::string_view line) { log.line(line); };
                return std::make_unique<engine::CurlHttp>(curl);
            }
            auto fake = std::make_unique<engine::FakeHttp>();
            fake_ = fake.get();
            return fake;
        };
        engine::RuntimeOptions runtimeOptions = runtimeOptionsFor(docs, options);
        runtimeOptions.backend = backend;
        app = std::make_unique<App>(runtimeOptions, AppOptions{liturgyUrl, liturgyCache});
        scene = runtime().display().newGroup(runtime().stage().root());
        panel = std::make_unique<controleLiturgia>(runtime(), app->state().scr_crtl, liturgyUrl, liturgyCache);
        create();
    }

    // Canned replies and the cache on.
    struct WithCache {};
    explicit LiturgyWorld(WithCache) : LiturgyWorld("2026-12-24 16:00", 0, "", engine::Backend::null, true) {}

    engine::Runtime& runtime() { return app->runtime(); }
    engine::FakeHttp& fake() { return *fake_; }

    void create() {
        controleLiturgiaOptions options;
        options.onSelectedLiturgia = [this](int id, const readingList& leituras) {
            selections.push_back({id, leituras, fake_ ? fake_->requestedUrls().size() : 0});
        };
        engine::Group* group = scene->insert(panel->create(std::move(options)));
        group->x = 460;
        group->y = app->state().scr_crtl.bottom - group->height() / 2 - 140;
    }

    // Where an object's centre is on the screen.
    static engine::Point centreOf(const engine::DisplayObject& object) {
        const engine::Rect box = object.localBounds();
        return object.localToContent({box.x + box.w / 2, box.y + box.h / 2});
    }
    void tap(const engine::DisplayObject* object) {
        ASSERT_NE(object, nullptr);
        const engine::Point at = centreOf(*object);
        runtime().tap(at.x, at.y);
    }
    // Start, then the canned reply of `url` arrives; the start's own word
    // to the callback is dropped.
    void load(const std::string& url, const std::string& body) {
        fake().replyBody(url, body);
        tap(panel->btnIniciar());
        runtime().frame();
        selections.clear();
    }
    // Frames until the log holds `line`, for replies that take real time.
    bool waitForLog(const std::string& line, int seconds = 10) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!runtime().log().contains(line)) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            runtime().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::size_t logCount(const std::string& substring) {
        std::size_t n = 0;
        for (const std::string& line : runtime().log().lines())
            if (line.find(substring) != std::string::npos) ++n;
        return n;
    }

    TempFolder docs;
    std::unique_ptr<App> app;
    engine::Group* scene = nullptr;
    std::unique_ptr<controleLiturgia> panel;
    std::vector<Selection> selections;

private:
    engine::FakeHttp* fake_ = nullptr;
};

inline bool shown(const engine::DisplayObject* object) { return object && object->isVisible && !object->isRemoved(); }

}  // namespace terco::testing
