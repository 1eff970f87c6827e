/*
 * Works in two passes: the first finds total volume and centroid, the second sums each element's
 * inertia about the chosen centre of mass. The second needs the results of the first.
 */
#include "engine/physics/MassProperties.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btMatrix3x3.h>

#include "engine/physics/BulletConvert.h"

namespace bw {

MassProperties ComputeMassProperties(const std::vector<MassElement>& elements, float mass,
                                     const std::optional<Vector3>& centerOfMass) {
  float totalVolume = 0.f;
  Vector3 centroid;
  for (const MassElement& p : elements) {
    totalVolume += p.volume;
    centroid += p.pose.position * p.volume;
  }
  MassProperties out;
  // Volumes 1 at x = 0 and 3 at x = 4 put the centre at x = 3.
  out.centerOfMass = centerOfMass ? *centerOfMass : totalVolume > 0.f ? centroid / totalVolume : Vector3{};
  if (totalVolume <= 0.f) {
    // Nothing solid to go by: a one-metre cube of that mass.
    out.inertia = Vector3::one() * (mass / 6.f);
    return out;
  }
  btVector3 sum(0, 0, 0);
  for (const MassElement& p : elements) {
    if (p.volume <= 0.f) continue;
    btScalar partMass = mass * p.volume / totalVolume;
    btVector3 local(0, 0, 0);
    p.shape->calculateLocalInertia(partMass, local);
    btMatrix3x3 r(ToBullet(p.pose.rotation));
    btVector3 d = ToBullet(p.pose.position - out.centerOfMass);
    for (int j = 0; j < 3; ++j) {
      // Diagonal entry j of R * I * transpose(R), which turns the shape's own inertia into body
      // axes.
      btScalar rotated = r[j][0] * r[j][0] * local[0] + r[j][1] * r[j][1] * local[1] +
                         r[j][2] * r[j][2] * local[2];
      // A 2 kg part 3 m away along x adds nothing about x and 18 about both y and z.
      btScalar offset = partMass * (d.length2() - d[j] * d[j]);  // parallel axes
      sum[j] += rotated + offset;
    }
  }
  // Bullet reads an inertia of zero as an axis the body cannot turn about, so each component stays
  // above it.
  constexpr btScalar kFloor = btScalar(1e-6);
  out.inertia = {std::max(sum[0], kFloor), std::max(sum[1], kFloor), std::max(sum[2], kFloor)};
  return out;
}

}  // namespace bw
