/*
 * Binds the driving components to text names: the car controller, wheels, a trailer, the steering
 * controls and the pedal buttons. RegisterVehicleTypes is the entry point and passes one registry
 * through two local helpers before adding the rest. Plain members are bound straight through
 * member pointers, while the torque curve goes through a pair of converting functions and enums
 * through tables of spelled names. The car and the steering wheel also carry a Check that reports
 * values which are out of range or have no effect.
 */
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/audio/AudioClip.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_SteeringControls.h"
#include "vehicle/ZVC_SteeringWheel.h"
#include "vehicle/ZVC_TruckTrailer.h"
#include "vehicle/ZVC_UIController.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::content {

namespace {

using namespace bw::vehicle;

// The torque curve as data: [[rpm share, torque share], ...], in any order.
std::vector<Vector2> CurveKeys(const ZVC_CarController& car) {
  std::vector<Vector2> keys;
  // x carries the rpm share and y the torque share, and SetCurveKeys reads them the same way
  // round. A key at half the rpm with 0.9 of the torque becomes (0.5, 0.9).
  for (const auto& k : car.engineTorqueCurve.keys()) keys.emplace_back(k.rpmFraction, k.torqueFraction);
  return keys;
}

void SetCurveKeys(ZVC_CarController& car, const std::vector<Vector2>& keys) {
  // Builds a whole new curve rather than adding to the old one, so keys absent from the data are
  // gone afterwards. Nothing is sorted, clamped or dropped here; the keys reach ZVC_TorqueCurve in
  // the order given.
  std::vector<ZVC_TorqueCurve::Key> curve;
  for (const Vector2& k : keys) curve.push_back({k.x, k.y});
  car.engineTorqueCurve = ZVC_TorqueCurve(std::move(curve));
}

void RegisterCarController(TypeRegistry& types) {
  using C = ZVC_CarController;
  // engineTorqueCurve is a Property, setter first and getter second, because its data form is a
  // list of pairs and not the curve's own type. ZVC_CarControllerV3 names this registration as its
  // base.
  types.Component<C>("ZVC_CarController")
      // Wheels
      .Field("FrontLeftWheelCollider", &C::FrontLeftWheelCollider)
      .Field("FrontRightWheelCollider", &C::FrontRightWheelCollider)
      .Field("RearLeftWheelCollider", &C::RearLeftWheelCollider)
      .Field("RearRightWheelCollider", &C::RearRightWheelCollider)
      .Field("ExtraRearWheelsCollider", &C::ExtraRearWheelsCollider)
      .Field("applyEngineTorqueToExtraRearWheelColliders", &C::applyEngineTorqueToExtraRearWheelColliders)
      .Enum("_wheelTypeChoise", &C::_wheelTypeChoise,
            {{"FWD", ZVC_WheelType::FWD}, {"RWD", ZVC_WheelType::RWD}, {"AWD", ZVC_WheelType::AWD}})
      .Field("COM", &C::COM)
      // Engine
      .Field("canControl", &C::canControl)
      .Field("runEngineAtAwake", &C::runEngineAtAwake)
      .Field("engineTorque", &C::engineTorque)
      .Field("maxEngineRPM", &C::maxEngineRPM)
      .Field("minEngineRPM", &C::minEngineRPM)
      .Field("useRevLimiter", &C::useRevLimiter)
      .Property("engineTorqueCurve", SetCurveKeys, CurveKeys)
      .Field("engineStartClip", &C::engineStartClip)
      // Gearbox
      .Field("totalGears", &C::totalGears)
      .Field("gearSpeeds", &C::gearSpeeds)
      .Field("maxspeed", &C::maxspeed)
      .Field("semiAutomaticGear", &C::semiAutomaticGear)
      .Field("gearShiftingDelay", &C::gearShiftingDelay)
      // Brakes, steering, stability
      .Field("brakeTorque", &C::brakeTorque)
      .Field("handbrakeTorque", &C::handbrakeTorque)
      .Field("ABS", &C::ABS)
      .Field("ABSThreshold", &C::ABSThreshold)
      .Field("TCS", &C::TCS)
      .Field("steerAngle", &C::steerAngle)
      .Field("highspeedsteerAngle", &C::highspeedsteerAngle)
      .Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed)
      .Field("antiRollFrontHorizontal", &C::antiRollFrontHorizontal)
      .Field("antiRollRearHorizontal", &C::antiRollRearHorizontal)
      // Damage and collisions
      .Field("useDamage", &C::useDamage)
      .Field("minimumCollisionForce", &C::minimumCollisionForce)
      .Method("KillEngine", &C::KillEngine)
      .Method("StartEngine", &C::StartEngine)
      .Method("ShiftTo", &C::ShiftTo)
      .Check([](const C& car, ReadContext& ctx) {
        if (car.totalGears < 1) ctx.Error("totalGears must be at least 1, got " + std::to_string(car.totalGears));
        // Fewer speeds than gears pass: 4 for 6 is accepted, 7 for 6 is reported. The cast keeps
        // the comparison signed; against an unsigned size, a totalGears of -1 would turn into a
        // huge number and the test would miss it.
        if (static_cast<int>(car.gearSpeeds.size()) > car.totalGears)
          ctx.Error(std::to_string(car.gearSpeeds.size()) + " gear speeds for " + std::to_string(car.totalGears) +
                    " gears: the extra speeds are never used");
        // Equal values are refused as well, since they leave no range between the two.
        if (car.minEngineRPM >= car.maxEngineRPM) ctx.Error("minEngineRPM must be below maxEngineRPM");
      });
}

// The on-screen wheel and the switch between the steering methods' controls.
void RegisterSteeringControls(TypeRegistry& types) {
  types.Component<ZVC_SteeringWheel>("ZVC_SteeringWheel")
      .Field("maxTurn", &ZVC_SteeringWheel::maxTurn)
      .Field("returnRate", &ZVC_SteeringWheel::returnRate)
      .Check([](const ZVC_SteeringWheel& wheel, ReadContext& ctx) {
        // Written as a negated > so that NaN is caught too: a plain <= 0 is false for NaN and
        // would let it through.
        if (!(wheel.maxTurn > 0.f)) ctx.Error("maxTurn must be above 0, got " + std::to_string(wheel.maxTurn));
        // Zero is allowed here, unlike for maxTurn; the negated form again rejects NaN.
        if (!(wheel.returnRate >= 0.f))
          ctx.Error("returnRate must not be negative, got " + std::to_string(wheel.returnRate));
      });
  types.Component<ZVC_SteeringControls>("ZVC_SteeringControls")
      .Field("wheel", &ZVC_SteeringControls::wheel)
      .Field("buttons", &ZVC_SteeringControls::buttons);
}

}  // namespace

void RegisterVehicleTypes(TypeRegistry& types) {
  RegisterCarController(types);
  RegisterSteeringControls(types);

  types.Component<ZVC_Wheel>("ZVC_Wheel")
      .Field("wheelCollider", &ZVC_Wheel::wheelCollider)
      .Field("carController", &ZVC_Wheel::carController)
      .Field("wheelModel", &ZVC_Wheel::wheelModel)
      .Field("camber", &ZVC_Wheel::camber)
      .Field("canSteer", &ZVC_Wheel::canSteer)
      .Field("skidAudio", &ZVC_Wheel::skidAudio);

  types.Component<ZVC_TruckTrailer>("ZVC_TruckTrailer")
      .Field("truck", &ZVC_TruckTrailer::truck)
      .Field("wheels", &ZVC_TruckTrailer::wheels)
      .Field("COM", &ZVC_TruckTrailer::COM)
      .Field("hitchPoint", &ZVC_TruckTrailer::hitchPoint)
      .Field("attachOnStart", &ZVC_TruckTrailer::attachOnStart)
      .Field("brakeTorque", &ZVC_TruckTrailer::brakeTorque)
      .Field("handbrakeTorque", &ZVC_TruckTrailer::handbrakeTorque)
      .Method("Detach", &ZVC_TruckTrailer::Detach);

  // The table ties each role to its spelling, so the enumerators can be reordered in C++ without
  // changing what "Gas" means.
  types.Component<ZVC_UIController>("ZVC_UIController")
      .Enum("role", &ZVC_UIController::role,
            {{"Gas", ZVC_PedalRole::Gas},
             {"Brake", ZVC_PedalRole::Brake},
             {"Left", ZVC_PedalRole::Left},
             {"Right", ZVC_PedalRole::Right}})
      .Field("sensitivity", &ZVC_UIController::sensitivity)
      .Field("gravity", &ZVC_UIController::gravity);
}

}  // namespace bw::content
