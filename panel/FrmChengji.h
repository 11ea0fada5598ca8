#pragma once
// The score sheet.  Only what the exercise start needs of it so far: a
// review started from it unloads it.
#include "forms/Forms.h"

class FrmChengji : public forms::Form {};

extern forms::FormRef<FrmChengji> FrmChengji_;
