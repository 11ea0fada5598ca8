#include "panel/FrmEnd2.h"

forms::FormRef<FrmEnd2> FrmEnd2_;
