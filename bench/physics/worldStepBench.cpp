// One step of an engine world holding a rosary-sized chain (305 bodies and
// 305 welds among a board, a floor and two walls) at 160 velocity and 60
// position iterations, with the chain swinging and with it asleep; and the
// same chain in a plain Box2D world, the yardstick: the engine's step (its
// rest rule, the safe-point bookkeeping, moving 305 display objects to their
// bodies) should cost at most a tenth more than Box2D's own.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/physics/bodyType.hpp"
#include "engine/physics/fixtureBuilder.hpp"
#include "engine/physics/physicsWorld.hpp"
#include "physics/rosaryBlueprint.hpp"
#include "physics/stepTimes.hpp"

namespace {

// A kick every two seconds keeps the chain swinging, as the bead steps do.
constexpr int kickEverySteps = 120;
constexpr double kickImpulse = 10000;

// The engine's world, every chain body bound to a display object as the
// prayer scene binds them.
struct EngineRosary {
    engine::Stage stage;
    engine::PhysicsWorld world;
    std::vector<engine::Body> chain;

    EngineRosary() {
        const bench::RosaryBlueprint blueprint = bench::rosaryBlueprint();
        for (const bench::ChainPart& part : blueprint.obstacles) world.createBody(part.body);
        for (const bench::ChainPart& part : blueprint.parts) {
            auto* view = stage.root().add<engine::RectShape>(part.width, part.height);
            view->x = part.body.x;
            view->y = part.body.y;
            view->rotation = part.body.rotation;
            chain.push_back(world.attach(*view, part.body));
        }
        for (const bench::ChainWeld& weld : blueprint.welds) world.weld(chain[weld.a], chain[weld.b], weld.x, weld.y);
        for (int frame = 0; frame < 300; ++frame) world.step();
    }
    void kick() {
        const engine::Point at = chain.front().position();
        chain.front().applyLinearImpulse(0, -kickImpulse, at.x, at.y);
    }
};

// The same bodies, fixtures and welds straight in Box2D.
struct Box2dRosary {
    engine::PhysicsSettings settings;
    b2World world{b2Vec2(0, static_cast<float>(settings.gravity))};
    std::vector<b2Body*> chain;

    b2Body* add(const engine::BodyDef& def) {
        const engine::PhysicsUnits& units = settings.units;
        b2BodyDef body;
        body.type = engine::toBox2d(def.type);
        body.position.Set(static_cast<float>(units.toMetres(def.x)), static_cast<float>(units.toMetres(def.y)));
        body.angle = static_cast<float>(engine::degreesToRadians(def.rotation));
        body.gravityScale = static_cast<float>(def.gravityScale);
        body.linearDamping = static_cast<float>(def.linearDamping);
        body.angularDamping = static_cast<float>(def.angularDamping);
        b2Body* made = world.CreateBody(&body);
        engine::addFixtures(*made, def.fixtures, units);
        return made;
    }

    Box2dRosary() {
        const bench::RosaryBlueprint blueprint = bench::rosaryBlueprint();
        for (const bench::ChainPart& part : blueprint.obstacles) add(part.body);
        for (const bench::ChainPart& part : blueprint.parts) chain.push_back(add(part.body));
        for (const bench::ChainWeld& weld : blueprint.welds) {
            b2WeldJointDef def;
            const engine::PhysicsUnits& units = settings.units;
            def.Initialize(chain[weld.a], chain[weld.b],
                           b2Vec2(static_cast<float>(units.toMetres(weld.x)), static_cast<float>(units.toMetres(weld.y))));
            world.CreateJoint(&def);
        }
        for (int frame = 0; frame < 300; ++frame) step();
    }
    void step() {
        world.Step(static_cast<float>(settings.timeStep), settings.velocityIterations, settings.positionIterations);
    }
    void kick() {
        const float impulse = static_cast<float>(settings.units.impulseToBox2d(kickImpulse));
        chain.front()->ApplyLinearImpulseToCenter(b2Vec2(0, -impulse), true);
    }
};

void BM_WorldStepRosaryAwake(benchmark::State& state) {
    EngineRosary w;
    int step = 0;
    bench::timeSteps(state, [&] {
        if (++step % kickEverySteps == 0) w.kick();
        w.world.step();
    });
    state.counters["awake"] = static_cast<double>(w.world.awakeBodyCount());
}
BENCHMARK(BM_WorldStepRosaryAwake)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

// Both worlds step in turn, so that whatever else the machine is doing
// weighs on both alike; the counters give each one's median and their ratio.
void BM_WorldStepAgainstBox2d(benchmark::State& state) {
    EngineRosary ours;
    Box2dRosary plain;
    std::vector<double> oursMs, plainMs;
    int step = 0;
    using Clock = std::chrono::steady_clock;
    auto time = [](auto&& work) {
        const auto start = Clock::now();
        work();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (auto _ : state) {
        const bool kick = ++step % kickEverySteps == 0;
        oursMs.push_back(time([&] {
            if (kick) ours.kick();
            ours.world.step();
        }));
        plainMs.push_back(time([&] {
            if (kick) plain.kick();
            plain.step();
        }));
    }
    const double oursMedian = bench::median(oursMs), plainMedian = bench::median(plainMs);
    state.counters["engine_ms"] = oursMedian;
    state.counters["box2d_ms"] = plainMedian;
    state.counters["ratio"] = plainMedian > 0 ? oursMedian / plainMedian : 0;
    state.counters["awake"] = static_cast<double>(ours.world.awakeBodyCount());
}
BENCHMARK(BM_WorldStepAgainstBox2d)->Unit(benchmark::kMillisecond)->Iterations(1200);

void BM_WorldStepRosaryAsleep(benchmark::State& state) {
    EngineRosary w;
    for (engine::Body& body : w.chain) body.setAwake(false);
    bench::timeSteps(state, [&] { w.world.step(); });
    state.counters["awake"] = static_cast<double>(w.world.awakeBodyCount());
}
BENCHMARK(BM_WorldStepRosaryAsleep)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
