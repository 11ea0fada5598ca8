#pragma once
// The tips dialog of the examination.
#include "forms/Forms.h"

class FrmCZTS : public forms::Form {};

extern forms::FormRef<FrmCZTS> FrmCZTS_;
