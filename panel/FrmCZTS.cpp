#include "panel/FrmCZTS.h"

forms::FormRef<FrmCZTS> FrmCZTS_;
