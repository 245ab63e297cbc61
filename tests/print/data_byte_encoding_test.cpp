// Tests of the data-byte transformation of the printer definitions.
#include "print/data_byte_encoding.h"

#include <gtest/gtest.h>

#include <vector>

#include "print/printer_definitions.h"

namespace {

using Bytes = std::vector<uint8_t>;

const print::DefinitionBlock& blockOf(int model) {
  return print::definitionForModel(model)->block;
}

TEST(DataBytes, Transformation) {
  struct Case {
    int model;
    uint8_t in;
    Bytes out;
  };
  const Case cases[] = {
      {46, 0x5A, {0x5A}},         // identity
      {46, 0xFF, {0xFF}},
      {33, 0x20, {0x43}},         // DEC: reversed to 0x04, plus 0x3F
      {7, 0x20, {0x60}},          // Anadex: ORed with 0x40
      {114, 0x40, {0x84}},        // Tandy DMP 130: 0x02, shifted to 0x04, ORed 0x80
      {64, 0xC0, {0x03, 0x03}},   // IDS: reversed to the escape byte 0x03, sent twice
      {64, 0x00, {0x00}},
      {101, 0x7F, {0x7E}},        // reversed 0xFE plus 0x80: the low 8 bits
  };
  for (const Case& c : cases) {
    Bytes out;
    print::appendDataByte(blockOf(c.model), c.in, out);
    EXPECT_EQ(out, c.out) << "model " << c.model << " byte " << int(c.in);
  }
}

}  // namespace
