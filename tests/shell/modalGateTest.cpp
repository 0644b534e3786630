// The modal gate is closed exactly while some panel holds it: a hold that
// goes, by release or with its holder, opens it, and two panels open at
// once must both go.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "shell/modalGate.hpp"

namespace terco {
namespace {

TEST(ModalGate, IsClosedWhileAHoldLives) {
    ModalGate gate;
    EXPECT_TRUE(gate);
    {
        ModalGate::Hold hold = gate.close();
        EXPECT_TRUE(hold.isHeld());
        EXPECT_FALSE(gate);
    }
    EXPECT_TRUE(gate) << "the panel went without closing itself";
}

TEST(ModalGate, OpensOnlyWhenTheLastHoldGoes) {
    ModalGate gate;
    ModalGate::Hold settings = gate.close();
    ModalGate::Hold reading = gate.close();
    settings.release();
    EXPECT_FALSE(gate) << "the reading still holds it";
    reading.release();
    EXPECT_TRUE(gate);
}

TEST(ModalGate, AReleaseCountsOnceHoweverOftenItIsCalled) {
    ModalGate gate;
    ModalGate::Hold first = gate.close();
    ModalGate::Hold second = gate.close();
    first.release();
    first.release();
    first = ModalGate::Hold();
    EXPECT_FALSE(gate);
    EXPECT_FALSE(first.isHeld());
}

TEST(ModalGate, AMovedHoldKeepsTheGateClosedOnce) {
    ModalGate gate;
    ModalGate::Hold taken = gate.close();
    ModalGate::Hold kept = std::move(taken);
    EXPECT_FALSE(gate);
    taken.release();
    EXPECT_FALSE(gate) << "the moved-from hold holds nothing";
    kept = gate.close();  // replacing a hold releases the old one
    kept.release();
    EXPECT_TRUE(gate);
}

TEST(ModalGate, AHoldMayOutliveItsGate) {
    ModalGate::Hold hold;
    {
        ModalGate gate;
        hold = gate.close();
    }
    EXPECT_FALSE(hold.isHeld());
    hold.release();
}

}  // namespace
}  // namespace terco
