// The particle emitter: emission counts and lifetimes in frames, per-particle colour clamping,
// determinism under a seed, motion, position types and the quads it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/DefaultParticleTexture.h"
#include "engine/scene/ParticleMeteor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;
// The emission rate of a game emitter whose life is 0: its total over its life.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Keeps what one draw call was given.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        Texture2D* texture;
        BlendMode blend;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    void beginFrame(const Color4B&) override {}
    void endFrame() override {}
    void drawTriangles(Texture2D* texture, BlendMode blend, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) override {
        // Copies both spans, since they view the caller's buffers, which need not last beyond the
        // call.
        calls.push_back({texture, blend, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }
    void beginStencil(float, bool) override {}
    void beginMaskedContent() override {}
    void endStencil() override {}
    Size getFrameSize() const override { return {720, 1200}; }

    std::vector<Call> calls;
};

// Centre of the first drawn quad.
Vec2 firstQuadCentre(const RecordingRenderer& renderer) {
    // Vertices 0 and 2 are opposite corners, so their midpoint is the centre.
    const auto& v = renderer.calls.at(0).vertices;
    return (v.at(0).position + v.at(2).position) * 0.5f;
}

class ParticleSystemTest : public testsupport::DirectorTest {
protected:
    // A still, long-lived emitter: `total` particles at `rate` per second.
    static RefPtr<ParticleSystem> makeEmitter(int total, float rate, float life = 10) {
        // Held by a `RefPtr`, as no scene keeps the emitter alive. Time passes for it when a test
        // calls `update`, directly or through `run`.
        RefPtr<ParticleSystem> emitter = ParticleSystem::create(total);
        emitter->setLife(life);
        emitter->setEmissionRate(rate);
        return emitter;
    }

    static void run(ParticleSystem& emitter, int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) emitter.update(dt);
    }
};

class FiniteEmission : public ParticleSystemTest, public testing::WithParamInterface<float> {};

TEST_P(FiniteEmission, ReleasesRateTimesDurationWhateverTheFrameLength) {
    auto emitter = makeEmitter(1000, 250);
    emitter->setDuration(0.2f);
    const float dt = GetParam();
    // `lround` because 0.2 / dt in floats may come out just under the whole number, and a plain
    // cast would lose a frame. One frame is held back to see the emitter still active: 11 of 12
    // frames run at 1/60 s, none of 1 at 0.2 s.
    run(*emitter, static_cast<int>(std::lround(0.2f / dt)) - 1, dt);
    EXPECT_TRUE(emitter->isActive());
    run(*emitter, 1, dt);
    EXPECT_FALSE(emitter->isActive());
    // 250 per second for 0.2 s makes 50, whether spread over 12, 20 or 4 frames or released in
    // one. The limit of 1000 and the life of 10 s do not come into play.
    EXPECT_EQ(emitter->getParticleCount(), 50u);
    run(*emitter, 30, dt);
    EXPECT_EQ(emitter->getParticleCount(), 50u);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, FiniteEmission, testing::Values(1.0f / 60, 0.01f, 0.05f, 0.2f));

TEST_F(ParticleSystemTest, ABurstLivesItsLifeInFrames) {
    // The death burst of a fly: 100 particles at 200 per second for 0.2 s, each living 0.5 s.
    auto emitter = makeEmitter(100, 200, 0.5f);
    emitter->setDuration(0.2f);
    // 12 frames are the full 0.2 s: 200 x 0.2 = 40 particles, short of the limit of 100.
    run(*emitter, 12);
    EXPECT_EQ(emitter->getParticleCount(), 40u);
    run(*emitter, 17);  // frame 29: the first ones, born in frame 1, are one frame from their end
    EXPECT_EQ(emitter->getParticleCount(), 40u);
    // A life of 0.5 s is 30 frames and the frame of birth counts, so particles from frame 1 end in
    // frame 30 and those from frame 12 in frame 12 + 29 = 41.
    run(*emitter, 1);
    EXPECT_LT(emitter->getParticleCount(), 40u);
    run(*emitter, 10);  // frame 40: only those born in frame 12 are left
    EXPECT_GT(emitter->getParticleCount(), 0u);
    run(*emitter, 1);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AnInfiniteRateTopsTheEmitterUpEveryFrame) {
    // Total over a life of 0 is infinite: the emitter refills the moment particles die.
    auto emitter = makeEmitter(30, kUnbounded, 1);
    // One frame fills the emitter up to its total of 30, which is what bounds an infinite rate.
    run(*emitter, 1);
    EXPECT_EQ(emitter->getParticleCount(), 30u);
    run(*emitter, 59);  // all die at the end of frame 60 and are replaced on frame 61
    // Within an `update`, new particles are emitted before the old ones age, so the places freed
    // in frame 60 stay empty until the next one.
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    run(*emitter, 1);
    EXPECT_EQ(emitter->getParticleCount(), 30u);
}

TEST_F(ParticleSystemTest, ZeroLifeParticlesNeverShowAndANaNRateEmitsNothing) {
    setRandomSeed(3);
    auto trail = makeEmitter(100, kUnbounded, 0);
    trail->setLifeVar(0.4f);  // lives in [-0.4, 0.4], clamped to 0
    run(*trail, 5);
    // Lives that come out at 0 end in the frame that emitted them, so the count lies strictly
    // between none and the total.
    EXPECT_GT(trail->getParticleCount(), 0u);
    EXPECT_LT(trail->getParticleCount(), 100u);
    for (const auto& p : trail->getParticles()) {
        EXPECT_GT(p.timeToLive, 0);
        EXPECT_LE(p.timeToLive, 0.4f);
    }
    // 0 particles over a life of 0 gives NaN by the same rule; such a rate must emit nothing
    // rather than fill the emitter as an infinite one does.
    auto none = makeEmitter(0, std::numeric_limits<float>::quiet_NaN());
    run(*none, 5);
    EXPECT_EQ(none->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ColoursAreClampedPerParticle) {
    // The exhaust: start (200, 200, 0, 1) with variance (0, 0, 0.2, 0.1) reads as yellow; the
    // meteors' variance of 255 leaves every component at 0 or 1.
    setRandomSeed(11);
    auto exhaust = makeEmitter(200, kUnbounded, 1);
    exhaust->setStartColor({200, 200, 0, 1});
    exhaust->setStartColorVar({0, 0, 0.2f, 0.1f});
    exhaust->setEndColor({125, 125, 0, 1});  // clamps to yellow as well
    run(*exhaust, 1);
    bool someBlue = false;
    for (const auto& p : exhaust->getParticles()) {
        EXPECT_FLOAT_EQ(p.color.r, 1);
        EXPECT_FLOAT_EQ(p.color.g, 1);
        // 0 plus or minus 0.2 is cut off below 0, and alpha 1 plus or minus 0.1 above 1, which
        // leaves [0, 0.2] and [0.9, 1].
        EXPECT_GE(p.color.b, 0);
        EXPECT_LE(p.color.b, 0.2f);
        EXPECT_GE(p.color.a, 0.9f);
        EXPECT_LE(p.color.a, 1);
        someBlue = someBlue || p.color.b > 0;
    }
    EXPECT_TRUE(someBlue);
    // Half a life later red must still be 1. Were the change per second worked out from the
    // unclamped 200 and 125, it would be -75 and pull red far below 0.
    run(*exhaust, 30);
    for (const auto& p : exhaust->getParticles()) {
        EXPECT_FLOAT_EQ(p.color.r, 1);
        EXPECT_LE(p.color.a, 1);
    }

    auto meteor = ParticleMeteor::create();
    meteor->setStartColorVar({255, 255, 255, 1});
    meteor->setEndColorVar({255, 255, 255, 1});
    for (int i = 0; i < 30; ++i) meteor->update(kDt);
    // Without particles the loop would pass with nothing checked.
    ASSERT_GT(meteor->getParticleCount(), 0u);
    for (const auto& p : meteor->getParticles()) {
        for (float c : {p.color.r, p.color.g, p.color.b, p.color.a}) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 1);
        }
    }
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles) {
    auto make = [] {
        auto emitter = makeEmitter(50, 100, 2);
        emitter->setLifeVar(0.5f);
        emitter->setSpeed(200);
        emitter->setSpeedVar(20);
        emitter->setAngleVar(300);
        emitter->setPosVar({50, 20});
        emitter->setStartSizeVar(10);
        return emitter;
    };
    auto positions = [&](std::uint64_t seed) {
        // The seed has to be set before any particle is emitted, because particles take their
        // random values from that generator as they are born.
        setRandomSeed(seed);
        auto emitter = make();
        run(*emitter, 20);
        std::vector<Vec2> result;
        for (const auto& p : emitter->getParticles()) result.push_back(p.position);
        return result;
    };
    const auto first = positions(42);
    // 20 frames at 100 per second give 33.3, hence 33 whole particles. Their lives are at least
    // 1.5 s, so none has died.
    EXPECT_EQ(first.size(), 33u);
    EXPECT_EQ(positions(42), first);
    EXPECT_NE(positions(43), first);
}

TEST_F(ParticleSystemTest, ParticlesFallUnderGravityAndGoFromStartToEndValues) {
    auto emitter = makeEmitter(1, kUnbounded, 2);
    emitter->setSpeed(100);
    emitter->setAngle(90);
    emitter->setGravity({0, -100});
    emitter->setStartSize(40);
    emitter->setEndSize(0);
    emitter->setStartColor({1, 0, 0, 1});
    emitter->setEndColor({0, 0, 1, 0});
    emitter->setStartSpin(0);
    emitter->setEndSpin(360);
    // Counting the frame of birth, 60 frames are 1 s, half the life of 2 s, so size, colour and
    // rotation stand midway. The height comes to 100 - 50.83 = 49.17, not the 50 of continuous
    // motion, because velocity is stepped before position; the tolerance of 0.01 tells the two
    // apart.
    run(*emitter, 60);
    ASSERT_EQ(emitter->getParticleCount(), 1u);
    const auto& p = emitter->getParticles().front();
    // Velocity then position, each frame: y = sum over k of (100 - 100 k / 60) / 60.
    EXPECT_NEAR(p.position.y, 100 - 100.0f / 3600 * (60 * 61 / 2), 1e-2);
    EXPECT_NEAR(p.position.x, 0, 1e-3);
    EXPECT_NEAR(p.size, 20, 1e-3);
    EXPECT_NEAR(p.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(p.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(p.rotation, 180, 1e-2);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndResetStartsAfresh) {
    auto emitter = makeEmitter(100, 60);
    // 60 per second is one particle a frame.
    run(*emitter, 10);
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    emitter->stopSystem();
    EXPECT_FALSE(emitter->isActive());
    run(*emitter, 10);
    EXPECT_EQ(emitter->getParticleCount(), 10u);
    // Resetting drops the live particles at once, whereas stopping let them live on.
    emitter->resetSystem();
    EXPECT_TRUE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    run(*emitter, 3);
    EXPECT_EQ(emitter->getParticleCount(), 3u);
    // Lowering the total below the current count of 3 cuts the surplus immediately.
    emitter->setTotalParticles(2);
    EXPECT_EQ(emitter->getParticleCount(), 2u);
    EXPECT_TRUE(emitter->isFull());
}

struct PositionCase {
    ParticleSystem::PositionType type;
    Vec2 expectedCentre;
};

class PositionTypes : public ParticleSystemTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(PositionTypes, DecideWhatEmittedParticlesFollow) {
    // A particle emitted with the parent at (100, 100) and the emitter at (10, 0) inside it; then
    // the emitter moves by (50, 0) and the parent by (0, 30).
    RefPtr<Node> parent = Node::create();
    parent->setPosition(100, 100);
    auto emitter = makeEmitter(1, kUnbounded);
    // The particle is emitted at world (110, 100). `Free` leaves it there, `Relative` adds the
    // parent's move for (110, 130), and `Grouped` follows the emitter as well, to (100 + 60, 130 +
    // 0) = (160, 130).
    emitter->setPositionType(GetParam().type);
    emitter->setStartSize(10);
    parent->addChild(emitter.get());
    emitter->setPosition(10, 0);
    // This one update emits the single particle. Both moves come after it, so they are all that
    // can shift the drawn quad.
    emitter->update(kDt);
    emitter->setPosition(60, 0);
    parent->setPosition(100, 130);

    RecordingRenderer renderer;
    emitter->draw(renderer, emitter->getNodeToWorldTransform());
    EXPECT_TRUE(firstQuadCentre(renderer).fuzzyEquals(GetParam().expectedCentre, 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Types, PositionTypes,
                         testing::Values(PositionCase{ParticleSystem::PositionType::Free, {110, 100}},
                                         PositionCase{ParticleSystem::PositionType::Relative, {110, 130}},
                                         PositionCase{ParticleSystem::PositionType::Grouped, {160, 130}}),
                         [](const testing::TestParamInfo<PositionCase>& info) {
                             switch (info.param.type) {
                                 case ParticleSystem::PositionType::Free: return "Free";
                                 case ParticleSystem::PositionType::Relative: return "Relative";
                                 case ParticleSystem::PositionType::Grouped: break;
                             }
                             return "Grouped";
                         });

TEST_F(ParticleSystemTest, DrawsOneTintedQuadPerParticleInOneBatch) {
    auto emitter = makeEmitter(3, kUnbounded);
    emitter->setStartSize(20);
    emitter->setStartColor({1, 0.5f, 0, 1});
    emitter->setBlendAdditive(true);
    emitter->setOpacity(128);
    emitter->update(kDt);

    RecordingRenderer renderer;
    emitter->draw(renderer, AffineTransform::identity());
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& call = renderer.calls[0];
    EXPECT_EQ(call.blend, BlendMode::Additive);
    EXPECT_EQ(call.texture, getDefaultParticleTexture());
    // Four vertices and six indices per particle: 3 x 4 = 12 and 3 x 6 = 18.
    EXPECT_EQ(call.vertices.size(), 12u);
    EXPECT_EQ(call.indices.size(), 18u);
    // Green is 0.5 x 255 = 127.5, rounded to 128. The opacity of 128 goes into alpha alone and
    // leaves red at 255.
    EXPECT_EQ(call.vertices[0].color, (Color4B{255, 128, 0, 128}));
    EXPECT_FLOAT_EQ(call.vertices[2].position.x - call.vertices[0].position.x, 20);
}

TEST_F(ParticleSystemTest, TheDefaultTextureIsASoftRoundDot) {
    Texture2D* dot = getDefaultParticleTexture();
    ASSERT_NE(dot, nullptr);
    const int size = dot->getPixelsWide();
    // Four bytes to a pixel, row by row, with alpha as the fourth. The texture is taken to be
    // square, as `size` serves for both axes.
    auto alpha = [&](int x, int y) { return dot->getPixels()[(static_cast<std::size_t>(y) * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_GT(alpha(size / 2, size / 2), 240);
    EXPECT_GT(alpha(size / 2, size / 4), alpha(size / 2, 1));
    EXPECT_EQ(alpha(size / 2, size / 4), alpha(size / 4, size / 2));  // round
    // The texture is shared: a second call returns the same one.
    EXPECT_EQ(getDefaultParticleTexture(), dot);
}

TEST_F(ParticleSystemTest, InARunningSceneItRunsOnTheSchedulerAndStopsWithThePause) {
    auto* meteor = ParticleMeteor::create();
    EXPECT_FLOAT_EQ(meteor->getDuration(), ParticleSystem::kDurationInfinity);
    meteor->setPosition(200, 300);
    scene()->addChild(meteor);
    step(30);
    const std::size_t count = meteor->getParticleCount();
    EXPECT_GT(count, 0u);
    director().pause();
    step(30);
    // The pause holds back the scheduler, so in these 30 frames particles are neither emitted nor
    // aged.
    EXPECT_EQ(meteor->getParticleCount(), count);
    director().resume();
    step(30);
    EXPECT_GT(meteor->getParticleCount(), count);
    EXPECT_TRUE(meteor->isActive());
}

}  // namespace
