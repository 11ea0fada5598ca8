#include "panel/FrmChengji.h"

forms::FormRef<FrmChengji> FrmChengji_;
