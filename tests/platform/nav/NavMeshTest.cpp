/*
 * Queries a navigation mesh built from simple boxes and floors: nearest points, paths and straight
 * rays, each limited by a mask of areas. The fixture lays out ground in which each obstacle blocks
 * in its own way: a wall, a strip that is not walkable and a strip of another area. The mesh is
 * kept between queries until a rebuild is requested. The last tests cover the table that gives
 * areas their names and numbers, with extra names read from a content file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/nav/NavAreaTable.h"
#include "platform/nav/NavMesh.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/NavGround.h"
#include "tests/support/TempFolder.h"
#include "tests/support/VectorExpectations.h"

using brenloch::test::EngineWorld;
using brenloch::test::ExpectNear;
using brenloch::test::NavGround;
using brenloch::test::TempFolder;
using engine::NavAreaTable;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

namespace {

// An area's bit in a mask is one shifted by its number. Walkable is area 0.
constexpr int kNavTestWalkableOnly = 1 << 0;

// A 20 m floor split by a wall with a gap at its +z end; a "Not Walkable" bridge east of it leads to an
// island, a "Jump" strip north of it to another.
class NavMeshTest : public testing::Test {
protected:
    // The floor covers -10 to 10 on both axes. The bridge spans x from 10 to 14 and the east
    // island x from 14 to 20. The jump strip and the north island take the same ranges along z, so
    // each island touches the floor only by way of its strip.
    NavMeshTest() {
        NavGround::Floor("Floor", 0, 0, 20, 20);
        NavGround::Box("Wall", {0, 1.5f, -2}, {1, 3, 16});
        NavGround::Floor("Bridge", 12, 0, 4, 4, "Not Walkable");
        NavGround::Floor("EastIsland", 17, 0, 6, 6);
        NavGround::Floor("JumpStrip", 0, 12, 4, 4, "Jump");
        NavGround::Floor("NorthIsland", 0, 17, 6, 6);
    }

    EngineWorld world_;
};

TEST_F(NavMeshTest, SamplesTheNearestPointWithinASphereNotABox) {
    struct Case {
        Vector3 source;
        float maxDistance;
        bool found;
    };
    // Beyond the floor's west edge and above it: inside Detour's search box of 2, outside the sphere.
    const Vector3 offEdge{-11.2f, 1.6f, 0};
    // The mesh ends about half a metre inside the floor's edge, near x = -9.5. From offEdge that
    // is 1.7 across and 1.6 down, each below 2, but about 2.3 in a straight line: too far for 2
    // and within 3. The point above the floor is 1.5 up, between 1.4 and 1.6.
    for (const Case& sample : std::vector<Case>{{{2, 1.5f, 2}, 1.6f, true},
                                                {{2, 1.5f, 2}, 1.4f, false},
                                                {offEdge, 2.0f, false},
                                                {offEdge, 3.0f, true},
                                                {{2, 1.5f, 2}, 0.0f, false}}) {
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(sample.source, hit, sample.maxDistance, NavMesh::AllAreas),
                  sample.found)
            << sample.source.x << " " << sample.source.y << " within " << sample.maxDistance;
        EXPECT_EQ(hit.hit, sample.found);
    }
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({2, 1.5f, 2}, hit, 2, NavMesh::AllAreas));
    ExpectNear(hit.position, {2, 0, 2}, 0.2f);
    EXPECT_NEAR(hit.distance, 1.5f, 0.2f);
    // The mask of a hit holds the bit of the area found, here Walkable, and not the mask that was
    // asked for.
    EXPECT_EQ(hit.mask, 1 << 0);
}

TEST_F(NavMeshTest, SamplesOnlyTheAreasOfTheMask) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.5f, 12}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, 1 << 2);
    // The point is 2 m from the floor and from the island, so with a reach of 1 only the strip is
    // near, and the mask leaves that out.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, 12}, hit, 1, kNavTestWalkableOnly));
}

TEST_F(NavMeshTest, PathGoesAroundTheWallThroughTheGapWithBothEnds) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Both ends count as corners, so a path with at least one turn has three or more.
    ASSERT_GE(path.corners().size(), 3u);
    ExpectNear(path.corners().front(), {-5, 0, 0}, 0.2f);
    ExpectNear(path.corners().back(), {5, 0, 0}, 0.2f);
    // The wall ends at z = 6, so a path through the gap must have a corner at about that z or
    // beyond.
    EXPECT_TRUE(std::any_of(path.corners().begin(), path.corners().end(),
                            [](const Vector3& corner) { return corner.z > 5.5f; }));
}

// A target that is on the mesh but cut off still returns true, with a partial path. False goes
// with an invalid status and no corners, as when the target is off the mesh or the mask is empty.
TEST_F(NavMeshTest, PathStatusFollowsTheAreasTheMaskLets) {
    struct Case {
        const char* what;
        Vector3 target;
        int areaMask;
        bool found;
        NavMeshPathStatus status;
    };
    for (const Case& query : std::vector<Case>{
             {"over the jump strip", {0, 0, 17}, NavMesh::AllAreas, true, NavMeshPathStatus::PathComplete},
             {"jump strip left out", {0, 0, 17}, kNavTestWalkableOnly, true, NavMeshPathStatus::PathPartial},
             {"bridge not walkable", {17, 0, 0}, NavMesh::AllAreas, true, NavMeshPathStatus::PathPartial},
             {"target off the mesh", {50, 0, 50}, NavMesh::AllAreas, false, NavMeshPathStatus::PathInvalid},
             {"no area", {0, 0, 17}, 0, false, NavMeshPathStatus::PathInvalid},
         }) {
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath({-5, 0, 0}, query.target, query.areaMask, path), query.found)
            << query.what;
        EXPECT_EQ(path.status(), query.status) << query.what;
        EXPECT_EQ(path.corners().empty(), !query.found) << query.what;
    }
}

TEST_F(NavMeshTest, PartialPathEndsAtTheReachablePointNearestTheTarget) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {17, 0, 0}, NavMesh::AllAreas, path));
    ASSERT_FALSE(path.corners().empty());
    // The floor ends at x = 10 and the mesh half a metre before it. With the bridge closed, that
    // edge is as near to the target as the path can get.
    EXPECT_NEAR(path.corners().back().x, 9.5f, 0.3f);
    EXPECT_NEAR(path.corners().back().z, 0.0f, 0.3f);
}

TEST_F(NavMeshTest, RaycastIsBlockedByTheMeshEdgeBeforeTheEnd) {
    NavMeshHit hit;
    // True means the ray was blocked, not that the end was reached.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The wall's face is at x = -0.5 and the mesh stops about half a metre before it, so the ray
    // from x = -5 gets 4 m far.
    EXPECT_NEAR(hit.position.x, -1.0f, 0.3f);
    EXPECT_NEAR(hit.distance, 4.0f, 0.3f);
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 8}, {5, 0, 8}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    // A ray that is not blocked still fills in the position, with its end point.
    ExpectNear(hit.position, {5, 0, 8}, 0.2f);
    // A ray that starts off the mesh counts as blocked.
    EXPECT_TRUE(NavMesh::Raycast({50, 0, 50}, {51, 0, 50}, hit, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, KeepsItsMeshUntilARebuildIsRequested) {
    NavMeshHit hit;
    ASSERT_FALSE(NavMesh::Raycast({-5, 0, 8}, {5, 0, 8}, hit, NavMesh::AllAreas));
    // The plug covers z from 6 to 10, which is the whole gap. The mesh already built does not know
    // of it.
    NavGround::Box("GapPlug", {0, 1.5f, 8}, {1, 3, 4});
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, 8}, {5, 0, 8}, hit, NavMesh::AllAreas));
    NavMesh::RequestRebuild();
    // No frame is stepped after the request, so the very next query has to see the new mesh.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 8}, {5, 0, 8}, hit, NavMesh::AllAreas));
}

TEST(NavMeshEmptySceneTest, QueriesFindNothingWithoutGround) {
    EngineWorld world;
    NavMeshHit hit;
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    // With no mesh at all a ray is blocked, while the other two queries return false.
    EXPECT_TRUE(NavMesh::Raycast({0, 0, 0}, {1, 0, 0}, hit, NavMesh::AllAreas));
}

// Installs an area table for one test and puts the built-in one back after it.
class ScopedNavAreas {
public:
    explicit ScopedNavAreas(NavAreaTable table) { NavAreaTable::SetCurrent(std::move(table)); }
    // A default-constructed table holds the built-in areas alone. Without this, the names of one
    // test would still be known in the next.
    ~ScopedNavAreas() { NavAreaTable::SetCurrent(NavAreaTable()); }
};

void WriteNavAreaFile(const TempFolder& folder, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before a test loads it.
    std::ofstream(folder.path() / NavAreaTable::kFileName) << text;
}

TEST(NavAreaTableTest, NamesTheBuiltInAreasAndThoseOfTheContentFile) {
    TempFolder folder;
    // The folder is still empty here: a missing file is no error and leaves the three built-in
    // areas.
    EXPECT_EQ(NavAreaTable::LoadFromContent(folder.path()).count(), 3);
    WriteNavAreaFile(folder, R"({"areas": ["Water", "Road"]})");
    // Names from the file are numbered on from the built-in ones, so the first becomes 3.
    // GetAreaFromName looks in the current table, which is why the loaded one is installed first.
    ScopedNavAreas areas(NavAreaTable::LoadFromContent(folder.path()));
    for (const auto& [name, area] : std::vector<std::pair<std::string, int>>{{"Walkable", 0},
                                                                             {"Not Walkable", 1},
                                                                             {"Jump", 2},
                                                                             {"Water", 3},
                                                                             {"Road", 4},
                                                                             {"Lava", -1},
                                                                             {"", -1}})
        EXPECT_EQ(NavMesh::GetAreaFromName(name), area) << name;
}

TEST(NavAreaTableTest, RefusesMalformedAreaFiles) {
    // The file may not fill the table by itself: kMaxAreas names on top of the three built-in ones
    // are three too many.
    std::string tooMany = R"({"areas": [)";
    for (int i = 0; i < NavAreaTable::kMaxAreas; ++i)
        tooMany += (i > 0 ? ",\"A" : "\"A") + std::to_string(i) + "\"";
    tooMany += "]}";
    // In order: no object at the top, a name that is not a string, a name already built in, an
    // empty name, text that breaks off, brackets nested 300 deep, and too many names. Each must
    // end in an AssetError and not in some other exception or a crash.
    for (const std::string& text :
         {std::string(R"(["Water"])"), std::string(R"({"areas": [3]})"),
          std::string(R"({"areas": ["Jump"]})"), std::string(R"({"areas": [""]})"),
          std::string("{\"areas\": ["), std::string(300, '[') + std::string(300, ']'), tooMany}) {
        TempFolder folder;
        WriteNavAreaFile(folder, text);
        EXPECT_THROW(NavAreaTable::LoadFromContent(folder.path()), engine::AssetError) << text.substr(0, 40);
    }
}

}  // namespace
