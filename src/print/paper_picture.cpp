// The picture of the graphics screen in the inks of white paper.
#include "print/paper_picture.h"

#include "platform/pc/framebuffer.h"
#include "platform/pc/png_writer.h"

namespace print {

std::string chartPicturePng() {
  return pc::framebufferPng(pc::framebuffer(), PICTURE_SCALE, PAPER_INKS);
}

}  // namespace print
