// The place name as the status lines and the chart's title show it.
#pragma once
#include <cstddef>

namespace textui {

// Tidies a place name: a leading full stop becomes a blank, and the name is trimmed of
// surrounding blanks (a name without the full stop is only trimmed). out holds size
// characters; a longer name is cut to fit. out may be name itself.
void tidyPlaceName(const char* name, char* out, size_t size);

// The stored name's own tidying, in place: only a name that begins with a full stop
// changes, to its tidied form. The status lines do this at every redraw, so a special
// place named by accepting the editor's dots loses one leading dot each time.
void tidyStoredPlaceName(char* name);

}  // namespace textui
