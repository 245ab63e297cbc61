// Tests of the printer model list, the definition table and its template notation.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "print/printer_definitions.h"
#include "print/printer_models.h"
#include "print/template_notation.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies bytes up to the terminator and leaves the terminator out, so a role with no bytes gives
// an empty vector. The model must have a definition, because the pointer is used without a check
// and definitionForModel can return null.
Bytes templateBytes(int model, int role) {
  const print::PrinterDefinition* d = print::definitionForModel(model);
  Bytes out;
  for (const uint8_t* p = print::templateOf(*d, role); *p != print::TEMPLATE_END; ++p)
    out.push_back(*p);
  return out;
}

// The literal must not hold a zero byte, which would end the string early. A hexadecimal escape
// also takes in every hex digit after it: "\x1bA" would be read as one escape, so such sequences
// are given as byte lists instead.
Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(PrinterModels, NamesArePaddedAndKeepTheirOrder) {
  for (int i = 0; i < print::PRINTER_MODEL_COUNT; ++i)
    EXPECT_EQ(std::string(print::printerModelName(i)).size(), 24u) << i;
  EXPECT_EQ(std::string(print::printerModelName(0)), "AMT Office Printer      ");
  EXPECT_EQ(print::trimmedPrinterModelName(46), "Epson MX-80");
  // This name fills all 24 characters, so trimming has nothing to remove.
  EXPECT_EQ(print::trimmedPrinterModelName(100), "Ricoh PC Laser6000 - 300");
  EXPECT_EQ(print::trimmedPrinterModelName(123), "Toshiba PageLaser 12");
  // One past the last index gives an empty string, not a padded blank.
  EXPECT_EQ(std::string(print::printerModelName(124)), "");
}

TEST(PrinterModels, ChoiceDefaultsAndLimits) {
  // A reference to the shared choice, so the expectations below see what the setters change. The
  // defaults have to be checked before the first setter call, and nothing here puts them back
  // afterwards.
  print::PrinterChoice& choice = print::printerChoice();
  EXPECT_EQ(choice.printerIndex, 46);
  EXPECT_STREQ(choice.portName, "LPT1");
  // Twelve characters are cut to the first nine.
  print::setPortName("F0704.DATXYZ");
  EXPECT_STREQ(choice.portName, "F0704.DAT");
  // An index past the last model is ignored and the earlier choice, 46, stays.
  print::setPrinterIndex(124);
  EXPECT_EQ(choice.printerIndex, 46);
  print::setPrinterIndex(100);
  EXPECT_EQ(choice.printerIndex, 100);
}

TEST(PrinterDefinitions, EveryModelHasOneOfTheSeventyFiveDefinitions) {
  // Models may share a definition, so the set counts distinct ids.
  std::set<int> ids;
  for (int model = 0; model < print::PRINTER_MODEL_COUNT; ++model) {
    int id = print::definitionIdForModel(model);
    ASSERT_GE(id, 1) << "model " << model;
    ids.insert(id);
    const print::PrinterDefinition* d = print::definitionById(id);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, id);
    // Every definition has at least one template, so a row whose notation failed to
    // decode (left with nine empty templates) shows here.
    EXPECT_GT(d->templatesLength, print::TEMPLATE_COUNT) << "model " << model;
    // 0xFF cannot occur inside a template, so counting it counts the templates.
    int terminators = 0;
    for (int i = 0; i < d->templatesLength; ++i) terminators += d->templates[i] == 0xFF;
    EXPECT_EQ(terminators, print::TEMPLATE_COUNT);
    // The length ends with the last template, so that the engine finds all nine and no
    // byte beyond them.
    const uint8_t* last = print::templateOf(*d, print::FINAL_RESET);
    while (last < d->templates + d->templatesLength && *last != print::TEMPLATE_END) ++last;
    // If the last terminator were missing, the walk would stop at the end of the array and last +
    // 1 would lie one beyond it, failing here.
    EXPECT_EQ(last + 1, d->templates + d->templatesLength) << "model " << model;
  }
  EXPECT_EQ(ids.size(), 75u);
  // Compares addresses: both models must point to the very same definition, not to equal copies.
  EXPECT_EQ(print::definitionForModel(11), print::definitionForModel(113));
  EXPECT_NE(print::definitionForModel(45), print::definitionForModel(44));
  EXPECT_EQ(print::definitionForModel(-1), nullptr);
}

TEST(PrinterDefinitions, BlocksOfSampleFamilies) {
  struct Case {
    int model;
    print::DefinitionBlock block;
  };
  const Case cases[] = {
      {46, {2, 0, 0, 0x00, 0x00, 0x00, 8, 8, 60, 72}},
      {56, {2, 0, 0, 0x00, 0x00, 0x00, 8, 1, 150, 150}},
      {44, {8, 0, 0, 0x00, 0x00, 0x00, 8, 24, 180, 180}},
      {34, {2, 1, 0, 0x00, 0x3F, 0x00, 6, 6, 144, 72}},
      {114, {2, 1, 1, 0x80, 0x00, 0x00, 7, 7, 60, 72}},
      {66, {2, 1, 0, 0x00, 0x00, 0x03, 7, 7, 84, 84}},
      {58, {16, 0, 0, 0x00, 0x00, 0x00, 8, 1, 180, 180}},
  };
  for (const Case& c : cases) {
    const print::DefinitionBlock& b = print::definitionForModel(c.model)->block;
    // Compares raw bytes, so every field counts, and so would any padding that a new field brought
    // in.
    EXPECT_EQ(std::memcmp(&b, &c.block, sizeof b), 0) << "model " << c.model;
  }
}

TEST(PrinterDefinitions, TemplatesOfSampleFamilies) {
  struct Case {
    int model;
    int role;
    Bytes bytes;
  };
  // Names in angle brackets, such as <CL>, are still plain characters in the stored template.
  const Case cases[] = {
      {46, print::GRAPHICS_ON, {0x1B, 'A', 0x08}},
      {46, print::LINE_HEADER, bytesOf("\x1bK<CL>")},
      {46, print::JOB_START, {}},
      {56, print::POSITIONING, bytesOf("300:\x1b*p<X>x||300:\x1b*p<Y>Y")},
      {100, print::LINE_HEADER, bytesOf("\x1b\x12\x0a+1 \x1b\x12G3,<C>,1,1,1,,@")},
      {76, print::JOB_START, {0x1C, '@', 0x1C, 'I', 0x01}},
      {34, print::GRAPHICS_OFF, {0x1B, '\\', '-'}},
      {121, print::LINE_END, {0x1B, '<', '<', 'C', '>'}},
      {20, print::LINE_END, {0x1B, '<'}},
      {114, print::LINE_END, {0x1E}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(templateBytes(c.model, c.role), c.bytes) << "model " << c.model << " s" << c.role;
}

TEST(TemplateNotation, DecodesNamedAndHexadecimalBytes) {
  struct Case {
    const char* notation;
    bool ok;
    Bytes bytes;
  };
  const Case cases[] = {
      {"{ESC}K<CL>", true, {0x1B, 'K', '<', 'C', 'L', '>'}},
      {"{FS}{40}{20}{3b}", true, {0x1C, 0x40, 0x20, 0x3B}},
      {"", true, {}},
      {"{ESC", false, {}},
      {"{XY}", false, {}},
      {"{123}", false, {}},
      {"a}b", false, {}},
      {"{FF}", false, {}},  // the terminator cannot be part of a template
  };
  for (const Case& c : cases) {
    Bytes out;
    EXPECT_EQ(print::decodeTemplateNotation(c.notation, out), c.ok) << c.notation;
    // A failed decode must leave nothing behind, not even the "a" read before the stray brace in
    // "a}b".
    EXPECT_EQ(out, c.bytes) << c.notation;
  }
}

TEST(TemplateNotation, ListFillsTheNineTemplatesInOrder) {
  Bytes out;
  // Roles may come in any order, and those not named become empty: s0 gives A and 0xFF, s1 to s5
  // five lone terminators, s6 gives 0x0C and 0xFF, s7 and s8 one terminator each, 11 bytes in all.
  ASSERT_TRUE(print::decodeTemplateList("s6 {0C}; s0 A", out));
  EXPECT_EQ(out, (Bytes{'A', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0C, 0xFF, 0xFF, 0xFF}));
  // In turn: a role above 8, a role given twice, a second word without a semicolon, a wrong
  // prefix, and a role with no text.
  for (const char* bad : {"s9 A", "s1 A; s1 B", "s1 A B", "x1 A", "s1"}) {
    Bytes ignored;
    EXPECT_FALSE(print::decodeTemplateList(bad, ignored)) << bad;
  }
}

}  // namespace
