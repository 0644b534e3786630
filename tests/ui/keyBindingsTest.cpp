/*
 * Checks dispatchKeyBinding() through a two-entry table. send() feeds it one key event and hands
 * back both what it ran and whether it took the key, since a key can be taken without running
 * anything.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/keyBindings.hpp"

namespace terco {
namespace {

enum class Act { go, leave };

// "back" sets its last field to false, which lets it act while touches are held; "Space" keeps the
// default and is then taken without acting.
constexpr KeyBinding<Act> table[] = {
    {"Space", Act::go},
    {"back", Act::leave, false},
};

struct Pressed {
    std::vector<Act> acts;
    bool handled = false;
};

Pressed send(const std::string& key, engine::KeyPhase phase, bool touchesHeld) {
    Pressed out;
    out.handled = dispatchKeyBinding<Act>(table, engine::KeyEvent{key, phase}, touchesHeld,
                                          [&out](Act act) { out.acts.push_back(act); });
    return out;
}

TEST(keyBindings, APressRunsItsActionOnceAndItsReleaseIsTakenWithoutActing) {
    const Pressed down = send("Space", engine::KeyPhase::down, false);
    EXPECT_TRUE(down.handled);
    EXPECT_EQ(down.acts, std::vector<Act>{Act::go});
    const Pressed up = send("Space", engine::KeyPhase::up, false);
    EXPECT_TRUE(up.handled);
    EXPECT_TRUE(up.acts.empty());
}

TEST(keyBindings, NamesMatchInAnyCaseAndAnUnboundKeyIsLeftToOthers) {
    EXPECT_EQ(send("SPACE", engine::KeyPhase::down, false).acts, std::vector<Act>{Act::go});
    EXPECT_EQ(send("Back", engine::KeyPhase::down, false).acts, std::vector<Act>{Act::leave});
    // "Spacebar" begins with a bound name, so this also shows that a name must match whole, not by
    // its first letters.
    const Pressed other = send("Spacebar", engine::KeyPhase::down, false);
    EXPECT_FALSE(other.handled);
    EXPECT_TRUE(other.acts.empty());
}

TEST(keyBindings, WhileTouchesAreHeldOnlyKeysThatAreNoTouchAct) {
    const Pressed held = send("Space", engine::KeyPhase::down, true);
    EXPECT_TRUE(held.handled) << "taken, so nothing under the scene answers it";
    EXPECT_TRUE(held.acts.empty());
    EXPECT_EQ(send("back", engine::KeyPhase::down, true).acts, std::vector<Act>{Act::leave});
}

}  // namespace
}  // namespace terco
