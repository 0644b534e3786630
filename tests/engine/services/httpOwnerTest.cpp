// An HTTP reply belongs to whoever asked for it: once its owner is gone
// (a display object removed, a scene or module cancelled), the reply is
// dropped and its callback, which may point into the dead owner, never runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/net/fakeHttp.hpp"
#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

class HttpOwners : public ::testing::Test {
protected:
    HttpOwners() {
        RuntimeOptions options;
        options.backend = Backend::null;
        options.fast = true;
        options.logToStdout = false;
        options.docsDir = docs.path().string();
        options.backends.http = [this](BackendContext&) {
            auto fake = std::make_unique<FakeHttp>();
            http = fake.get();
            http->replyBody("http://127.0.0.1/v2/", "{}");
            return fake;
        };
        runtime = std::make_unique<Runtime>(options);
    }

    ::testsupport::TempFolder docs;
    FakeHttp* http = nullptr;
    std::unique_ptr<Runtime> runtime;
};

TEST_F(HttpOwners, TheInjectedClientIsTheRuntimes) {
    ASSERT_NE(http, nullptr);
    EXPECT_EQ(&runtime->http(), http);
}

TEST_F(HttpOwners, RemovingTheOwningObjectDropsItsReply) {
    Group* panel = runtime->display().newGroup(runtime->stage().root());
    auto* candle = runtime->display().newRect(*panel, 0, 0, 10, 10);
    int delivered = 0;
    runtime->http().get("http://127.0.0.1/v2/", [&](const HttpResponse&) { ++delivered; }, candle);
    runtime->http().get("http://127.0.0.1/v2/", [&](const HttpResponse&) { delivered += 10; });
    panel->removeSelf();  // the owner goes with its parent
    EXPECT_EQ(http->pendingCount(), 1u);
    runtime->frame();
    EXPECT_EQ(delivered, 10) << "only the request without an owner answers";
}

TEST_F(HttpOwners, CancellingAnOwnerDropsItsReplies) {
    int module = 0, scene = 0;
    int delivered = 0;
    runtime->http().get("http://127.0.0.1/v2/", [&](const HttpResponse&) { ++delivered; }, &module);
    runtime->http().get("http://127.0.0.1/v2/", [&](const HttpResponse&) { delivered += 10; }, &scene);
    runtime->cancelOwnedBy(&module);
    runtime->frame();
    EXPECT_EQ(delivered, 10);
}

}  // namespace
}  // namespace engine
