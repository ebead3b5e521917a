/*
 * Builds triangle meshes, makes named ones from registered generators, and stores them as raw
 * bytes. Building methods make their changes through EditVertices and EditTriangles, which drop
 * the cached hash and the driver's buffers; bounds and hash are then worked out again when next
 * asked for. A copy remembers the named mesh it came from, so Encode can store just its texture
 * coordinates while the shape still matches.
 */
#include "platform/render/mesh.h"

#include <cstring>
#include <functional>
#include <map>
#include <string_view>

namespace velk {
namespace {

// A static inside a function exists by its first use. Registrations run while other source files
// set up their own statics, in no fixed order, so a plain global might not be ready.
std::map<std::string, std::function<Mesh()>>& Generators() {
    static std::map<std::string, std::function<Mesh()>> generators;
    return generators;
}

// Writes the memory as it lies, so a change to the layout of T makes bytes stored earlier
// unreadable.
template <class T>
Value ToBytes(const std::vector<T>& list) {
    return Value(std::string(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)));
}

// The size must be a whole number of groups: with 4-byte indices in threes, 24 bytes give 6
// indices and 20 bytes are refused.
template <class T>
std::vector<T> FromBytes(const Value& value, std::size_t groupSize) {
    const std::string& bytes = value.text();
    if (bytes.size() % (sizeof(T) * groupSize) != 0) value.Fail("the mesh is damaged");
    std::vector<T> list(bytes.size() / sizeof(T));
    if (!list.empty()) std::memcpy(static_cast<void*>(list.data()), bytes.data(), bytes.size());
    return list;
}

/// Takes normals where the matrix takes surfaces, up to their length; unlike the inverse it survives a scale of zero.
Mat3 Cofactors(const Mat3& m) {
    // A scale of (2, 1, 1) gives (1, 2, 2): normals lean away from the stretched axis, as they
    // should on a stretched surface.
    return {Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])};
}

// A zero vector, as from a triangle without area, comes back as it is instead of being divided by
// zero.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : v;
}

} // namespace

// The name is copied into the map, not moved, because the message still needs it. The result is
// there for VELK_MESH to initialise a static with.
bool Mesh::Register(std::string name, std::function<Mesh()> generator) {
    if (!Generators().emplace(name, std::move(generator)).second) throw ContentError("two generators make " + name);
    return true;
}

std::shared_ptr<Mesh> Mesh::Load(const std::string& name) {
    const auto found = Generators().find(name);
    return found == Generators().end() ? nullptr : std::make_shared<Mesh>(found->second());
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_shared<Mesh>(*this);
    // A mesh without a resource name passes on the original that it holds itself, so a copy of a
    // copy still leads back to the named mesh.
    if (!resourceName().empty()) copy->original = resourceName();
    copy->distant.reset();
    return copy;
}

void Mesh::SetDistant(std::shared_ptr<const Mesh> coarser, float belowPixels) {
    distant = std::move(coarser);
    distantBelow = belowPixels;
}

bool Mesh::HasShapeOf(const Mesh& other) const {
    const auto sameShape = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.normal == b.normal;
    };
    return subMeshes == other.subMeshes && std::ranges::equal(vertices_, other.vertices_, sameShape);
}

std::size_t Mesh::contentHash() const {
    if (contentHash_) return *contentHash_;
    const auto hashOf = [](const auto& items) {
        return std::hash<std::string_view>()(
            {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0])});
    };
    std::size_t hash = hashOf(vertices_);
    // Multiplying at each step makes the order of the sub-meshes count.
    for (const std::vector<Index>& triangles : subMeshes) hash = hash * 31 + hashOf(triangles);
    return contentHash_.emplace(hash);
}

bool Mesh::IsAlike(const Mesh& other) const {
    // The cached hashes rule out most unlike meshes cheaply; the full comparison then settles
    // equal hashes, which may be chance.
    return contentHash() == other.contentHash() && HasShapeOf(other) &&
           std::ranges::equal(vertices_, other.vertices_, {}, &Vertex::uv, &Vertex::uv);
}

Value Mesh::Encode() const {
    Value encoded = Value::Map();
    // The shape is compared anew here, since a copy may have been edited; if it differs,
    // everything is stored.
    if (const auto named = Resources::Load<Mesh>(original); named && HasShapeOf(*named)) {
        std::vector<Vec2> uvs;
        for (const Vertex& vertex : vertices_) uvs.push_back(vertex.uv);
        encoded.Set("original", Value(original));
        encoded.Set("uvs", ToBytes(uvs));
        return encoded;
    }
    encoded.Set("vertices", ToBytes(vertices_));
    Value& lists = encoded.Set("subMeshes", Value::List());
    for (const auto& subMesh : subMeshes) lists.Append(ToBytes(subMesh));
    return encoded;
}

std::shared_ptr<Mesh> Mesh::Decode(const Value& encoded) {
    if (const Value* name = encoded.Find("original")) {
        // Copy keeps the named mesh itself unchanged while the stored coordinates are written in.
        auto copy = Resources::Require<Mesh>(name->text())->Copy();
        const auto uvs = FromBytes<Vec2>(encoded["uvs"], 1);
        if (uvs.size() != copy->vertices_.size()) name->Fail("the mesh has changed since it was copied");
        for (std::size_t i = 0; i < uvs.size(); ++i) copy->vertices_[i].uv = uvs[i];
        return copy;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices_ = FromBytes<Vertex>(encoded["vertices"], 1);
    for (const Value& list : encoded["subMeshes"].items())
        for (const Index index : mesh->subMeshes.emplace_back(FromBytes<Index>(list, 3)))
            if (index >= mesh->vertices_.size()) list.Fail("the mesh is damaged");
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Combine(std::span<const Part> parts, bool mergeSubMeshes) {
    auto combined = std::make_shared<Mesh>();
    // The count is read before Append adds to it, so three unmerged parts land in sub-meshes 0, 1
    // and 2.
    for (const Part& part : parts) combined->Append(part, mergeSubMeshes ? 0 : combined->subMeshCount());
    return combined;
}

void Mesh::Append(const Part& part, int subMesh) {
    // Comes before the check for a missing mesh, so that such a part still gets an empty sub-mesh
    // and the numbering keeps step with the parts.
    std::vector<Index>& indices = EditTriangles(subMesh);
    if (!part.mesh) return;
    const Mat3 linear(part.matrix);
    // A negative determinant means mirroring. For a scale of (-1, 1, 1) the cofactors leave the
    // normal (1, 0, 0) alone, and the factor of -1 turns it to (-1, 0, 0).
    const bool mirrored = Dot(Cross(linear[0], linear[1]), linear[2]) < 0;
    const Mat3 turnNormal = Cofactors(linear) * (mirrored ? -1.f : 1.f);

    constexpr Index kNotTaken = ~Index{0};
    // Maps the part's indices to new ones, so a shared vertex is added once and an unused one not
    // at all.
    std::vector<Index> taken(part.mesh->vertices_.size(), kNotTaken);
    for (const Index index : part.mesh->triangles(part.subMesh)) {
        const Vertex& from = part.mesh->vertices_[index];
        if (taken[index] == kNotTaken)
            taken[index] =
                AddVertex({TransformPoint(part.matrix, from.position), Direction(turnNormal * from.normal), from.uv});
        indices.push_back(taken[index]);
        // Mirroring reverses the winding, so each finished triangle a, b, c becomes a, c, b and
        // still faces outwards.
        if (mirrored && indices.size() % 3 == 0) std::swap(indices.end()[-1], indices.end()[-2]);
    }
}

std::vector<Vertex>& Mesh::EditVertices() {
    bounds_.reset();
    contentHash_.reset();
    buffers.Reset();
    return vertices_;
}

// Bounds stay, as they depend on vertices alone. Growing the list may move the sub-meshes, so a
// reference from an earlier call must not be kept.
std::vector<Mesh::Index>& Mesh::EditTriangles(int subMesh) {
    contentHash_.reset();
    buffers.Reset();
    if (subMesh >= subMeshCount()) subMeshes.resize(subMesh + 1);
    return subMeshes[subMesh];
}

std::span<const Mesh::Index> Mesh::triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= subMeshCount()) return {};
    return subMeshes[subMesh];
}

std::vector<Mesh::Index> Mesh::AllTriangles() const {
    std::vector<Index> all;
    for (const auto& subMesh : subMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

const Bounds& Mesh::bounds() const {
    if (bounds_) return *bounds_;
    // Starts from a vertex and not from zero, or a mesh away from the origin would have the origin
    // in its bounds.
    Vec3 low = vertices_.empty() ? Vec3() : vertices_.front().position, high = low;
    for (const Vertex& vertex : vertices_) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return bounds_.emplace(Bounds::Between(low, high));
}

Mesh::Index Mesh::AddVertex(const Vertex& vertex) {
    EditVertices().push_back(vertex);
    return static_cast<Index>(vertices_.size() - 1);
}

void Mesh::AddTriangle(Index a, Index b, Index c, int subMesh) {
    std::vector<Index>& indices = EditTriangles(subMesh);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(Index a, Index b, Index c, Index d, int subMesh) {
    AddTriangle(a, b, c, subMesh);
    AddTriangle(a, c, d, subMesh);
}

// Needs at least three corners, which give the normal. The triangles fan out from the first: five
// corners make (0, 1, 2), (0, 2, 3) and (0, 3, 4).
void Mesh::AddFace(std::initializer_list<Vec3> corners, int subMesh) {
    static const Vec2 kCornerUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Vec3* corner = corners.begin();
    const Vec3 normal = Direction(Cross(corner[1] - corner[0], corner[2] - corner[0]));
    const auto first = static_cast<Index>(vertices_.size());
    for (Index i = 0; i < corners.size(); ++i) {
        AddVertex({corner[i], normal, kCornerUvs[i % 4]});
        if (i >= 2) AddTriangle(first, first + i - 1, first + i, subMesh);
    }
}

// Both counts must be at least 1, as the grid points are divided by them. Vertices lie row by row,
// columns + 1 in each: with 2 columns, the quad in column 1 of row 0 has low 1 and high 4, and so
// the triangles (1, 4, 5) and (1, 5, 2).
void Mesh::AddSheet(int columns, int rows, const std::function<Vertex(Vec2)>& at, int subMesh) {
    const auto first = static_cast<Index>(vertices_.size());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) AddVertex(at(Vec2(column, row) / Vec2(columns, rows)));

    const auto addFacingOut = [&](Index a, Index b, Index c) {
        const Vertex &p = vertices_[a], &q = vertices_[b], &r = vertices_[c];
        const Vec3 area = Cross(q.position - p.position, r.position - p.position);
        constexpr float kNoArea = 1e-8f; // As where a sphere's rows meet in a pole.
        if (Length(area) < kNoArea) return;
        // The corners' normals decide which side is the front, so `at` may run over the surface in
        // either direction.
        if (Dot(area, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
        AddTriangle(a, b, c, subMesh);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Index low = first + row * (columns + 1) + column, high = low + columns + 1;
            addFacingOut(low, high, high + 1);
            addFacingOut(low, high + 1, low + 1);
        }
    }
}

} // namespace velk
