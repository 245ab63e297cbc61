// Tests of template expansion and the positioning segments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/printer_definitions.h"
#include "print/template_expansion.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A template in plain text, with its terminator.
Bytes tpl(const std::string& s) {
  Bytes b = bytesOf(s);
  b.push_back(0xFF);
  return b;
}

const print::DefinitionBlock& blockOf(int model) {
  return print::definitionForModel(model)->block;
}

TEST(TemplateExpansion, PlaceholdersAndFormats) {
  struct Case {
    const char* text;
    int columns;
    int lineBytes;
    int x;
    Bytes expected;
    bool failed;
  };
  const Case cases[] = {
      {"<CL>", 640, 0, 0, {0x80, 0x02}, false},
      {"<CH>", 640, 0, 0, {0x02, 0x80}, false},
      {"<C4>", 640, 0, 0, bytesOf("0640"), false},
      {"<C2>", 640, 0, 0, bytesOf("640"), false},
      {"<C>", 360, 0, 0, bytesOf("360"), false},
      {"<C0>x<CA>", 7, 0, 0, bytesOf("7x7"), false},
      {"<cl>", 640, 0, 0, {0x80, 0x02}, false},  // lower case counts as upper
      {"<XC>", 0, 0, 15, {0x0F}, false},
      {"<XF>", 0, 0, 3, {0x0A, 0x0A, 0x0A}, false},
      {"<W>W", 0, 75, 0, bytesOf("75W"), false},
      {"<P>", 0, 7, 0, bytesOf("7"), false},  // 8 bits, 8 pins
      {"<R>,<H>,<V>", 0, 0, 0, bytesOf("60,60,72"), false},
      {"<<C>", 0, 0, 0, bytesOf("<"), false},
      {"a<q3>b", 0, 0, 0, bytesOf("aqb"), false},  // any other letter: its own byte
      {"<WB>x", 0, 75, 0, bytesOf("x"), true},     // undefined format: nothing, failed
      {"ab<", 0, 0, 0, bytesOf("ab"), false},      // a lone "<" at the end sends nothing
      {"ab<C4", 640, 0, 0, bytesOf("ab"), false},  // cut off by the terminator
  };
  for (const Case& c : cases) {
    print::TemplateValues values;
    values.block = &blockOf(46);
    values.columnCount = c.columns;
    values.lineBytes = c.lineBytes;
    values.x = c.x;
    Bytes t = tpl(c.text);
    Bytes out;
    print::expandTemplate(t.data(), values, out);
    EXPECT_EQ(out, c.expected) << c.text;
    EXPECT_EQ(values.failed, c.failed) << c.text;
  }
}

TEST(TemplateExpansion, PlaneCountPlaneLetterPaletteAndConfiguration) {
  print::TemplateValues values;
  values.block = &blockOf(57);
  values.videoMode = 18;
  Bytes out;
  Bytes t = tpl("<U1>U<S>");
  print::expandTemplate(t.data(), values, out);
  EXPECT_EQ(out, bytesOf("4UW"));
  EXPECT_EQ(values.planeCount, 4);
  values.lastPlane = false;
  out.clear();
  Bytes s = tpl("<S>");
  print::expandTemplate(s.data(), values, out);
  EXPECT_EQ(out, bytesOf("V"));

  out.clear();
  Bytes palette = tpl("<T>");
  print::expandTemplate(palette.data(), values, out);
  std::string text(out.begin(), out.end());
  EXPECT_EQ(text.substr(0, 23), "\x1b*v90A\x1b*v88B\x1b*v85C\x1b*v0I");
  EXPECT_NE(text.find("\x1b*v5A\x1b*v6B\x1b*v36C\x1b*v9I"), std::string::npos);
  EXPECT_NE(text.find("\x1b*v4A\x1b*v4B\x1b*v6C\x1b*v15I"), std::string::npos);
  // 64 commands of four fixed bytes, 84 digits of colour values, 22 of indices.
  EXPECT_EQ(text.size(), 256u + 84u + 22u);

  print::TemplateValues cga;
  cga.videoMode = 6;
  out.clear();
  Bytes z = tpl("<Z>");
  print::expandTemplate(z.data(), cga, out);
  EXPECT_EQ(out, (Bytes{0, 0, 2, 8, 8, 8, 0, 0x5A, 0, 0x58, 0, 0x55, 0, 4, 0, 4, 0, 6}));
  EXPECT_EQ(cga.planeCount, 2);
}

TEST(TemplateExpansion, DefinitionTemplatesWithTheirOddities) {
  struct Case {
    int model;
    int role;
    Bytes expected;
    bool failed;
  };
  const Case cases[] = {
      {121, print::LINE_END, {0x1B, '<'}, false},  // Toshiba P321: "<<C>" is a "<"
      {20, print::LINE_END, {0x1B}, false},        // C. Itoh C-815: the lone "<" sends nothing
      {85, print::GRAPHICS_ON, {0x1C}, true},      // Okidata ML192: "<WB>" stays a failure
      {115, print::LINE_HEADER, {0x1B, 'I', 0x01, 0x68}, false},
  };
  for (const Case& c : cases) {
    const print::PrinterDefinition* d = print::definitionForModel(c.model);
    print::TemplateValues values;
    values.block = &d->block;
    values.columnCount = 360;
    Bytes out;
    print::expandTemplate(print::templateOf(*d, c.role), values, out);
    EXPECT_EQ(out, c.expected) << "model " << c.model;
    EXPECT_EQ(values.failed, c.failed) << "model " << c.model;
  }
}

Bytes positioning(int model, int x, int y) {
  const print::PrinterDefinition* d = print::definitionForModel(model);
  print::TemplateValues values;
  values.block = &d->block;
  Bytes out;
  print::expandPositioning(print::templateOf(*d, print::POSITIONING), x, y, values, out);
  return out;
}

TEST(PositioningTemplate, DefinitionsAtOneInch) {
  Bytes canonBj = {0x1B, ':', 0x1B, 'X', 12, 0x00, 0x1B, 'A', 0x04};
  canonBj.resize(canonBj.size() + 15, 0x0A);  // then 15 line feeds
  struct Case {
    int model;
    Bytes expected;
  };
  const Case cases[] = {
      {56, bytesOf("\x1b*p300x\x1b*p300Y")},  // HP LaserJet
      {24, {}},                              // Canon LBP-8II: no unit, nothing sent
      {62, {0x0A, 0x1B, 'A', 0x08}},         // IBM Proprinter: second segment has n = 8
      {22, canonBj},
      {52, bytesOf("\x1b$160\x1b" "A\x06")},
      {57, bytesOf("\x1b&a720h720V")},
  };
  for (const Case& c : cases) EXPECT_EQ(positioning(c.model, 100, 100), c.expected) << c.model;
  // The definitions whose positioning has no leading unit never send anything.
  for (int model : {11, 24, 32, 97, 98, 99, 100, 123}) EXPECT_EQ(positioning(model, 100, 100), Bytes{}) << model;
}

TEST(PositioningTemplate, RoundingAndTheSendRule) {
  struct Case {
    const char* text;
    int x;
    int y;
    Bytes expected;
  };
  const Case cases[] = {
      {"5:<X>", 10, 0, bytesOf("1")},     // 0.5 rounds away from zero
      {"3:<X>", 50, 0, bytesOf("2")},     // 1.5
      {"3:<X>", 30, 0, bytesOf("1")},     // 0.9
      {"1:<X>", 10, 0, {}},               // 0.1 rounds to 0: not sent
      {"  7:<Y>", 0, 100, bytesOf("7")},  // leading blanks skipped
      {"7<Y>", 0, 100, bytesOf("7")},     // the colon is optional
      {"4:<X>-<Y>", 100, 0, {}},          // the last position decides
      {"4:<Y>-<X>", 100, 0, bytesOf("0-4")},
      {"<X>||2:A||0:B", 100, 100, bytesOf("A")},
      {"-5:<X>", 100, 0, {}},             // no leading number: n = 0
  };
  for (const Case& c : cases) {
    Bytes t = tpl(c.text);
    print::TemplateValues values;
    Bytes out;
    print::expandPositioning(t.data(), c.x, c.y, values, out);
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(PositioningTemplate, LongDigitRunsSaturate) {
  struct Case {
    const char* text;
    int x;
    Bytes expected;
  };
  const Case cases[] = {
      {"32767:<X>", 100, bytesOf("32767")},
      {"32768:<X>", 100, bytesOf("32767")},
      {"9223372036854775807:<X>", 100, bytesOf("32767")},  // the largest long
      {"99999999999999999999999999999999:<X>", 100, bytesOf("32767")},
      {"000000000000000000000000000000003:<X>", 100, bytesOf("3")},
      {"99999999999999999999:<X>", -100, bytesOf("-32767")},
      {"99999999999999999999:<X>", 2147483647, bytesOf("2147483647")},  // held to an int
      {"99999999999999999999:<X>", -2147483647 - 1, bytesOf("-2147483648")},
  };
  for (const Case& c : cases) {
    Bytes t = tpl(c.text);
    print::TemplateValues values;
    Bytes out;
    print::expandPositioning(t.data(), c.x, 0, values, out);
    EXPECT_EQ(std::string(out.begin(), out.end()), std::string(c.expected.begin(), c.expected.end()))
        << c.text << " x " << c.x;
  }
}

}  // namespace
