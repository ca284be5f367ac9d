#pragma once
// A drive joint as rows of the solver: springs on the three world axes of position and rotation, each a soft
// constraint (the implicit form of a spring and damper), so that stiff, undamped springs stay stable and are solved
// together with the limit joints and contacts they work against. Private to the physics module.

#include <btBulletDynamicsCommon.h>

namespace dusk {
class DriveJoint;
}

namespace dusk::physics_detail {

struct BodyRecord;

class DriveConstraint final : public btTypedConstraint {
 public:
  /// `b` null drives `a` against the world.
  DriveConstraint(const DriveJoint& drive, BodyRecord& a, BodyRecord* b);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  bool Linear() const;
  bool Angular() const;

  const DriveJoint& drive_;
  BodyRecord& a_;
  BodyRecord* b_;
};

}  // namespace dusk::physics_detail
