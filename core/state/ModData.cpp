/*
 * Defines the single instance of the record that the header declares extern.
 */
#include "core/state/ModData.h"

ModDataRecord ModData;
