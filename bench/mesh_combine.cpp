// Mesh::CombineMeshes of 1,000 meshes of 100 vertices (positions, normals, uv), each with its own
// matrix, against the plain baseline of a loop that transforms and copies the same vertices and
// indices into lists of its own. The printed ratio is combine time / baseline time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Quaternion.h"
#include "platform/render/mesh/CombineInstance.h"
#include "platform/render/mesh/Mesh.h"

using namespace engine;

namespace {

constexpr int meshCount = 1000;
constexpr int verticesPerMesh = 100;

// The seed shifts each vertex value, so meshes differ in content while their vertex and index
// counts stay the same, which the baseline's reserve relies on.
std::shared_ptr<Mesh> BenchMesh(int seed) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int i = 0; i < verticesPerMesh; ++i) {
        const auto f = static_cast<float>(i + seed);
        positions.emplace_back(f, f * 0.5f, -f);
        normals.push_back(Vector3(1.0f, f, 2.0f).normalized());
        uv.emplace_back(f * 0.01f, 1.0f - f * 0.01f);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUv(std::move(uv));
    std::vector<int> triangles;
    // Each triangle starts one vertex after the last, so 100 vertices give i from 0 to 97: 98
    // triangles, 294 indices.
    for (int i = 0; i + 2 < verticesPerMesh; ++i)
        triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetTriangles(std::move(triangles), 0);
    return mesh;
}

std::vector<CombineInstance> BenchEntries() {
    std::vector<CombineInstance> entries;
    for (int i = 0; i < meshCount; ++i) {
        const auto f = static_cast<float>(i);
        // Entry 3 is moved to (3, 0, -3) and turned by 3 about y. The scale of 2 in y alone is
        // non-uniform, so normals need a matrix of their own.
        entries.push_back(
            {BenchMesh(i), 0,
             Matrix4x4::TRS({f, 0.0f, -f}, Quaternion::Euler(0.0f, f, 0.0f), {1.0f, 2.0f, 1.0f})});
    }
    return entries;
}

void BM_CombineMeshes(benchmark::State& state) {
    const std::vector<CombineInstance> entries = BenchEntries();
    Mesh combined;
    // 1,000 meshes of 100 vertices make 100,000, past the 65,535 a 16-bit index can reach, so the
    // wide format is set before the first combine.
    combined.SetIndexFormat(IndexFormat::UInt32);
    for (auto _ : state) {
        combined.CombineMeshes(entries);
        benchmark::DoNotOptimize(combined.vertices().data());
    }
}
BENCHMARK(BM_CombineMeshes)->Unit(benchmark::kMicrosecond)->Apply(brenloch::bench::FastestOfRepetitions);

void BM_PlainTransformAndCopy(benchmark::State& state) {
    const std::vector<CombineInstance> entries = BenchEntries();
    const std::size_t vertexTotal = static_cast<std::size_t>(meshCount) * verticesPerMesh;
    for (auto _ : state) {
        // The lists are created inside the timed loop, so each pass pays for their allocation as
        // well as the copying.
        std::vector<Vector3> positions;
        std::vector<Vector3> normals;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
        positions.reserve(vertexTotal);
        normals.reserve(vertexTotal);
        uv.reserve(vertexTotal);
        triangles.reserve(static_cast<std::size_t>(meshCount) * entries.front().mesh->GetTriangles(0).size());
        int offset = 0;
        for (const CombineInstance& entry : entries) {
            const Mesh& mesh = *entry.mesh;
            // The inverse transpose keeps normals perpendicular under uneven scale. With y
            // doubled, normal (1, 1, 0) becomes (1, 0.5, 0) and the surface direction (1, -1, 0)
            // becomes (1, -2, 0); their dot product is still 0. The result changes length, hence
            // the normalizing below.
            const Matrix4x4 normalMatrix = entry.transform.inverse().transpose();
            for (const Vector3& position : mesh.vertices())
                positions.push_back(entry.transform.MultiplyPoint3x4(position));
            for (const Vector3& normal : mesh.normals())
                normals.push_back(normalMatrix.MultiplyVector(normal).normalized());
            uv.insert(uv.end(), mesh.uv().begin(), mesh.uv().end());
            for (int index : mesh.GetTriangles(0))
                triangles.push_back(index + offset);
            // Must follow the index loop: the second mesh starts at 100, so its index 5 is written
            // as 105.
            offset += mesh.vertexCount();
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(normals.data());
        benchmark::DoNotOptimize(uv.data());
        benchmark::DoNotOptimize(triangles.data());
    }
}
BENCHMARK(BM_PlainTransformAndCopy)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(brenloch::bench::FastestOfRepetitions);

}  // namespace

// The names must match the functions registered with BENCHMARK, so renaming one means changing it
// here too.
int main(int argc, char** argv) {
    return brenloch::bench::RunAndPrintFastestRatio(
        argc, argv, "BM_CombineMeshes", "BM_PlainTransformAndCopy",
        "Mesh::CombineMeshes / plain transform and copy: %.2f (target <= 1.5)\n");
}
