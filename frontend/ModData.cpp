/*
 * Defines the single exercise state that the program's windows share.
 */
#include "frontend/ModData.h"

ModDataRecord ModData;
