#include "panel/FrmEnd1.h"

forms::FormRef<FrmEnd1> FrmEnd1_;
