/*
 * Checks EvaluateEase in three ways: against a table of reference values, at and beyond both ends
 * of the range for the curves up to InOutBounce, and by the point symmetry of the in-out curves.
 * The symmetry test also reaches curves that have no row in the table.
 */
#include <gtest/gtest.h>

#include "engine/Ease.h"

namespace {

using engine::Ease;
using engine::EvaluateEase;

// Reference values of the standard (Penner / easings.net) curves at
// t = 0.1, 0.25, 0.5, 0.75, 0.9, computed independently in double precision.
struct EaseRow {
  Ease ease;
  // Values in the order of kT: at[i] belongs to time kT[i], so the two arrays must be changed
  // together.
  float at[5];
};
constexpr float kT[5] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
// InBack dips below 0, while OutBack and OutElastic rise above 1, so results must not be clamped
// to 0..1.
constexpr EaseRow kReference[] = {
    {Ease::Linear, {0.100000f, 0.250000f, 0.500000f, 0.750000f, 0.900000f}},
    {Ease::InSine, {0.012312f, 0.076120f, 0.292893f, 0.617317f, 0.843566f}},
    {Ease::OutSine, {0.156434f, 0.382683f, 0.707107f, 0.923880f, 0.987688f}},
    {Ease::InOutSine, {0.024472f, 0.146447f, 0.500000f, 0.853553f, 0.975528f}},
    {Ease::InQuad, {0.010000f, 0.062500f, 0.250000f, 0.562500f, 0.810000f}},
    {Ease::OutQuad, {0.190000f, 0.437500f, 0.750000f, 0.937500f, 0.990000f}},
    {Ease::InOutQuad, {0.020000f, 0.125000f, 0.500000f, 0.875000f, 0.980000f}},
    {Ease::InCubic, {0.001000f, 0.015625f, 0.125000f, 0.421875f, 0.729000f}},
    {Ease::OutCubic, {0.271000f, 0.578125f, 0.875000f, 0.984375f, 0.999000f}},
    {Ease::InOutCubic, {0.004000f, 0.062500f, 0.500000f, 0.937500f, 0.996000f}},
    {Ease::InBack, {-0.014314f, -0.064137f, -0.087698f, 0.182590f, 0.591172f}},
    {Ease::OutBack, {0.408828f, 0.817410f, 1.087697f, 1.064137f, 1.014314f}},
    {Ease::OutBounce, {0.075625f, 0.472656f, 0.765625f, 0.972656f, 0.988125f}},
    {Ease::OutElastic, {1.250000f, 0.911612f, 1.015625f, 1.005524f, 0.998047f}},
};

TEST(Eases, MatchTheStandardCurves) {
  for (const EaseRow& row : kReference)
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(EvaluateEase(row.ease, kT[i]), row.at[i], 2e-5f)
          << "ease " << static_cast<int>(row.ease) << " at t=" << kT[i];
}

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enum by number, which needs its values to run without gaps from 0 to InOutBounce; a
  // curve placed after that one would not be tested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    auto ease = static_cast<Ease>(e);
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 0), 0) << e;
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 1), 1) << e;
    EXPECT_FLOAT_EQ(EvaluateEase(ease, -0.5f), 0) << e << ": clamped below";
    EXPECT_FLOAT_EQ(EvaluateEase(ease, 1.5f), 1) << e << ": clamped above";
  }
}

// The in-out curves are symmetric: f(1 - t) = 1 - f(t).
TEST(Eases, InOutCurvesArePointSymmetric) {
  // Times below 0.5 are enough, as each is compared with its mirror: for InOutQuad, 0.02 at 0.1
  // goes with 0.98 at 0.9.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutExpo,
                 Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
    for (float t : {0.1f, 0.3f, 0.45f})
      EXPECT_NEAR(EvaluateEase(e, 1 - t), 1 - EvaluateEase(e, t), 1e-5f) << static_cast<int>(e) << " t=" << t;
}

}  // namespace
