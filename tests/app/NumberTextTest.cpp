/*
 * Runs ParseDouble over a table of accepted and refused texts, checking both the verdict and the
 * output variable.
 */
#include "app/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, RealsArePlainDecimalsOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // The long last text holds digits only and is refused for its size: a double ends near 1.8e308.
  // The accepted values are exact in binary, so they can be compared with plain equality.
  const Case cases[] = {
      {"0", true, 0},       {"12.5", true, 12.5},  {"-3.25", true, -3.25}, {".5", true, 0.5},
      {"7.", true, 7},      {"", false, 0},        {"-", false, 0},        {".", false, 0},
      {"+1", false, 0},     {" 1", false, 0},      {"1 ", false, 0},       {"1e1", false, 0},
      {"0x10", false, 0},   {"1.2.3", false, 0},   {"inf", false, 0},      {"nan", false, 0},
      {"--1", false, 0},    {"1-", false, 0},
      {"1" "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000",
       false, 0},
  };
  for (const Case& c : cases) {
    // No case expects -99, so finding it afterwards shows that a refusal wrote nothing.
    double out = -99;
    EXPECT_EQ(app::ParseDouble(c.text, out), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(out, c.ok ? c.value : -99) << "'" << c.text << "' is left alone when refused";
  }
}

}  // namespace
