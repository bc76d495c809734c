#include "serial/ComV5.h"
// Implementation in progress.
