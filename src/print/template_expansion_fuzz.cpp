// Fuzz target: any bytes as a control template with any placeholder values, expanded both as a plain and as a positioning template.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "print/printer_definitions.h"
#include "print/printer_models.h"
#include "print/template_expansion.h"

namespace {

// Bytes before the template: model, columns, line bytes, x, y, plane and video mode.
constexpr size_t HEADER_BYTES = 6;

void fail(const char* what) {
  std::fprintf(stderr, "template expansion: %s\n", what);
  std::abort();
}

bool hasPlaceholder(const std::vector<uint8_t>& tpl) {
  for (uint8_t b : tpl)
    if (b == '<') return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < HEADER_BYTES) return 0;
  const print::PrinterDefinition* definition =
      print::definitionForModel(data[0] % print::PRINTER_MODEL_COUNT);
  print::TemplateValues values;
  values.block = data[0] >= print::PRINTER_MODEL_COUNT ? nullptr : &definition->block;
  values.columnCount = data[1];
  values.lineBytes = data[2];
  // Offsets in hundredths of an inch, both signs; the print itself uses one inch.
  const int x = static_cast<int8_t>(data[3]) * 4;
  const int y = static_cast<int8_t>(data[4]) * 4;
  values.lastPlane = (data[5] & 1) != 0;
  values.videoMode = data[5] >> 1;

  // The template runs to its first terminator, or to the end of the input.
  std::vector<uint8_t> tpl;
  for (size_t i = HEADER_BYTES; i < size && data[i] != print::TEMPLATE_END; ++i) tpl.push_back(data[i]);
  tpl.push_back(print::TEMPLATE_END);

  std::vector<uint8_t> out;
  print::expandTemplate(tpl.data(), values, out);
  if (!hasPlaceholder(tpl)) {
    // Without placeholders a template is sent as it is.
    if (out.size() != tpl.size() - 1 || !std::equal(out.begin(), out.end(), tpl.begin()))
      fail("a template without placeholders changed");
    if (values.failed) fail("a template without placeholders failed");
  }

  print::TemplateValues positioning = values;
  std::vector<uint8_t> placed;
  print::expandPositioning(tpl.data(), x, y, positioning, placed);
  // The last segment's unit scales the offset, and no unit exceeds the limit.
  auto bound = [](int hundredths) { return (print::POSITIONING_UNIT_LIMIT * std::labs(hundredths) + 50) / 100; };
  if (std::labs(positioning.x) > bound(x) || std::labs(positioning.y) > bound(y))
    fail("a position beyond the largest unit");
  return 0;
}
