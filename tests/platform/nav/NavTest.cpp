#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/nav/Triangulate.h"

#include "TempDir.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace Quillon::Platform;

namespace {

std::vector<glm::vec2> Rect(float x0, float z0, float x1, float z1) {
    return {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
}

float PathLength(const std::vector<glm::vec3>& corners) {
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        total += glm::length(corners[i] - corners[i - 1]);
    return total;
}

// Does the segment pass through the open box (x0, x1) × (z0, z1)? Sampled finely.
bool CrossesBox(const glm::vec3& a, const glm::vec3& b, float x0, float z0, float x1, float z1) {
    for (int i = 0; i <= 200; ++i) {
        const glm::vec3 p = a + (b - a) * (i / 200.0f);
        if (p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1) return true;
    }
    return false;
}

TEST(Triangulate, ConcaveOutlinesOfEitherWindingCoverTheirArea) {
    const std::vector<glm::vec2> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (bool reversed : {false, true}) {
        auto outline = ell;
        if (reversed) std::reverse(outline.begin(), outline.end());
        const auto tris = TriangulateOutline(outline);
        ASSERT_EQ(tris.size(), outline.size() - 2);
        float area = 0.0f;
        for (const auto& t : tris)
            area += std::fabs(SignedArea2({outline[t[0]], outline[t[1]], outline[t[2]]}));
        EXPECT_NEAR(area / 2.0f, 6.0f, 1e-4f);
    }
    EXPECT_TRUE(TriangulateOutline({{0, 0}, {1, 1}}).empty());
}

class NavWorld : public ::testing::Test {
protected:
    Game game;
    NavSystem& nav = NavSystem::Of(game);

    NavAgent* MakeAgent(const glm::vec3& at, int mask = 1) {
        GameObject* o = game.scene().CreateGameObject("Agent");
        o->transform().SetPosition(at);
        auto* agent = o->AddComponent<NavAgent>();
        agent->graphMask = mask;
        return agent;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game.Frame(1.0 / 60.0);
    }
};

TEST_F(NavWorld, PathsGoAroundABlockedAreaAndAroundTheNotchOfAConcaveArea) {
    ASSERT_TRUE(nav.BuildGraph(0, {Rect(-5, -5, 5, 5)}, {Rect(-1, -4, 1, 5)}));
    auto path = nav.FindPath(1, {-4, 0, 2}, {4, 0, 2});
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->complete);
    ASSERT_GE(path->corners.size(), 3u);
    for (size_t i = 1; i < path->corners.size(); ++i)
        EXPECT_FALSE(CrossesBox(path->corners[i - 1], path->corners[i], -1, -4, 1, 5));
    EXPECT_GT(PathLength(path->corners), 15.0f); // down past the wall's end and back up (8 straight)

    // A U-shaped walk area: the way from one arm to the other runs through the bottom.
    ASSERT_TRUE(nav.BuildGraph(1, {{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}}}));
    auto around = nav.FindPath(2, {1.5f, 0, 8}, {7.5f, 0, 8});
    ASSERT_TRUE(around);
    for (const glm::vec3& c : around->corners)
        EXPECT_FALSE(c.x > 3.1f && c.x < 5.9f && c.z > 3.1f);
    EXPECT_GT(PathLength(around->corners), 13.0f); // 6 straight across
}

TEST_F(NavWorld, PointsOffTheGraphSnapToItsNearestPolygon) {
    ASSERT_TRUE(nav.BuildGraph(0, {Rect(0, 0, 10, 10)}));
    auto snapped = nav.Snap(1, {15, 0, 5});
    ASSERT_TRUE(snapped);
    EXPECT_NEAR(snapped->x, 10.0f, 0.4f); // within the agent radius of the edge
    EXPECT_NEAR(snapped->z, 5.0f, 0.2f);

    NavAgent* agent = MakeAgent({-3, 0, 5});
    agent->SetDestination({20, 0, 5});
    ASSERT_TRUE(agent->hasPath());
    EXPECT_TRUE(agent->pathComplete());
    Frames(600);
    EXPECT_TRUE(agent->reachedDestination());
    EXPECT_NEAR(agent->transform().position().x, 10.0f, 0.4f);
}

TEST_F(NavWorld, TheGraphMaskDecidesWhichAreaThePathUses) {
    ASSERT_TRUE(nav.BuildGraph(0, {Rect(-10, -5, -2, 5)}));
    ASSERT_TRUE(nav.BuildGraph(1, {Rect(2, -5, 10, 5)}));
    // The agent stands on graph 0 but may only use graph 1: it steps over onto graph 1.
    auto onOne = nav.FindPath(1 << 1, {-5, 0, 0}, {5, 0, 3});
    ASSERT_TRUE(onOne);
    for (const glm::vec3& c : onOne->corners)
        EXPECT_GE(c.x, 1.9f);
    // Limited to graph 0, the same destination snaps to graph 0's nearest edge.
    auto onZero = nav.FindPath(1 << 0, {-5, 0, 0}, {5, 0, 3});
    ASSERT_TRUE(onZero);
    for (const glm::vec3& c : onZero->corners)
        EXPECT_LE(c.x, -1.9f);
    EXPECT_FALSE(nav.FindPath(1 << 2, {-5, 0, 0}, {5, 0, 3})); // no such graph
}

TEST_F(NavWorld, ReachedOnlyAtTheEndOfACompletePath) {
    // Two islands in one graph: the far one cannot be reached.
    ASSERT_TRUE(nav.BuildGraph(0, {Rect(0, 0, 6, 6), Rect(10, 0, 16, 6)}));
    NavAgent* agent = MakeAgent({1, 0, 1});
    agent->SetDestination({5, 0, 5});
    Frames(1);
    EXPECT_FALSE(agent->reachedDestination());
    Frames(240);
    EXPECT_TRUE(agent->reachedDestination());
    EXPECT_NEAR(glm::length(agent->transform().position() - glm::vec3(5, 0, 5)), 0.0f, 1e-3f);

    agent->SetDestination(agent->transform().position()); // already there
    EXPECT_TRUE(agent->reachedDestination());

    agent->SetDestination({13, 0, 3});
    EXPECT_FALSE(agent->pathComplete());
    Frames(600);
    EXPECT_FALSE(agent->reachedDestination());
    EXPECT_GT(agent->transform().position().x, 5.5f); // it waits at the nearest point it can reach
}

TEST_F(NavWorld, AgentsMoveAtConstantSpeedRoundCornersAndFaceTheirWay) {
    ASSERT_TRUE(nav.BuildGraph(0, {Rect(-5, -5, 5, 5)}, {Rect(-1, -4, 1, 5)}));
    NavAgent* agent = MakeAgent({-4, 0, 2});
    agent->maxSpeed = 3.0f;
    agent->SetDestination({4, 0, 2});
    const float total = agent->remainingDistance();
    ASSERT_GT(total, 10.0f);
    float previous = total;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const float remaining = agent->remainingDistance();
        EXPECT_NEAR(previous - remaining, 3.0f / 60.0f, 1e-3f) << "frame " << i;
        previous = remaining;
    }
    // Heading down the first leg towards the wall's end: facing the direction of motion.
    const glm::vec3 v = agent->velocity();
    const glm::vec3 f = agent->transform().forward();
    EXPECT_GT(glm::dot(glm::normalize(v), glm::normalize(glm::vec3(f.x, 0, f.z))), 0.99f);

    agent->canMove = false;
    const glm::vec3 frozen = agent->transform().position();
    Frames(30);
    EXPECT_EQ(agent->transform().position(), frozen);
}

TEST_F(NavWorld, AWalkAreaWithNothingWalkableIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_FALSE(nav.BuildGraph(0, {{{0, 0}, {1, 1}}}));
    EXPECT_FALSE(nav.BuildGraph(1, {Rect(0, 0, 0.2f, 5)})); // narrower than an agent
    EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation graph 0"));
    NavAgent* agent = MakeAgent({0, 0, 0});
    agent->SetDestination({1, 0, 1});
    EXPECT_FALSE(agent->hasPath());
    Frames(5);
    EXPECT_FALSE(agent->reachedDestination());
}

// Navigation graphs kept in a cache directory: a second start sets them up from the file and
// answers exactly as the built one; a file that does not match is refused and replaced.
class NavCache : public ::testing::Test {
protected:
    const WalkOutlines walk{Rect(-5, -5, 5, 5)};
    const WalkOutlines blocked{Rect(-1, -4, 1, 5)};
    Quillon::Testing::TempDir dir;

    // Builds graph 0 in a fresh world with the cache directory; the paths it finds.
    std::vector<std::vector<glm::vec3>> Paths(const WalkOutlines& outlines, bool cached = true) {
        Game game;
        NavSystem& nav = NavSystem::Of(game);
        if (cached) nav.SetCacheDirectory(dir.path().string());
        EXPECT_TRUE(nav.BuildGraph(0, outlines, blocked));
        std::vector<std::vector<glm::vec3>> paths;
        for (const auto& [from, to] : {std::pair{glm::vec3(-4, 0, 0), glm::vec3(4, 0, 0)},
                                       std::pair{glm::vec3(-4, 0, -4.5f), glm::vec3(3, 0, 4)}}) {
            const auto path = nav.FindPath(1, from, to);
            paths.push_back(path ? path->corners : std::vector<glm::vec3>{});
        }
        return paths;
    }
    std::string File() const { return (dir.path() / "nav-graph-0.bin").string(); }
};

TEST_F(NavCache, AKeptGraphIsSetUpFromItsFileAndAnswersAsTheBuiltOne) {
    const auto built = Paths(walk, false);
    ASSERT_FALSE(built[0].empty());
    EXPECT_EQ(Paths(walk), built); // built, and kept
    ASSERT_TRUE(std::filesystem::exists(File()));
    const auto written = std::filesystem::last_write_time(File());

    LogCapture log;
    EXPECT_EQ(Paths(walk), built); // from the file
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(std::filesystem::last_write_time(File()), written) << "set up from the file, not built again";
}

TEST_F(NavCache, AFileThatDoesNotMatchIsRefusedAndTheGraphBuiltAndKeptAgain) {
    const auto built = Paths(walk, false);
    const WalkOutlines moved{Rect(-5, -5, 5, 6)};
    struct Case {
        const char* what;
        bool damage;                 // flip a byte in the middle of the file
        const WalkOutlines* keptFor; // the outlines the file was kept for
        const char* refusal;
    };
    for (const Case& c :
         {Case{"damaged", true, &walk, "damaged"}, Case{"other outlines", false, &moved, "stale"}}) {
        Paths(*c.keptFor);
        if (c.damage) {
            std::string bytes = Quillon::Testing::ReadBytes(File());
            bytes[bytes.size() / 2] ^= 0x01;
            Quillon::Testing::WriteBytes(File(), bytes);
        }
        {
            LogCapture log;
            EXPECT_EQ(Paths(walk), built) << c.what;
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused (" + std::string(c.refusal))) << c.what;
        }
        LogCapture log;
        EXPECT_EQ(Paths(walk), built) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.what << ": the file was made good again";
    }
}

} // namespace
