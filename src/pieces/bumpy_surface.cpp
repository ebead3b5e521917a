/*
 * Lays a staggered grid of bumps over a slab while the level is edited. OnEnable and OnFrame lead
 * to Refresh, which measures the surface, keeps the holder in the surface's pose and calls
 * SetBumps when the grid has changed. SetBumps counts all bumps as unused, takes them from the
 * pool again row by row, and then destroys the surplus. bumpsInUse divides the pool: the places
 * before it are laid, those from it on are free.
 */
#include "pieces/bumpy_surface.h"

#include "pieces/parts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"
#include "util/lifetime_helpers.h"

namespace velk {
namespace {

// The height of an equilateral triangle, so that each bump is as far from the next row's as from its neighbours.
constexpr float kRowStep = 0.8660254f;
// More than this is a slip of the pen, which would take minutes to lay out.
constexpr int kMostBumps = 5000;
// Must divide 360, because the step is worked out in whole numbers: 360 / 60 gives 6 degrees.
constexpr int kBumpHeadings = 60;

} // namespace

VELK_COMPONENT(BumpySurface);

void BumpySurface::Describe(Fields& fields) {
    fields.Add("bumpPrefab", bumpPrefab);
    fields.Add("bumpSize", bumpSize);
    fields.Add("bumpHeight", bumpHeight);
    fields.Add("bumpDistace", bumpDistace);
    fields.Add("scaleFactor", scaleFactor);
    fields.Add("freeze", freeze);
    fields.Add("bumps", bumps);
    fields.Add("bumpsParent", bumpsParent);
}

std::string BumpySurface::Fault() const {
    // Written as a negated comparison so that NaN is refused too.
    if (!(bumpSize > 0)) return "its bumpSize must be above 0";
    if (!(bumpDistace > 0)) return "its bumpDistace must be above 0";
    // Needs the check of bumpDistace above, as it divides by it. A surface of 10 by 10 with a
    // distance of 0.1 gives 100 * 100 / 0.866, some 11,500 bumps, and is refused.
    const Vec3 spacings = object().localScale() * scaleFactor / bumpDistace;
    if (spacings.x * spacings.z / kRowStep > kMostBumps) return fmt::format("it has over {} bumps", kMostBumps);
    return Parts::Lacking({{"bumpPrefab", bumpPrefab.get()}});
}

bool BumpySurface::isEditable() const {
    return !Scene::isPlaying() && !freeze;
}

void BumpySurface::OnEnable() {
    if (isEditable()) Refresh(true);
}

void BumpySurface::OnFrame() {
    if (isEditable()) Refresh(false);
}

// With no bump counted as in use, the clearing destroys the whole pool. Frozen bumps are left as
// they are.
void BumpySurface::OnDisable() {
    if (!isEditable()) return;
    UnuseAllBumps();
    ClearBumpPool();
}

void BumpySurface::Refresh(bool forced) {
    if (freeze) return;
    if (!bumpPrefab) return Log::Info("!!! BumpySurface: bump prefab not found");
    const Grid grid{object().localScale() * scaleFactor, bumpSize, bumpHeight, bumpDistace};
    surfaceWidth = grid.surface.x;
    surfaceHeight = grid.surface.y;
    surfaceLenght = grid.surface.z;

    // Noted before SetBumpsParent can make a new holder, which starts without bumps and so needs a
    // layout even if the grid is the same.
    const bool lackedHolder = !bumpsParent;
    if (hasRoom()) {
        SetBumpsParent();
        if (bumpsParent->parent() != object().parent()) bumpsParent->setParent(object().parent());
        bumpsParent->setPose(object().position(), object().rotation());
    }
    // The exchange stands first so that oldGrid is updated even when the layout is forced.
    if (std::exchange(oldGrid, grid) != grid || forced || lackedHolder) SetBumps();
}

void BumpySurface::SetBumpsParent() {
    if (bumpsParent) return;
    bumpsParent = SceneObject::Create(object().name() + " - BUMPS");
    bumpsParent->Add<DestroyIfNoChildren>();
}

void BumpySurface::SetBumps() {
    UnuseAllBumps();
    // Without room, or with a fault, no row is laid and the whole pool is destroyed below.
    if (hasRoom() && Fault().empty()) {
        // Rows are counted from the middle outwards. With length 10, size 1 and distance 1, 4.5 /
        // 0.866 gives 5, and row 5 lies at 4.33.
        const int lastRow = static_cast<int>((surfaceLenght - bumpSize) / 2 / (bumpDistace * kRowStep));
        for (int row = 0; row <= lastRow; ++row) LayRow(row);
    }
    ClearBumpPool();
}

void BumpySurface::LayRow(int row) {
    // Odd rows are shifted by half a distance. With width 10, size 1 and distance 1, even rows
    // have bumps at 0 to 4, odd ones at 0.5 to 4.5.
    const float first = row % 2 == 0 ? 0 : bumpDistace / 2;
    const int last = static_cast<int>(((surfaceWidth - bumpSize) / 2 - first) / bumpDistace);
    for (int i = 0; i <= last; ++i)
        LayMirrored(first + static_cast<float>(i) * bumpDistace, static_cast<float>(row) * bumpDistace * kRowStep);
}

void BumpySurface::LayMirrored(float x, float z) {
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        // On a middle line the mirror image is the bump itself, so it is skipped: (0, 0) gives one
        // bump, (0, z) two, any other place four.
        if ((side.x < 0 && x == 0) || (side.y < 0 && z == 0)) continue;
        Parts::Place(NewBump(), {side.x * x, surfaceHeight / 2 + bumpHeight, side.y * z}, Vec3(bumpSize));
    }
}

SceneObject* BumpySurface::NewBump() {
    InitBumps();
    Ref<SceneObject>& slot = bumps[bumpsInUse++];
    // An empty place within the pool is filled where it is, so the order of the others stays.
    if (!slot) slot = CreateBump();
    return slot;
}

SceneObject* BumpySurface::CreateBump() {
    if (!bumpPrefab) return nullptr;
    SetBumpsParent();
    SceneObject& bump = bumpPrefab->Instantiate(bumpsParent);
    bump.setName("bump");
    bump.setLocalEuler({-90, 360 / kBumpHeadings * Random::Shared().Range(0, kBumpHeadings), 0});
    return &bump;
}

void BumpySurface::ClearBumpPool() {
    for (; bumps.size() > bumpsInUse; bumps.pop_back())
        if (bumps.back()) bumps.back()->DestroyNow();
}

} // namespace velk
