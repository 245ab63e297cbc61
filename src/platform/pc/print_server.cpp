// The print server hook: the sender the program put in, or none.
#include "platform/pc/print_server.h"

namespace pc {
namespace {
PrintJobSender installedSender = nullptr;
}

void setPrintServer(PrintJobSender sender) { installedSender = sender; }

PrintJobOutcome sendPrintJob(const std::string& document, const char* format, const char* title) {
  if (installedSender == nullptr) return PrintJobOutcome{};
  return installedSender(document, format, title);
}

}  // namespace pc
