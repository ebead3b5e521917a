#pragma once

#include <memory>

#include "platform/core/geometry.h"
#include "platform/physics/physics_material.h"
#include "platform/scene/component.h"

namespace velk {

class Mesh;
class RigidBody;
struct Form;
struct Solid;

/// A shape that bodies run into, or as a trigger pass through. It belongs to the nearest body on or above its object,
/// and without one it is part of the static world. Its measures are in its object's space and follow its scale.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void setTrigger(bool isTrigger) { Change(trigger, isTrigger); }
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material) { material_ = material; }

    /// Null for a static collider.
    RigidBody* body() const;
    /// In the world. It also works in edit mode and while the collider is disabled.
    Bounds bounds() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override { NoteChange(); }

protected:
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        NoteChange();
    }

private:
    friend class PhysicsWorld;
    friend struct Solid;

    /// What it comes to on an object of that scale.
    virtual Form FormAt(Vec3 scale) const = 0;
    void NoteChange();

    bool trigger = false;
    PhysicsMaterial material_;
    std::unique_ptr<Solid> solid; ///< Its part in the simulation, while it is live.
};

/// Scales along each axis.
class BoxCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { Change(center_, center); }
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { Change(size_, size); }

    void Describe(Fields& fields) override;

private:
    Form FormAt(Vec3 scale) const override;

    Vec3 center_;
    Vec3 size_{1};
};

/// Scales with the largest axis.
class SphereCollider : public Collider {
public:
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { Change(center_, center); }
    float radius() const { return radius_; }
    void setRadius(float radius) { Change(radius_, radius); }

    void Describe(Fields& fields) override;

private:
    Form FormAt(Vec3 scale) const override;

    Vec3 center_;
    float radius_ = 0.5f;
};

/// Its height scales along its axis, and its radius with the larger of the other two.
class CapsuleCollider : public Collider {
public:
    enum class Axis { x, y, z };

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { Change(center_, center); }
    float radius() const { return radius_; }
    void setRadius(float radius) { Change(radius_, radius); }
    /// From tip to tip. One that is no higher than it is wide is a sphere.
    float height() const { return height_; }
    void setHeight(float height) { Change(height_, height); }
    Axis axis() const { return axis_; }
    void setAxis(Axis axis) { Change(axis_, axis); }

    void Describe(Fields& fields) override;

private:
    Form FormAt(Vec3 scale) const override;

    Vec3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::y;
};

/// The triangles of a mesh, scaled along each axis. Without a mesh it touches nothing.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    /// Later edits to that mesh are not followed.
    void setMesh(std::shared_ptr<const Mesh> mesh) { Change(mesh_, mesh); }
    /// The solid hull of the mesh in place of its skin. On a dynamic body it always is.
    bool isConvex() const { return convex; }
    void setConvex(bool isConvex) { Change(convex, isConvex); }

    void Describe(Fields& fields) override;

private:
    Form FormAt(Vec3 scale) const override;

    std::shared_ptr<const Mesh> mesh_;
    bool convex = false;
};

} // namespace velk
