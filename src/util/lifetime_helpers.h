#pragma once

#include <string>

#include "platform/scene/component.h"

/// Small components that decide how long their own object lives.
namespace velk {

/// The object exists only inside the authoring tool.
class DestroyIfDevice : public Component {
public:
    void OnCreate() override;
};

/// The object exists only in edit mode.
class DestroyIfPlay : public Component {
public:
    void OnCreate() override;
};

/// The object shows only in edit mode.
class HideInGame : public Component {
public:
    void OnCreate() override;
};

/// A container that goes once it is empty.
class DestroyIfNoChildren : public Component {
public:
    static constexpr bool kRunsInEditMode = true;

    void OnFrame() override;
};

/// Debris that goes once it has fallen out of the world.
class DestroyOnFall : public Component {
public:
    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

    float fallDistance = 50;

private:
    float initialHeight = 0;
    bool init = true; ///< The height is yet to be taken.
};

/// An aid to editing, which goes in the first frame of play.
class EditorTemporary : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool lateDestroy = false; ///< Not before every other component has had its first frame.

private:
    bool firstUpdate = true;
};

/// The first object of its name marks itself with a suffix, and every later one gives way to it.
class Indestructible : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    std::string suffix = "_INDESTRUCTIBLE_";
};

/// Gives way to an object of the same name that is there already.
class OnlyOne : public Component {
public:
    void OnCreate() override;
};

} // namespace velk
