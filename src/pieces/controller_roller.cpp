/*
 * Builds a turning drum with a cap and a nut at each end, and gives the drum its Roller at
 * conversion. Sizes come from the handle through TakeSizes, the other values from the preset
 * through SetValues, and Setup places the parts from both. Whether the roller is elliptical
 * decides if the handle's height counts at all, so that flag must be right before the sizes are
 * taken.
 */
#include "pieces/controller_roller.h"

#include "elements/spinner.h"
#include "platform/scene/fields.h"

namespace velk {
namespace {

// A roller that is put on a floor shows so much of itself: a hump that the ball can roll over.
constexpr float kRollerHump = 0.2f;

/// Places a pair of parts on the axis, so far from the middle.
void PlaceAtEnds(SceneObject* front, SceneObject* back, float distance) {
    if (front) front->setLocalPosition(-kForward * distance);
    if (back) back->setLocalPosition(kForward * distance);
}

} // namespace

VELK_COMPONENT(ControllerRoller);
VELK_COMPONENT(PresetsRoller);

void RollerValues::DescribeRoller(Fields& fields) {
    fields.Add("includeNuts", includeNuts);
    fields.Add("isElliptical", isElliptical);
    DescribeSpin(fields);
}

void ControllerRoller::Describe(Fields& fields) {
    SpinningPiece::Describe(fields);
    fields.Add("unit", unit);
    fields.Add("roller", roller);
    fields.Add("centerFront", centerFront);
    fields.Add("nutFront", nutFront);
    fields.Add("centerBack", centerBack);
    fields.Add("nutBack", nutBack);
    fields.Add("nutOffset", nutOffset);
    fields.Add("nutLength", nutLength);
    DescribeRoller(fields);
}

std::string ControllerRoller::Fault() const {
    return Parts::Lacking({{"roller", roller},
                           {"roller with a rigid body", Parts::BodyOf(roller)},
                           {"centerFront", centerFront},
                           {"nutFront", nutFront},
                           {"centerBack", centerBack},
                           {"nutBack", nutBack}});
}

Passage ControllerRoller::GetPassage() const {
    Passage passage = Passage::Track(HandleScale());
    // The foot lies above the roller's middle: with height 1 it is at 0.3, which is 0.2 below the
    // top at 0.5.
    passage.foot.y = height / 2 - kRollerHump;
    return passage;
}

void ControllerRoller::OnHandleMade(RemoteControl& handle) {
    handle.object().Add<PresetsRoller>();
}

void ControllerRoller::CopyFromRemoteControl(RemoteControl& rc) {
    CopyHandle(rc);
    const auto* source = rc.object().Get<PresetsRoller>();
    if (!source) return;
    PresetsRoller& own = *remoteControl->object().Get<PresetsRoller>();
    // Init binds the preset to this piece. It has to come before the copying, or it could replace
    // the copied values with the piece's own.
    own.Init();
    own.includeNuts = source->includeNuts;
    own.maxAngle = source->maxAngle;
    own.yoyoLoop = source->yoyoLoop;
    // The piece too, or it would make the copied handle round before the preset had its say.
    isElliptical = own.isElliptical = source->isElliptical;
}

void ControllerRoller::TakeSizes(Vec3 handleScale) {
    SpinningPiece::TakeSizes(handleScale);
    // A round roller drops the handle's height: a scale of 2, 5, 8 gives width 2, height 2 and
    // length 8.
    if (!isElliptical) height = width;
}

void ControllerRoller::ClampSizes() {
    for (float* size : {&width, &height, &length}) *size = std::max(*size, kLeastDiameter);
}

void ControllerRoller::Setup() {
    needsRefresh = false;
    AssureParenting();
    // The drum's axis is its own y but the piece's z, so the length goes into the y scale and the
    // height into z. With unit 1, width 2, height 1 and a drum length of 6 the scale is 2, 6, 1.
    Parts::Place(roller, {}, Vec3(width, drumLength(), height) / unit);
    PlaceAtEnds(nutFront, nutBack, length / 2 - (includeNuts ? nutLength : nutOffset));
    // With nuts counted, the caps move in to leave room for them: length 6 and nutLength 0.1 put
    // them at 2.9. At nutOffset 0 the drum is then 5.8 long, so it ends there too. Otherwise they
    // sit at 3.
    PlaceAtEnds(centerFront, centerBack, length / 2 - (includeNuts ? nutLength : 0));
}

void ControllerRoller::SetupUVs() {
    // An elliptical drum has no single diameter, so the mean of its width and height stands for
    // it.
    FitDrum(roller, (width + height) / 2, drumLength());
}

void ControllerRoller::SetNames() {
    Parts::Name(roller, "Roller");
    Parts::Name(centerFront, "Roller Center Front");
    Parts::Name(centerBack, "Roller Center Back");
    Parts::Name(nutFront, "Roller Nut Front");
    Parts::Name(nutBack, "Roller Nut Back");
}

void ControllerRoller::SetParenting() {
    SpinningPiece::SetParenting();
    for (SceneObject* cap : {centerFront, centerBack}) Parts::MoveUnder(cap, roller);
}

void ControllerRoller::AfterRelease() {
    if (Parts::BodyOf(roller)) WriteSpinInto(roller->Add<Roller>());
}

void PresetsRoller::SetValues() {
    const float formerDelay = controller->startDelay;
    // This assignment replaces all the roller values at once, startDelay included. The piece's
    // former delay is therefore saved first and put back unless yoyoLoop is on.
    static_cast<RollerValues&>(*controller) = *this;
    if (!yoyoLoop) controller->startDelay = formerDelay;
}

} // namespace velk
