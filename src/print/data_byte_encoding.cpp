// The data-byte transformation of a printer definition.
#include "print/data_byte_encoding.h"

namespace print {

// Turns one image byte into one or two output bytes by the block's rules, whose order matters
// because each step works on the previous result.
void appendDataByte(const DefinitionBlock& block, uint8_t byte, std::vector<uint8_t>& out) {
  if (block.reverseBits == 0 && block.shiftLeft == 0 && block.orMask == 0 && block.addend == 0 &&
      block.escapeByte == 0) {
    out.push_back(byte);
    return;
  }
  uint16_t value = byte;
  if (block.reverseBits != 0) {
    uint16_t reversed = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (value & (1u << bit)) reversed |= static_cast<uint16_t>(0x80u >> bit);
    value = reversed;
  }
  value = static_cast<uint16_t>(value << block.shiftLeft);
  // Bits shifted past the eighth stay in the 16-bit value until the final mask drops them.
  value = static_cast<uint16_t>(value | block.orMask);
  value = static_cast<uint16_t>(value + block.addend);
  uint8_t sent = static_cast<uint8_t>(value & 0xFF);
  out.push_back(sent);
  // An escape byte of 0 means none, so zeros are not doubled.
  if (sent != 0 && sent == block.escapeByte) out.push_back(sent);
}

}  // namespace print
