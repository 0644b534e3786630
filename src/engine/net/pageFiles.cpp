/*
 * Gets missing asset files from the surrounding web page and holds the callbacks until it answers.
 * A fetch for a file already present is queued at once; otherwise its waiter joins a numbered
 * request, and the page answers with that number through the exported C functions at the end.
 * Those reach the current instance through one file-wide pointer and move the waiters into the
 * answer queue, which update() delivers.
 */
#include "engine/net/pageFiles.hpp"

#include <emscripten.h>

#include <filesystem>

#include "engine/audio/soundPath.hpp"
#include "engine/core/log.hpp"

namespace engine {

namespace {

PageFiles* asking = nullptr;  // the page's answers go to this one

// The number comes back through terco_file_answered, which is how an answer finds its waiters.
EM_JS(void, pageFetch, (const char* path, int request), {
    Module["tercoFiles"].need(UTF8ToString(path), request);
});

EM_JS(void, pagePrefetch, (const char* path), { Module["tercoFiles"].soon(UTF8ToString(path)); });

EM_JS(int, pageHasSceneFiles, (), { return Module["tercoFiles"].sceneFilesHere() ? 1 : 0; });

EM_JS(void, pageFetchSceneFiles, (), { Module["tercoFiles"].needSceneFiles(); });

template <class Waiters>
void dropOwnedBy(Waiters& waiters, const void* owner) {
    std::erase_if(waiters, [owner](const auto& waiter) { return waiter.owner == owner; });
}

}  // namespace

PageFiles::PageFiles(std::string root, Log& log) : root_(std::move(root)), log_(log) { asking = this; }

PageFiles::~PageFiles() {
    // Only the current instance clears the pointer, so destroying an older one leaves a newer one
    // receiving answers.
    if (asking == this) asking = nullptr;
}

bool PageFiles::has(const std::string& path) const {
    // With an error_code, a file system error counts as "not here" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(resolveSoundPath(root_, path), error);
}

void PageFiles::fetch(const std::string& path, Arrived arrived, const void* owner) {
    if (has(path)) {
        answers_.push(std::move(arrived), true, owner);
        return;
    }
    // One page request serves all waiters for a path: a first fetch of "a" stores number 1 and
    // asks the page; a second one before the answer finds 1 and only adds a waiter.
    auto [known, fresh] = requestFor_.try_emplace(path, nextRequest_);
    if (fresh) {
        requests_[nextRequest_] = Request{path, {}};
        pageFetch(path.c_str(), nextRequest_++);
    }
    requests_[known->second].waiters.push_back(Waiter{std::move(arrived), owner});
}

void PageFiles::prefetch(const std::string& path) { pagePrefetch(path.c_str()); }

bool PageFiles::sceneFilesHere() const {
    // Only a yes is remembered; after a no, the page is asked again on the next call.
    if (!sceneFilesHere_) sceneFilesHere_ = pageHasSceneFiles() != 0;
    return sceneFilesHere_;
}

void PageFiles::whenSceneFilesHere(Arrived arrived, const void* owner) {
    if (sceneFilesHere()) {
        answers_.push(std::move(arrived), true, owner);
        return;
    }
    sceneWaiters_.push_back(Waiter{std::move(arrived), owner});
    if (!sceneFilesAsked_) pageFetchSceneFiles();
    sceneFilesAsked_ = true;
}

void PageFiles::cancelOwnedBy(const void* owner) {
    // A null owner marks waiters nobody owns; going on would drop all of those.
    if (!owner) return;
    // A request left without waiters stays, so a later fetch of the path joins it instead of
    // asking the page twice.
    for (auto& [id, request] : requests_) dropOwnedBy(request.waiters, owner);
    dropOwnedBy(sceneWaiters_, owner);
    answers_.cancelOwnedBy(owner);
}

void PageFiles::answered(int id, bool here) {
    // A number that is unknown or already answered is ignored.
    auto found = requests_.find(id);
    if (found == requests_.end()) return;
    // Moved out before the erase destroys it, as its path and waiters are still needed. Clearing
    // both maps lets a later fetch ask again after a failure.
    Request request = std::move(found->second);
    requests_.erase(found);
    requestFor_.erase(request.path);
    for (Waiter& waiter : request.waiters) answers_.push(std::move(waiter.arrived), here, waiter.owner);
}

void PageFiles::sceneAnswered(bool here) {
    // Cleared on failure too, so that the next whenSceneFilesHere() asks the page again.
    sceneFilesAsked_ = false;
    if (here) {
        sceneFilesHere_ = true;
    } else {
        log_.line("assets: the pictures of the other scenes could not be fetched; they open without them");
    }
    for (Waiter& waiter : sceneWaiters_) answers_.push(std::move(waiter.arrived), here, waiter.owner);
    sceneWaiters_.clear();
}

void PageFiles::fileAnswered(int request, bool here) {
    if (asking) asking->answered(request, here);
}

void PageFiles::sceneFilesAnswered(bool here) {
    if (asking) asking->sceneAnswered(here);
}

}  // namespace engine

// Called by the page (web/terco-page.js) once a file it was asked for is
// written, or cannot be had.
extern "C" EMSCRIPTEN_KEEPALIVE void terco_file_answered(int request, int here) {
    engine::PageFiles::fileAnswered(request, here != 0);
}

// C linkage and the keepalive mark keep this name callable from script, though no C++ code calls
// it.
extern "C" EMSCRIPTEN_KEEPALIVE void terco_scene_files_answered(int here) {
    engine::PageFiles::sceneFilesAnswered(here != 0);
}
