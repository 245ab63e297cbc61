// A source that reaches another folder's header by a relative path: the include check refuses it.
#include "../shell/main_program.h"
