#pragma once

#include "pieces/presets.h"

namespace velk {

/// Ties the angle of a sloped piece to the height and length of its handle. With one of the two locked the author sets
/// the angle and the other follows; with both or neither the angle is a readout. Its formulas are those of a floor.
class SlopeLock {
public:
    /// From the handle's sizes.
    virtual float GetAngle() const;
    /// Sets the angle, keeping the height.
    virtual void SeteazaUnghiPastrezaInaltimea(float unghi);
    /// Sets the angle, keeping the length.
    virtual void SeteazaUnghiPastreazaLungimea(float unghi);

    /// The angle and the two locks.
    void CopyLock(const SlopeLock& other);

    float angle = 0;
    bool lockLenght = true, lockHeight = false;

protected:
    ~SlopeLock() = default;

    virtual SceneObject& handle() const = 0;
    /// Of the slab, or of the tube.
    virtual float thickness() const;
    /// The angle before the author has set one.
    virtual float StartingAngle() const { return GetAngle(); }

    void DescribeLock(Fields& fields);
    /// One frame of the lock.
    void ApplyLock();
    void SetHandleHeight(float height);
    void SetHandleLength(float length);

private:
    bool init = true;
    bool lockLenghtOld = false, lockHeightOld = true;
    float lockedLenght = 0, lockedHeight = 0;
};

/// The preset of a sloped kind. One with further values calls these two after or before its own.
template <class Controller>
class SlopePresets : public Presets<Controller>, public SlopeLock {
public:
    void Describe(Fields& fields) override { DescribeLock(fields); }
    void SetValues() override {
        ApplyLock();
        this->controller->unghiRampa = angle;
    }

protected:
    SceneObject& handle() const override { return this->object(); }
};

} // namespace velk
