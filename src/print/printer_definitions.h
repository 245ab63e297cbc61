// Printer definitions: per model the head geometry, the data-byte encoding and nine control templates.
#pragma once
#include <cstdint>

namespace print {

constexpr int TEMPLATE_COUNT = 9;
constexpr uint8_t TEMPLATE_END = 0xFF;  // ends every template
constexpr int DEFINITION_COUNT = 75;    // distinct definitions; models share them

// The nine templates in storage order.
enum TemplateRole {
  JOB_START = 0,     // s0: first, right after the output is opened
  JOB_END = 1,       // s1: after the page end
  GRAPHICS_ON = 2,   // s2: after positioning, before the image
  GRAPHICS_OFF = 3,  // s3: after the image
  LINE_HEADER = 4,   // s4: before every head pass, raster line or colour plane
  LINE_END = 5,      // s5: after every head pass or raster line
  PAGE_END = 6,      // s6: after s3 when the page-end option is on
  POSITIONING = 7,   // s7: after s0, segments separated by "||"
  FINAL_RESET = 8,   // s8: last, when the final-reset option is on
};

// The 12-byte block of a definition, in this order (copied whole by the dump engine).
struct DefinitionBlock {
  uint8_t colourCount;     // 2 monochrome, 8 colour ribbon, 16 colour planes
  uint8_t reverseBits;     // 1: reverse the bit order of every data byte
  uint8_t shiftLeft;       // shift every data byte left by this many bits
  uint8_t orMask;          // OR this into every data byte
  uint8_t addend;          // add this to every data byte
  uint8_t escapeByte;      // a data byte equal to this (non-zero) value is sent twice
  uint8_t bitsPerByte;     // dots carried by one data byte (6, 7 or 8)
  uint8_t pinsPerPass;     // dots per head pass down the paper; 1 for raster printers
  uint16_t horizontalDpi;  // dots per inch across the paper
  uint16_t verticalDpi;    // dots per inch down the paper
};
static_assert(sizeof(DefinitionBlock) == 12);

struct PrinterDefinition {
  const uint8_t* templates;  // s0..s8 one after the other, each ended by TEMPLATE_END
  uint16_t id;               // the definition's number, 1..75 in table order
  uint16_t templatesLength;  // bytes of the nine templates with their terminators
  uint16_t reserved;         // 16 in every definition; nothing reads it
  DefinitionBlock block;
};

// The definition with this id, or nullptr.
const PrinterDefinition* definitionById(int id);
// The id of the definition a model (0..123) uses; 0 for an index outside the list.
int definitionIdForModel(int modelIndex);
// The definition of a model; nullptr for an index outside the list.
const PrinterDefinition* definitionForModel(int modelIndex);
// The start of one template (role 0..8) inside the definition's templates.
const uint8_t* templateOf(const PrinterDefinition& definition, int role);

}  // namespace print
