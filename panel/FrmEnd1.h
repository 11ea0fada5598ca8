#pragma once
// The first hand-in confirmation.
#include "forms/Forms.h"

class FrmEnd1 : public forms::Form {};

extern forms::FormRef<FrmEnd1> FrmEnd1_;
