#pragma once

#include <vector>

#include "author/piece_source.h"
#include "pieces/controller_generic.h"
#include "platform/core/random.h"
#include "platform/physics/pose.h"
#include "platform/scene/scene.h"

namespace velk {

/// Upright at that point, facing so many degrees from +z toward +x.
Pose LevelPose(Vec3 position, float heading);
float HeadingOf(Quat rotation);

/// A piece in the workshop, and the line of the source that asked for it. It is shaped first, and then put in place.
class Workpiece {
public:
    Workpiece(ControllerGeneric& piece, const PieceSource& source) : piece(piece), source_(&source) {}

    ControllerGeneric& controller() const { return *piece; }
    RemoteControl& handle() const { return *piece->remoteControl; }
    const PieceSource& source() const { return *source_; }
    Vec3 size() const { return handle().object().localScale(); }
    Pose pose() const { return {handle().object().position(), handle().object().rotation()}; }
    /// In the direction of travel.
    const Passage& passage() const { return passage_; }
    bool canClimb() const;

    /// `climb` makes its exit so much higher than its entry. `values` are the fields of its preset and its components,
    /// and the offsets of its markers. It is crossed backwards if it is `reversed` or climbs by less than nothing.
    void Shape(const Sizes& sizes, std::optional<float> climb = {}, bool reversed = false, const Value& values = {});

    void PutEntryAt(const Pose& entry) const;
    void PutFootAt(const Pose& foot) const;
    /// Against another handle; the axes without an alignment keep `offset` from its centre.
    void AlignWith(RemoteControl& parent, const PieceSource& how) const;
    void PutAt(const Pose& center) const;
    /// How far its marker "to" carries its exit.
    Vec3 travel() const;

    /// Throws if it, or anything authored below it, has a fault.
    void Check() const;

private:
    void Rebuild() const;
    void Resize(const Sizes& sizes) const;
    void Climb(float height) const;
    void SetValue(const Value& entry);
    void GatherMarkers();
    Vec3 OffsetInWorld(const ControllerGeneric::Marker& marker) const;

    Ref<ControllerGeneric> piece;
    const PieceSource* source_;
    Passage passage_;
    std::vector<ControllerGeneric::Marker> markers;
};

/// Holds the scene in edit mode, and makes pieces in it. It leaves the scene as it found it.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    ~Workshop();

    /// A piece from the template "pieces/" + kind, with its handle.
    Workpiece Make(const std::string& kind, const PieceSource& source);
    /// Runs edit-mode frames until nothing changes, and refuses what is faulty. Returns the level's root.
    SceneObject& Finish();

    const std::vector<Workpiece>& pieces() const { return made; }

private:
    Scene::Mode formerMode;
    Random formerRandom;
    std::vector<SceneObject*> formerRoots;
    std::vector<Workpiece> made;
};

} // namespace velk
