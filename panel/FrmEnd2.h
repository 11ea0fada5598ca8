#pragma once
// The second hand-in confirmation.
#include "forms/Forms.h"

class FrmEnd2 : public forms::Form {};

extern forms::FormRef<FrmEnd2> FrmEnd2_;
